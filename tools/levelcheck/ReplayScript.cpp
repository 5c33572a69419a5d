#include "levelcheck/ReplayScript.h"

#include <cstdlib>
#include <sstream>

std::string ReplayScript(const std::vector<SolutionMove>& moves, float thinkSeconds) {
    std::ostringstream out;
    int drops = 0;
    for (const SolutionMove& m : moves) drops += m.Drops();
    out << "# " << drops << " moves (" << moves.size() << " drags) found by levelcheck\n";
    out << "wait 0.5\n";  // the board is built and the camera fitted
    for (const SolutionMove& m : moves) {
        out << "# " << DescribeMove(m) << '\n';
        out << "wait " << thinkSeconds << '\n';
        // The move as a value: one drag a drop, from where the box was let go.
        Vec2i from = m.path.front();
        for (Vec2i stop : m.Value().Stops()) {
            Vec2i a = m.grab + (from - m.path.front());
            Vec2i b = m.grab + (stop - m.path.front());
            from = stop;
            int cells = std::abs(b.x - a.x) + std::abs(b.y - a.y);
            out << "drag-cells " << a.x << ' ' << a.y << ' ' << b.x << ' ' << b.y << ' '
                << kDragBase + kDragPerCell * static_cast<float>(cells) << '\n';
            out << "wait " << kDropPause << '\n';
        }
    }
    out << "wait 2\n";
    return out.str();
}
