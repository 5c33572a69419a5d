#pragma once
// Where frames go: a resizable window with an accelerated SDL renderer, or
// an off-screen surface drawn by SDL's software renderer (headless runs).
// Either can be saved as a PNG.
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class DrawQueue;

class Display {
  public:
    struct Options {
        std::string title;
        int width = 405;
        int height = 720;
        bool headless = false;
    };

    Display();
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

    // A frame's draw calls are held from BeginFrame and run at EndFrame,
    // leaving out what the frame covers up (engine/render/DrawQueue.h).
    void BeginFrame();
    void EndFrame();
    DrawQueue* drawQueue() const { return queue_.get(); }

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
    std::unique_ptr<DrawQueue> queue_;
    bool headless_ = false;
    bool ownsVideo_ = false;
    static inline Display* main_ = nullptr;
};

}  // namespace eng
