#include "levelgen/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "game/model/ShapeCatalog.h"
#include "levelcheck/BoardRunner.h"
#include "levelcheck/BoardSummary.h"
#include "levelgen/LevelSketch.h"

namespace {

using Rng = std::mt19937;

constexpr GameColor kColours[] = {
    GameColor::RED,   GameColor::PINK,       GameColor::YELLOW,    GameColor::ORANGE,
    GameColor::GREEN, GameColor::DARK_GREEN, GameColor::DARK_BLUE, GameColor::LIGHT_BLUE,
    GameColor::CYAN,  GameColor::PURPLE,
};
constexpr int kSolvingSeconds = 3600;  // no countdown pressure while measuring

int Uniform(Rng& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}
bool Chance(Rng& rng, float p) {
    return std::uniform_real_distribution<float>(0, 1)(rng) < p;
}
template <class T>
const T& Pick(Rng& rng, const std::vector<T>& v) {
    return v[static_cast<size_t>(Uniform(rng, 0, static_cast<int>(v.size()) - 1))];
}

bool Horizontal(LevelDirection d) {
    return d == LevelDirection::Up || d == LevelDirection::Down;
}

// One board being drawn for a plan.
class Draft {
  public:
    Draft(const LevelPlan& plan, Rng& rng, std::vector<Element> features)
        : plan_(plan), rng_(rng), features_(std::move(features)) {}

    LevelConfig Make();

  private:
    bool Has(Element e) const {
        return std::find(features_.begin(), features_.end(), e) != features_.end();
    }
    bool Free(Vec2i cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < plan_.columns && cell.y < plan_.rows &&
               owner_[cell.x][cell.y] < 0 && c_.map[cell.x + 1][cell.y + 1] == 1;
    }
    int EdgeLength(LevelDirection d) const { return Horizontal(d) ? plan_.columns : plan_.rows; }
    void CarveHoles();
    bool Connected() const;
    void PlaceDoors();
    bool Fits(GameColor colour, const BoxShape& shape) const;
    bool PlaceBox(GameColor colour, const std::vector<const BoxShape*>& shapes,
                  LevelBoxProp kind = LevelBoxProp::Normal);
    void PlaceBoxes();
    void AddGates();
    void AddLinks(int unlockCount);
    void ConvertDoors(LevelExitProp kind, int count, int maxValue);
    void AddCrates(int type);
    void AddBoxKinds();
    template <class Between, class AxisThen, class Range>
    void AddJoinedKinds(Between between, AxisThen axisThen, Range range);
    void AddDoorKinds();
    template <class F>
    int Some(LevelBoxProp kind, F values, int count);
    int SomeCount();
    std::optional<int> ArrowAxis(const LevelBoxConfig& b);
    std::optional<int> InnerColour(const LevelBoxConfig& b);
    std::optional<int> StarDoorFor(const LevelBoxConfig& b);
    int CountKind(std::initializer_list<LevelBoxProp> kinds) const;
    int Keys();
    std::vector<int> Scissors();
    void Grey(LevelBoxProp kind, std::vector<int> values);
    std::vector<GameColor> OtherColours(GameColor not_) const;
    std::vector<size_t> PlainDoors(int minWidth);
    int SizeValue(int width);

