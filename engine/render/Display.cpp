/*
 * Opens a window or an off-screen surface, owns the SDL renderer that draws on it and the queue
 * that holds a frame's draw calls, and can read the pixels back into a PNG. Open builds the
 * target, then the renderer, then the queue; Close takes them down from the queue back to the
 * target. The drawing and size methods test renderer_ or queue_ for null, so on a closed display
 * they do nothing or report zero. A frame runs BeginFrame, Clear and the drawing, EndFrame, then
 * SaveScreenshot if wanted, then Present.
 */
#include "engine/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/DrawTrace.h"
#include "engine/render/Texture.h"

namespace eng {

Display::Display() = default;

Display::~Display() {
    Close();
}

bool Display::Open(const Options& o) {
    // Releases what an earlier Open made, including one that failed halfway. Close also gives up
    // the main display role, so SetMain has to follow Open.
    Close();
    headless_ = o.headless;
    if (headless_) {
        surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) {
            Log::Error(std::string("===>off-screen surface failed: ") + SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("===>video init failed: ") + SDL_GetError());
            return false;
        }
        // Set once the init has succeeded, so the quit in Close balances it.
        ownsVideo_ = true;
        // SDL reads this hint when a texture is created, so it is set before the renderer can have
        // any.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        window_ =
            SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             o.width, o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            Log::Error(std::string("===>window failed: ") + SDL_GetError());
            return false;
        }
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        Log::Error(std::string("===>renderer failed: ") + SDL_GetError());
        return false;
    }
    draw::SetBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    queue_ = std::make_unique<DrawQueue>(
        renderer_, surface_ ? surface_->format->format : SDL_GetWindowPixelFormat(window_));
    return true;
}

void Display::Close() {
    if (main_ == this) main_ = nullptr;
    queue_.reset();
    if (renderer_) {
        if (DrawTrace::Active() && DrawTrace::Active()->Traces(renderer_)) DrawTrace::Stop();
        Texture::RendererClosing(renderer_);
        // The queue and the textures let go first because they refer to this renderer, and the
        // surface goes later because the software renderer draws into its memory.
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    window_ = nullptr;
    surface_ = nullptr;
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ownsVideo_ = false;
}

int Display::width() const {
    int w = 0, h = 0;
    // Pixels, not window units: a 405 x 720 window on a screen with two pixels per unit reports
    // 810 x 1440.
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Display::height() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Display::BeginFrame() {
    if (queue_) queue_->Begin();
}

void Display::EndFrame() {
    if (queue_) queue_->End();
}

void Display::Clear(const Color& c) {
    if (!renderer_) return;
    draw::SetColor(renderer_,
                   {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a)});
    draw::Clear(renderer_);
}

void Display::Present() {
    // An off-screen surface has nothing to flip.
    if (renderer_ && !headless_) draw::Present(renderer_);
}

bool Display::SaveScreenshot(const std::string& path) const {
    if (!renderer_) return false;
    int w = width(), h = height();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    // Held calls are not run here, so a screenshot belongs after EndFrame. The file is written
    // only if the read succeeded.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                   shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("===>screenshot failed: " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace eng
