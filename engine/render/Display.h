#pragma once
// Where frames go: a resizable window with an accelerated SDL renderer, or
// an off-screen surface drawn by SDL's software renderer (headless runs).
// Either can be saved as a PNG.
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class Display {
  public:
    struct Options {
        std::string title;
        int width = 405;
        int height = 720;
        bool headless = false;
    };

    Display() = default;
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool Open(const Options& options);
    void Close();
    bool IsOpen() const { return renderer_ != nullptr; }
    bool headless() const { return headless_; }

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // Drawable size in pixels.
    int width() const;
    int height() const;

    void Clear(const Color& color);
    void Present();
    // Writes what was drawn last (before Present in a window) as a PNG.
    bool SaveScreenshot(const std::string& path) const;

    // The display of the running game, if any.
    static Display* Main() { return main_; }
    static void SetMain(Display* d) { main_ = d; }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    bool headless_ = false;
    bool ownsVideo_ = false;
    static inline Display* main_ = nullptr;
};

}  // namespace eng
