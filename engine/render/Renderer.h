#pragma once
// The frame renderer. Each frame, in the engine's Render phase: clear, every
// enabled camera by depth (its meshes, particles and world text as depth-
// sorted triangles), then the overlays by order (the UI canvas is one). In
// the PostRender phase: the requested screenshots, then present.
//
// Headless runs turn on draw-on-demand: a frame is drawn only when a
// screenshot (or RequestDraw) wants it, so a scripted minute runs in seconds.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"

namespace eng {

class Display;
class Camera;

class Renderer {
  public:
    explicit Renderer(Display& display);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Registers the Render and PostRender systems with the running Engine.
    void Install();

    using Overlay = std::function<void(Display&)>;
    // Lower orders draw first; returns an id for RemoveOverlay.
    int AddOverlay(int order, Overlay draw);
    void RemoveOverlay(int id);

    // Saved after this frame is drawn, before it is presented; `done` hears
    // whether the file was written.
    void RequestScreenshot(std::string path, std::function<void(bool)> done = {});
    void SetDrawOnDemand(bool onDemand) { onDemand_ = onDemand; }
    void RequestDraw() { drawRequested_ = true; }

    // Draws one frame now: clear, cameras, overlays (no present).
    void DrawFrame();
    // `onCleared`: the screen holds only the clear colour (the first camera
    // after the clear).
    void DrawCamera(const Camera& camera, bool onCleared = false);

    Lighting& lighting() { return lighting_; }
    // Shown where no camera clears the screen.
    Color clearColor = Color::Black();
    size_t lastTriangleCount() const { return lastTriangles_; }
    Display& display() { return display_; }

    // The renderer of the running game, if any.
    static Renderer* Main() { return main_; }

  private:
    void RenderPhase();
    void PostRenderPhase();

    struct OverlayEntry {
        int id;
        int order;
        Overlay draw;
    };
    struct Shot {
        std::string path;
        std::function<void(bool)> done;
    };
    Display& display_;
    Lighting lighting_;
    std::vector<OverlayEntry> overlays_;
    std::vector<Shot> shots_;
    int nextOverlay_ = 0;
    bool onDemand_ = false;
    bool drawRequested_ = false;
    bool drewThisFrame_ = false;
    size_t lastTriangles_ = 0;
    Color cleared_;
    DrawList::Backdrop backdrop_;
    // The engine's systems reach the renderer through this slot, emptied
    // when the renderer goes first.
    std::shared_ptr<Renderer*> slot_;
    static inline Renderer* main_ = nullptr;
};

}  // namespace eng
