#pragma once
// Starts on the raster pool the pictures a UI subtree would ask for if it
// were drawn as it stands now. A panel just built calls it before its
// opening animation shrinks it, so the pop's first frame waits only for
// what is left of its rest-size rasters instead of making smaller ones.
namespace eng {

class GameObject;

void PrepareRasters(GameObject* root);

}  // namespace eng
