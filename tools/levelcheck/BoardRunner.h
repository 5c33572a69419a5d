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
    // A copy of a settled board, cheap beside building the level again and
    // replaying the moves that led here.
    BoardRunner(const BoardRunner& other);
    BoardRunner& operator=(const BoardRunner&) = delete;

    BoardGame& Game() { return *game_; }
    const DravelinGameData& Data() const { return game_->Data(); }
    bool Won() const { return Data().State == DravelinGameState::Win; }
    bool Failed() const { return Data().State == DravelinGameState::Fail; }
    // Seconds of play so far, as the countdown saw them.
    float Elapsed() const { return elapsed_; }

    // Plays one move, letting go at each of its corners; false (with the
    // reason) when the board did something else than the move expects.
    // `left` gets the boxes that left during it.
    bool Play(const SolutionMove& move, std::string* why = nullptr,
              std::vector<int>* left = nullptr);
    // Plays one move as a value through the board model (no pointer), then
    // lets the clock run as long as the drag would have taken.
    bool PlayValue(const SolutionMove& move, std::string* why = nullptr,
                   std::vector<int>* left = nullptr);
    // Lets the level clock run, a frame at a time.
    void Wait(float seconds);

  private:
    void Tick(float seconds);
    void Settle();
    void OnBoxLeave(BoardExit& exit, BoardBox& box) override;
    void OnExitKeyTaken(BoardExit& exit, BoardBox& keyBox) override;

    std::unique_ptr<BoardGame> game_;
    std::vector<int> leaving_;
    std::vector<BoardExit*> keysArriving_;
    float elapsed_ = 0;
};
