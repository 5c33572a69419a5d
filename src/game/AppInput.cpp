/*
 * Turns the UI event system's scene pointer events into OnPointDown and OnPointUp, keeping the
 * held flag and the last position for listeners to read back.
 */
#include "game/AppInput.h"

#include "engine/ui/EventSystem.h"

AppInput* AppInput::Instance = nullptr;

void AppInput::Awake() {
    Instance = this;
    eng::EventSystem* events = eng::EventSystem::Current();
    if (!events) return;
    listening_ = true;
    using Data = const eng::PointerEventData&;
    down_ = events->scenePointerDown.Add([this](Data e) { OnPointerDown(e.position); });
    drag_ = events->scenePointerDrag.Add([this](Data e) { OnDrag(e.position); });
    up_ = events->scenePointerUp.Add([this](Data) { OnPointerUp(); });
}

void AppInput::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    eng::EventSystem* events = eng::EventSystem::Current();
    // Without an event system in Awake no token was ever handed out, so there is nothing to
    // remove.
    if (!listening_ || !events) return;
    events->scenePointerDown.Remove(down_);
    events->scenePointerDrag.Remove(drag_);
    events->scenePointerUp.Remove(up_);
}

void AppInput::OnPointerDown(eng::Vec2 screen) {
    if (isPointDown_) return;
    isPointDown_ = true;
    // Stored before the raise, so OnPointDown handlers already read the new point.
    pointPos_ = screen;
    OnPointDown.Raise();
}

void AppInput::OnPointerUp() {
    isPointDown_ = false;
    OnPointUp.Raise();
}
