#pragma once
// Starts on the raster pool the pictures a UI subtree would ask for if it
// were drawn as it stands now, at exactly those sizes, and lays out and
// renders its labels. A panel just built calls it before its opening
// animation shrinks it, so the pop draws from its rest-size rasters; a
// screen built ahead of time under a hidden parent (its objects not yet
// awake) calls it so that when the screen opens its pictures are made.
#include <functional>

namespace eng {

class GameObject;

// The root must be active itself; its parents need not be. Parts hidden by
// a canvas group at alpha 0 are prepared too (a screen about to fade in),
// and one popping in (fading and scaled) as it will rest, unscaled.
void PrepareRasters(GameObject* root);

// For a subtree that will open flattened (a screen's pop, built ahead under
// a hidden parent): its calls as it rests are caught at a coming draw, once
// no prepared picture is still on its way (then `caught` is called and the
// subtree may go), and drawn a step a frame into a layer kept aside for
// that screen's first frames (engine/render/Layer.h).
void DrawLayerAhead(GameObject* subtree, std::function<void()> caught);

}  // namespace eng
