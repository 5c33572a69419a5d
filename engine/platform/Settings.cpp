/*
 * Holds the settings as raw text in one map and resolves brace references only when a value is
 * read. Because of that, a later LoadFile or Set also changes the values that refer to the
 * replaced key. The path methods read through Get and fall back to the XDG folders, so their
 * answers depend on what has been loaded and on the app folder name at the time of the call.
 */
#include "engine/platform/Settings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Json.h"

namespace eng {

namespace {
// A variable set to an empty text counts as unset. Without HOME the path starts at the working
// directory, as in "./.config".
std::string EnvDir(const char* variable, const char* homeRelative) {
    const char* v = std::getenv(variable);
    if (v && *v) return v;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/" + homeRelative;
}
}  // namespace

Settings& Settings::Instance() {
    static Settings settings;
    return settings;
}

bool Settings::LoadFile(const std::string& path, bool optional, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (!optional && error) *error = "cannot read settings file " + path;
        return optional;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto reader = JsonReader::Parse(text.str());
    if (!reader.IsObject()) {
        if (error) *error = "settings file " + path + " is not a JSON object";
        return false;
    }
    // Gathered apart from values_, so a bad member late in the file can return without having
    // changed any setting.
    std::map<std::string, std::string> taken;
    for (auto it = reader.value().begin(); it != reader.value().end(); ++it) {
        // Numbers are kept as their JSON text, so 5 becomes "5"; booleans, null, arrays and
        // objects are refused.
        if (it.value().is_string())
            taken[it.key()] = it.value().get<std::string>();
        else if (it.value().is_number())
            taken[it.key()] = it.value().dump();
        else {
            if (error) *error = "settings file " + path + ": member " + it.key() + " is not a text";
            return false;
        }
    }
    for (auto& [k, v] : taken) values_[k] = std::move(v);
    return true;
}

void Settings::Set(const std::string& key, std::string value) {
    values_[key] = std::move(value);
}
void Settings::Clear() {
    values_.clear();
}

std::string Settings::Get(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : Expand(it->second, 0);
}

std::string Settings::Expand(const std::string& value, int depth) const {
    // The depth limit ends references that loop. With a = "{a}x", Get("a") stops after nine nested
    // expansions and returns "{a}" followed by ten x.
    if (depth > 8 || value.find('{') == std::string::npos) return value;
    std::string out;
    size_t i = 0;
    while (i < value.size()) {
        size_t open = value.find('{', i);
        size_t close = open == std::string::npos ? open : value.find('}', open);
        // A brace without its partner ends the search, and the rest is copied as it stands below.
        if (close == std::string::npos) break;
        auto it = values_.find(value.substr(open + 1, close - open - 1));
        out.append(value, i, open - i);
        // With base = "x/", "{base}game" becomes "x/game". An unknown name stays in the text with
        // its braces.
        if (it != values_.end())
            out += Expand(it->second, depth + 1);
        else
            out.append(value, open, close - open + 1);
        i = close + 1;
    }
    out.append(value, i, std::string::npos);
    return out;
}

namespace {
// A local static is built on first use, so the name is ready even for code that runs during static
// initialization.
std::string& AppFolderName() {
    static std::string name = "app";
    return name;
}
}  // namespace

void Settings::SetAppFolder(std::string name) {
    AppFolderName() = name.empty() ? "app" : std::move(name);
}

const std::string& Settings::AppFolder() {
    return AppFolderName();
}

std::string Settings::DataDir() const {
    std::string dir = Get(setting::kDataDir);
    // A dataDir setting is used as given; the app folder is appended only to the default.
    return dir.empty() ? EnvDir("XDG_DATA_HOME", ".local/share") + "/" + AppFolder() : dir;
}

std::string Settings::StoreFile() const {
    std::string file = Get(setting::kStoreFile);
    return file.empty() ? (std::filesystem::path(DataDir()) / "store.db").string() : file;
}

std::string Settings::UserOverrideFile() {
    return EnvDir("XDG_CONFIG_HOME", ".config") + "/" + AppFolder() + "/settings.json";
}

}  // namespace eng
