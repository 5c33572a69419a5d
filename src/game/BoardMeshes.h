#pragma once
// Meshes of the board drawn from the shape catalogue and simple blocks.
#include "engine/render/Mesh.h"

namespace BoardMeshes {
// A box shape's body: rounded-off cell blocks joined where cells touch, the
// anchor cell's centre at the origin. Cached per shape, height and inset.
eng::MeshPtr BoxShape(int shapeId, float height = 0.55f, float inset = 0.06f);
// A straight rim piece one cell long from x 0 to 1, `thickness` across z
// centred on 0, with bevelled top edges. Its ends stay open: the pieces it
// is laid against (walls, corners, gates) continue it.
eng::MeshPtr EdgePiece(float thickness, float height);
// The rim's corner at the board's bottom-left: an L along the outer halves
// of the frame's corner cell, x and z from -1 to 0, its ends open towards
// the straight pieces on both sides.
eng::MeshPtr CornerPiece(float height);
// The cover of a missing cell: a block of rim height over the cell, centred
// on the origin, reaching half a cell further on each side in `toFrame` so
// it meets the walls, with bevelled faces only on the sides in `faced`
// (towards real cells). Sides in order -x, +x, -z, +z; cached.
eng::MeshPtr CoverPiece(float height, const bool (&faced)[4], const bool (&toFrame)[4]);
// A flat chevron lying at height `y`, `ahead` along +z, pointing +z.
eng::MeshPtr Chevron(float y, float ahead);
// A door's opening, one cell wide from x 0 to 1: a dark slot over z 0 to
// 0.75 and the faces of the cut rim ends on both sides, up to `height`.
eng::MeshPtr Opening(float height);
// The contact shadow of a box shape: a band on the floor round its front
// and sides, `spread` past the footprint; cached.
eng::MeshPtr ShadowShape(int shapeId, float spread = 0.1f);
// Adds `part`'s triangles to `into`.
void Append(eng::Mesh& into, const eng::Mesh& part);
// Copy of `source` with every vertex right of x 0.5 moved by width - 1.
eng::MeshPtr Stretch(const eng::Mesh& source, int width);
}  // namespace BoardMeshes
