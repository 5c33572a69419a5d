#pragma once
// Meshes of the board drawn from the shape catalogue and simple blocks.
#include "engine/render/Mesh.h"

namespace BoardMeshes {
// A box shape's body: rounded-off cell blocks joined where cells touch, the
// anchor cell's centre at the origin. Cached per shape, height and inset.
eng::MeshPtr BoxShape(int shapeId, float height = 0.55f, float inset = 0.06f);
// A straight piece one cell long from x 0 to 1, to be stretched by width.
eng::MeshPtr EdgePiece(float thickness, float height);
// Adds `part`'s triangles to `into`.
void Append(eng::Mesh& into, const eng::Mesh& part);
// Copy of `source` with every vertex right of x 0.5 moved by width - 1.
eng::MeshPtr Stretch(const eng::Mesh& source, int width);
}  // namespace BoardMeshes
