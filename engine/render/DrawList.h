#pragma once
// The triangles one camera sees in a frame: projected to whole pixels,
// sorted far to near and drawn with SDL_RenderGeometry, one call per run of
// triangles that share a texture.
//
// Sorting is by object first: the triangles added inside a group (one mesh
// with all its materials) stay together at the depth of the group's centre,
// far to near among themselves. Pieces on a grid do not pass through each
// other, so this orders them correctly where sorting long wall triangles
// one by one would not. Outside a group each triangle sorts alone.
#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Lighting.h"

namespace eng {

class Camera;

class DrawList {
  public:
    enum class Cull { Back, Front, None };

    DrawList(SDL_Renderer* renderer, const Camera& camera, int width, int height,
             const Lighting& lighting);

    // The renderer the triangles will be drawn with (textures belong to it).
    SDL_Renderer* renderer() const { return renderer_; }
    const Lighting& lighting() const { return lighting_; }
    const Camera& camera() const { return camera_; }
    Vec3 cameraPosition() const { return cameraPosition_; }

    // World corners and per-corner colours; `depthBias` pushes the triangle
    // back in the draw order. False when culled or behind the near plane.
    bool AddTriangle(const Vec3 (&world)[3], const Color (&colors)[3], Cull cull = Cull::Back,
                     float depthBias = 0, SDL_Texture* texture = nullptr, const Vec2* uv = nullptr);
    // Lower queues draw first whatever their depth (the ground goes under
    // everything); triangles added from now on go into this one.
    void SetQueue(int queue) { queue_ = queue; }
    // Triangles added from now on sort as one object standing at `center`.
    void BeginGroup(const Vec3& center, float depthBias = 0);
    // Triangles added from now on sort as a row of `count` objects, the
    // first centred at start + step / 2 and each next one `step` further:
    // each triangle with the one it lies in, cut where it crosses from one
    // to the next.
    void BeginRowGroup(const Vec3& start, const Vec3& step, int count, float depthBias = 0);
    void EndGroup() { grouped_ = false; }
    // Distance in front of the camera along its view.
    float ViewDepth(const Vec3& world) const;

    // A quad facing the camera at `center`, `size` world units across.
    void AddBillboard(const Vec3& center, float size, const Color& color);

    void Draw();
    size_t size() const { return triangles_.size(); }
    void Clear() { triangles_.clear(); }

  private:
    bool Project(const Vec3& world, SDL_FPoint& out, float& depth) const;
    // Adds one triangle sorting at groupDepth (NaN: at its own depth).
    bool Push(const Vec3 (&w)[3], const Color (&colors)[3], float depthBias, SDL_Texture* texture,
              const Vec2* uv, float groupDepth);
    bool PushInSlots(const Vec3 (&w)[3], const Color (&colors)[3], float depthBias,
                     SDL_Texture* texture, const Vec2* uv);
    float RowAlong(const Vec3& p) const;

    struct Triangle {
        SDL_Vertex v[3];
        int queue;
        float groupDepth;
        float depth;
        SDL_Texture* texture;
        bool opaque;  // untextured with every corner fully opaque
    };
    SDL_Renderer* renderer_;
    const Camera& camera_;
    Lighting lighting_;
    Vec3 cameraPosition_;
    Quat toView_;
    float scaleX_, scaleY_;  // view to pixels at distance 1
    float halfW_, halfH_;
    float near_;
    int queue_ = 2000;
    bool grouped_ = false;
    float groupDepth_ = 0;
    int rowCount_ = 0;  // above 0: the group is a row (rowStart_, rowStep_)
    Vec3 rowStart_, rowStep_;
    float groupBias_ = 0;
    std::vector<Triangle> triangles_;
    std::vector<SDL_Vertex> batch_;
};

}  // namespace eng
