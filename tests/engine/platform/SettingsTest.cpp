/*
 * Loads small JSON files from a temporary folder and checks how settings stack: a later file or a
 * Set replaces single keys and leaves the rest, and names in braces are expanded when a value is
 * read. A refused file must add nothing and must not leak its text into the error or the log. The
 * last test follows the data folder and store file from the environment variable to explicit
 * settings.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/TestTempDir.h"

namespace {

void WriteFile(const std::string& path, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the text is on file
    // before anyone loads it.
    std::ofstream(path) << text;
}

TEST(Settings, LaterSourcesWinKeyByKeyAndReferencesExpand) {
    TestTempDir dir;
    WriteFile(dir.File("shipped.json"),
              R"({"services":"https://svc.example/","gameServerUrl":"{services}game",)"
              R"("remoteConfigUrl":"{services}cdn/Remote_Config/WX/PRAX/kelvaroqe2_wx.json",)"
              R"("platformKey":"aw679","retry":3})");
    WriteFile(dir.File("user.json"), R"({"platformKey":"zz1"})");
    eng::Settings s;
    ASSERT_TRUE(s.LoadFile(dir.File("shipped.json"), false));
    ASSERT_TRUE(s.LoadFile(dir.File("user.json"), true));
    // With true as the second argument a file may be absent; with false the same absence is an
    // error, as the next test checks. A file that exists but is broken fails either way.
    ASSERT_TRUE(s.LoadFile(dir.File("absent.json"), true));
    EXPECT_EQ(s.Get("gameServerUrl"), "https://svc.example/game");
    EXPECT_EQ(s.Get("platformKey"), "zz1");
    // A JSON number is handed out as text.
    EXPECT_EQ(s.Get("retry"), "3");

    // One flag moves every service that names the base.
    s.Set("services", "http://127.0.0.1:4567/");
    // The reference is resolved at each Get and not at load time, so the new base shows in a URL
    // loaded earlier.
    EXPECT_EQ(s.Get("remoteConfigUrl"),
              "http://127.0.0.1:4567/cdn/Remote_Config/WX/PRAX/kelvaroqe2_wx.json");
    s.Set("gameServerUrl", "http://10.0.0.2:9/x");
    EXPECT_EQ(s.Get("gameServerUrl"), "http://10.0.0.2:9/x");

    // Braces that name no setting stay as written; loops stop.
    s.Set("a", "{nothing}{b}");
    s.Set("b", "{a}");
    // Here a names b and b names a. Only the first nine characters are compared, as the rest
    // depends on where the expansion stops.
    EXPECT_EQ(s.Get("a").substr(0, 9), "{nothing}");
    EXPECT_EQ(s.Get("unset"), "");
}

TEST(Settings, ABrokenFileIsRefusedWholeAndItsValuesAreNotLogged) {
    TestTempDir dir;
    WriteFile(dir.File("bad.json"), R"({"contentCheckAccessKey":"ak123","list":[1]})");
    WriteFile(dir.File("notjson.json"), "ak123 {");
    eng::Settings s;
    std::string error;
    eng::LogCapture log;
    // The array is no valid setting value, and it takes the good key before it down too.
    EXPECT_FALSE(s.LoadFile(dir.File("bad.json"), false, &error));
    EXPECT_FALSE(s.Has("contentCheckAccessKey"));
    EXPECT_EQ(error.find("ak123"), std::string::npos);
    EXPECT_FALSE(s.LoadFile(dir.File("notjson.json"), true, &error));
    EXPECT_EQ(error.find("ak123"), std::string::npos);
    EXPECT_FALSE(s.LoadFile(dir.File("absent.json"), false, &error));
    EXPECT_FALSE(log.Contains("ak123"));
}

TEST(Settings, DataDirFollowsXdgUnlessSet) {
    eng::Settings s;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied, because the pointer from getenv may no longer be valid after setenv.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    EXPECT_EQ(s.DataDir(), "/tmp/xdg-data/app");
    eng::Settings::SetAppFolder("puzzle");
    // The folder name is static, so it also reaches s, which was made before the call.
    EXPECT_EQ(s.DataDir(), "/tmp/xdg-data/puzzle");
    EXPECT_EQ(s.StoreFile(), "/tmp/xdg-data/puzzle/store.db");
    // The more specific setting wins: a data folder overrides the environment, and a store file
    // overrides the data folder.
    s.Set(eng::setting::kDataDir, "/srv/lumoro");
    EXPECT_EQ(s.StoreFile(), "/srv/lumoro/store.db");
    s.Set(eng::setting::kStoreFile, "/srv/other.db");
    EXPECT_EQ(s.StoreFile(), "/srv/other.db");
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
