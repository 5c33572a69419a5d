#pragma once
// The state of one loaded level: the cell grid and everything on it, the
// timers and counters. Plain data with the board's queries; the rules that
// change it live in BoardGame.
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "game/model/BoardBox.h"
#include "game/model/BoardExit.h"
#include "game/model/BoardWood.h"
#include "game/model/LevelConfig.h"

struct MapNode {
    BoardPoint Pos;
    int BoxIndex = -1;
    bool Obstacle = false;       // no cell here, or a static crate covers it
    bool ColorObstacle = false;  // a colour gate
    GameColor Color = GameColor::NONE;
    int WoodIndex = -1;
};

class DravelinGameData {
  public:
    explicit DravelinGameData(const LevelConfig& levelConfig);
    ~DravelinGameData();
    // The grid, counters and links of another board of the same level; its
    // boxes, doors and crates are the caller's to copy.
    void CopyStateOf(const DravelinGameData& other);
    DravelinGameData(const DravelinGameData&) = delete;
    DravelinGameData& operator=(const DravelinGameData&) = delete;

    Vec2i LevelSize;
    std::vector<std::unique_ptr<BoardBox>> Boxes;
    std::vector<std::unique_ptr<BoardExit>> Exits;
    std::vector<Vec2i> ColorObstacles;  // gate cells, x outer, y inner
    std::vector<std::unique_ptr<BoardWood>> Woods;
    std::map<int, std::vector<int>> Links;

    DravelinGameState State = DravelinGameState::Start;
    DravelinItemState ItemState = DravelinItemState::Normal;
    // The targeting prop has its target and plays: it can no longer be cancelled.
    bool ItemStriking = false;
    float Timer = 0;
    float FrozenTimer = 0;
    int ExitBoxCount = 0;
    int GrayBoxCount = 0;
    int OperationSteps = 0;
    int PauseCount = 0;
    int ReviveCount = 0;
    std::vector<GameColor> UndeservedScissors;
    int UndeservedKeyNum = 0;
    float CheckWinTimer = 0;

    bool Pause() const { return PauseCount > 0; }

    bool CheckNode(Vec2i pos) const {
        return pos.x >= 0 && pos.x < LevelSize.x && pos.y >= 0 && pos.y < LevelSize.y;
    }
    bool NodeIsFree(Vec2i pos, GameColor color) const;
    static BoardPoint NodeToVector3(Vec2i pos) { return CellCentre(pos); }
    Vec2i Vector3ToNode(BoardPoint pos, bool clamp) const;
    void OnBoxDown(int boxIndex, Vec2i pos, const std::vector<Vec2i>& offsets);
    void OnBoxUp(int boxIndex);
    std::set<GameColor> GetSceneBoxesColor(bool includeStar) const;

    MapNode& Node(Vec2i p) { return nodes_[p.x * LevelSize.y + p.y]; }
    const MapNode& Node(Vec2i p) const { return nodes_[p.x * LevelSize.y + p.y]; }
    BoardBox* BoxAt(Vec2i p) const {
        if (!CheckNode(p)) return nullptr;
        int i = Node(p).BoxIndex;
        return i >= 0 ? Boxes[i].get() : nullptr;
    }

  private:
    std::vector<MapNode> nodes_;  // indexed [x * rows + y]
};
