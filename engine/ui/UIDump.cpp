/*
 * Walks a subtree depth first and prints one indented line per object, with rects measured against
 * the canvas found from the root.
 */
#include "engine/ui/UIDump.h"

#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

void Node(std::ostringstream& out, GameObject& g, Canvas* canvas, int depth) {
    out << std::string(depth * 2, ' ') << g.name();
    if (!g.activeSelf()) out << " [inactive]";
    // Without a canvas there is nothing to convert into, so the rect is left out while name and
    // text still print.
    if (auto* rt = dynamic_cast<RectTransform*>(g.transform()); rt && canvas) {
        Vec3 c[4];
        rt->GetWorldCorners(c);
        // Corner 1 is the upper left and 3 the lower right, so both differences below come out
        // positive for an unflipped rect.
        Vec2 tl = canvas->ScreenToCanvas({c[1].x, c[1].y});
        Vec2 br = canvas->ScreenToCanvas({c[3].x, c[3].y});
        out << " (" << std::lround(tl.x) << ", " << std::lround(tl.y) << ", "
            << std::lround(br.x - tl.x) << ", " << std::lround(br.y - tl.y) << ")";
    }
    if (Text* t = g.GetComponent<Text>()) out << " \"" << t->text() << "\"";
    out << "\n";
    for (const auto& child : g.children()) Node(out, *child, canvas, depth + 1);
}

}  // namespace

std::string DumpUI(GameObject& root) {
    std::ostringstream out;
    Canvas* canvas = root.GetComponentInParent<Canvas>();
    // Refreshed once before the walk, ahead of reading any corners.
    if (canvas) canvas->Refresh();
    Node(out, root, canvas, 0);
    return out.str();
}

std::string DumpUI() {
    std::string all;
    for (Canvas* c : Canvas::All()) all += DumpUI(*c->gameObject());
    return all;
}

}  // namespace eng
