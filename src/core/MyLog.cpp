/*
 * Forwards both log levels to the engine's log, text unchanged.
 */
#include "core/MyLog.h"

#include "engine/core/Log.h"

void MyLog::Info(std::string_view text) {
    eng::Log::Info(text);
}
void MyLog::Error(std::string_view text) {
    eng::Log::Error(text);
}
