#include "assets/AliasTable.h"

#include <nlohmann/json.hpp>

std::optional<AliasTable> AliasTable::Parse(const std::string& text, std::string& error) {
    const auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    AliasTable table;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it.value().is_string()) {
            error = "alias " + it.key() + " is not a string";
            return std::nullopt;
        }
        table.index_[it.key()] = table.entries_.size();
        table.entries_.emplace_back(it.key(), it.value().get<std::string>());
    }
    return table;
}
