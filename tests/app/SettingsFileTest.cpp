/*
 * Reads the shipped settings file from the source tree and checks that the listed keys have values
 * and that two of them hold the expected text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Settings.h"
#include "platform/GameSettings.h"

namespace {

// The shipped file names every service and key the game needs.
TEST(Settings, ShippedFileHasEverySetting) {
    eng::Settings s;
    // An ASSERT, because without a loaded file the checks below would fail one by one and hide the
    // cause.
    ASSERT_TRUE(s.LoadFile(std::string(LUMORO_SOURCE_DIR) + "/content/settings.json", false));
    for (const char* key :
         {setting::kServices, setting::kGameServerUrl, setting::kPartnerServiceUrl,
          setting::kRemoteConfigUrl, setting::kContentCheckHost, setting::kIpLookupHost,
          setting::kRedeemHost, setting::kShareMaterialUrl, setting::kContentCheckKey,
          setting::kPlatformKey, setting::kTemplateEnergy, setting::kTemplateVersion,
          setting::kTemplateActivity, setting::kVideoAdId, setting::kHostAppId})
        EXPECT_FALSE(s.Get(key).empty()) << key;
    EXPECT_EQ(s.Get(setting::kPlatformKey), "aw679");
    const std::string remote = s.Get(setting::kRemoteConfigUrl);
    const std::string tail = "Remote_Config/WX/PRAX/kelvaroqe2_wx.json";
    // Just the ending of the address is pinned, so the host in front of it can change without
    // touching this test.
    EXPECT_EQ(remote.substr(remote.size() - tail.size()), tail);
}

}  // namespace
