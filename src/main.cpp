// lumoro: the game's entry point.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "core/CommandLine.h"
#include "core/DontDestroy.h"
#include "core/LocalServices.h"
#include "core/SceneMgr.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/DesktopHost.h"
#include "engine/platform/ChildProcess.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/platform/Settings.h"
#include "engine/render/Display.h"
#include "engine/render/DrawTrace.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRaster.h"
#include "engine/script/FrameTurns.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UIDump.h"
#include "game/LevelEntry.h"
#include "game/LevelStart.h"
#include "game/screens/MainRoadScreens.h"
#include "meta/journey/JourneyScreens.h"
#include "meta/rank/RankScreens.h"
#include "meta/share/SocialScreens.h"
#include "meta/shop/ShopScreens.h"
#include "meta/sidemenu/MenuScreens.h"
#include "platform/GameSettings.h"
#include "platform/MyAndroid.h"
#include "version.h"

namespace {

// Headless and scripted: the loop runs as fast as it can and draws only the
// frames a screenshot needs.
int PlayScript(eng::Engine& engine, eng::Renderer& renderer, const CommandLine& cl) {
    std::ifstream in(cl.scriptFile);
    if (!in) {
        eng::Log::Error("===>cannot read script " + cl.scriptFile);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    eng::ScriptPlayer::Options o;
    o.shotsDir = cl.shotsDir;
    // RunGame has switched the renderer to drawing on demand, so a frame is drawn here first;
    // otherwise the saved picture could be stale.
    o.screenshot = [&renderer](const std::string& path) {
        renderer.DrawFrame();
        return renderer.display().SaveScreenshot(path);
    };
    o.drawFrame = [&renderer] { renderer.DrawFrame(); };
    o.listFrameTimes = cl.frameTimes;
    o.worldToScreen = eng::WorldToScreenThroughMainCamera;
    // Declared outside the branch because the two frame callbacks capture it by reference, and it
    // must stay alive until player.Run returns.
    eng::frameturns::Turns turns;
    if (!cl.frameTurns.empty()) {
        // A failed connection ends the run with 1 before the first script step.
        if (!turns.Connect(cl.frameTurns, std::chrono::seconds(10))) {
            eng::Log::Error("===>no replay listens at " + cl.frameTurns);
            return 1;
        }
        o.measuredFrameStarts = [&turns](int section, int frame) {
            turns.RunStarts({section, frame});
        };
        o.measuredFrameEnds = [&turns](int section, int frame) { turns.RunEnds({section, frame}); };
    }
    eng::ScriptPlayer player(o);
    // The player's result becomes the exit code of the process, and its failure text goes to
    // stderr.
    int rc = player.Run(engine, text.str());
    if (rc != 0) std::fprintf(stderr, "lumoro: %s\n", player.failure().c_str());
    return rc;
}

int RunGame(const CommandLine& cl) {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        eng::Log::Error(std::string("===>SDL init failed: ") + SDL_GetError());
        return 1;
    }
    // The block below closes before SDL_Quit, so the display, renderer and engine are destroyed
    // while SDL is still up. The result code sits outside it to survive that teardown.
    int rc = 0;
    {
        eng::Engine engine;
        eng::PlatformSetup platform{LUMORO_CONTENT_DIR "/settings.json",
                                    {{setting::kServices, cl.servicesUrl},
                                     {setting::kGameServerUrl, cl.serverUrl},
                                     {eng::setting::kDataDir, cl.dataDir}}};
        // A failed start does not end the program: the result is inverted into a static flag and
        // the game goes on.
        DontDestroy::sStoreUnavailable = !platform.Start(engine);
        // Started with the shipped settings and nothing at the services
        // address: the stand-in services run beside the game until it quits.
        std::unique_ptr<eng::ChildProcess> services;
        if (cl.servicesUrl.empty() && cl.serverUrl.empty() && cl.levelFile.empty())
            services = LocalServices::StartIfNothingAnswers();
        const eng::Settings& s = eng::Settings::Instance();
        // The settings are read after platform.Start, which was given the command line's values
        // for the services, the server and the data directory.
        eng::DesktopHost::Install({s.DataDir(), s.Get(setting::kPartnerServiceUrl),
                                   s.Get(setting::kHostAppId), nullptr,
                                   s.Get(setting::kPayServiceUrl)});
        MyAndroid::SetBridge(eng::HostActivityClass::Call);
        eng::DesktopHost::SetRestartHook(SceneMgr::RestartGame);
        ShopScreens::InstallDesktopHooks();
        eng::Display display;
        eng::Display::Options o;
        o.title = "Lumoro";
        o.width = cl.width;
        o.height = cl.height;
        o.headless = cl.headless;
        // The order matters: the trace needs the display's renderer, so it is tried only after
        // Open has succeeded. Failure of either one skips the game and returns 1.
        if (!display.Open(o) ||
            (!cl.drawTrace.empty() && !eng::DrawTrace::Start(cl.drawTrace, display.renderer()))) {
            rc = 1;
        } else {
            eng::Display::SetMain(&display);
            engine.AddSystem(eng::Phase::Input, [&engine] {
                SDL_Event e;
                // The queue is emptied on each pass, so events that arrive together are handled in
                // the same frame instead of lagging one frame each.
                while (SDL_PollEvent(&e)) {
                    if (e.type == SDL_QUIT) engine.Quit();
                    // A minimised window is the desktop's going to the background.
                    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                                                      e.window.event == SDL_WINDOWEVENT_RESTORED))
                        engine.SendMessage(DontDestroy::kObjectName, "OnApplicationPause",
                                           e.window.event == SDL_WINDOWEVENT_MINIMIZED ? "1" : "0");
                    // Text input is offered only the events that Input did not take.
                    if (!eng::Input::FeedSdlEvent(e)) eng::TextInput::FeedSdlEvent(e);
                }
            });
            // These locals are created before the first scene or level loads and live until the
            // run below has ended.
            eng::EventSystem events;
            eng::AssetCatalog catalog(LUMORO_CONTENT_DIR);
            eng::Renderer renderer(display);
            renderer.clearColor = eng::Color::FromHex(0xF4EBDD);
            renderer.Install();
            renderer.AddOverlay(100, [](eng::Display& d) { eng::Canvas::DrawAll(d); });
            std::string levelError;
            // With a level file the scenes are neither registered nor loaded, so play begins in
            // that level without the boot sequence.
            if (cl.levelFile.empty()) {
                // The game boots from its first scene: loading screen, boot object, login.
                SceneMgr::RegisterScenes();
                engine.scenes().LoadSceneNow(SceneMgr::kFirstScene);
            }
            // A level that starts successfully falls through to the branches below, so a level
            // file can be combined with a script, a headless run or normal play. Only a failed
            // start stops here with 1.
            if (!cl.levelFile.empty() && !StartLevelFromFile(cl.levelFile, levelError)) {
                std::fprintf(stderr, "lumoro: %s\n", levelError.c_str());
                rc = 1;
            } else if (!cl.scriptFile.empty()) {
                // Must be set before the script runs, so that its frames are drawn only when the
                // player asks for one.
                renderer.SetDrawOnDemand(true);
                rc = PlayScript(engine, renderer, cl);
            } else if (cl.headless) {
                // Each step advances a fixed sixtieth of a second whatever the real speed, so 120
                // frames simulate two seconds. A count of 0 steps nothing, and a quit request ends
                // the loop early.
                for (long i = 0; (cl.frames < 0 || i < cl.frames) && !engine.quitRequested(); ++i)
                    engine.Step(1.0 / 60.0);
            } else {
                engine.Run();
            }
            // Dumped after the run but before the block ends, while the interface objects still
            // exist. It also happens when the script or the level start failed.
            if (cl.dumpUI) std::cout << eng::DumpUI() << std::flush;
        }
    }
    SDL_Quit();
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    // The program name in argv[0] is left out, so the parser sees only the options.
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine cl = CommandLine::Parse(args);
    // Exit codes: 2 for an unusable command line, 0 for help and version, otherwise whatever
    // RunGame returns. The error is checked first, so it wins over a help request on the same
    // line.
    if (!cl.error.empty()) {
        std::fprintf(stderr, "lumoro: %s\n%s", cl.error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (cl.showHelp) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (cl.showVersion) {
        std::printf("lumoro %s\n", lumoro::Version());
        return 0;
    }
    // A log file that cannot be opened only costs a warning; the game still starts.
    if (!cl.logFile.empty() && !eng::Log::OpenFile(cl.logFile))
        std::fprintf(stderr, "lumoro: cannot open log file %s\n", cl.logFile.c_str());
    // Without a frame count or a script a headless run would have no end, and there is no window
    // to close, so it is refused before anything starts.
    if (cl.headless && cl.frames < 0 && cl.scriptFile.empty()) {
        std::fputs("lumoro: --headless needs --frames N or --script FILE\n", stderr);
        return 2;
    }
    eng::Settings::SetAppFolder(setting::kAppFolder);
    // A font other than the one fontconfig finds (tests pin one this way).
    if (const char* font = std::getenv("LUMORO_FONT"); font && *font)
        eng::TextRaster::Shared().SetFontFile(font);
    else
        eng::TextRaster::Shared().FindInBackground();
    // Hooks and screens are registered before RunGame, because the first scene or level loads
    // inside it and may already need them.
    LevelStart::InstallAppHooks();
    MainRoadScreens::Register();
    ShopScreens::Register();
    JourneyScreens::Register();
    RankScreens::Register();
    SocialScreens::Register();
    MenuScreens::Register();
    MainRoadScreens::InstallHooks();
    return RunGame(cl);
}
