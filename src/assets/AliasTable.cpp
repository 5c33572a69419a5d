/*
 * Turns the JSON text of an alias table into a lookup from alias to catalog key. Load fetches the
 * text, waits for it and passes it to Parse, which accepts the whole table or refuses it. A table
 * holds the pairs in file order plus an index from alias to position, so both must grow together.
 */
#include "assets/AliasTable.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "assets/TextAssets.h"
#include "core/MyLog.h"

std::optional<AliasTable> AliasTable::Parse(const std::string& text, std::string& error) {
    // With exceptions switched off, malformed text comes back as a discarded value, tested next.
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
        // Taken before the append, the size is the new pair's position: 0 for the first alias.
        table.index_[it.key()] = table.entries_.size();
        table.entries_.emplace_back(it.key(), it.value().get<std::string>());
    }
    return table;
}

eng::Routine AliasTable::Load(std::string path, std::optional<AliasTable>* out) {
    auto text = std::make_shared<std::optional<std::string>>();
    auto done = std::make_shared<bool>(false);
    TextAssets::LoadAsync(path, [text, done](std::optional<std::string> t) {
        *text = std::move(t);
        *done = true;
    });
    // GCC 12 destroys a closure temporary inside co_await twice: capture
    // only trivially destructible values there.
    const bool* finished = done.get();
    co_await eng::WaitDone([finished] { return *finished; });
    std::string error = "missing";
    if (*text) *out = Parse(**text, error);
    if (!*out) MyLog::Error("===>" + path + " unreadable: " + error);
}
