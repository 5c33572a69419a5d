#pragma once
// Decorative turns about the view axis: UI_AutoRotate turns clockwise at
// 60 degrees a second, UI_Rotate counter-clockwise once every RotateTime
// seconds, UI_SmallRotate rocks between its own angle and -20 degrees, one
// second each way.
#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class RectTransform;
}  // namespace eng

class UI_AutoRotate : public eng::Component {
  public:
    const char* TypeName() const override { return "UI_AutoRotate"; }
    static constexpr float _speed = 60;  // degrees per second
    float degrees() const { return _degress; }
    static void Describe(eng::ComponentFields& f);

  protected:
    void Update() override;

  private:
    eng::RectTransform* _rt = nullptr;
    float _degress = 0;
};

class UI_Rotate : public eng::Component {
  public:
    const char* TypeName() const override { return "UI_Rotate"; }
    float RotateTime = 1;  // seconds per full turn
    static void Describe(eng::ComponentFields& f);

  protected:
    void Update() override;

  private:
    float _degrees = 0;
    bool _started = false;
};

class UI_SmallRotate : public eng::Component {
  public:
    const char* TypeName() const override { return "UI_SmallRotate"; }
    static constexpr float kEndAngle = -20;
    static constexpr float kLegTime = 1;
    static void Describe(eng::ComponentFields&) {}

  protected:
    void Start() override;
    void Update() override;

  private:
    float _startAngle = 0;
    float _elapsed = 0;
};
