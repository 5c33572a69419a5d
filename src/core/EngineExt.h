#pragma once
// Scene-object helpers of the game's common namespace.
#include "engine/core/GameObject.h"

namespace Common {

class EngineExt {
  public:
    template <class T>
    static T* GetOrAddComponent(eng::GameObject* object) {
        if (T* t = object->GetComponent<T>()) return t;
        return object->AddComponent<T>();
    }
};

}  // namespace Common
