#pragma once
// A level played the way the game plays it: the real board rules, moves made
// through the real drag one physics step at a time, the countdown ticking,
// and the animations the rules wait for (a box leaving, a key arriving at a
// chained door) ending at once.
#include <memory>
#include <string>
#include <vector>

#include "game/model/BoardGame.h"
#include "levelcheck/SolutionMove.h"

class BoardRunner : private IBoardView {
  public:
    static constexpr float kStepSeconds = 0.02f;  // the game's physics step

    // Throws LevelFormatError when the board model refuses the level.
    BoardRunner(const LevelConfig& config, const std::string& name);
    ~BoardRunner() override;
    BoardRunner(const BoardRunner&) = delete;
    BoardRunner& operator=(const BoardRunner&) = delete;

    BoardGame& Game() { return *game_; }
    const DravelinGameData& Data() const { return game_->Data(); }
    bool Won() const { return Data().State == DravelinGameState::Win; }
    bool Failed() const { return Data().State == DravelinGameState::Fail; }
    // Seconds of play so far, as the countdown saw them.
    float Elapsed() const { return elapsed_; }

    // Plays one move; false (with the reason) when the board did something
    // else than the move expects.
    bool Play(const SolutionMove& move, std::string* why = nullptr);
    // Lets the level clock run, a frame at a time.
    void Wait(float seconds);

  private:
    int BoxesLeft() const;
    void Tick(float seconds);
    void Settle();
    void OnBoxLeave(BoardExit& exit, BoardBox& box) override;
    void OnExitKeyTaken(BoardExit& exit, BoardBox& keyBox) override;

    std::unique_ptr<BoardGame> game_;
    std::vector<int> leaving_;
    std::vector<BoardExit*> keysArriving_;
    float elapsed_ = 0;
};
