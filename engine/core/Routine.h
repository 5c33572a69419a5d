#pragma once
// Resumable routines: C++20 coroutines owned by a component.
//
//   eng::Routine Blink(Light* l) {
//       while (true) { l->Toggle(); co_await eng::WaitSeconds(0.5f); }
//   }
//   component->StartRoutine(Blink(light));
//
// A routine starts eagerly: StartRoutine runs it up to its first wait. It is
// resumed by the engine's routine phase (or at the end of the frame for
// WaitEndOfFrame) and stops for good when its owner is disabled or destroyed,
// or when stopped by handle. Any wait other than the end of the frame, a
// child routine or WaitDone lasts at least until the next frame.
//
// WaitDone waits for a completion, not for a frame: it does not yield when
// its condition already holds, and otherwise ends in the frame the condition
// comes true, at the latest in the engine's settle pass after the routines
// (which also finishes the loads asked for until then). A step that waits on
// another step's result thus loses no frame to the order in which the two
// happen to run.
//
// GCC 12 miscompiles a temporary with a destructor that lives inside a
// co_await expression across the suspension (the routine's frame ends up
// corrupted). The awaiters below are therefore plain data, and WaitUntil /
// WaitWhile refuse a temporary predicate that owns anything: name it first.
//   auto ready = [reply] { return reply->done(); };   // owns a shared_ptr
//   co_await eng::WaitUntil(ready);
// Helpers that build a wait in a plain function may pass an owning
// predicate to WaitUntilStored and return the (plain) awaiter.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace eng {

class Component;
class RoutineScheduler;

struct RoutineHandle {
    uint64_t id = 0;
    constexpr bool IsValid() const { return id != 0; }
    constexpr bool operator==(const RoutineHandle&) const = default;
};

struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Routine };
    Kind kind = Kind::None;
    double until = 0;                 // Seconds / RealSeconds: clock value to reach
    uint64_t frame = 0;               // frame in which the wait began
    std::function<bool()> predicate;  // Until
    uint64_t routine = 0;             // Routine: id of the routine waited for
    bool sameFrame = false;           // Until: may end in the frame it began (WaitDone)
};

class Routine {
  public:
    struct promise_type {
        uint64_t id = 0;
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // The scheduler takes the frame over.
    Handle Release() { return std::exchange(handle_, {}); }
    bool IsValid() const { return static_cast<bool>(handle_); }

    // `co_await Child()` runs the child under the same owner and resumes the
    // parent as soon as the child ends (or is stopped).
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

  private:
    Handle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.IsValid(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

// Awaitable that records a wait in the awaiting routine's promise. Plain
// data only (see above): a predicate waits in the scheduler under `predicate`.
struct WaitAwaiter {
    RoutineWait::Kind kind = RoutineWait::Kind::None;
    double amount = 0;       // seconds to wait
    uint64_t routine = 0;    // Routine: the routine waited for
    uint64_t predicate = 0;  // Until: the scheduler's slot of the predicate
    bool sameFrame = false;  // Until: WaitDone
    bool await_ready() const noexcept { return sameFrame && HoldsNow(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

  private:
    bool HoldsNow() const noexcept;  // takes the predicate when it holds
};
static_assert(std::is_trivially_destructible_v<WaitAwaiter>);

WaitAwaiter WaitSeconds(double seconds);      // scaled game time
WaitAwaiter WaitRealSeconds(double seconds);  // unscaled time
WaitAwaiter WaitNextFrame();
WaitAwaiter WaitEndOfFrame();
WaitAwaiter WaitUntilStored(std::function<bool()> predicate);
template <class F>
constexpr bool kSafeInAwait =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
template <class F>
WaitAwaiter WaitUntil(F&& predicate) {
    static_assert(kSafeInAwait<F>, "name a predicate that owns resources before awaiting it");
    return WaitUntilStored(std::function<bool()>(std::forward<F>(predicate)));
}
template <class F>
WaitAwaiter WaitWhile(F&& predicate) {
    static_assert(kSafeInAwait<F>, "name a predicate that owns resources before awaiting it");
    return WaitUntilStored([p = std::forward<F>(predicate)]() mutable { return !p(); });
}
// Waits for a completion (see the top of this file): no yield when it holds.
WaitAwaiter WaitDoneStored(std::function<bool()> predicate);
template <class F>
WaitAwaiter WaitDone(F&& predicate) {
    static_assert(kSafeInAwait<F>, "name a predicate that owns resources before awaiting it");
    return WaitDoneStored(std::function<bool()>(std::forward<F>(predicate)));
}
// Waits for a routine started elsewhere; at once when it already ended.
WaitAwaiter WaitRoutine(RoutineHandle routine);

}  // namespace eng
