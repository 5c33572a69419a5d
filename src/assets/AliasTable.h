#pragma once
// An alias table ("maingame/cfgs/resQueue", "maingame/cfgs/resManual"): one
// JSON object mapping aliases to catalog keys, kept in file order.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

class AliasTable {
  public:
    // A routine that loads the table at `path` into *out (left empty and
    // logged when it is missing or not a table).
    static eng::Routine Load(std::string path, std::optional<AliasTable>* out);

    // nullopt (and the reason in `error`) unless the text is an object of strings.
    static std::optional<AliasTable> Parse(const std::string& text, std::string& error);

    const std::string* Find(const std::string& alias) const {
        auto it = index_.find(alias);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

  private:
    std::vector<std::pair<std::string, std::string>> entries_;
    std::map<std::string, size_t> index_;
};
