#pragma once
// Addresses, keys and ids the game needs from outside: read from the shipped
// content/settings.json, then a per-user override file, then the command
// line; later sources replace earlier ones key by key. Nothing of these is
// built into the code, and values are never written to the log.
//
// A value may name another setting in braces: "{services}game" is the
// "services" setting followed by "game", so one flag moves every stand-in
// service at once.
#include <map>
#include <string>

namespace eng {

// The engine's own setting names; the game names its addresses and keys.
namespace setting {
inline constexpr const char* kDataDir = "dataDir";      // overrides $XDG_DATA_HOME/<app>
inline constexpr const char* kStoreFile = "storeFile";  // overrides <dataDir>/store.db
}  // namespace setting

class Settings {
  public:
    // The settings of the running game.
    static Settings& Instance();

    // Reads a JSON object of string (or number) members. A missing file is
    // no error when `optional`; a file that does not read is, and then
    // nothing of it is taken. The error names the file, never a value.
    bool LoadFile(const std::string& path, bool optional, std::string* error = nullptr);
    void Set(const std::string& key, std::string value);
    void Clear();

    bool Has(const std::string& key) const { return values_.count(key) > 0; }
    // The value with references expanded; empty when unset.
    std::string Get(const std::string& key) const;

    // The folder name the data and the user's settings live under (the
    // game sets it before anything reads them; empty puts back "app").
    static void SetAppFolder(std::string name);
    static const std::string& AppFolder();

    // <dataDir>, else $XDG_DATA_HOME/<app>, else ~/.local/share/<app>.
    std::string DataDir() const;
    // <storeFile>, else <DataDir>/store.db.
    std::string StoreFile() const;
    // $XDG_CONFIG_HOME/<app>/settings.json, else ~/.config/<app>/settings.json.
    static std::string UserOverrideFile();

  private:
    std::string Expand(const std::string& value, int depth) const;
    std::map<std::string, std::string> values_;
};

}  // namespace eng