    const LevelPlan& plan_;
    Rng& rng_;
    std::vector<Element> features_;
    LevelConfig c_;
    std::vector<GameColor> colours_;
    std::vector<std::vector<int>> owner_;  // board cell -> box index, -1 free
    std::vector<const BoxShape*> shapes_;  // shapes the plan allows
    std::vector<int> cut_;                 // colours the scissors on the board cut
};

bool Draft::Connected() const {
    std::vector<Vec2i> cells;
    for (int x = 0; x < plan_.columns; ++x)
        for (int y = 0; y < plan_.rows; ++y)
            if (c_.map[x + 1][y + 1] != 0) cells.push_back({x, y});
    if (cells.empty()) return false;
    std::vector<std::vector<bool>> seen(plan_.columns, std::vector<bool>(plan_.rows, false));
    std::vector<Vec2i> queue{cells.front()};
    seen[cells.front().x][cells.front().y] = true;
    for (size_t q = 0; q < queue.size(); ++q)
        for (LevelDirection d : {LevelDirection::Up, LevelDirection::Down, LevelDirection::Left,
                                 LevelDirection::Right}) {
            Vec2i n = queue[q] + DirectionStep(d);
            if (n.x < 0 || n.y < 0 || n.x >= plan_.columns || n.y >= plan_.rows) continue;
            if (seen[n.x][n.y] || c_.map[n.x + 1][n.y + 1] == 0) continue;
            seen[n.x][n.y] = true;
            queue.push_back(n);
        }
    return queue.size() == cells.size();
}

// Missing cells give a board its shape: notched corners and pillars mirrored
// across the middle, never cutting the board in two.
void Draft::CarveHoles() {
    if (plan_.level < 20 || !Chance(rng_, 0.5f)) return;
    const auto before = c_.map;
    auto remove = [&](Vec2i cell) { c_.map[cell.x + 1][cell.y + 1] = 0; };
    const int k = plan_.columns >= 8 ? 2 : 1;
    const Vec2i corners[] = {
        {0, 0}, {plan_.columns - k, 0}, {0, plan_.rows - k}, {plan_.columns - k, plan_.rows - k}};
    for (Vec2i corner : corners)
        if (Chance(rng_, 0.35f))
            for (int x = 0; x < k; ++x)
                for (int y = 0; y < k; ++y) remove(corner + Vec2i{x, y});
    if (Chance(rng_, 0.4f))
        for (int pairs = Uniform(rng_, 1, 2); pairs > 0; --pairs) {
            Vec2i cell{Uniform(rng_, 1, plan_.columns / 2 - 1), Uniform(rng_, 1, plan_.rows - 2)};
            remove(cell);
            remove({plan_.columns - 1 - cell.x, cell.y});
        }
    if (!Connected()) c_.map = before;
}

void Draft::PlaceDoors() {
    std::vector<std::vector<bool>> taken(4);
    for (int d = 0; d < 4; ++d) taken[d].assign(EdgeLength(LevelDirection(d)), false);
    int doors = static_cast<int>(colours_.size());
    for (size_t k = 0; k < colours_.size(); ++k)
        if (Chance(rng_, 0.15f + 0.2f * (plan_.level > 60))) ++doors;
    for (int k = 0; k < doors; ++k) {
        GameColor colour = colours_[static_cast<size_t>(k) % colours_.size()];
        int roll = Uniform(rng_, 0, 99);
        int width = roll < 30 ? 1 : roll < 75 ? 2 : 3;
        for (int tries = 0; tries < 40; ++tries) {
            auto edge = LevelDirection(Uniform(rng_, 0, 3));
            int length = EdgeLength(edge);
            int w = std::min(width, length);
            int first = Uniform(rng_, 0, length - w);
            auto& t = taken[static_cast<int>(edge)];
            bool clear = true;
            for (int i = first; i < first + w; ++i) {
                // The band's edge cell must exist for a box to touch the door.
                Vec2i cell = edge == LevelDirection::Up     ? Vec2i{i, plan_.rows - 1}
                             : edge == LevelDirection::Down ? Vec2i{i, 0}
                             : edge == LevelDirection::Left ? Vec2i{0, i}
                                                            : Vec2i{plan_.columns - 1, i};
                clear = clear && !t[i] && c_.map[cell.x + 1][cell.y + 1] != 0;
            }
            if (!clear) continue;
            for (int i = first; i < first + w; ++i) t[i] = true;
            c_.exits.push_back(
                {edge, DoorPos(c_, edge, first), colour, w, LevelExitProp::Normal, 0, {}});
            break;
        }
    }
}

bool Draft::Fits(GameColor colour, const BoxShape& shape) const {
    for (const LevelExitConfig& e : c_.exits)
        if (e.color == colour && (Horizontal(e.direction) ? shape.size.x : shape.size.y) <= e.width)
            return true;
    return false;
}

bool Draft::PlaceBox(GameColor colour, const std::vector<const BoxShape*>& shapes,
                     LevelBoxProp kind) {
    std::vector<const BoxShape*> fitting;
    for (const BoxShape* s : shapes)
        if (colour == GameColor::GRAY || Fits(colour, *s)) fitting.push_back(s);
    if (fitting.empty()) return false;
    const BoxShape& shape = *Pick(rng_, fitting);
    if (shape.size.x > plan_.columns || shape.size.y > plan_.rows) return false;
    Vec2i anchor{Uniform(rng_, 0, plan_.columns - shape.size.x),
                 Uniform(rng_, 0, plan_.rows - shape.size.y)};
    for (const BoxOffset& o : shape.cells)
        if (!Free(anchor + o.pos)) return false;
    int index = static_cast<int>(c_.boxes.size());
    for (const BoxOffset& o : shape.cells) owner_[anchor.x + o.pos.x][anchor.y + o.pos.y] = index;
    c_.boxes.push_back({shape.id, colour, anchor + Vec2i{1, 1}, kind, {}});
    return true;
}

void Draft::PlaceBoxes() {
    std::vector<const BoxShape*>& shapes = shapes_;
    for (const BoxShape& s : ShapeCatalog::Get().Shapes())
        if (static_cast<int>(s.cells.size()) <= plan_.maxBoxCells) shapes.push_back(&s);
    const int cells = plan_.columns * plan_.rows;
    const int target = static_cast<int>(plan_.fill * cells);
    int covered = 0, misses = 0;
    size_t turn = static_cast<size_t>(Uniform(rng_, 0, int(colours_.size()) - 1));
    while (covered < target && misses < 400) {
        GameColor colour = colours_[turn % colours_.size()];
        if (PlaceBox(colour, shapes)) {
            covered += static_cast<int>(ShapeCatalog::Get().Find(c_.boxes.back().id)->cells.size());
            ++turn;
        } else {
            ++misses;
            if (misses % 20 == 0) ++turn;
        }
    }
    auto greys = [&](LevelBoxProp kind, int count) {
        for (int tries = 0; count > 0 && tries < 200; ++tries)
            if (PlaceBox(GameColor::GRAY, shapes, kind)) --count;
    };
    if (Has(Element::Gray)) greys(LevelBoxProp::Unbreakable, 1 + plan_.level / 400);
    if (Has(Element::Pinned)) greys(LevelBoxProp::Pinned, Uniform(rng_, 1, 2));
}

// Gate cells of a door's colour in front of it: other colours may not wait there.
void Draft::AddGates() {
    int gates = Uniform(rng_, 2, 4 + plan_.level / 300);
    for (int tries = 0; gates > 0 && tries < 60; ++tries) {
        const LevelExitConfig& e = Pick(rng_, c_.exits);
        Vec2i start = e.pos - Vec2i{1, 1};
        Vec2i along = Horizontal(e.direction) ? Vec2i{1, 0} : Vec2i{0, 1};
        Vec2i in = e.direction == LevelDirection::Up     ? Vec2i{0, -1}
                   : e.direction == LevelDirection::Down ? Vec2i{0, 1}
                   : e.direction == LevelDirection::Left ? Vec2i{1, 0}
                                                         : Vec2i{-1, 0};
        if (e.direction == LevelDirection::Up) start.y = plan_.rows - 1;
        if (e.direction == LevelDirection::Down) start.y = 0;
        if (e.direction == LevelDirection::Left) start.x = 0;
        if (e.direction == LevelDirection::Right) start.x = plan_.columns - 1;
        Vec2i cell = start + along * Uniform(rng_, 0, e.width - 1) + in * Uniform(rng_, 1, 2);
        if (!Free(cell)) continue;
        c_.map[cell.x + 1][cell.y + 1] = static_cast<int>(e.color);
        --gates;
    }
}

void Draft::AddLinks(int unlockCount) {
    int links = Uniform(rng_, 1, 1 + plan_.level / 300);
    std::vector<bool> linked(c_.boxes.size(), false);
    for (const LevelLinkConfig& l : c_.links) linked[owner_[l.pos.x - 1][l.pos.y - 1]] = true;
    for (int tries = 0; links > 0 && tries < 200; ++tries) {
        Vec2i cell{Uniform(rng_, 0, plan_.columns - 1), Uniform(rng_, 0, plan_.rows - 1)};
        int a = owner_[cell.x][cell.y];
        if (a < 0 || linked[a] || c_.boxes[a].color == GameColor::GRAY) continue;
        auto dir = LevelDirection(Uniform(rng_, 0, 3));
        Vec2i n = cell + DirectionStep(dir);
        if (n.x < 0 || n.y < 0 || n.x >= plan_.columns || n.y >= plan_.rows) continue;
        int b = owner_[n.x][n.y];
        if (b < 0 || b == a || linked[b] || c_.boxes[b].color == GameColor::GRAY) continue;
        linked[a] = linked[b] = true;
        c_.links.push_back({cell + Vec2i{1, 1}, dir, unlockCount});
        if (c_.boxes[a].propType == LevelBoxProp::Normal)
            c_.boxes[a].propType = unlockCount ? LevelBoxProp::Link2 : LevelBoxProp::Link;
        if (c_.boxes[b].propType == LevelBoxProp::Normal)
            c_.boxes[b].propType = unlockCount ? LevelBoxProp::Link2 : LevelBoxProp::Link;
        --links;
    }
}

void Draft::ConvertDoors(LevelExitProp kind, int count, int maxValue) {
    std::vector<size_t> plain;
    for (size_t i = 0; i < c_.exits.size(); ++i)
        if (c_.exits[i].propType == LevelExitProp::Normal) plain.push_back(i);
    std::shuffle(plain.begin(), plain.end(), rng_);
    for (size_t k = 0; k < plain.size() && static_cast<int>(k) < count; ++k) {
        c_.exits[plain[k]].propType = kind;
        c_.exits[plain[k]].propValue =
            Uniform(rng_, kind == LevelExitProp::Frozen ? 1 : 0, maxValue);
    }
}

// A crate over a box: static crates hide it in place, movable ones carry it.
void Draft::AddCrates(int type) {
    if (!c_.woods) c_.woods.emplace();
    int crates = Uniform(rng_, 1, 1 + plan_.level / 400);
    int others = static_cast<int>(c_.boxes.size()) - crates;
    for (int tries = 0; crates > 0 && tries < 50; ++tries) {
        const LevelBoxConfig& b = Pick(rng_, c_.boxes);
        if (b.propType != LevelBoxProp::Normal || b.color == GameColor::GRAY) continue;
        bool covered = false;
        for (const LevelWoodConfig& w : *c_.woods) covered = covered || w.pos == b.pos;
        if (covered) continue;
        c_.woods->push_back({b.id, b.pos, Uniform(rng_, 1, std::clamp(others / 3, 1, 4)), type});
        --crates;
    }
}

using Values = std::optional<std::vector<int>>;

// Turns up to `count` plain boxes of a colour into `kind`, each with the
// values `values` gives it (none: that box is not fit for the kind).
template <class F>
int Draft::Some(LevelBoxProp kind, F values, int count) {
    int made = 0;
    for (int tries = 0; made < count && tries < 40; ++tries) {
        LevelBoxConfig& b =
            c_.boxes[static_cast<size_t>(Uniform(rng_, 0, int(c_.boxes.size()) - 1))];
        if (b.propType != LevelBoxProp::Normal || b.color == GameColor::GRAY) continue;
        Values v = values(b);
        if (!v) continue;
        b.propType = kind;
        b.propValue = *v;
        ++made;
    }
    return made;
}

// How many boxes get a kind: a tutorial's board shows its new kind on a few.
int Draft::SomeCount() {
    return plan_.lesson ? Uniform(rng_, 2, 3) : Uniform(rng_, 1, 2 + plan_.level / 300);
}

// Along x leaves by the side doors only, along y by the top and bottom.
std::optional<int> Draft::ArrowAxis(const LevelBoxConfig& b) {
    const BoxShape& s = *ShapeCatalog::Get().Find(b.id);
    std::vector<int> axes;
    for (const LevelExitConfig& e : c_.exits)
        if (e.color == b.color) {
            if (Horizontal(e.direction) && s.size.x <= e.width) axes.push_back(2);
            if (!Horizontal(e.direction) && s.size.y <= e.width) axes.push_back(1);
        }
    if (axes.empty()) return std::nullopt;
    return Pick(rng_, axes);
}

// A colour for the inner box of a double box: another colour with a door it fits.
std::optional<int> Draft::InnerColour(const LevelBoxConfig& b) {
    const BoxShape& s = *ShapeCatalog::Get().Find(b.id);
    GameColor inner = Pick(rng_, colours_);
    if (inner == b.color || !Fits(inner, s)) return std::nullopt;
    return static_cast<int>(inner);
}

// Turns a plain door of the box's colour that it fits into a star door; the
// axis an arrow needs to reach it, or none.
std::optional<int> Draft::StarDoorFor(const LevelBoxConfig& b) {
    const BoxShape& s = *ShapeCatalog::Get().Find(b.id);
    for (LevelExitConfig& e : c_.exits)
        if (e.color == b.color &&
            (e.propType == LevelExitProp::Normal || e.propType == LevelExitProp::Star)) {
            if ((Horizontal(e.direction) ? s.size.x : s.size.y) > e.width) continue;
            e.propType = LevelExitProp::Star;
            return Horizontal(e.direction) ? 2 : 1;
        }
    return std::nullopt;
}

int Draft::CountKind(std::initializer_list<LevelBoxProp> kinds) const {
    int n = 0;
    for (const LevelBoxConfig& b : c_.boxes)
        n += std::find(kinds.begin(), kinds.end(), b.propType) != kinds.end();
    return n;
}

// Keys open chained boxes and doors: the takers need as many as the board
// holds. Places keys when there are none yet; the keys on the board.
int Draft::Keys() {
    using B = LevelBoxProp;
    if (CountKind({B::Key, B::ArrowKey}) == 0)
        Some(
            B::Key, [](const LevelBoxConfig&) -> Values { return std::vector<int>{0}; },
            SomeCount());
    return CountKind({B::Key, B::ArrowKey});
}

// Scissors cut ropes of their colour: the colours cut, placing scissors when
// there are none yet.
std::vector<int> Draft::Scissors() {
    if (cut_.empty())
        Some(
            LevelBoxProp::Scissors,
            [&](const LevelBoxConfig&) -> Values {
                cut_.push_back(static_cast<int>(Pick(rng_, colours_)));
                return std::vector<int>{cut_.back()};
            },
            SomeCount());
    return cut_;
}

// A grey box of a kind that needs values, on a free place of the board.
void Draft::Grey(LevelBoxProp kind, std::vector<int> values) {
    for (int tries = 0; tries < 200; ++tries)
        if (PlaceBox(GameColor::GRAY, shapes_, kind)) {
            c_.boxes.back().propValue = std::move(values);
            return;
        }
}

// Box kinds that need only a value the generator can choose.
void Draft::AddBoxKinds() {
    using B = LevelBoxProp;
    auto between = [&](int lo, int hi) {
        return [&, lo, hi](const LevelBoxConfig&) -> Values {
            return std::vector<int>{Uniform(rng_, lo, hi)};
        };
    };
    auto some = [&](LevelBoxProp kind, auto values) { return Some(kind, values, SomeCount()); };
    auto axisThen = [&](auto second) {
        return [&, second](const LevelBoxConfig& b) -> Values {
            std::optional<int> axis = ArrowAxis(b);
            if (!axis) return std::nullopt;
            std::vector<int> v{*axis};
            for (int x : second()) v.push_back(x);
            return v;
        };
    };
    auto nothing = [] { return std::vector<int>{}; };
    auto range = [&](int lo, int hi) {
        return [&, lo, hi] { return std::vector<int>{Uniform(rng_, lo, hi)}; };
    };
    if (Has(Element::Arrow)) some(B::Arrow, axisThen(nothing));
    const int boxes = static_cast<int>(c_.boxes.size());
    if (Has(Element::Frozen)) some(B::Frozen, between(1, 3));
    if (Has(Element::Hide)) some(B::Hide, between(1, 3));
    if (Has(Element::Curtain)) some(B::Curtain, between(0, 1));
    if (Has(Element::AddTime)) some(B::AddTime, between(5, 15));
    const int bombLo = 30 + 2 * boxes, bombHi = 40 + 3 * boxes;
    const int countLo = std::max(2, boxes / 2), countHi = std::max(2, boxes);
    if (Has(Element::TimeBomb)) some(B::Bomb, between(bombLo, bombHi));
    if (Has(Element::CountingBomb)) some(B::Bomb2, between(countLo, countHi));
    if (Has(Element::Chain))
        if (int k = Keys(); k > 0) some(B::Chain, between(1, k));
    if (Has(Element::ChainDoor))
        if (int k = Keys(); k > 0) ConvertDoors(LevelExitProp::Chain, 1, k);
    if (Has(Element::Rope)) {
        std::vector<int> cut = Scissors();
        if (!cut.empty())
            some(B::Rope, [&](const LevelBoxConfig&) -> Values {
                return std::vector<int>{Pick(rng_, cut)};
            });
    }
    if (Has(Element::Double))
        some(B::Double, [&](const LevelBoxConfig& b) -> Values {
            std::optional<int> inner = InnerColour(b);
            if (!inner) return std::nullopt;
            return std::vector<int>{*inner};
        });
    if (Has(Element::Star))
        some(B::Star, [&](const LevelBoxConfig& b) -> Values {
            if (!StarDoorFor(b)) return std::nullopt;
            return std::vector<int>{};
        });
    if (Has(Element::ColorChange))
        some(B::ColorChange, [&](const LevelBoxConfig& b) -> Values {
            std::optional<int> second = InnerColour(b);
            if (!second) return std::nullopt;
            return std::vector<int>{*second};
        });
    AddJoinedKinds(between, axisThen, range);
}

// Kinds made of two taught ones, with the values of both.
template <class Between, class AxisThen, class Range>
void Draft::AddJoinedKinds(Between between, AxisThen axisThen, Range range) {
    using B = LevelBoxProp;
    auto some = [&](LevelBoxProp kind, auto values) { return Some(kind, values, 1); };
    auto innerThen = [&](auto second) {
        return [&, second](const LevelBoxConfig& b) -> Values {
            std::optional<int> inner = InnerColour(b);
            if (!inner) return std::nullopt;
            std::vector<int> v{*inner};
            for (int x : second()) v.push_back(x);
            return v;
        };
    };
    const int boxes = static_cast<int>(c_.boxes.size());
    auto keyCount = [&] {
        int k = Keys();
        return [&, k] { return std::vector<int>{Uniform(rng_, 1, std::max(1, k))}; };
    };
    auto ropeColour = [&] {
        std::vector<int> cut = Scissors();
        return [&, cut] { return std::vector<int>{Pick(rng_, cut)}; };
    };
    if (Has(Element::DoubleFrozen)) some(B::DoubleFrozen, innerThen(range(1, 3)));
    if (Has(Element::ArrowFrozen)) some(B::ArrowFrozen, axisThen(range(1, 3)));
    if (Has(Element::ArrowStar))
        some(B::ArrowStar, [&](const LevelBoxConfig& b) -> Values {
            std::optional<int> axis = StarDoorFor(b);
            if (!axis) return std::nullopt;
            return std::vector<int>{*axis};
        });
    if (Has(Element::DoubleChain)) some(B::DoubleChain, innerThen(keyCount()));
    if (Has(Element::ArrowKey)) {
        some(B::ArrowKey, axisThen([] { return std::vector<int>{}; }));
        if (CountKind({B::Chain}) == 0) Some(B::Chain, between(1, 1), 1);
    }
    if (Has(Element::ArrowBomb))
        some(B::ArrowBoom, axisThen(range(30 + 2 * boxes, 40 + 3 * boxes)));
    if (Has(Element::ArrowScissors)) {
        GameColor colour = Pick(rng_, colours_);
        if (some(B::ArrowScissors,
                 axisThen([colour] { return std::vector<int>{static_cast<int>(colour)}; })) > 0) {
            cut_.push_back(static_cast<int>(colour));
            Some(B::Rope, between(static_cast<int>(colour), static_cast<int>(colour)), 1);
        }
    }
    if (Has(Element::DoubleRope)) some(B::DoubleRope, innerThen(ropeColour()));
    if (Has(Element::ArrowGray)) Grey(B::ArrowUnbreakable, {Uniform(rng_, 1, 2)});
    if (Has(Element::RopeGray)) Grey(B::RopeUnbreakable, ropeColour()());
    if (Has(Element::ChainGray)) Grey(B::ChainUnbreakable, keyCount()());
    if (Has(Element::ArrowHide)) some(B::ArrowHide, axisThen(range(1, 3)));
    if (Has(Element::ArrowCountingBomb))
        some(B::ArrowBoom2, axisThen(range(std::max(2, boxes / 2), std::max(2, boxes))));
    if (Has(Element::AddTimeRope))
        some(B::AddTimeRope, [&](const LevelBoxConfig&) -> Values {
            std::vector<int> v = range(5, 15)();
            v.push_back(Pick(rng_, Scissors()));
            return v;
        });
    if (Has(Element::AddTimeChain))
        some(B::AddTimeChain, [&](const LevelBoxConfig&) -> Values {
            std::vector<int> v = range(5, 15)();
            v.push_back(Uniform(rng_, 1, std::max(1, Keys())));
            return v;
        });
    if (Has(Element::FrozenStarDoor)) ConvertDoors(LevelExitProp::FrozenStar, 1, 3);
    if (Has(Element::AutomaticStarDoor)) ConvertDoors(LevelExitProp::AutomaticStar, 1, 1);
}

// Colours of the boxes on the board other than `not`, inner colours included.
std::vector<GameColor> Draft::OtherColours(GameColor not_) const {
    std::vector<GameColor> out;
    auto add = [&](GameColor c) {
        if (c != not_ && c != GameColor::GRAY && c != GameColor::NONE &&
            std::find(out.begin(), out.end(), c) == out.end())
            out.push_back(c);
    };
    for (const LevelBoxConfig& b : c_.boxes) {
        add(b.color);
        if ((IsDoubleKind(b.propType) || b.propType == LevelBoxProp::ColorChange) &&
            !b.propValue.empty())
            add(static_cast<GameColor>(b.propValue[0]));
    }
    return out;
}

// Plain doors at least `minWidth` wide, in a random order.
std::vector<size_t> Draft::PlainDoors(int minWidth) {
    std::vector<size_t> plain;
    for (size_t i = 0; i < c_.exits.size(); ++i)
        if (c_.exits[i].propType == LevelExitProp::Normal && c_.exits[i].width >= minWidth)
            plain.push_back(i);
    std::shuffle(plain.begin(), plain.end(), rng_);
    return plain;
}

// The narrow band of a size-changing door: its width below the door's, at
// which end it lies (10 more) and whether the door starts narrow (negative
// starts wide).
int Draft::SizeValue(int width) {
    int value = Uniform(rng_, 1, width - 1) + (Chance(rng_, 0.5f) ? 10 : 0);
    return Chance(rng_, 0.5f) ? value : -value;
}

// Doors that move or change: a tutorial level gets two of its kind where it can.
void Draft::AddDoorKinds() {
    using E = LevelExitProp;
    // A tutorial's board shows two where it can.
    const int many = plan_.lesson ? 2 : std::min(2, 1 + plan_.level / 500);
    if (Has(Element::MoveDoor)) ConvertDoors(E::MoveDoor, 1, 1);
    auto change = [&](E kind, int minWidth, auto apply) {
        int count = plan_.lesson ? many : Uniform(rng_, 1, many);
        for (size_t i : PlainDoors(minWidth)) {
            if (count == 0) break;
            LevelExitConfig& e = c_.exits[i];
            std::vector<GameColor> others = OtherColours(e.color);
            if (others.empty()) continue;
            std::shuffle(others.begin(), others.end(), rng_);
            e.propType = kind;
            apply(e, others);
            --count;
        }
    };
    if (Has(Element::ColorDoor))
        change(E::ColorChange, 1, [&](LevelExitConfig& e, const std::vector<GameColor>& others) {
            e.changeColors = {e.color};
            int extra = std::min<int>(static_cast<int>(others.size()), Uniform(rng_, 1, 2));
            for (int k = 0; k < extra; ++k) e.changeColors.push_back(others[k]);
        });
    if (Has(Element::LoopDoor))
        change(E::LoopDoor, 1, [&](LevelExitConfig& e, const std::vector<GameColor>& others) {
            e.propValue = static_cast<int>(others.front());
        });
    if (Has(Element::SizeDoor))
        change(E::SizeChange, 2, [&](LevelExitConfig& e, const std::vector<GameColor>&) {
            e.propValue = SizeValue(e.width);
        });
    if (Has(Element::ColorSizeDoor))
        change(E::SizeColorChange, 2,
               [&](LevelExitConfig& e, const std::vector<GameColor>& others) {
                   e.propValue = SizeValue(e.width);
                   e.changeColors = {e.color, others.front()};
               });
    if (Has(Element::MoveBarrier)) {
        int count = plan_.lesson ? many : Uniform(rng_, 1, many);
        for (size_t i : PlainDoors(2)) {
            if (count-- == 0) break;
            LevelExitConfig barrier = c_.exits[i];
            Vec2i along = Horizontal(barrier.direction) ? Vec2i{1, 0} : Vec2i{0, 1};
            barrier.pos = barrier.pos + along * Uniform(rng_, 0, barrier.width - 1);
            barrier.color = GameColor::RED;
            barrier.width = 1;
            barrier.propType = E::MoveDoor2;
            barrier.propValue = Uniform(rng_, 0, 1);
            c_.exits.push_back(barrier);
        }
    }
}

LevelConfig Draft::Make() {
    c_.width = plan_.columns + 2;
    c_.height = plan_.rows + 2;
    c_.time = kSolvingSeconds;
    c_.map.assign(c_.width, std::vector<int>(c_.height, 0));
    for (int x = 1; x <= plan_.columns; ++x)
        for (int y = 1; y <= plan_.rows; ++y) c_.map[x][y] = 1;
    owner_.assign(plan_.columns, std::vector<int>(plan_.rows, -1));
    std::vector<GameColor> all(std::begin(kColours), std::end(kColours));
    std::shuffle(all.begin(), all.end(), rng_);
    colours_.assign(all.begin(), all.begin() + plan_.colours);

    CarveHoles();
    PlaceDoors();
    PlaceBoxes();
    // Doors whose colour got no box only confuse.
    std::erase_if(c_.exits, [&](const LevelExitConfig& e) {
        return std::none_of(c_.boxes.begin(), c_.boxes.end(),
                            [&](const LevelBoxConfig& b) { return b.color == e.color; });
    });
    if (Has(Element::Gate)) AddGates();
    if (Has(Element::Link)) AddLinks(0);
    if (Has(Element::CountedLink)) AddLinks(Uniform(rng_, 2, 4));
    if (Has(Element::AutomaticDoor)) ConvertDoors(LevelExitProp::Automatic, Uniform(rng_, 1, 2), 1);
    if (Has(Element::FrozenDoor)) ConvertDoors(LevelExitProp::Frozen, Uniform(rng_, 1, 2), 3);
    if (Has(Element::Wood)) AddCrates(0);
    if (Has(Element::MoveWood)) AddCrates(1);
    AddBoxKinds();
    AddDoorKinds();
    AddFrameWalls(c_);
    return c_;
}

// Elements a drawn level features: the one its tutorial introduces, or a few
// of those introduced so far, the newer ones more often.
std::vector<Element> ChooseFeatures(const ElementSchedule& schedule, int level, Rng& rng) {
    if (const ElementInfo* intro = schedule.IntroducedAt(level)) return {intro->element};
    std::vector<Element> chosen;
    int most = 1 + level / 250;
    std::vector<Element> available = schedule.Available(level);
    std::shuffle(available.begin(), available.end(), rng);
    for (Element e : available) {
        int age = level - schedule.Info(e).firstLevel;
        float p = age < 40 ? 0.55f : 0.3f;
        if (static_cast<int>(chosen.size()) < most && Chance(rng, p)) chosen.push_back(e);
    }
    return chosen;
}

}  // namespace

