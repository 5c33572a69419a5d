#pragma once
// A tween of one value through a getter and a setter. The start value is
// read when the tween starts (after its delay), so chained tweens start
// where the previous one ended.
#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

namespace tween_detail {
template <class T>
T Interpolate(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
template <>
inline Color Interpolate(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
template <>
inline int Interpolate(const int& a, const int& b, float t) {
    return static_cast<int>(std::lround(a + (b - a) * static_cast<double>(t)));
}
template <>
inline Quat Interpolate(const Quat& a, const Quat& b, float t) {
    return Quat::Slerp(a, b, t);
}
template <class T>
T Offset(const T& start, const T& by) {
    return start + by;
}
template <>
inline Color Offset(const Color& s, const Color& by) {
    return {s.r + by.r, s.g + by.g, s.b + by.b, s.a + by.a};
}
template <>
inline Quat Offset(const Quat& s, const Quat& by) {
    return by * s;
}
}  // namespace tween_detail

template <class T>
class Tweener : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Value at eased progress `eased` (0..1, beyond for back eases); `linear`
    // is the progress before the ease. Default: straight from start to end.
    using Evaluator = std::function<T(const T& start, const T& end, float linear, float eased)>;

    Tweener(Getter getter, Setter setter, T end, float duration, Evaluator evaluate = {})
        : Tween(duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(end),
          evaluate_(std::move(evaluate)) {}

    const T& startValue() const { return start_; }
    const T& endValue() const { return to_; }

  protected:
    void Startup() override {
        start_ = getter_();
        to_ = relative_ ? tween_detail::Offset(start_, end_) : end_;
    }
    void Apply(float linear, float eased) override {
        setter_(evaluate_ ? evaluate_(start_, to_, linear, eased)
                          : tween_detail::Interpolate(start_, to_, eased));
    }

  private:
    Getter getter_;
    Setter setter_;
    T end_;
    T start_{};
    T to_{};
    Evaluator evaluate_;
};

template <class T>
std::shared_ptr<Tweener<T>> Tween::To(std::type_identity_t<std::function<T()>> getter,
                                      std::type_identity_t<std::function<void(const T&)>> setter,
                                      T end, float duration) {
    return Adopt(std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration));
}

}  // namespace eng
