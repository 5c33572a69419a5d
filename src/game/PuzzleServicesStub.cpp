// The stand-in services: every call is answered by the interface's defaults
// (silent, no save, level 1) until the app installs the real ones.
#include "game/PuzzleServices.h"

#include <string>

#include "engine/core/Log.h"

namespace {
PuzzleServices& Stub() {
    static PuzzleServices stub;
    return stub;
}
PuzzleServices* installed = nullptr;
}  // namespace

PuzzleServices& PuzzleServices::Current() {
    return installed ? *installed : Stub();
}

void PuzzleServices::Install(PuzzleServices* services) {
    installed = services;
}

// Without the app's panels (a level started straight from its file) the
// stand-in says what would open, so headless runs can be checked from their log.
void PuzzleServices::OpenRevivePanel(GameFailType failType) {
    eng::Log::Info("stand-in: revive dialog for fail reason " +
                   std::to_string(static_cast<int>(failType)));
}

void PuzzleServices::OpenWinPanel() {
    eng::Log::Info("stand-in: win screen");
}
