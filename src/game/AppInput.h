#pragma once
// The pointer receiver of the board: presses that hit no UI arrive here and
// come out as two events and the current screen position (pixels, origin at
// the bottom-left, as the camera's screen points).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class AppInput : public eng::Component {
  public:
    const char* TypeName() const override { return "AppInput"; }
    static AppInput* Instance;

    eng::Event<> OnPointDown;
    eng::Event<> OnPointUp;
    eng::Vec2 PointPos() const { return pointPos_; }
    bool IsPointDown() const { return isPointDown_; }

    // A second press while one is held is ignored; the release keeps the
    // last dragged position.
    void OnPointerDown(eng::Vec2 screen);
    void OnPointerUp();
    void OnDrag(eng::Vec2 screen) { pointPos_ = screen; }

  protected:
    // Listens to the presses the UI event system leaves to the scene.
    void Awake() override;
    void OnDestroy() override;

  private:
    eng::EventToken down_ = 0, drag_ = 0, up_ = 0;
    bool listening_ = false;
    bool isPointDown_ = false;
    eng::Vec2 pointPos_;
};
