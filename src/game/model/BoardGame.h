#pragma once
// The rules of one level, without drawing and without a clock of its own:
// build from a checked level file, pick, drag (one physics step at a time),
// drop, leave, test for a stuck board, count down, win, fail and revive.
// Time always comes in from the caller.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/BoxLinks.h"
#include "game/model/DravelinGameData.h"
#include "game/model/IBoardView.h"

struct MoveBox {
    int box = -1;
    BoardPoint offset;  // anchor relative to the grab point (first) or the first box
};

// One move of a player as a value: the touched box, the anchor cells it is
// let go at on the way, and the cell its anchor ends on. Every stretch is a
// straight line from where the anchor stood.
struct BoardMove {
    int box = -1;
    std::vector<Vec2i> drops;  // before the target, in order
    Vec2i target;
    // Where the anchor is let go, the target last.
    std::vector<Vec2i> Stops() const {
        std::vector<Vec2i> stops = drops;
        stops.push_back(target);
        return stops;
    }
};

// What a move did: whether the board allowed all of it, the drops made and
// the boxes that left (the touched box, or a linked partner).
struct MovePlayed {
    bool ok = false;
    int drops = 0;
    std::vector<int> left;
};

struct MoveNode {
    Vec2i Pos;
    GameColor Color;
};

// One step of the add-time animation: wait, then add seconds.
struct AddTimeStep {
    float wait = 0;
    int seconds = 0;
};

// The drag step's free tests for the held boxes as they stand now.
struct HeldStepTest {
    bool canX = false;          // one cell by (stepX, 0)
    bool canY = false;          // one cell by (0, stepY)
    bool diagonalFree = false;  // the cell by (stepX, stepY) as well
};

// One barrier record landing on a door: which door, which band column index.
struct BarrierPlacement {
    int exit = -1;
    int index = 0;
};

class BoardGame {
  public:
    // Builds the board. Throws LevelFormatError (naming the file and field)
    // when the level uses a box or door kind this build cannot play.
    BoardGame(const LevelConfig& config, const std::string& fileName, IBoardView* view = nullptr);
    // A copy of a settled board (nothing held, no work put off), telling
    // `view`: every box, door, link, crate and counter as they stand, without
    // building the level again. Throws std::logic_error on a board in motion.
    BoardGame(const BoardGame& other, IBoardView* view);
    ~BoardGame();
    BoardGame(const BoardGame&) = delete;
    BoardGame& operator=(const BoardGame&) = delete;

    DravelinGameData& Data() { return data_; }
    const DravelinGameData& Data() const { return data_; }
    IBoardView& View() { return *view_; }
    void SetView(IBoardView* view);
    const LevelConfig& Config() const { return config_; }

    // Boxes enter only here, and leave only through OnBoxExit.
    BoardBox& CreateBox(const LevelBoxConfig& config, Vec2i pos);
    void OnBoxExit(BoardBox& box, ExitFlags flags);
    void OnBoxExitAnimeEnd(BoardBox& box);

    // Links.
    const std::vector<IBoxLink*>& Links() const { return activeLinks_; }
    void InitLink();
    // A link broke; it leaves the list at FlushLinkRemovals (the next frame).
    void OnLinkRemove(IBoxLink& link);
    void FlushLinkRemovals();

    // Picking and dragging. Points are on the ground plane (x, z).
    bool SelectBox(BoardPoint groundPos);
    bool IsSelect() const { return !held_.empty(); }
    const std::vector<MoveBox>& Held() const { return held_; }
    // One physics step of the drag towards the pointer's ground point.
    void DragStep(BoardPoint pointerGround, float stepTime);
    void BoxMove(BoardPoint mousePos, float stepTime);
    // What the drag step asks before it moves the held boxes: whether every
    // cell they would enter is free for them and their kinds allow the axis.
    // The level tools walk boxes over the board with it.
    HeldStepTest TestHeldStep(int stepX, int stepY);
    // Leaving test after a drag step; returns how many boxes left.
    int CheckExits();
    void OnPointUp();

    // A move as a value, beside the pointer drag: picks the box, steps its
    // group one cell at a time along each straight stretch with the drag
    // step's own free tests and leaving test, and lets go at each drop, as a
    // player who lets go at every corner would.
    MovePlayed PlayMove(const BoardMove& move);

    // Work the door kinds put off by one frame (a moving door lands only
    // after every door has heard the departure). The view runs it a frame
    // later; tools and tests run it when they settle the board.
    void DelayOneFrame(std::function<void()> work);
    void RunDelayedWork();
    bool HasDelayedWork() const { return !delayed_.empty(); }

    // Stuck test: true when some box can still use some door.
    bool CheckExitFail(GameFailType& failType);
    // The delayed stuck test's body: fails a stuck level that is still playing.
    void RunStuckTest();
    bool CheckUndeservedScissor(GameColor color);
    bool CheckUndeservedKey();

    // Level flow.
    void Tick(float frameTime);  // countdown, freeze and the periodic win test
    bool CheckWin() const;
    void GameWin();
    void GameFail(GameFailType failType);
    void GameRevive();
    GameFailType FailType() const { return failType_; }
    bool CanCountdown() const;
    void GamePause() { ++data_.PauseCount; }
    void GamePursue() { --data_.PauseCount; }
    // When and how many seconds the add-time animation adds.
    static std::vector<AddTimeStep> AddTimeSchedule(int time);
    // Gives seconds on that schedule, whatever the state of the level; the
    // view shows the animation from the box (null for boosters).
    void AddTimeAnim(int time, BoardBox* box, bool showAnime);
    // A bomb went off (Boom or Boom2): only a level still in play fails, so
    // two bombs at one moment fail it once.
    void Boom(GameFailType type);
    // The vacuum's start and end, for the kinds that wait for its end.
    void OnItem4Enter();
    void OnItem4Exit(bool isExit);

    // Where barrier records land on the plain doors (in door-list order).
    static std::vector<BarrierPlacement> PlaceBarrier(
        const std::vector<std::unique_ptr<BoardExit>>& exits, const LevelExitConfig& barrier);

  private:
    void BuildExits();
    void BuildBarriers();
    void BuildBoxes();
    void BuildLinks();
    void BuildWoods();
    void AddHeld(BoardBox& box, BoardPoint groundPos);
    void RunAddTime(float dt);

    struct AddTimeRun {
        std::vector<AddTimeStep> steps;
        size_t next = 0;
        float waited = 0;
    };
    std::vector<AddTimeRun> addTime_;

    LevelConfig config_;
    std::string fileName_;
    DravelinGameData data_;
    IBoardView* view_;
    std::vector<std::unique_ptr<IBoxLink>> links_;
    std::vector<IBoxLink*> activeLinks_;
    std::vector<IBoxLink*> pendingRemovals_;
    std::vector<MoveBox> held_;
    std::vector<int> selectBoxesIndex_;
    std::vector<MoveNode> nodes_;  // reused by every drag step
    std::vector<std::function<void()>> delayed_;
    GameFailType failType_ = GameFailType::None;
};
