#pragma once
// Base of everything that lives in a scene, with weak handles that turn
// null once the object is gone. Anything that waits (routines, tweens,
// callbacks) keeps a Weak<T>, never a raw pointer.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace eng {

struct ObjectId {
    uint32_t index = 0;  // 0 = none
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool IsValid() const { return index != 0; }
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    // Destroy() was called; the object goes at the end of this frame.
    bool IsDestroying() const { return destroying_; }

    // Looks an id up; null when the object has been destroyed since.
    static Object* Resolve(ObjectId id);
    static size_t LiveCount();

  private:
    friend class Engine;
    ObjectId id_;
    bool destroying_ = false;
};

// A handle that does not keep its target alive and never dangles.
template <class T>
class Weak {
  public:
    Weak() = default;
    Weak(T* target)
        : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}  // NOLINT

    T* Get() const {
        Object* o = Object::Resolve(id_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Alive and not waiting for destruction at the end of this frame.
    bool IsAlive() const {
        T* t = Get();
        return t && !static_cast<const Object*>(t)->IsDestroying();
    }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }
    bool operator==(const Weak& o) const { return id_ == o.id_; }

  private:
    ObjectId id_;
};

}  // namespace eng
