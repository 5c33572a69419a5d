#pragma once
// Draws UI pieces with an SDL_Renderer. Takes canvas world points (screen
// pixels, y up) and turns them into renderer pixels (y down); rounds edges
// of upright quads to whole pixels so text and art stay sharp and
// screenshots stable. Carries the alpha of enclosing canvas groups and the
// clip rectangles of enclosing masks.
#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

struct UV {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v grows downwards, as in the texture
};

class UIPainter {
  public:
    UIPainter(SDL_Renderer* renderer, int screenHeight);
    ~UIPainter();

    SDL_Renderer* renderer() const { return renderer_; }
    int screenHeight() const { return screenHeight_; }
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }

    SDL_FPoint ToPixels(const Vec3& world) const {
        return {world.x, static_cast<float>(screenHeight_) - world.y};
    }

    // corners: lower-left, upper-left, upper-right, lower-right (world).
    void Fill(const Vec3 corners[4], const Color& color);
    void Blit(const Texture& texture, const Vec3 corners[4], const UV& uv, const Color& color);
    // A triangle list in world points; uv per point.
    void Triangles(const Texture* texture, const std::vector<Vec3>& points,
                   const std::vector<SDL_FPoint>& uvs, const Color& color);

    // Clipping to upright screen rectangles (world space), nested.
    void PushClip(Vec2 worldMin, Vec2 worldMax);
    void PopClip();

  private:
    SDL_Color ToColor(const Color& c) const;
    void ApplyClip();
    SDL_Renderer* renderer_;
    int screenHeight_;
    float alpha_ = 1;
    std::vector<SDL_Rect> clips_;
};

}  // namespace eng
