#pragma once
// Value widgets moved by pressing and dragging along their rect: a Slider
// (min..max, a fill and a handle) and a Scrollbar (0..1 with a handle whose
// length is `size`). Both run left to right or bottom to top.
#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace eng {

class ComponentFields;

class Slider : public Selectable, public IDragHandler {
  public:
    enum class Direction { LeftToRight, BottomToTop };
    const char* TypeName() const override { return "Slider"; }

    float value() const { return value_; }
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& e) override;
    bool OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData&) override {}

    static void Describe(ComponentFields& f);

  protected:
    void Awake() override;

  private:
    void SetFromPointer(Vec2 screen);
    void Show();
    float value_ = 0;
    RectTransform* fillRect_ = nullptr;
    RectTransform* handleRect_ = nullptr;
};

class Scrollbar : public Selectable, public IDragHandler {
  public:
    enum class Direction { LeftToRight, BottomToTop };
    const char* TypeName() const override { return "Scrollbar"; }

    float value() const { return value_; }
    void SetValue(float v, bool notify = true);
    float size() const { return size_; }
    void SetSize(float s);
    Direction direction = Direction::BottomToTop;
    Event<float> onValueChanged;

    bool OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData&) override {}

    static void Describe(ComponentFields& f);

  protected:
    void Awake() override;

  private:
    void Show();
    float value_ = 0, size_ = 0.2f;
    RectTransform* handleRect_ = nullptr;
    Vec2 dragStart_;
    float valueStart_ = 0;
};

}  // namespace eng
