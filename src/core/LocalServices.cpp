#include "core/LocalServices.h"

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "core/MyLog.h"
#include "engine/platform/ChildProcess.h"
#include "engine/platform/Settings.h"
#include "platform/GameSettings.h"

namespace {
constexpr const char* kProgram = "lumoro-services";
constexpr int kProbeMs = 300;
constexpr int kStartMs = 5000;

struct Loopback {
    std::string host;
    int port;
};

// "http://127.0.0.1:PORT/" or "http://localhost:PORT" (the shipped default's
// form); anything else is a services address someone chose.
std::optional<Loopback> LoopbackAddress(const std::string& url) {
    for (const char* host : {"127.0.0.1", "localhost"}) {
        const std::string head = std::string("http://") + host + ":";
        if (url.compare(0, head.size(), head) != 0) continue;
        std::string rest = url.substr(head.size());
        if (!rest.empty() && rest.back() == '/') rest.pop_back();
        // At most five digits keep stoi within int: "99999" is parsed and then refused by the
        // range check below, while a longer text stops here.
        if (rest.empty() || rest.size() > 5 ||
            rest.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        const int port = std::stoi(rest);
        if (port < 1 || port > 65535) return std::nullopt;
        return Loopback{host, port};
    }
    return std::nullopt;
}

std::filesystem::path OwnDir() {
    // /proc/self/exe is Linux's link to the running binary, so the search starts from the game's
    // own folder.
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
}
}  // namespace

std::string LocalServices::FindProgram() {
    const std::filesystem::path dir = OwnDir();
    for (const auto& candidate : {dir / kProgram, dir.parent_path() / "standin" / kProgram}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}

std::unique_ptr<eng::ChildProcess> LocalServices::StartIfNothingAnswers() {
    eng::Settings& settings = eng::Settings::Instance();
    const std::string url = settings.Get(setting::kServices);
    const std::optional<Loopback> at = LoopbackAddress(url);
    if (!at) return nullptr;
    if (eng::TcpAnswers(at->host, at->port, kProbeMs)) return nullptr;
    const std::string program = FindProgram();
    if (program.empty()) {
        MyLog::Info("services: nothing answers at the services address and no " +
                    std::string(kProgram) + " beside the game");
        return nullptr;
    }
    const std::filesystem::path data = std::filesystem::path(settings.DataDir()) / "services";
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    const std::string log = (data / "services.log").string();
    std::string error;
    // Port 0 leaves the choice of a free port to the system, which is why the real number has to
    // be read back from the child.
    auto child =
        eng::ChildProcess::Start(program, {"--port", "0", "--data", data.string()}, log, &error);
    if (!child) {
        MyLog::Info("services: " + error);
        return nullptr;
    }
    const std::string port = child->ReadLine(kStartMs);
    // The line is pasted into a URL below, so only a plain number is accepted; an empty line
    // counts as a failed start.
    if (port.empty() || port.find_first_not_of("0123456789") != std::string::npos) {
        MyLog::Info("services: " + program + " did not start; see " + log);
        return nullptr;
    }
    settings.Set(setting::kServices, "http://127.0.0.1:" + port + "/");
    MyLog::Info("services: started the stand-in services on port " + port + " (log: " + log + ")");
    return child;
}
