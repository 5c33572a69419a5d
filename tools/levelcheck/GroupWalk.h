#pragma once
// Breadth-first walk of one picked group over the cells the drag step lets it
// enter. Uses the board's own pick, free tests, leaving test and drop, and
// leaves the board as it found it.
#include <vector>

#include "game/model/BoardGame.h"
#include "levelcheck/SolutionMove.h"

// One drag found on the board as it stands.
struct GroupMove {
    SolutionMove move;
    std::vector<int> leavers;  // boxes that leave at the end of the move
};

class GroupWalk {
  public:
    explicit GroupWalk(BoardGame& game)
        : game_(game),
          size_(game.Data().LevelSize),
          span_{2 * size_.x + 1, 2 * size_.y + 1},
          parent_(static_cast<size_t>(span_.x * span_.y)) {}

    // Every place the box at `index` can be dragged to. With `exits`, places
    // where a held box may leave end the walk along their way; without, the
    // caller knows none can. With `rearranges` the other places are listed.
    // With `footprint` (a flag per board cell, x * rows + y), marks every cell
    // the group covers at some place it can reach.
    bool Explore(int index, std::vector<GroupMove>* exits, std::vector<GroupMove>* rearranges,
                 bool firstExitOnly, std::vector<char>* footprint = nullptr);

    // Picks the move's group and drops it at the move's last cell (with
    // `back`, from there onto its first): how the search tries a rearranging
    // move and takes it back. The path must be one Explore found on this board.
    void Jump(const SolutionMove& move, bool back);

  private:
    int Slot(Vec2i d) const { return (d.x + size_.x) * span_.y + (d.y + size_.y); }
    void Place(Vec2i d);
    std::vector<int> Leavers();
    SolutionMove PathTo(int index, Vec2i grab, Vec2i d) const;

    BoardGame& game_;
    Vec2i size_, span_;
    std::vector<int> parent_;  // slot of the previous delta, -1 unvisited, -2 start
    std::vector<MoveBox> held_;
    std::vector<BoardPoint> origins_;
    Vec2i start_;
};
