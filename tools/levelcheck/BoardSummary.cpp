/*
 * Counts what a level holds, gathering colours and special kinds in sets so that ten boxes of one
 * kind add one element, not ten.
 */
#include "levelcheck/BoardSummary.h"

#include <set>

BoardSummary Summarise(const LevelConfig& c) {
    BoardSummary s;
    s.columns = c.width - 2;
    s.rows = c.height - 2;
    std::set<int> colours, kinds;
    for (const LevelBoxConfig& b : c.boxes) {
        if (b.color != GameColor::GRAY) {
            ++s.boxes;
            colours.insert(static_cast<int>(b.color));
        }
        if (b.propType != LevelBoxProp::Normal) kinds.insert(static_cast<int>(b.propType));
    }
    // The added 100, 200 and 300 keep equal numbers from different lists apart: box kind 3 and
    // door kind 3 count as 3 and 103.
    for (const LevelExitConfig& e : c.exits)
        if (e.propType != LevelExitProp::Normal) kinds.insert(100 + static_cast<int>(e.propType));
    if (c.woods)
        for (const LevelWoodConfig& w : *c.woods) kinds.insert(200 + (w.type != 0));
    for (const auto& column : c.map)
        for (int code : column)
            if (code >= 100) kinds.insert(300);
    s.colours = static_cast<int>(colours.size());
    s.elements = static_cast<int>(kinds.size());
    return s;
}
