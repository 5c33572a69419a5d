/*
 * Rewrites the difficulty fields of a JSON level list and leaves the other fields with their
 * values and order. The whole file is parsed and checked, then changed in memory, and the new text
 * goes to a temporary file that replaces the old one at the end.
 */
#include "levelgen/LevelTable.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

void UpdateLevelTable(const std::string& path, const std::map<int, Difficulty>& difficulty) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text yields a discarded value, which the array check below
    // turns into an error.
    nlohmann::ordered_json rows = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (!rows.is_array()) throw std::runtime_error(path + ": not a list of levels");
    for (auto& row : rows) {
        if (!row.is_object() || !row.contains("level") || !row["level"].is_number_integer())
            throw std::runtime_error(path + ": a record without a level");
        auto it = difficulty.find(row["level"].get<int>());
        // Rows whose level is not in the map stay as they are, and map entries without a row add
        // nothing.
        if (it == difficulty.end()) continue;
        row["difficult"] = static_cast<int>(it->second);
        row["desc"] = DifficultyText(it->second);
    }
    std::ostringstream out;
    out << "[\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        out << "  {";
        bool first = true;
        for (auto& [key, value] : rows[i].items()) {
            out << (first ? "" : ", ") << nlohmann::json(key).dump() << ": "
                << value.dump(-1, ' ', false);
            first = false;
        }
        out << (i + 1 < rows.size() ? "},\n" : "}\n");
    }
    out << "]\n";
    const std::string temp = path + ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file << out.str();
        if (!file.flush()) throw std::runtime_error(path + ": cannot be written");
    }
    std::filesystem::rename(temp, path);
}