float EstimatedPlayerSeconds(const SolveResult& proof) {
    float seconds = 0;
    for (const SolutionMove& m : proof.moves)
        seconds += 2.0f + 0.2f * static_cast<float>(m.path.size() - 1);
    return seconds;
}

LevelFacts MeasureLevel(const LevelConfig& config, const SolveResult& proof) {
    LevelFacts f;
    BoardRunner board(config, "measure");
    for (auto& b : board.Data().Boxes) f.boxes += b->Color() != GameColor::GRAY;
    for (const SolutionMove& m : proof.moves) {
        if (BoxesFreeToLeave(board.Game()).size() <= 1) ++f.bottlenecks;
        board.Play(m);
    }
    f.moves = static_cast<int>(proof.moves.size());
    f.rearranges = proof.rearranges;
    f.kinds = Summarise(config).elements;
    f.tightness = EstimatedPlayerSeconds(proof) / static_cast<float>(std::max(1, config.time));
    return f;
}

LevelGenerator::LevelGenerator(const ElementSchedule& schedule, GeneratorOptions options)
    : schedule_(schedule), options_(options) {}

SolverLimits LevelGenerator::DraftingLimits() const {
    SolverLimits limits = options_.limits;
    limits.maxNodes =
        std::max(1, static_cast<int>(static_cast<float>(limits.maxNodes) * options_.maxNodeShare));
    return limits;
}

