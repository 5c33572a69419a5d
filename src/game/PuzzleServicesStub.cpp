// The stand-in services: every call is answered by the interface's defaults
// (silent, no save, level 1) until the app installs the real ones.
#include "game/PuzzleServices.h"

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
