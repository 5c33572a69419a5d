#pragma once
// The pointer: one mouse button or finger. The app feeds it from SDL mouse
// and touch events, the script player from its steps; both queue events
// that the event system applies at the start of a frame, so a press and a
// release in one frame are both seen. Positions are screen pixels with the
// origin at the lower left, y up.
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;

namespace eng {

class Input {
  public:
    struct PointerEvent {
        enum class Kind { Down, Move, Up } kind;
        Vec2 position;
    };

    static Vec2 mousePosition() { return position_; }
    static bool GetMouseButton(int button) { return button == 0 && down_; }
    // The press / release happened this frame.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static void QueuePointerDown(Vec2 screen) {
        queue_.push_back({PointerEvent::Kind::Down, screen});
    }
    static void QueuePointerMove(Vec2 screen) {
        queue_.push_back({PointerEvent::Kind::Move, screen});
    }
    static void QueuePointerUp(Vec2 screen) { queue_.push_back({PointerEvent::Kind::Up, screen}); }

    // Queues what an SDL mouse event means for the pointer (touches arrive
    // as mouse events too); false for other events.
    static bool FeedSdlEvent(const SDL_Event& e);

    // Applies and hands out the queued events (the event system calls it).
    static std::vector<PointerEvent> TakeQueued();
    static void Reset();

  private:
    static inline std::vector<PointerEvent> queue_;
    static inline Vec2 position_;
    static inline bool down_ = false;
    static inline uint64_t downFrame_ = 0, upFrame_ = 0;
};

}  // namespace eng
