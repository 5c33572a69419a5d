#pragma once
// A GPU texture shared by whoever draws it (sprites, text runs, world text),
// with its size in pixels. It belongs to the SDL_Renderer it was made for;
// when that renderer closes, live textures are let go of and turn empty so
// a texture outliving its display never frees twice.
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class Texture {
  public:
    // Uploads a surface (kept by the caller); null when the upload fails.
    static std::shared_ptr<Texture> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
    // Takes ownership of an existing texture.
    static std::shared_ptr<Texture> Adopt(SDL_Renderer* renderer, SDL_Texture* texture);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* sdl() const { return texture_; }
    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return texture_ == nullptr; }

    // Called by the display before it destroys its renderer.
    static void RendererClosing(SDL_Renderer* renderer);

  private:
    Texture(SDL_Renderer* renderer, SDL_Texture* texture);
    void Destroy();
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
