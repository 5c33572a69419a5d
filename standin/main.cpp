// lumoro-services: the stand-in outside services on 127.0.0.1.
// The first line of stdout is the port, so scripts can start it with --port 0.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "src/platform/GameSettings.h"
#include "standin/ServicesServer.h"

namespace {

// A signal handler gets no context argument, so it reaches the server through this pointer, which
// is null except around Run.
standin::ServicesServer* gServer = nullptr;

void OnSignal(int) {
    if (gServer) gServer->Stop();
}

const char* kUsage =
    "usage: lumoro-services [options]\n"
    "  --port N             port on 127.0.0.1 (0: a free one; printed first)\n"
    "  --data DIR           keep the services' data in DIR\n"
    "  --settings FILE      the game's settings (for the content check's key)\n"
    "  --remote-config FILE the remote config file to publish\n"
    "  --seed FILE          mails and redeem codes for a new data folder\n"
    "  --player-seed FILE   mails and invited friends for each new player\n"
    "  --province NAME      what the IP lookup answers\n";

}  // namespace

// Returns 2 for bad arguments, 1 when the database or the port cannot be opened, and 0 after
// --help or a normal stop.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    int port = 8480;
    std::string settingsFile = LUMORO_CONTENT_DIR_FOR_SERVICES "/settings.json";
    eng::Settings::SetAppFolder(setting::kAppFolder);
    standin::ServicesConfig config;
    config.dataDir = eng::Settings().DataDir() + "/services";
    config.remoteConfigFile = LUMORO_STANDIN_DIR "/remote_config.json";
    config.seedFile = LUMORO_STANDIN_DIR "/seed.json";
    // Off by default in ServicesConfig; this program turns it on and has no option against it.
    config.seedRankedPlayers = true;
    config.playerSeedFile = LUMORO_STANDIN_DIR "/player_seed.json";
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Every option except --help takes a value, and this is checked before the name: a lone
        // "--bogus" is told it needs a value, while "--bogus x" is reported as unknown.
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "lumoro-services: %s needs a value\n%s", a.c_str(), kUsage);
            return 2;
        }
        // Moves past the value, so the loop's own increment lands on the next option.
        const std::string& v = args[++i];
        if (a == "--port") {
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            // A leftover character rejects input such as "80x". A number too large for long is
            // clamped by strtol to its maximum and fails the range test.
            if (*end || n < 0 || n > 65535) {
                std::fprintf(stderr, "lumoro-services: bad port %s\n", v.c_str());
                return 2;
            }
            port = static_cast<int>(n);
        } else if (a == "--data") {
            config.dataDir = v;
        } else if (a == "--settings") {
            settingsFile = v;
        } else if (a == "--remote-config") {
            config.remoteConfigFile = v;
        } else if (a == "--seed") {
            config.seedFile = v;
        } else if (a == "--player-seed") {
            config.playerSeedFile = v;
        } else if (a == "--province") {
            config.province = v;
        } else {
            std::fprintf(stderr, "lumoro-services: unknown argument %s\n%s", a.c_str(), kUsage);
            return 2;
        }
    }

    eng::Settings settings;
    std::string error;
    // A settings file that does not load is logged and the start goes on.
    if (!settings.LoadFile(settingsFile, false, &error)) eng::Log::Error("===>" + error);
    // The result is not checked, so the start does not depend on this file. The key is read only
    // after both loads.
    settings.LoadFile(eng::Settings::UserOverrideFile(), true, &error);
    config.accessKey = settings.Get(setting::kContentCheckKey);

    auto services = standin::Services::Open(config, &error);
    if (!services) {
        std::fprintf(stderr, "lumoro-services: %s\n", error.c_str());
        return 1;
    }
    // Declared after services, so it is destroyed first and its reference never outlives them.
    standin::ServicesServer server(*services);
    int bound = server.Bind(port);
    if (bound <= 0) {
        std::fprintf(stderr, "lumoro-services: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    // Printed only once the port is bound, with the real number when 0 was asked for. Without the
    // flush, a script reading through a pipe would wait on a buffered line.
    std::printf("%d\n", bound);
    std::fflush(stdout);
    gServer = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    server.Run();
    // Cleared while the server still exists, so a signal arriving during shutdown does not reach a
    // destroyed object.
    gServer = nullptr;
    return 0;
}
