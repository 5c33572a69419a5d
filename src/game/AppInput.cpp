#include "game/AppInput.h"

AppInput* AppInput::Instance = nullptr;

void AppInput::OnPointerDown(eng::Vec2 screen) {
    if (isPointDown_) return;
    isPointDown_ = true;
    pointPos_ = screen;
    OnPointDown.Raise();
}

void AppInput::OnPointerUp() {
    isPointDown_ = false;
    OnPointUp.Raise();
}
