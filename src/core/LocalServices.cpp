#include "core/LocalServices.h"

#include <unistd.h>

#include <filesystem>
#include <regex>

#include "core/MyLog.h"
#include "engine/platform/ChildProcess.h"
#include "engine/platform/Settings.h"
#include "platform/GameSettings.h"

namespace {
constexpr const char* kProgram = "lumoro-services";
constexpr int kProbeMs = 300;
constexpr int kStartMs = 5000;

std::filesystem::path OwnDir() {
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
    std::smatch m;
    static const std::regex loopback(R"(^http://(127\.0\.0\.1|localhost):([0-9]{1,5})/?$)");
    if (!std::regex_match(url, m, loopback)) return nullptr;
    if (eng::TcpAnswers(m[1].str(), std::stoi(m[2].str()), kProbeMs)) return nullptr;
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
    auto child =
        eng::ChildProcess::Start(program, {"--port", "0", "--data", data.string()}, log, &error);
    if (!child) {
        MyLog::Info("services: " + error);
        return nullptr;
    }
    const std::string port = child->ReadLine(kStartMs);
    if (port.empty() || port.find_first_not_of("0123456789") != std::string::npos) {
        MyLog::Info("services: " + program + " did not start; see " + log);
        return nullptr;
    }
    settings.Set(setting::kServices, "http://127.0.0.1:" + port + "/");
    MyLog::Info("services: started the stand-in services on port " + port + " (log: " + log + ")");
    return child;
}
