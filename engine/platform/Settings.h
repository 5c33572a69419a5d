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

// Setting names.
namespace setting {
inline constexpr const char* kServices = "services";            // base of the stand-in services
inline constexpr const char* kGameServerUrl = "gameServerUrl";  // game server base, no trailing /
inline constexpr const char* kPartnerServiceUrl = "partnerServiceUrl";  // joined with "partnerApi"
inline constexpr const char* kRemoteConfigUrl = "remoteConfigUrl";      // full address of the file
inline constexpr const char* kPayServiceUrl =
    "payServiceUrl";  // the store's orders, joined with "order"
inline constexpr const char* kContentCheckHost = "contentCheckHost";  // joined with the check path
inline constexpr const char* kIpLookupHost = "ipLookupHost";          // joined with the lookup path
inline constexpr const char* kRedeemHost = "redeemHost";      // joined with the exchange path
inline constexpr const char* kNewcomerCode = "newcomerCode";  // the gift code checked on the device
inline constexpr const char* kShareMaterialUrl = "shareMaterialUrl";  // full address with mattercid
inline constexpr const char* kContentCheckKey = "contentCheckAccessKey";
inline constexpr const char* kPlatformKey = "platformKey";
inline constexpr const char* kTemplateEnergy = "subscribeTemplateEnergy";
inline constexpr const char* kTemplateVersion = "subscribeTemplateVersion";
inline constexpr const char* kTemplateActivity = "subscribeTemplateActivity";
inline constexpr const char* kVideoAdId = "videoAdId";
inline constexpr const char* kHostAppId = "hostAppId";  // the desktop host's application id
inline constexpr const char* kDataDir = "dataDir";      // overrides $XDG_DATA_HOME/lumoro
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

    // <dataDir>, else $XDG_DATA_HOME/lumoro, else ~/.local/share/lumoro.
    std::string DataDir() const;
    // <storeFile>, else <DataDir>/store.db.
    std::string StoreFile() const;
    // $XDG_CONFIG_HOME/lumoro/settings.json, else ~/.config/lumoro/settings.json.
    static std::string UserOverrideFile();

  private:
    std::string Expand(const std::string& value, int depth) const;
    std::map<std::string, std::string> values_;
};

}  // namespace eng
