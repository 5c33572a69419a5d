#include "levelcheck/ReplayScript.h"

#include <cstdlib>
#include <sstream>

namespace {

constexpr double kSecondsPerCell = 0.3;
constexpr double kPause = 0.3;

}  // namespace

std::string ReplayScript(const std::vector<SolutionMove>& moves) {
    std::ostringstream out;
    out << "# " << moves.size() << " moves found by levelcheck\n";
    out << "wait 0.5\n";  // the board is built and the camera fitted
    for (const SolutionMove& m : moves) {
        out << "# " << DescribeMove(m) << '\n';
        auto pointer = [&](size_t k) { return m.grab + (m.path[k] - m.path.front()); };
        std::vector<size_t> corners = m.Corners();
        if (corners.empty()) corners.push_back(0);  // leaves where it stands
        size_t from = 0;
        for (size_t to : corners) {
            Vec2i a = pointer(from), b = pointer(to);
            int cells = std::abs(b.x - a.x) + std::abs(b.y - a.y);
            out << "drag-cells " << a.x << ' ' << a.y << ' ' << b.x << ' ' << b.y << ' '
                << 0.2 + kSecondsPerCell * cells << '\n';
            out << "wait " << kPause << '\n';
            from = to;
        }
    }
    out << "wait 2\n";
    return out.str();
}
