// The one main of every test program. After each test case it puts back every
// static that tests install (hooks, sinks, the current store, clock and
// transport, login flags, singletons' records), so a test that fails half-way
// cannot leak its state into the next one. Fixtures still set up what they
// need; nothing here runs inside a test body.
//
// A new static hook belongs in the list below. The lists are cut by what the
// program links: LUMORO_TEST_ENGINE (engine/) and LUMORO_TEST_GAME (src/).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#ifdef LUMORO_TEST_ENGINE
#include "engine/host/HostActivity.h"
#include "engine/platform/Clock.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Settings.h"
#endif
#ifdef LUMORO_TEST_GAME
#include "core/App.h"
#include "core/AppGates.h"
#include "core/DontDestroy.h"
#include "data/DataMgr.h"
#include "data/PowerMgr.h"
#include "game/PuzzleServices.h"
#include "game/screens/UI_GamePanel.h"
#include "meta/home/HomePage.h"
#include "net/HttpTransport.h"
#include "net/MyHttp.h"
#include "platform/MyAndroid.h"
#include "platform/MyPlatformUtils.h"
#include "platform/PlayerInfo.h"
#endif

namespace {

void ResetStatics() {
#ifdef LUMORO_TEST_GAME
    DataMgr::Shutdown();
    PlayerInfo::Get().ResetForTests();
    DontDestroy::ResetStatics();
    DontDestroy::sStoreUnavailable = false;
    DontDestroy::sWeekRankAwardVO = nullptr;
    DontDestroy::sRankAwardAsking = false;
    MyPlatformUtils::sLoginErrorCode = 0;
    MyPlatformUtils::sIsRelogin = false;
    MyPlatformUtils::SetReportSink(nullptr);
    MyHttp::sTestRelogin = false;
    MyAndroid::SetBridge(nullptr);
    MyAndroid::sOnRestart = nullptr;
    HttpTransport::SetCurrent(nullptr);
    PuzzleServices::Install(nullptr);
    AppGates::Reset();
    App::sLevelHooks = {};
    App::sRefreshAfterPurchase = nullptr;
    App::sPlayCoinFly = nullptr;
    App::sCoin_UIPos = App::sPower_UIPos = App::sProp_UIPos = App::sBadge_UIPos = {};
    PowerMgr::kAutoRecoveryMaxPower = 5;  // a week card raises it for the run
    UI_GamePanel::sPropHooks = {};
    UI_GamePanel::sTutorialAt = nullptr;
    HomePage::hasFirstChargeOpened = false;
    HomePage::hasWeekCardOpened = false;
    HomePage::hasPopedFirstChanged = false;
#endif
#ifdef LUMORO_TEST_ENGINE
    eng::Settings::Instance().Clear();
    eng::HostActivity::SetReplyObject({});
    eng::Settings::SetAppFolder({});
    eng::WallClock::SetSource(nullptr);
    eng::KeyValueStore::SetCurrent(std::make_shared<eng::MemoryKeyValueStore>());
#endif
}

class StaticReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { ResetStatics(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StaticReset);
    return RUN_ALL_TESTS();
}