std::optional<GeneratedLevel> LevelGenerator::Finish(int level, LevelConfig config,
                                                     float timeFactor) const {
    config.time = kSolvingSeconds;
    SolveResult first = SolveLevel(config, "level " + std::to_string(level), DraftingLimits());
    if (!first.Solved()) return std::nullopt;
    int seconds =
        static_cast<int>(std::ceil(EstimatedPlayerSeconds(first) * timeFactor / 5.0f)) * 5;
    config.time = std::max(30, seconds);
    return Prove(level, std::move(config));
}

std::optional<GeneratedLevel> LevelGenerator::Prove(int level, LevelConfig config) const {
    GeneratedLevel out;
    out.proof = SolveLevel(config, "level " + std::to_string(level), DraftingLimits());
    if (!out.proof.Solved() ||
        out.proof.playSeconds > options_.maxTimeShare * static_cast<float>(config.time))
        return std::nullopt;
    out.facts = MeasureLevel(config, out.proof);
    out.score = MeasureScore(out.facts);
    out.difficulty = ClassifyScore(level, out.score);
    out.config = std::move(config);
    return out;
}

std::optional<GeneratedLevel> LevelGenerator::Generate(int level) const {
    LevelPlan plan = PlanLevel(level);
    if (schedule_.IntroducedAt(level)) {
        // The tutorial's board shows its new element among few boxes.
        plan.lesson = true;
        plan.columns = std::min(plan.columns, 8);
        plan.rows = std::min(plan.rows, 10);
        plan.colours = std::min(plan.colours, 5);
        plan.score *= 0.6f;
    }
    const float target = plan.score;
    Rng rng(options_.seed ^ (static_cast<uint32_t>(level) * 2654435761u));
    std::optional<GeneratedLevel> best;
    float bestDistance = 1e9f;
    int attempt = 0;
    // A plan too crowded to pass gets room, a little at a time.
    for (int round = 0; round < 4 && !best; ++round) {
        for (int k = 0; k < options_.attempts; ++k) {
            LevelPlan p = plan;
            p.fill -= 0.06f * static_cast<float>(round);
            if (p.lesson) p.fill -= 0.12f;  // a new element gets room
            p.fill = std::max(0.25f, p.fill);
            Draft draft(p, rng, ChooseFeatures(schedule_, level, rng));
            std::optional<GeneratedLevel> made = Finish(level, draft.Make(), p.timeFactor);
            ++attempt;
            if (!made) continue;
            made->attempts = attempt;
            float distance = std::fabs(std::log(std::max(1.0f, made->score) / target));
            if (distance < bestDistance) {
                bestDistance = distance;
                best = std::move(made);
            }
            if (bestDistance < 0.1f) break;
        }
    }
    return best;
}
