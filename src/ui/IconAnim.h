#pragma once
// Idle swings of an icon: after `_delay` seconds, twice out to a peak and
// back (four half-swings of 0.5 s), then `_waitTime` seconds of rest, for
// ever. IconAnim1 moves the anchored y to 20, IconAnim2 scales the height
// to 1.1.
#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class RectTransform;
}  // namespace eng

class IconAnimBase : public eng::Component {
  public:
    static constexpr float kHalfSwing = 0.5f;
    static constexpr int kHalfSwings = 4;
    // Progress towards the peak (0 rest, 1 peak) at `t` seconds after the delay.
    static float SwingAt(float t, float waitTime);

  protected:
    void Start() override;
    void Update() override;
    // The value at rest, read when the motion starts, and how to show a progress.
    virtual void Capture() = 0;
    virtual void Apply(float progress) = 0;
    static void DescribeBase(eng::ComponentFields& f);

    float _delay = 0;
    float _waitTime = 2;
    eng::RectTransform* _rt = nullptr;

  private:
    float _elapsed = 0;
    bool _running = false;
};

class IconAnim1 : public IconAnimBase {
  public:
    const char* TypeName() const override { return "IconAnim1"; }
    static constexpr float kPeakY = 20;
    static void Describe(eng::ComponentFields& f) { DescribeBase(f); }

  protected:
    void Capture() override;
    void Apply(float progress) override;

  private:
    float _restY = 0;
};

class IconAnim2 : public IconAnimBase {
  public:
    const char* TypeName() const override { return "IconAnim2"; }
    static constexpr float kPeakScaleY = 1.1f;
    static void Describe(eng::ComponentFields& f) { DescribeBase(f); }

  protected:
    void Capture() override;
    void Apply(float progress) override;

  private:
    float _restScaleY = 1;
};
