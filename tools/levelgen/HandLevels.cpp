#include "levelgen/HandLevels.h"

namespace {

using C = GameColor;
using D = LevelDirection;

// 1: two boxes, each a straight drag to its door. The first-level guide's
// hand points at the board point (3, 0, 3), the middle of the red square.
LevelSketch Level1() {
    return {.rows = {"......", "...bb.", "......", "..aa..", "..aa..", "......", "......"},
            .boxes = {{'a', C::RED}, {'b', C::DARK_BLUE}},
            .doors = {{D::Down, 2, C::RED, 2}, {D::Up, 3, C::DARK_BLUE, 2}},
            .time = 90};
}

// 2: doors on three edges; one box has to turn a corner to reach its own.
LevelSketch Level2() {
    return {
        .rows = {"......", ".aa...", "......", "...b..", "...b..", "cc....", "......"},
        .boxes = {{'a', C::RED}, {'b', C::YELLOW}, {'c', C::GREEN}},
        .doors = {{D::Right, 0, C::RED, 1}, {D::Up, 3, C::YELLOW, 1}, {D::Left, 1, C::GREEN, 1}},
        .time = 90};
}

// 3: the square's way out is blocked; clear it first.
LevelSketch Level3() {
    return {
        .rows = {"......", "......", "..aa..", "..aa..", "..bb..", "..cc..", "......"},
        .boxes = {{'a', C::RED}, {'b', C::YELLOW}, {'c', C::GREEN}},
        .doors = {{D::Down, 2, C::RED, 2}, {D::Left, 2, C::YELLOW, 1}, {D::Right, 1, C::GREEN, 1}},
        .time = 90};
}

// 4: a door as wide as one cell takes a long box only end first.
LevelSketch Level4() {
    return {
        .rows = {"......", ".aaa..", "......", "b.....", "b..cc.", "b..cc.", "......", "..dd.."},
        .boxes = {{'a', C::RED}, {'b', C::YELLOW}, {'c', C::GREEN}, {'d', C::PINK}},
        .doors = {{D::Up, 1, C::RED, 3},
                  {D::Down, 0, C::YELLOW, 1},
                  {D::Right, 2, C::GREEN, 2},
                  {D::Left, 0, C::PINK, 1}},
        .time = 90};
}

// 5: missing cells shape the ways, and one colour has two doors.
LevelSketch Level5() {
    return {
        .rows = {"..##..", "......", ".a..b.", ".a..b.", "##..##", "......", ".cc.dd", "..##.."},
        .boxes = {{'a', C::RED}, {'b', C::RED}, {'c', C::YELLOW}, {'d', C::GREEN}},
        .doors = {{D::Down, 0, C::RED, 1},
                  {D::Up, 5, C::RED, 1},
                  {D::Left, 1, C::YELLOW, 1},
                  {D::Down, 4, C::GREEN, 2}},
        .time = 90};
}

// 6: more boxes and less time (the freeze is offered here).
LevelSketch Level6() {
    return {.rows = {".......", ".aa.bb.", ".aa....", "...cc..", "d..cc.e", "d.....e", "..ff...",
                     "......."},
            .boxes = {{'a', C::RED},
                      {'b', C::YELLOW},
                      {'c', C::GREEN},
                      {'d', C::PINK},
                      {'e', C::DARK_BLUE},
                      {'f', C::RED}},
            .doors = {{D::Up, 1, C::RED, 2},
                      {D::Up, 4, C::YELLOW, 2},
                      {D::Down, 3, C::GREEN, 2},
                      {D::Left, 2, C::PINK, 2},
                      {D::Right, 2, C::DARK_BLUE, 2}},
            .time = 75};
}

// 7: arrows, when this build has them; a box that may move along one axis only.
LevelSketch Level7(const ElementSchedule& schedule) {
    LevelSketch s{.rows = {".......", "aa...b.", ".....b.", "..cc...", "..cc..d", "e.....d",
                           "e..ff..", "......."},
                  .boxes = {{'a', C::RED},
                            {'b', C::YELLOW},
                            {'c', C::GREEN},
                            {'d', C::PINK},
                            {'e', C::DARK_BLUE},
                            {'f', C::ORANGE}},
                  .doors = {{D::Left, 6, C::RED, 1},
                            {D::Up, 5, C::YELLOW, 1},
                            {D::Down, 2, C::GREEN, 2},
                            {D::Right, 2, C::PINK, 2},
                            {D::Down, 0, C::DARK_BLUE, 1},
                            {D::Right, 1, C::ORANGE, 1}},
                  .time = 80};
    if (schedule.Supported(Element::Arrow)) {
        s.boxes[0].kind = LevelBoxProp::Arrow;  // slides along its row to the left door
        s.boxes[0].values = {1};
        s.boxes[1].kind = LevelBoxProp::Arrow;  // slides up its column
        s.boxes[1].values = {2};
    }
    return s;
}

// 8: a crowded board (the missile is offered here).
LevelSketch Level8() {
    return {.rows = {".......", "aa.bb.c", "dd.ee.c", "..f..gg", "h.f.iii", "h.jj...", "..jj.kk",
                     "......."},
            .boxes = {{'a', C::RED},
                      {'b', C::YELLOW},
                      {'c', C::GREEN},
                      {'d', C::PINK},
                      {'e', C::RED},
                      {'f', C::DARK_BLUE},
                      {'g', C::YELLOW},
                      {'h', C::GREEN},
                      {'i', C::PINK},
                      {'j', C::DARK_BLUE},
                      {'k', C::RED}},
            .doors = {{D::Up, 0, C::RED, 2},
                      {D::Right, 4, C::YELLOW, 2},
                      {D::Up, 6, C::GREEN, 1},
                      {D::Left, 5, C::PINK, 3},
                      {D::Down, 2, C::DARK_BLUE, 2},
                      {D::Down, 5, C::RED, 2},
                      {D::Left, 2, C::GREEN, 1}},
            .time = 100};
}

// 9: no box can leave at first: move one aside to make room.
LevelSketch Level9() {
    return {.rows = {"##.##", "#.b.#", "a...c", "#.d.#", "##.##"},
            .boxes = {{'a', C::RED}, {'b', C::YELLOW}, {'c', C::GREEN}, {'d', C::PINK}},
            .doors = {{D::Right, 2, C::RED, 1},
                      {D::Down, 2, C::YELLOW, 1},
                      {D::Left, 2, C::GREEN, 1},
                      {D::Up, 2, C::PINK, 1}},
            .time = 60};
}

// 10: everything so far on a larger board.
LevelSketch Level10() {
    return {.rows = {"...##...", ".aa..bb.", ".aa..b..", "c..dd..e", "c..dd..e", "c.f..g.e",
                     "..f..g..", "hh..ii.j", "........"},
            .boxes = {{'a', C::RED},
                      {'b', C::YELLOW},
                      {'c', C::GREEN},
                      {'d', C::PINK},
                      {'e', C::DARK_BLUE},
                      {'f', C::ORANGE},
                      {'g', C::RED},
                      {'h', C::YELLOW},
                      {'i', C::GREEN},
                      {'j', C::PINK}},
            .doors = {{D::Up, 1, C::RED, 2},
                      {D::Up, 5, C::YELLOW, 2},
                      {D::Left, 3, C::GREEN, 3},
                      {D::Down, 3, C::PINK, 2},
                      {D::Right, 3, C::DARK_BLUE, 3},
                      {D::Down, 0, C::ORANGE, 1},
                      {D::Right, 6, C::RED, 1},
                      {D::Left, 1, C::YELLOW, 1},
                      {D::Down, 6, C::GREEN, 2}},
            .time = 110};
}

}  // namespace

std::optional<LevelSketch> HandLevel(int level, const ElementSchedule& schedule) {
    switch (level) {
        case 1:
            return Level1();
        case 2:
            return Level2();
        case 3:
            return Level3();
        case 4:
            return Level4();
        case 5:
            return Level5();
        case 6:
            return Level6();
        case 7:
            return Level7(schedule);
        case 8:
            return Level8();
        case 9:
            return Level9();
        case 10:
            return Level10();
        default:
            return std::nullopt;
    }
}
