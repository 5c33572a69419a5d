#pragma once
// The live UI tree as text, one node a line, for tests and reviews:
//   <indent>Name [inactive] (x, y, w, h) "text"
// Rects are in canvas units from the top-left corner of the canvas.
#include <string>

namespace eng {
class GameObject;
std::string DumpUI();                  // every canvas
std::string DumpUI(GameObject& root);  // one subtree
}  // namespace eng
