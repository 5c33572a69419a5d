/*
 * Turns SDL mouse events into queued pointer events and keeps the polled button state.
 * FeedSdlEvent only queues; position and button state change when TakeQueued hands the batch over.
 */
#include "engine/ui/Input.h"

#include <SDL.h>

#include "engine/core/Time.h"
#include "engine/render/Display.h"

namespace eng {

bool Input::GetMouseButtonDown(int button) {
    // Reset sets the frame to 0, so 0 stands for no press and must not match frame 0.
    return button == 0 && downFrame_ == Time::frameCount() && downFrame_ != 0;
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && upFrame_ == Time::frameCount() && upFrame_ != 0;
}

std::vector<Input::PointerEvent> Input::TakeQueued() {
    std::vector<PointerEvent> out;
    // The swap empties the queue before the events are handled. The state below then reflects the
    // end of the batch before its first event is dispatched.
    out.swap(queue_);
    for (const PointerEvent& e : out) {
        position_ = e.position;
        if (e.kind == PointerEvent::Kind::Down) down_ = true, downFrame_ = Time::frameCount();
        if (e.kind == PointerEvent::Kind::Up) down_ = false, upFrame_ = Time::frameCount();
    }
    return out;
}

bool Input::FeedSdlEvent(const SDL_Event& e) {
    int x = 0, y = 0;
    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
        if (e.button.button != SDL_BUTTON_LEFT) return false;
        x = e.button.x, y = e.button.y;
    } else if (e.type == SDL_MOUSEMOTION) {
        x = e.motion.x, y = e.motion.y;
    } else {
        return false;
    }
    // Window points to drawable pixels (high-DPI screens differ), y up.
    Display* d = Display::Main();
    float sx = 1, sy = 1, h = 0;
    if (d && d->window()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(d->window(), &ww, &wh);
        if (ww > 0 && wh > 0) sx = float(d->width()) / ww, sy = float(d->height()) / wh;
    }
    if (d) h = static_cast<float>(d->height());
    // In a window 640 points high with 1280 drawable pixels, y = 100 becomes 1280 - 200 = 1080.
    Vec2 p{x * sx, h - y * sy};
    if (e.type == SDL_MOUSEBUTTONDOWN)
        QueuePointerDown(p);
    else if (e.type == SDL_MOUSEBUTTONUP)
        QueuePointerUp(p);
    else
        QueuePointerMove(p);
    return true;
}

void Input::Reset() {
    queue_.clear();
    position_ = {};
    down_ = false;
    downFrame_ = upFrame_ = 0;
}

}  // namespace eng
