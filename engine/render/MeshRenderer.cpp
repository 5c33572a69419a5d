/*
 * Turns a mesh and its materials into world-space triangles on a DrawList, and skips that work
 * when the inputs it tracks have not changed. Draw first asks SameAsDrawn; a match replays the
 * kept result, otherwise the mesh is placed, its group opened, each material drawn by its shader,
 * and the result recorded in drawn_, with Remember noting the inputs it came from. A new input to
 * drawing must therefore be added to both SameAsDrawn and Remember, or old triangles would be
 * replayed.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

// Matrix parts a mesh is drawn with: points, normals (inverse transpose),
// and whether the transform mirrors (then the winding flips).
struct Placement {
    Mat4 world;
    Mat4 inverse;
    Quat rotation;
    bool mirrored;
    Placement(const Mat4& m, const Quat& r) : world(m), inverse(m.Inverse()), rotation(r) {
        // The determinant of the upper 3x3 part: a scale of (-1, 1, 1) gives -1, so the mesh is
        // mirrored, while (-1, -1, 1) gives 1 and is a plain turn.
        float det = m.At(0, 0) * (m.At(1, 1) * m.At(2, 2) - m.At(1, 2) * m.At(2, 1)) -
                    m.At(0, 1) * (m.At(1, 0) * m.At(2, 2) - m.At(1, 2) * m.At(2, 0)) +
                    m.At(0, 2) * (m.At(1, 0) * m.At(2, 1) - m.At(1, 1) * m.At(2, 0));
        mirrored = det < 0;
    }
    // Reads the inverse with rows and columns swapped, which keeps normals at right angles to the
    // surface under uneven scale: with x doubled, (1, 1, 0) becomes (0.5, 1, 0) before
    // normalising, still square to the slope (1, -1, 0), now (2, -1, 0).
    Vec3 Normal(const Vec3& n) const {
        const Mat4& i = inverse;
        return Vec3{i.At(0, 0) * n.x + i.At(1, 0) * n.y + i.At(2, 0) * n.z,
                    i.At(0, 1) * n.x + i.At(1, 1) * n.y + i.At(2, 1) * n.z,
                    i.At(0, 2) * n.x + i.At(1, 2) * n.y + i.At(2, 2) * n.z}
            .Normalized();
    }
};

void DrawSurface(DrawList& list, const Mesh& mesh, const Placement& p, const Material& m,
                 bool lit) {
    const auto& verts = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& tris = mesh.triangles();
    const Color base = m.color();
    const float bias = m.GetFloat(Material::kOffset);
    // Normals or colours whose count differs from the vertices are ignored: the face's own normal,
    // or the material colour alone, is used instead. Triangle indices are not checked, so they
    // must fit the vertex array.
    const bool hasNormals = normals.size() == verts.size();
    const bool hasColors = mesh.colors().size() == verts.size();
    const float gloss = lit ? m.GetFloat(Material::kGloss) : 0.0f;
    // HasProperty tells an unset value from a set 0, which GetFloat alone cannot.
    const float shininess =
        m.HasProperty(Material::kShininess) ? m.GetFloat(Material::kShininess) : 24.0f;
    // The highlight is seen from the mesh's middle: a flat face keeps one
    // colour (the software rasteriser fills those fastest) and the two
    // halves of a quad match.
    const Vec3 toEye =
        gloss > 0
            ? (list.cameraPosition() - p.world.MultiplyPoint(mesh.bounds().center())).Normalized()
            : Vec3{};
    // "_MainTex" shows when the mesh has texture coordinates and the texture
    // was made for the renderer drawing it.
    const TexturePtr tex = m.GetTexture(Material::kMainTex);
    SDL_Texture* sdlTex =
        tex && tex->renderer() == list.renderer() && mesh.uv().size() == verts.size() ? tex->sdl()
                                                                                      : nullptr;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        uint32_t idx[3] = {tris[i], tris[i + 1], tris[i + 2]};
        // Mirroring turns the triangle's facing inside out; swapping two corners before the face
        // normal is taken puts both that normal and the culling right.
        if (p.mirrored) std::swap(idx[1], idx[2]);
        Vec3 w[3];
        Color c[3];
        for (int k = 0; k < 3; ++k) w[k] = p.world.MultiplyPoint(verts[idx[k]]);
        Vec3 face = Vec3::Cross(w[1] - w[0], w[2] - w[0]).Normalized();
        for (int k = 0; k < 3; ++k) {
            Vec3 n = hasNormals ? p.Normal(normals[idx[k]]) : face;
            Color col = hasColors ? base * mesh.colors()[idx[k]] : base;
            if (!lit)
                c[k] = col;
            else if (gloss > 0)
                c[k] = list.lighting().ShadeGlossy(col, n, toEye, gloss, shininess);
            else
                c[k] = list.lighting().Shade(col, n);
        }
        if (sdlTex) {
            const Vec2 uv[3] = {mesh.uv()[idx[0]], mesh.uv()[idx[1]], mesh.uv()[idx[2]]};
            list.AddTriangle(w, c, DrawList::Cull::Back, bias, sdlTex, uv);
        } else {
            list.AddTriangle(w, c, DrawList::Cull::Back, bias);
        }
    }
}

// The back faces pushed out along normals shared by every vertex at one
// position: a closed shell just larger than the mesh, showing round its edges.
void DrawOutline(DrawList& list, const Mesh& mesh, const Placement& p, const Material& m) {
    const auto& verts = mesh.vertices();
    const auto& normals = mesh.OutlineNormals();
    const auto& tris = mesh.triangles();
    if (normals.size() != verts.size()) return;
    const Color color = m.GetColor(Material::kOutlineColor);
    const float width =
        m.HasProperty(Material::kOutlineWidth) ? m.GetFloat(Material::kOutlineWidth) : 0.05f;
    const Color c[3] = {color, color, color};
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        uint32_t idx[3] = {tris[i], tris[i + 1], tris[i + 2]};
        if (p.mirrored) std::swap(idx[1], idx[2]);
        // The corner takes the full matrix but the push only the rotation, so scale does not
        // thicken the rim: at width 0.05 a box corner moves 0.05 along each of its three face
        // normals, at a scale of 1 or 10.
        Vec3 w[3];
        for (int k = 0; k < 3; ++k)
            w[k] = p.world.MultiplyPoint(verts[idx[k]]) + p.rotation * normals[idx[k]] * width;
        list.AddTriangle(w, c, DrawList::Cull::Front, m.GetFloat(Material::kOffset));
    }
}

// A checker of "_LevelSize" cells over the mesh's footprint (x and z),
// running on "_Border" cells past it on every side (cut cells at the rim).
void DrawGround(DrawList& list, const Mesh& mesh, const Placement& p, const Material& m) {
    Vec4 size = Material::GetGlobalVector(Material::kLevelSize);
    int nx = static_cast<int>(size.x), nz = static_cast<int>(size.y);
    // An unset "_LevelSize" reads as zeros and ends here, drawn as a plain lit surface; so does a
    // side over 256, which bounds the number of cells.
    if (nx <= 0 || nz <= 0 || nx > 256 || nz > 256) {
        DrawSurface(list, mesh, p, m, true);
        return;
    }
    const Bounds& b = mesh.bounds();
    const Vec3 up = p.Normal(Vec3::Up());
    const Color colors[2] = {list.lighting().Shade(m.color(), up),
                             list.lighting().Shade(m.GetColor(Material::kColor2), up)};
    const float bias = m.GetFloat(Material::kOffset);
    const float border = std::clamp(m.GetFloat(Material::kBorder), 0.0f, 4.0f);
    // Cell coordinates to the mesh: cell (0, 0) starts at the bounds' corner.
    auto at = [&](float x, float z) {
        // An x of 0 gives the bounds' min and nx their max, and values outside carry on at the
        // same cell size: over a width of 8 with 4 cells, -0.5 is 1 unit before the edge.
        return p.world.MultiplyPoint({b.min.x + (b.max.x - b.min.x) * x / nx, b.max.y,
                                      b.min.z + (b.max.z - b.min.z) * z / nz});
    };
    // Rounded up so that a part cell gets its turn in the loop and is cut below: a border of 0.5
    // starts at cell -1, which then runs from -0.5 to 0.
    const int first = -static_cast<int>(std::ceil(border));
    for (int z = first; z < nz - first; ++z)
        for (int x = first; x < nx - first; ++x) {
            // In C++ -1 % 2 is -1, so 2 is added and the remainder taken again; cell (-1, 0) gets
            // index 1, keeping the checker unbroken across the edge.
            const Color& col = colors[((x + z) % 2 + 2) % 2];
            const Color c[3] = {col, col, col};
            float x0 = std::max<float>(x, -border), x1 = std::min<float>(x + 1, nx + border);
            float z0 = std::max<float>(z, -border), z1 = std::min<float>(z + 1, nz + border);
            Vec3 a = at(x0, z0), bl = at(x0, z1), cr = at(x1, z1), d = at(x1, z0);
            if (p.mirrored) std::swap(bl, d);
            list.AddTriangle({a, bl, cr}, c, DrawList::Cull::Back, bias);
            list.AddTriangle({a, cr, d}, c, DrawList::Cull::Back, bias);
        }
}

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh_(std::move(mesh)) {
    if (material) materials_.push_back(std::move(material));
}

void MeshRenderer::SetMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    // own_ must be null or the first slot's material. Left behind while the first slot is null, it
    // would make material() call Clone on null.
    if (materials_.empty() || materials_.front() != own_) own_ = nullptr;
}

MaterialPtr MeshRenderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void MeshRenderer::SetSharedMaterial(MaterialPtr m) {
    own_ = nullptr;
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_.front() = std::move(m);
}

// The first call swaps the shared material for a private clone and later calls return that clone,
// so changes made through it do not reach other renderers. A null first slot gives null back.
MaterialPtr MeshRenderer::material() {
    if (materials_.empty()) materials_.push_back(std::make_shared<Material>());
    if (materials_.front() != own_) {
        own_ = materials_.front()->Clone();
        materials_.front() = own_;
    }
    return own_;
}

namespace {
// The texture a material shows (its SDL texture may be made again).
const void* TextureOf(const Material& m) {
    TexturePtr t = m.GetTexture(Material::kMainTex);
    return t ? static_cast<const void*>(t->sdl()) : nullptr;
}
}  // namespace

bool MeshRenderer::SameAsDrawn(const DrawList& list, const Mat4& world,
                               const Quat& rotation) const {
    // Needs a non-null mesh_, which Draw checks before calling. Addresses are compared together
    // with stamps, since a new mesh may get a freed one's address. A changed global vector counts
    // against every renderer, whichever shader it uses.
    if (!drawnValid_ || drawnMesh_ != mesh_.get() || drawnMeshStamp_ != mesh_->stamp() ||
        drawnSlices_ != sortInSlices || drawnRotation_ != rotation ||
        !std::equal(std::begin(world.m), std::end(world.m), std::begin(drawnWorld_.m)) ||
        drawnGlobals_ != Material::GlobalsStamp() || drawnSources_.size() != materials_.size() ||
        !(drawnView_ == list.view()))
        return false;
    for (size_t i = 0; i < materials_.size(); ++i) {
        const Material* m = materials_[i].get();
        const Source& s = drawnSources_[i];
        if (s.material != m) return false;
        if (m && (s.stamp != m->stamp() || s.queue != m->queue() || s.texture != TextureOf(*m)))
            return false;
    }
    return true;
}

void MeshRenderer::Remember(const DrawList& list, const Mat4& world, const Quat& rotation) const {
    drawnValid_ = true;
    drawnView_ = list.view();
    drawnWorld_ = world;
    drawnRotation_ = rotation;
    drawnMesh_ = mesh_.get();
    drawnMeshStamp_ = mesh_->stamp();
    drawnGlobals_ = Material::GlobalsStamp();
    drawnSlices_ = sortInSlices;
    drawnSources_.clear();
    for (const MaterialPtr& m : materials_)
        drawnSources_.push_back(m ? Source{m.get(), m->stamp(), m->queue(), TextureOf(*m)}
                                  : Source{nullptr, 0, 0, nullptr});
}

void MeshRenderer::Draw(DrawList& list) const {
    if (!mesh_ || mesh_->vertices().empty()) return;
    const Mat4 world = transform()->localToWorldMatrix();
    const Quat rotation = transform()->rotation();
    if (SameAsDrawn(list, world, rotation)) {
        list.Replay(drawn_);
        return;
    }
    const size_t mark = list.Mark();
    Placement p(world, rotation);
    // The first material's "_Offset" moves the whole mesh back in the order.
    const float offset = !materials_.empty() && materials_.front()
                             ? materials_.front()->GetFloat(Material::kOffset)
                             : 0.0f;
    const Bounds& b = mesh_->bounds();
    const Vec3 center = p.world.MultiplyPoint(b.center());
    Vec3 along[2] = {p.world.MultiplyVector({b.max.x - b.min.x, 0, 0}),
                     p.world.MultiplyVector({0, 0, b.max.z - b.min.z})};
    // The longer of the mesh's x and z extents in world space is the row; on a tie, x. A row 3.6
    // units long rounds to 4 slices of 0.9, starting half a row before the centre; one that rounds
    // to 1 or 0 is a plain group.
    const Vec3& row = along[0].SqrLength() >= along[1].SqrLength() ? along[0] : along[1];
    int slices = static_cast<int>(std::round(row.Length()));
    if (sortInSlices && slices > 1)
        list.BeginRowGroup(center - row * 0.5f, row * (1.0f / slices), slices, offset);
    else
        list.BeginGroup(center, offset);
    // Each material sets its own queue before its triangles, and a shader name not known here is
    // drawn as lit.
    for (const MaterialPtr& m : materials_) {
        if (!m) continue;
        list.SetQueue(m->queue());
        const std::string& shader = m->shader();
        if (shader == "Outline")
            DrawOutline(list, *mesh_, p, *m);
        else if (shader == "Ground")
            DrawGround(list, *mesh_, p, *m);
        else
            DrawSurface(list, *mesh_, p, *m, shader != "Unlit");
    }
    list.Record(mark, drawn_);
    Remember(list, world, rotation);
}

}  // namespace eng
