#pragma once
// Delayed calls that belong to a component: they run as routines on it, so
// they are dropped silently when its object is disabled or destroyed.
#include <functional>

#include "engine/core/Component.h"

class MyBehaviourExt {
  public:
    // After `seconds` of game time (time scale applies).
    static eng::RoutineHandle DelayRun(eng::Component* component, float seconds,
                                       std::function<void()> callback);
    // After one frame.
    static eng::RoutineHandle DelayOneFrameRun(eng::Component* component,
                                               std::function<void()> callback);
    // At once, then every `interval` seconds of real time while the component runs.
    static eng::RoutineHandle RepeatRun(eng::Component* component, float interval,
                                        std::function<void()> callback);
};
