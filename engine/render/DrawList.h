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

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Lighting.h"

namespace eng {

class Camera;
class Texture;

class DrawList {
    struct Triangle {
        SDL_Vertex v[3];
        int queue;
        float groupDepth;
        float depth;
        SDL_Texture* texture;
        bool opaque;  // untextured with every corner fully opaque
    };

  public:
    enum class Cull { Back, Front, None };

    // Everything a triangle's pixels and place in the order depend on beyond
    // what was added: the camera, the screen and the light.
    struct View {
        const SDL_Renderer* renderer;
        Vec3 position;
        Quat toView;
        float scaleX, scaleY, halfW, halfH, near;
        bool hasFloor;
        float floorY;
        Lighting lighting;
        bool operator==(const View&) const = default;
    };
    // Triangles kept from one frame to add again in a later one while the
    // view and what they show are unchanged: nothing is projected or lit.
    class Recording {
      public:
        void Clear() { triangles_.clear(); }

      private:
        friend class DrawList;
        std::vector<Triangle> triangles_;
    };

    DrawList(SDL_Renderer* renderer, const Camera& camera, int width, int height,
             const Lighting& lighting);

    // The renderer the triangles will be drawn with (textures belong to it).
    SDL_Renderer* renderer() const { return renderer_; }
    const Lighting& lighting() const { return view_.lighting; }
    const Camera& camera() const { return camera_; }
    Vec3 cameraPosition() const { return view_.position; }
    const View& view() const { return view_; }

    // The background queue's pixels kept from earlier frames. The software
    // renderer fills a triangle by testing every pixel of its bounding box,
    // so the ground under everything costs more than the rest of the board;
    // while its triangles and the cleared screen under them stay the same,
    // the kept pixels are copied instead. Kept after two equal frames, so a
    // shaking camera reads nothing back.
    class Backdrop {
      private:
        friend class DrawList;
        std::vector<SDL_Vertex> vertices_;
        SDL_Color under_{};
        SDL_Rect rect_{};
        std::shared_ptr<Texture> pixels_;
        bool seenTwice_ = false;
    };
    // The screen was just cleared to `color` and nothing is drawn on it yet:
    // the background queue may come from (and go into) `backdrop`.
    void DrawOnCleared(Backdrop& backdrop, SDL_Color color);

    // Where the next triangle goes; Record keeps those added since.
    size_t Mark() const { return triangles_.size(); }
    void Record(size_t mark, Recording& out) const;
    void Replay(const Recording& recording);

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
    // Draws the sorted triangles [from, to) in batches.
    void DrawRange(size_t from, size_t to);
    // Draws the background queue's triangles [0, end) through the backdrop.
    void DrawBackdrop(size_t end);

    // Draw order: queue, then group depth and depth far to near, then the
    // order added.
    struct SortKey {
        int queue;
        float groupDepth;
        float depth;
        uint32_t index;
    };
    SDL_Renderer* renderer_;
    const Camera& camera_;
    View view_;  // scaleX, scaleY: view to pixels at distance 1
    int queue_ = 2000;
    bool grouped_ = false;
    float groupDepth_ = 0;
    int rowCount_ = 0;  // above 0: the group is a row (rowStart_, rowStep_)
    Vec3 rowStart_, rowStep_;
    float groupBias_ = 0;
    std::vector<Triangle> triangles_;
    std::vector<SortKey> order_;
    Backdrop* backdrop_ = nullptr;
    SDL_Color cleared_{};
    std::vector<SDL_Vertex> batch_;
};

}  // namespace eng
