#include "levelcheck/SolutionMove.h"

#include <sstream>

std::vector<size_t> SolutionMove::Corners() const {
    std::vector<size_t> corners;
    for (size_t k = 1; k + 1 < path.size(); ++k)
        if (path[k] - path[k - 1] != path[k + 1] - path[k]) corners.push_back(k);
    if (path.size() > 1) corners.push_back(path.size() - 1);
    return corners;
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
    if (move.leaves) out << " leaves";
    return out.str();
}
