#pragma once
// The progress path that runs through the journey rows: rows below the
// marker's row are full, rows above it empty, and the marker's row shows
// how far the player has come and carries the marker's tag.
namespace eng {
class Component;
class Image;
class RectTransform;
}  // namespace eng

namespace JourneyProgress {

// The fill of row `index` when the marker sits on row `meIndex` and that
// row's own fill is `ownFill`.
float RowFill(int index, int meIndex, float ownFill);
// Fills the path and, on the marker's row, moves the tag to the fill's
// height between the row's bottom (-height) and its top (0) and hands it to
// the page the row lies on, for the marker.
void Show(eng::Component* cell, int index, float ownFill, float rowHeight, eng::Image* fill,
          eng::RectTransform* meTag);

}  // namespace JourneyProgress
