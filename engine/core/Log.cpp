/*
 * Sends each log line to as many as three places: the current capture, stderr and an open file.
 * Info and Error both go through Write, which reads the shared state below. Captures are chained
 * through previous_, so they must be destroyed in the reverse order of their creation.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <ctime>

namespace eng {

namespace {
FILE* gFile = nullptr;
bool gQuiet = false;
LogCapture* gCapture = nullptr;

void Emit(FILE* out, LogLevel level, std::string_view text) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", &tm);
    // A string_view need not end in a null, so the length is passed with %.*s, which expects an
    // int.
    std::fprintf(out, "%s %s %.*s\n", stamp, level == LogLevel::Error ? "E" : "I",
                 static_cast<int>(text.size()), text.data());
}
}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    if (gCapture) gCapture->lines_.push_back({level, std::string(text)});
    if (!gQuiet) Emit(stderr, level, text);
    if (gFile) {
        Emit(gFile, level, text);
        // Flushed after each line, so lines already written are not lost in the stdio buffer if
        // the process crashes.
        std::fflush(gFile);
    }
}

bool Log::OpenFile(const std::string& path) {
    if (gFile) std::fclose(gFile);
    // An empty path returns just below, so the closed pointer must be cleared before that.
    gFile = nullptr;
    if (path.empty()) return true;
    gFile = std::fopen(path.c_str(), "a");
    return gFile != nullptr;
}

void Log::SetQuiet(bool quiet) {
    gQuiet = quiet;
}

LogCapture::LogCapture() : previous_(gCapture) {
    gCapture = this;
}
LogCapture::~LogCapture() {
    gCapture = previous_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (const auto& l : lines_) n += l.level == level;
    return n;
}

}  // namespace eng
