// Fuzz target: the level loader and, for a level it accepts, the board built
// from it. Any input must end in a LevelFormatError or a board, never a crash,
// a sanitizer report or a hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/model/BoardGame.h"
#include "game/model/LevelConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        LevelConfig c = ParseLevel(text, "fuzz.json");
        BoardGame game(c, "fuzz.json");
        GameFailType reason;
        (void)game.CheckExitFail(reason);
    } catch (const LevelFormatError&) {
    }
    return 0;
}
