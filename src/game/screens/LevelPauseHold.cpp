/*
 * Remembers which game it paused, so that each GamePause gets at most one GamePursue.
 */
#include "game/screens/LevelPauseHold.h"

#include "game/DravelinGame.h"

void LevelPauseHold::Hold() {
    DravelinGame* game = DravelinGame::Instance;
    if (game_ || !game || !game->HasLevel()) return;
    game_ = game;
    game->GamePause();
}

void LevelPauseHold::Release() {
    DravelinGame* game = game_;
    game_ = nullptr;
    // Compared with Instance before any call through it, since the remembered game may be gone.
    if (game && game == DravelinGame::Instance && game->HasLevel()) game->GamePursue();
}
