// lumoro: the game's entry point.
#include <SDL.h>

#include <cstdio>

#include "core/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/platform/Settings.h"
#include "engine/render/Display.h"
#include "version.h"

namespace {

int RunGame(const CommandLine& cl) {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        eng::Log::Error(std::string("===>SDL init failed: ") + SDL_GetError());
        return 1;
    }
    int rc = 0;
    {
        eng::Engine engine;
        eng::PlatformSetup platform{LUMORO_CONTENT_DIR "/settings.json",
                                    {{eng::setting::kServices, cl.servicesUrl},
                                     {eng::setting::kGameServerUrl, cl.serverUrl},
                                     {eng::setting::kDataDir, cl.dataDir}}};
        platform.Start(engine);
        eng::Display display;
        eng::Display::Options o;
        o.width = cl.width;
        o.height = cl.height;
        o.headless = cl.headless;
        if (!display.Open(o)) {
            rc = 1;
        } else {
            eng::Display::SetMain(&display);
            engine.AddSystem(eng::Phase::Input, [&engine] {
                SDL_Event e;
                while (SDL_PollEvent(&e))
                    if (e.type == SDL_QUIT) engine.Quit();
            });
            engine.AddSystem(eng::Phase::Render, [&display] {
                display.Clear(eng::Color::FromHex(0xF4EBDD));
                display.Present();
            });
            if (cl.headless) {
                for (long i = 0; (cl.frames < 0 || i < cl.frames) && !engine.quitRequested(); ++i)
                    engine.Step(1.0 / 60.0);
            } else {
                engine.Run();
            }
        }
    }
    SDL_Quit();
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine cl = CommandLine::Parse(args);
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
    if (!cl.logFile.empty() && !eng::Log::OpenFile(cl.logFile))
        std::fprintf(stderr, "lumoro: cannot open log file %s\n", cl.logFile.c_str());
    if (cl.headless && cl.frames < 0) {
        std::fputs("lumoro: --headless needs --frames N\n", stderr);
        return 2;
    }
    return RunGame(cl);
}
