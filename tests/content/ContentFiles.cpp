/*
 * Turns content keys into files, parses them as JSON and walks the reward lists scattered over
 * several config tables. LoadJson builds on ResolveKey, and ForEachRewardList loads its tables
 * through LoadJson, so a missing or malformed table surfaces as an exception naming its key.
 * Nothing is cached: each call goes back to the disk.
 */
#include "content/ContentFiles.h"

#include <array>
#include <fstream>
#include <stdexcept>

namespace content {

std::filesystem::path Root() {
    return std::filesystem::path(LUMORO_SOURCE_DIR) / "content";
}

std::optional<std::filesystem::path> ResolveKey(std::string_view key) {
    namespace fs = std::filesystem;
    const fs::path exact = Root() / std::string(key);
    if (fs::is_regular_file(exact)) return exact;
    // The order decides which file wins when several share a stem, with a prefab ahead of a plain
    // .json.
    static constexpr std::array kExtensions = {".prefab.json", ".json", ".svg",
                                               ".png",         ".wav",  ".txt"};
    for (const char* ext : kExtensions) {
        fs::path candidate = exact;
        // Appending keeps dots already in the key, where replace_extension would cut off whatever
        // follows the last one.
        candidate += ext;
        if (fs::is_regular_file(candidate)) return candidate;
    }
    // Tried last, so a real .png beats the .svg: tx5.png falls back to tx5.svg only when no
    // earlier candidate exists.
    if (exact.extension() == ".png") {
        fs::path svg = exact;
        svg.replace_extension(".svg");
        if (fs::is_regular_file(svg)) return svg;
    }
    return std::nullopt;
}

Json LoadJson(std::string_view key) {
    const auto path = ResolveKey(key);
    if (!path) throw std::runtime_error("missing text asset " + std::string(key));
    std::ifstream in(*path);
    try {
        return Json::parse(in);
    } catch (const Json::parse_error& e) {
        throw std::runtime_error(std::string(key) + ": " + e.what());
    }
}

void ForEachRewardList(
    const std::function<void(const std::string& where, const Json& list)>& visit) {
    struct Source {
        const char* table;
        const char* idField;
        // A table with a single list leaves the second slot null, and the loop below skips it.
        std::array<const char*, 2> listFields;
    };
    static constexpr std::array kSources = {
        Source{"level_reward", "level", {"rewardPairList", nullptr}},
        Source{"level_reward2", "level", {"rewardPairList", nullptr}},
        Source{"iap_item", "productId", {"rewardList", nullptr}},
        Source{"block_pass", "id", {"freeRewards", "vipRewards"}},
        Source{"endless_treasure", "endlessId", {"rewardList", nullptr}},
    };
    for (const Source& source : kSources) {
        const Json table = LoadJson(std::string("maingame/cfgs/") + source.table);
        for (const Json& row : table) {
            for (const char* field : source.listFields) {
                if (field == nullptr) continue;
                // The table name is followed by a space, which lets a visitor tell "level_reward "
                // from "level_reward2 " by prefix. dump() keeps the quotes if an id is a string,
                // and a row without the id field is labelled null.
                const std::string where = std::string(source.table) + " " +
                                          row.value(source.idField, Json()).dump() + " " + field;
                // A row lacking the field is visited with an empty array, so the visitor sees no
                // rewards rather than an exception.
                visit(where, row.value(field, Json::array()));
            }
        }
    }
}

// Replaces the first placeholder only. A family without one comes back unchanged.
std::string KeyOf(std::string_view family, int id) {
    std::string key(family);
    const auto at = key.find("{0}");
    if (at != std::string::npos) key.replace(at, 3, std::to_string(id));
    return key;
}

}  // namespace content
