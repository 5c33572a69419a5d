#pragma once
// Behaviour attached to a GameObject. Lifecycle, in order:
//   Awake      when the object is first active in the hierarchy
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update (after the creating code ran)
//   FixedUpdate / Update / LateUpdate   each physics step / frame while live
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  when destroyed (at the end of the frame)
// Routines started on a component stop when it is disabled or destroyed.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    // A message addressed to this object by name (host replies arrive so).
    // Returns true when handled.
    virtual bool OnMessage(std::string_view method, const std::string& argument);

    // Registered type name, for prefabs and dumps.
    virtual const char* TypeName() const { return "Component"; }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    void Attach(GameObject* go) { gameObject_ = go; }
    void Activate();    // object became active in hierarchy (or component added)
    void Deactivate();  // object left the active hierarchy
    void GoLive();
    void GoDead();
    void Teardown();  // destruction: disable, OnDestroy, stop routines

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool tornDown_ = false;
    int routineCount_ = 0;
    size_t updateSlot_ = static_cast<size_t>(-1);
};

}  // namespace eng
