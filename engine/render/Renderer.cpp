/*
 * Runs a frame's drawing and presenting from the engine's phases. RenderPhase decides whether this
 * frame is drawn, and DrawFrame then clears the display, draws each camera through a DrawList of
 * its own and runs the overlays. PostRenderPhase saves the waiting screenshots and presents.
 * drewThisFrame_ carries the decision from one phase to the other, so Render has to run before
 * PostRender.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawTrace.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace eng {

Renderer::Renderer(Display& display) : display_(display), slot_(std::make_shared<Renderer*>(this)) {
    // The first renderer becomes the main one; one made while it lives does not take its place.
    if (!main_) main_ = this;
}

Renderer::~Renderer() {
    *slot_ = nullptr;
    if (main_ == this) main_ = nullptr;
}

void Renderer::Install() {
    Engine& e = Engine::Get();
    // Captured by value: the shared count keeps the slot itself alive after the renderer, so the
    // systems can still look into it and find null.
    auto slot = slot_;
    e.AddSystem(Phase::Render, [slot] {
        if (*slot) (*slot)->RenderPhase();
    });
    e.AddSystem(Phase::PostRender, [slot] {
        if (*slot) (*slot)->PostRenderPhase();
    });
}

int Renderer::AddOverlay(int order, Overlay draw) {
    int id = ++nextOverlay_;
    // upper_bound places a new overlay after those of equal order, so equals draw in the order
    // they were added: a 5 joining 0, 5, 9 goes between 5 and 9.
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                               [](int o, const OverlayEntry& e) { return o < e.order; });
    overlays_.insert(at, {id, order, std::move(draw)});
    return id;
}

void Renderer::RemoveOverlay(int id) {
    std::erase_if(overlays_, [id](const OverlayEntry& e) { return e.id == id; });
}

void Renderer::RequestScreenshot(std::string path, std::function<void(bool)> done) {
    shots_.push_back({std::move(path), std::move(done)});
}

void Renderer::DrawCamera(const Camera& camera, bool onCleared) {
    DrawList list(display_.renderer(), camera, display_.width(), display_.height(), lighting_);
    if (onCleared)
        list.DrawOnCleared(backdrop_, {Color::Byte(cleared_.r), Color::Byte(cleared_.g),
                                       Color::Byte(cleared_.b), Color::Byte(cleared_.a)});
    for (const Drawable* d : Drawable::enabled())
        if (d->gameObject()->activeInHierarchy()) {
            // Queue and group are reset before each drawable, so that what one sets does not carry
            // over to the next.
            list.SetQueue(Material::kQueueGeometry);
            list.EndGroup();
            d->Draw(list);
        }
    lastTriangles_ += list.size();
    list.Draw();
}

void Renderer::DrawFrame() {
    if (!display_.IsOpen()) return;
    lastTriangles_ = 0;
    DrawTrace* trace = DrawTrace::Active();
    if (trace && !trace->Traces(display_.renderer())) trace = nullptr;
    if (trace) trace->BeginFrame();
    display_.BeginFrame();
    std::vector<Camera*> cameras = Camera::allCameras();
    // The screen is cleared once a frame, with the colour of the first camera in the list that
    // clears, even if cameras before it do not.
    auto firstClear = std::find_if(cameras.begin(), cameras.end(),
                                   [](const Camera* c) { return c->clearsScreen; });
    cleared_ = firstClear != cameras.end() ? (*firstClear)->backgroundColor : clearColor;
    display_.Clear(cleared_);
    for (size_t i = 0; i < cameras.size(); ++i) DrawCamera(*cameras[i], i == 0);
    // An overlay may remove overlays: walk a copy.
    std::vector<OverlayEntry> overlays = overlays_;
    for (const auto& o : overlays) o.draw(display_);
    display_.EndFrame();
    if (trace) trace->EndFrame();
}

void Renderer::RenderPhase() {
    // Pictures made ahead for a coming screen become textures a few a frame,
    // drawn or not, so that screen's first frame does not upload them all.
    constexpr double kPreparedUploadMs = 2;
    Sprite::UploadPrepared(kPreparedUploadMs);
    drewThisFrame_ = !onDemand_ || drawRequested_ || !shots_.empty();
    // Reset before drawing, so a RequestDraw made while the frame is drawn counts for the next
    // one.
    drawRequested_ = false;
    if (drewThisFrame_) DrawFrame();
}

void Renderer::PostRenderPhase() {
    // On demand, a frame that was not drawn keeps its shots for the next.
    if (drewThisFrame_) {
        std::vector<Shot> shots;
        // Swapped out first, so a callback may request another screenshot without changing the
        // list being walked; that one waits for the next drawn frame.
        shots.swap(shots_);
        for (auto& s : shots) {
            bool ok = display_.SaveScreenshot(s.path);
            if (s.done) s.done(ok);
        }
        display_.Present();
    }
}

}  // namespace eng
