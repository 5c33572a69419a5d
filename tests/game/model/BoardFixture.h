#pragma once
// Small boards built in code for the rule tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/model/BoardGame.h"
#include "game/model/BoxPropRegistry.h"
#include "game/model/LevelConfig.h"

// A level of cols x rows inner cells, every cell free, no doors or boxes.
inline LevelConfig EmptyLevel(int cols, int rows, int time = 60) {
    LevelConfig c;
    c.width = cols + 2;
    c.height = rows + 2;
    c.time = time;
    c.map.assign(c.width, std::vector<int>(c.height, 1));
    return c;
}

// Board cell to file position.
inline Vec2i Framed(Vec2i cell) {
    return cell + Vec2i{1, 1};
}

inline void AddBox(LevelConfig& c, int id, GameColor color, Vec2i cell,
                   LevelBoxProp kind = LevelBoxProp::Normal, std::vector<int> values = {}) {
    c.boxes.push_back({id, color, Framed(cell), kind, std::move(values)});
}

// A door of `width` cells on an edge; `from` is the first band cell along it (0-based).
inline void AddDoor(LevelConfig& c, LevelDirection dir, int from, int width, GameColor color,
                    LevelExitProp kind = LevelExitProp::Normal, int value = 0) {
    LevelExitConfig e;
    e.direction = dir;
    e.color = color;
    e.width = width;
    e.propType = kind;
    e.propValue = value;
    switch (dir) {
        case LevelDirection::Up:
            e.pos = {from + 1, c.height - 1};
            break;
        case LevelDirection::Down:
            e.pos = {from + 1, 0};
            break;
        case LevelDirection::Left:
            e.pos = {0, from + 1};
            break;
        case LevelDirection::Right:
            e.pos = {c.width - 1, from + 1};
            break;
    }
    c.exits.push_back(e);
}

// Lifts a box as a pick would (its cells free) and stands it at `cell`.
inline void Hold(BoardGame& g, BoardBox& b, Vec2i cell) {
    g.Data().OnBoxUp(b.Index());
    b.Position = CellCentre(cell);
}

// A door kind or barrier with fixed answers.
class FakeExitProp : public IExitProp {
  public:
    FakeExitProp(LevelExitProp type, bool canExit, int obsIndex = -1)
        : type_(type), canExit_(canExit), obs_(obsIndex) {}
    LevelExitProp PropType() const override { return type_; }
    void Init(BoardExit&, int) override {}
    bool CanExit(BoardBox&) override { return canExit_; }
    int GetObsIndex() const override { return obs_; }
    int Kind() const override { return static_cast<int>(type_); }

  private:
    LevelExitProp type_;
    bool canExit_;
    int obs_;
};

// A box component with settable answers, standing in for kinds of later builds.
class FakeBoxProp : public IBoxProp {
  public:
    explicit FakeBoxProp(int component) : component_(component) {}
    void Init(BoardBox&, const std::vector<int>& v) override {
        values = v;
        // An arrow moves along x for 1, along y for 2, else not at all.
        if (component_ == 2) {
            int a = v.empty() ? 0 : v[0];
            canX = a == 1;
            canY = a == 2;
        }
    }
    bool CanXMove() override { return canX; }
    bool CanYMove() override { return canY; }
    bool CanExit() override { return canExit; }
    bool TrySelect() override { return trySelect; }
    int Component() const override { return component_; }
    IKeyHolder* AsKey() override { return component_ == 6 ? &key : nullptr; }

    struct Key : IKeyHolder {
        bool can = true;
        bool CanGetKey() const override { return can; }
        void GiveKey() override { can = false; }
    } key;
    std::vector<int> values;
    bool canX = true, canY = true, canExit = true, trySelect = true;

  private:
    int component_;
};

// Registers stand-ins for the given components while alive.
struct FakeKinds {
    explicit FakeKinds(std::initializer_list<int> components) {
        for (int c : components)
            guards.push_back(std::make_unique<BoxPropRegistry::Scoped>(
                c, [c] { return std::make_unique<FakeBoxProp>(c); }));
    }
    std::vector<std::unique_ptr<BoxPropRegistry::Scoped>> guards;
};

inline FakeBoxProp* Fake(BoardBox& b) {
    return b.FindProp<FakeBoxProp>();
}
