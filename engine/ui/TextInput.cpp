/*
 * Collects typed keys in a static queue and replays them on whichever field holds the focus when
 * Apply runs. Focus is the one place that moves the focus and tells the fields involved; Blur and
 * PressOn go through it.
 */
#include "engine/ui/TextInput.h"

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"

namespace eng {

void TextInput::QueueText(std::string_view utf8) {
    queue_.push_back({Key::Kind::Text, std::string(utf8)});
}

void TextInput::QueueBackspace() {
    queue_.push_back({Key::Kind::Backspace, {}});
}

void TextInput::QueueDone() {
    queue_.push_back({Key::Kind::Done, {}});
}

bool TextInput::FeedSdlEvent(const SDL_Event& e) {
    if (!focused()) return false;
    if (e.type == SDL_TEXTINPUT) {
        // QueueText copies the characters, so the queue does not depend on the event's buffer.
        QueueText(e.text.text);
        return true;
    }
    if (e.type != SDL_KEYDOWN) return false;
    switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE:
            QueueBackspace();
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_ESCAPE:
            QueueDone();
            return true;
        default:
            return false;
    }
}

void TextInput::Focus(InputField* field) {
    InputField* was = focused();
    // Focusing the same field again notifies nobody and leaves text entry open.
    if (was == field) return;
    // Set before either FocusChanged call, so both fields already see the new focus when told.
    focused_ = field;
    if (was) was->FocusChanged();
    if (field) field->FocusChanged();
    // Opens the platform's text entry (an on-screen keyboard or an IME) where it has one.
    if (SDL_WasInit(SDL_INIT_VIDEO)) field ? SDL_StartTextInput() : SDL_StopTextInput();
}

InputField* TextInput::focused() {
    return focused_.Get();
}

void TextInput::Blur() {
    Focus(nullptr);
}

void TextInput::PressOn(GameObject* hit) {
    InputField* field = focused();
    if (field && field->gameObject() != hit) Blur();
}

void TextInput::Apply() {
    std::vector<Key> keys;
    // Swapping first means keys queued by a field's reaction wait for the next Apply instead of
    // changing the list being walked.
    keys.swap(queue_);
    for (const Key& k : keys) {
        // Looked up per key, since a Done earlier in the batch drops the focus; the keys after it
        // are then discarded.
        InputField* field = focused();
        if (!field) return;
        switch (k.kind) {
            case Key::Kind::Text:
                field->Type(k.text);
                break;
            case Key::Kind::Backspace:
                field->EraseLast();
                break;
            case Key::Kind::Done:
                Blur();
                break;
        }
    }
}

void TextInput::Reset() {
    queue_.clear();
    focused_ = nullptr;
}

}  // namespace eng
