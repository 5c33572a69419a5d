/*
 * Builds the cell grid from the level config and answers questions about it. Occupancy lives in
 * each node's BoxIndex: OnBoxDown writes it, OnBoxUp clears it and NodeIsFree and BoxAt read it. A
 * box that moves therefore needs OnBoxUp before its next OnBoxDown, or its old cells stay taken.
 */
#include "game/model/DravelinGameData.h"

#include <algorithm>
#include <climits>
#include <cmath>

DravelinGameData::DravelinGameData(const LevelConfig& c) : LevelSize(c.LevelSize()) {
    nodes_.resize(static_cast<size_t>(LevelSize.x) * LevelSize.y);
    for (int x = 0; x < LevelSize.x; ++x)
        for (int y = 0; y < LevelSize.y; ++y) {
            // The map carries a border, so cell (0, 0) is read from map[1][1].
            int code = c.map[x + 1][y + 1];
            MapNode& n = Node({x, y});
            n.Pos = CellCentre({x, y});
            n.Obstacle = code == 0;
            n.ColorObstacle = code >= 100;
            n.Color = static_cast<GameColor>(code);
        }
    Timer = static_cast<float>(c.time);
}

DravelinGameData::~DravelinGameData() = default;

// The copied nodes keep indices into Boxes, so the caller must copy the boxes in the same order
// for BoxAt to find them.
void DravelinGameData::CopyStateOf(const DravelinGameData& o) {
    LevelSize = o.LevelSize;
    ColorObstacles = o.ColorObstacles;
    Links = o.Links;
    State = o.State;
    ItemState = o.ItemState;
    ItemStriking = o.ItemStriking;
    Timer = o.Timer;
    FrozenTimer = o.FrozenTimer;
    ExitBoxCount = o.ExitBoxCount;
    GrayBoxCount = o.GrayBoxCount;
    OperationSteps = o.OperationSteps;
    PauseCount = o.PauseCount;
    ReviveCount = o.ReviveCount;
    UndeservedScissors = o.UndeservedScissors;
    UndeservedKeyNum = o.UndeservedKeyNum;
    CheckWinTimer = o.CheckWinTimer;
    nodes_ = o.nodes_;
}

bool DravelinGameData::NodeIsFree(Vec2i pos, GameColor color) const {
    if (!CheckNode(pos)) return false;
    const MapNode& n = Node(pos);
    if (n.Obstacle || n.BoxIndex != -1) return false;
    return !(n.ColorObstacle && n.Color != color);
}

namespace {
// Truncation towards zero; what no int can hold maps to the lowest int.
int ToCell(float v) {
    // Converting a float outside the int range is undefined behaviour. INT_MAX rounds up to 2^31
    // as a float, which no int holds, hence >= and not >.
    if (!std::isfinite(v) || v <= static_cast<float>(INT_MIN) || v >= static_cast<float>(INT_MAX))
        return INT_MIN;
    return static_cast<int>(v);
}
}  // namespace

// Truncation sends -0.5 to cell 0, so a point just outside the low edge still counts as inside.
// Unclamped, a NaN becomes INT_MIN and fails CheckNode.
Vec2i DravelinGameData::Vector3ToNode(BoardPoint pos, bool clamp) const {
    Vec2i c{ToCell(pos.x), ToCell(pos.y)};
    if (clamp) {
        c.x = std::clamp(c.x, 0, LevelSize.x);
        c.y = std::clamp(c.y, 0, LevelSize.y);
    }
    return c;
}

void DravelinGameData::OnBoxDown(int boxIndex, Vec2i pos, const std::vector<Vec2i>& offsets) {
    // Parts of the box that hang off the grid are skipped.
    for (Vec2i o : offsets)
        if (CheckNode(pos + o)) Node(pos + o).BoxIndex = boxIndex;
}

void DravelinGameData::OnBoxUp(int boxIndex) {
    // Scans the whole grid, so the caller need not know where the box stood.
    for (MapNode& n : nodes_)
        if (n.BoxIndex == boxIndex) n.BoxIndex = -1;
}

std::set<GameColor> DravelinGameData::GetSceneBoxesColor(bool includeStar) const {
    std::set<GameColor> colors;
    for (const auto& b : Boxes) {
        if (b->IsExit()) continue;
        if (!includeStar && IsStarKind(b->Prop())) continue;
        colors.insert(b->Color());
        LevelBoxProp k = b->Prop();
        // These kinds carry a further colour in their first value. Counting it keeps a
        // colour-cycling door from skipping a colour that such a box can still need.
        if ((IsDoubleKind(k) || k == LevelBoxProp::ColorChange) && !b->PropValue().empty())
            colors.insert(static_cast<GameColor>(b->PropValue()[0]));
    }
    return colors;
}
