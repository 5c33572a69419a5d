#pragma once
// The game's setting names: its service addresses, keys and ids (values in
// content/settings.json, see eng::Settings), and the folder its data and the
// user's settings live under.
namespace setting {
inline constexpr const char* kAppFolder = "lumoro";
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
}  // namespace setting
