#pragma once
// Starts on the raster pool the pictures a UI subtree would ask for if it
// were drawn as it stands now, at exactly those sizes, and lays out and
// renders its labels. A panel just built calls it before its opening
// animation shrinks it, so the pop draws from its rest-size rasters; a
// screen built ahead of time under a hidden parent (its objects not yet
// awake) calls it so that when the screen opens its pictures are made.
namespace eng {

class GameObject;

// The root must be active itself; its parents need not be.
void PrepareRasters(GameObject* root);

}  // namespace eng
