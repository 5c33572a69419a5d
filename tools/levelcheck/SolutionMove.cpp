/*
 * Reduces a cell-by-cell drag path to its straight stretches and derives the board move, the drag
 * time and the printed text from them. Corners is the base of all three, so a change there alters
 * replay timing as well as wording. DragSeconds and DescribeMove need a path with at least one
 * cell.
 */
#include "levelcheck/SolutionMove.h"

#include <cstdlib>
#include <sstream>

std::vector<size_t> SolutionMove::Corners() const {
    std::vector<size_t> corners;
    // For (2,4) (2,3) (2,2) (3,2) the step changes at index 2, giving corners 2 and 3. Writing k +
    // 1 < size keeps an empty path from wrapping around.
    for (size_t k = 1; k + 1 < path.size(); ++k)
        if (path[k] - path[k - 1] != path[k + 1] - path[k]) corners.push_back(k);
    if (path.size() > 1) corners.push_back(path.size() - 1);
    return corners;
}

BoardMove SolutionMove::Value() const {
    BoardMove m;
    m.box = box;
    m.target = path.empty() ? Vec2i{} : path.back();
    std::vector<size_t> corners = Corners();
    // The last corner is already the target, so it is left out of the drops.
    for (size_t k = 0; k + 1 < corners.size(); ++k) m.drops.push_back(path[corners[k]]);
    return m;
}

float SolutionMove::DragSeconds() const {
    float seconds = 0;
    Vec2i from = path.front();
    for (Vec2i stop : Value().Stops()) {
        Vec2i d = stop - from;
        // Three cells take 0.2 + 0.45 + 0.2 = 0.85 s.
        seconds += kDragBase + kDragPerCell * static_cast<float>(std::abs(d.x) + std::abs(d.y)) +
                   kDropPause;
        from = stop;
    }
    return seconds;
}

std::string DescribeMove(const SolutionMove& move) {
    std::ostringstream out;
    auto cell = [&](Vec2i c) { out << '(' << c.x << ',' << c.y << ')'; };
    out << "box " << move.box << ' ';
    cell(move.path.front());
    for (size_t k : move.Corners()) {
        out << " -> ";
        cell(move.path[k]);
    }
    if (move.leavers.size() == 1) out << ", box " << move.leavers.front() << " leaves";
    if (move.leavers.size() > 1) {
        out << ", boxes";
        for (size_t k = 0; k < move.leavers.size(); ++k)
            out << (k ? " and " : " ") << move.leavers[k];
        out << " leave";
    }
    if (move.leaves && move.leavers.empty()) out << " leaves";
    return out.str();
}
