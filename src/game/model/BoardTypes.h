/*
 * Gives the board model its shared vocabulary: integer cells, ground points, the numbered kinds,
 * colours and states, and small tests that sort box kinds into groups. Cells and points are
 * separate types, and CellCentre is the way here from a cell to a point. The enumerator numbers
 * carry meaning, since the name tables are indexed by them and one group test compares a numeric
 * range. Most of the functions are constexpr and hold no state.
 */
#pragma once
// Value types and enumerations shared by every part of the board model.
// Board cell (x, y) is world (x, z); its centre is (x + 0.5, y + 0.5).
#include <cmath>
#include <compare>
#include <cstdint>
#include <functional>

struct Vec2i {
    int x = 0, y = 0;
    constexpr Vec2i operator+(Vec2i o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2i operator-(Vec2i o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2i operator*(int s) const { return {x * s, y * s}; }
    // Compares x first and y second, so (1, 5) sorts before (2, 0). Defaulting it also supplies
    // ==.
    constexpr auto operator<=>(const Vec2i&) const = default;  // NOLINT(modernize-use-nullptr)
};

// A point on the ground plane: x is world x, y is world z.
struct BoardPoint {
    float x = 0, y = 0;
    constexpr BoardPoint operator+(BoardPoint o) const { return {x + o.x, y + o.y}; }
    constexpr BoardPoint operator-(BoardPoint o) const { return {x - o.x, y - o.y}; }
    constexpr BoardPoint operator*(float s) const { return {x * s, y * s}; }
    // Exact float comparison without a tolerance; two points reached by different sums may differ
    // in the last bit.
    constexpr bool operator==(const BoardPoint&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

inline constexpr BoardPoint CellCentre(Vec2i c) {
    return {c.x + 0.5f, c.y + 0.5f};
}

// Colours start at 100 and NONE is far outside their run, so a value can't serve directly as an
// array index.
enum class GameColor : int {
    RED = 100,
    PINK = 101,
    YELLOW = 102,
    ORANGE = 103,
    GREEN = 104,
    DARK_GREEN = 105,
    DARK_BLUE = 106,
    LIGHT_BLUE = 107,
    CYAN = 108,
    PURPLE = 109,
    GRAY = 110,
    NONE = 999,
};

enum class LevelDirection : int { Up = 0, Down = 1, Left = 2, Right = 3 };

enum class WallType : int {
    HorizontalTop = 1,
    HorizontalBottom = 2,
    VerticalLeft = 3,
    VerticalRight = 4,
    TopLeft = 5,
    TopRight = 6,
    BottomLeft = 7,
    BottomRight = 8,
    ThickHorizontal = 9,
    ThickVertical = 10,
    ExtraThickHorizontal = 11,
    ExtraThickVertical = 12,
};

// New kinds belong at the end: renumbering would break the order of the name table and the range
// in IsForcedGrayKind.
enum class LevelBoxProp : int {
    Normal = 0,
    Frozen = 1,
    Arrow = 2,
    Scissors = 3,
    Rope = 4,
    Double = 5,
    Key = 6,
    Chain = 7,
    Link = 8,
    Star = 9,
    Bomb = 10,
    DoubleChain = 11,
    DoubleFrozen = 12,
    ArrowKey = 13,
    ArrowStar = 14,
    ArrowScissors = 15,
    Unbreakable = 16,
    Pinned = 17,
    ArrowUnbreakable = 18,
    RopeUnbreakable = 19,
    ChainUnbreakable = 20,
    ArrowBoom = 21,
    DoubleRope = 22,
    ArrowFrozen = 23,
    Hide = 24,
    ArrowHide = 25,
    Link2 = 26,
    Bomb2 = 27,
    Curtain = 28,
    ArrowBoom2 = 29,
    MoveWood = 30,
    AddTime = 31,
    AddTimeRope = 32,
    ColorChange = 33,
    AddTimeChain = 34,
};
// Must stay one above the highest enumerator, here AddTimeChain = 34, because it sizes the name
// table and bounds its lookup.
inline constexpr int kBoxKindCount = 35;

enum class LevelExitProp : int {
    Normal = 0,
    Star = 1,
    Automatic = 2,
    Frozen = 3,
    MoveDoor = 4,
    FrozenStar = 5,
    ColorChange = 6,
    Chain = 7,
    AutomaticStar = 8,
    SizeChange = 9,
    LoopDoor = 10,
    MoveDoor2 = 11,
    SizeColorChange = 12,
};
inline constexpr int kExitKindCount = 13;

enum class DravelinGameState : int { Start = 0, Gaming = 1, Win = 2, Fail = 3 };
enum class DravelinItemState : int { Normal = 0, Item2 = 1, Item3 = 2, Item4 = 3 };

// None is what BoardGame starts its failType_ with, before a level has failed.
enum class GameFailType : int {
    None = 0,
    TimesUp = 1,
    Boom = 2,
    Automatic = 3,
    MoveDoor = 4,
    SizeChange = 5,
    Boom2 = 6,
    Curtain = 7,
    LoopDoor = 8,
    MoveDoor2 = 9,
    SizeColorChange = 10,
};

const char* BoxKindName(LevelBoxProp kind);
const char* ExitKindName(LevelExitProp kind);

constexpr bool IsArrowKind(LevelBoxProp k) {
    using K = LevelBoxProp;
    // The arrow kinds are scattered over the numbers (2, 13 to 15, 18, 21, 23, 25, 29), so they
    // are listed by name. A new arrow kind counts as one only once it is added here.
    return k == K::Arrow || k == K::ArrowKey || k == K::ArrowStar || k == K::ArrowScissors ||
           k == K::ArrowUnbreakable || k == K::ArrowBoom || k == K::ArrowFrozen ||
           k == K::ArrowHide || k == K::ArrowBoom2;
}
constexpr bool IsStarKind(LevelBoxProp k) {
    return k == LevelBoxProp::Star || k == LevelBoxProp::ArrowStar;
}
constexpr bool IsHideKind(LevelBoxProp k) {
    return k == LevelBoxProp::Hide || k == LevelBoxProp::ArrowHide;
}
constexpr bool IsKeyKind(LevelBoxProp k) {
    return k == LevelBoxProp::Key || k == LevelBoxProp::ArrowKey;
}
constexpr bool IsScissorsKind(LevelBoxProp k) {
    return k == LevelBoxProp::Scissors || k == LevelBoxProp::ArrowScissors;
}
// Kinds that are always grey, whatever colour the file gives them.
constexpr bool IsForcedGrayKind(LevelBoxProp k) {
    int v = static_cast<int>(k);
    // Covers Unbreakable (16) to ChainUnbreakable (20), with Pinned between them. The groups may
    // overlap: ArrowUnbreakable (18) is an arrow kind too.
    return v >= 16 && v <= 20;
}
constexpr bool IsDoubleKind(LevelBoxProp k) {
    using K = LevelBoxProp;
    return k == K::Double || k == K::DoubleChain || k == K::DoubleFrozen || k == K::DoubleRope;
}

// Step along a direction: Up is +y, Right is +x.
constexpr Vec2i DirectionStep(LevelDirection d) {
    switch (d) {
        case LevelDirection::Down:
            return {0, -1};
        case LevelDirection::Left:
            return {-1, 0};
        case LevelDirection::Right:
            return {1, 0};
        // Takes Up and also any number outside the enum, so the result is always exactly one cell
        // long.
        default:
            return {0, 1};
    }
}

// How a box left the board; see the removal table of the controller.
struct ExitFlags {
    // A default-constructed value describes a full departure; callers clear flags for other
    // removals, as BoxMoveWood does with all three when it opens.
    bool isRealExit = true;
    bool isExitOrItem4 = true;
    bool isExit = true;
};
