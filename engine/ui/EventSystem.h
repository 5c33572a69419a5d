#pragma once
// Turns pointer events from Input into UI events. A press goes to the
// topmost ray-cast target: the nearest object from it upwards that handles
// each kind of event receives it. Moving a pressed pointer past a few pixels
// starts a drag on the nearest drag handler that takes it (one that declines
// hands the drag on to its ancestors) and cancels the click. A press that
// hits no UI goes to the scene: scenePointerDown / Drag / Up.
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Input.h"

namespace eng {

class GameObject;

struct PointerEventData {
    Vec2 position;       // screen pixels, y up
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // since the last event
    bool dragging = false;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Pointer moves over the object while pressed.
class IPointerMoveHandler {
  public:
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    // False declines: the drag goes on to the next handler above.
    virtual bool OnBeginDrag(PointerEventData& e) = 0;
    virtual void OnDrag(PointerEventData& e) = 0;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

class EventSystem {
  public:
    // Registers itself as an Input-phase system of the running engine.
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* Current() { return current_; }

    // Screen pixels a pressed pointer must move before a drag begins.
    float dragThreshold = 10;

    Event<const PointerEventData&> scenePointerDown;
    Event<const PointerEventData&> scenePointerDrag;
    Event<const PointerEventData&> scenePointerUp;

    bool IsPointerOverUI(Vec2 screen) const;
    // Applies queued pointer events now (the system does it every frame).
    void Process();
    void Dispatch(const Input::PointerEvent& e);

  private:
    void Down(Vec2 p);
    void Move(Vec2 p);
    void Up(Vec2 p);

    Engine::SystemId system_ = 0;
    bool pressed_ = false;
    bool sceneOwnsPress_ = false;
    bool clickAllowed_ = false;
    PointerEventData data_;
    Weak<GameObject> hitObject_, pressTarget_, clickTarget_, dragTarget_;
    static inline EventSystem* current_ = nullptr;
};

// The nearest object from `g` upwards with a component of interface T.
template <class T>
T* FindHandler(GameObject* g, GameObject** owner = nullptr);

}  // namespace eng
