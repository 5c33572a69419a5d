#include "engine/ui/Input.h"

#include "engine/core/Time.h"

namespace eng {

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && downFrame_ == Time::frameCount() && downFrame_ != 0;
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && upFrame_ == Time::frameCount() && upFrame_ != 0;
}

std::vector<Input::PointerEvent> Input::TakeQueued() {
    std::vector<PointerEvent> out;
    out.swap(queue_);
    for (const PointerEvent& e : out) {
        position_ = e.position;
        if (e.kind == PointerEvent::Kind::Down) down_ = true, downFrame_ = Time::frameCount();
        if (e.kind == PointerEvent::Kind::Up) down_ = false, upFrame_ = Time::frameCount();
    }
    return out;
}

void Input::Reset() {
    queue_.clear();
    position_ = {};
    down_ = false;
    downFrame_ = upFrame_ = 0;
}

}  // namespace eng
