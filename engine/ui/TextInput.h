#pragma once
// Typing into the focused input field. The app feeds SDL's keyboard events;
// like the pointer's, they are queued and applied by the event system at the
// start of a frame, after the pointer's (so a tap on a field and the keys
// typed in the same frame land in it). One field at a time has the focus: a
// tap on a field takes it, a press anywhere else, Return or Escape drops it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

union SDL_Event;

namespace eng {

class GameObject;
class InputField;

class TextInput {
  public:
    static void QueueText(std::string_view utf8);
    static void QueueBackspace();
    static void QueueDone();
    // Queues what an SDL text or key event means while a field has the
    // focus; false for other events (and for every event without a focus).
    static bool FeedSdlEvent(const SDL_Event& e);

    static void Focus(InputField* field);
    static void Blur();
    static InputField* focused();
    // A press on `hit` (null: not on the UI) drops the focus of any field but `hit`'s.
    static void PressOn(GameObject* hit);

    // Hands the queued keys to the focused field (the event system calls it).
    static void Apply();
    static void Reset();

  private:
    struct Key {
        enum class Kind { Text, Backspace, Done } kind;
        std::string text;
    };
    static inline std::vector<Key> queue_;
    static inline Weak<InputField> focused_;
};

}  // namespace eng
