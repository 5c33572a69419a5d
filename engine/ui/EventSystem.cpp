/*
 * Routes queued pointer events to UI handlers, or to the scene when the press hit no UI. Process
 * drains the queue and Dispatch hands each event to Down, Move or Up, which share the state of a
 * single press: data_ and weak references to the objects chosen at the press. Handlers may destroy
 * objects, so Move and Up resolve those references and look the handler up again before calling
 * it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextInput.h"

namespace eng {

namespace {

template <class T>
T* HandlerOn(GameObject* g) {
    for (const auto& c : g->components())
        if (auto* h = dynamic_cast<T*>(c.get()); h && c->isActiveAndEnabled()) return h;
    return nullptr;
}

}  // namespace

// Walks up the parents, passing over inactive or disabled components. The owner it reports may be
// an ancestor of g; it is left untouched when nothing is found, so callers clear it first.
template <class T>
T* FindHandler(GameObject* g, GameObject** owner) {
    for (; g; g = g->parent()) {
        if (T* h = HandlerOn<T>(g)) {
            if (owner) *owner = g;
            return h;
        }
    }
    return nullptr;
}

EventSystem::EventSystem() {
    current_ = this;
    if (Engine::Exists()) system_ = Engine::Get().AddSystem(Phase::Input, [this] { Process(); });
}

EventSystem::~EventSystem() {
    if (system_ && Engine::Exists()) Engine::Get().RemoveSystem(system_);
    // A newer instance may have taken current_ over; it must stay registered.
    if (current_ == this) current_ = nullptr;
}

bool EventSystem::IsPointerOverUI(Vec2 screen) const {
    return Canvas::RaycastAll(screen) != nullptr;
}

void EventSystem::Process() {
    for (const Input::PointerEvent& e : Input::TakeQueued()) Dispatch(e);
    // Runs after the whole batch, so TextInput has already been told of the presses in it.
    TextInput::Apply();
}

void EventSystem::Dispatch(const Input::PointerEvent& e) {
    switch (e.kind) {
        case Input::PointerEvent::Kind::Down:
            Down(e.position);
            break;
        case Input::PointerEvent::Kind::Move:
            Move(e.position);
            break;
        case Input::PointerEvent::Kind::Up:
            Up(e.position);
            break;
    }
}

void EventSystem::Down(Vec2 p) {
    if (pressed_) Up(data_.position);  // a lost release
    pressed_ = true;
    data_ = {p, p, {}, false};
    Graphic* hit = Canvas::RaycastAll(p);
    hitObject_ = hit ? hit->gameObject() : nullptr;
    TextInput::PressOn(hitObject_.Get());
    pressTarget_ = clickTarget_ = dragTarget_ = nullptr;
    // Settled here for the whole press: one that began on the scene stays with it even when it
    // later passes over UI.
    sceneOwnsPress_ = hit == nullptr;
    if (sceneOwnsPress_) {
        scenePointerDown.Raise(data_);
        return;
    }
    GameObject* g = hit->gameObject();
    GameObject* owner = nullptr;
    if (auto* h = FindHandler<IPointerDownHandler>(g, &owner)) {
        pressTarget_ = owner;
        h->OnPointerDown(data_);
    }
    owner = nullptr;
    if (FindHandler<IPointerClickHandler>(g, &owner)) clickTarget_ = owner;
    clickAllowed_ = true;
}

void EventSystem::Move(Vec2 p) {
    data_.delta = p - data_.position;
    data_.position = p;
    if (!pressed_) return;
    if (sceneOwnsPress_) {
        scenePointerDrag.Raise(data_);
        return;
    }
    if (Graphic* over = Canvas::RaycastAll(p))
        if (auto* h = FindHandler<IPointerMoveHandler>(over->gameObject())) h->OnPointerMove(data_);
    // With the default threshold, a press at (100, 100) moved to (106, 108) is exactly 10 away and
    // starts the drag. OnDrag then follows in this same call.
    if (!data_.dragging && Vec2::Distance(p, data_.pressPosition) >= dragThreshold) {
        data_.dragging = true;
        clickAllowed_ = false;
        // The nearest handler that takes the drag gets it; the others pass it up.
        for (GameObject* g = hitObject_.Get(); g; g = g->parent()) {
            GameObject* owner = nullptr;
            IDragHandler* h = FindHandler<IDragHandler>(g, &owner);
            if (!h) break;
            if (h->OnBeginDrag(data_)) {
                dragTarget_ = owner;
                break;
            }
            // The loop step moves on to the parent of the object that declined, so it is not asked
            // twice.
            g = owner;
        }
    }
    if (data_.dragging)
        if (GameObject* d = dragTarget_.Get())
            if (auto* h = HandlerOn<IDragHandler>(d)) h->OnDrag(data_);
}

void EventSystem::Up(Vec2 p) {
    if (!pressed_) return;
    // A release away from the last position counts as a move first, so it can still start a drag
    // and cancel the click.
    if (p.x != data_.position.x || p.y != data_.position.y) Move(p);
    pressed_ = false;
    data_.delta = p - data_.position;
    data_.position = p;
    if (sceneOwnsPress_) {
        scenePointerUp.Raise(data_);
        return;
    }
    if (GameObject* t = pressTarget_.Get())
        if (auto* h = FindHandler<IPointerUpHandler>(t)) h->OnPointerUp(data_);
    if (clickAllowed_) {
        GameObject* target = clickTarget_.Get();
        // The click needs the same owner at press and release: sliding from a button's label to
        // its icon still clicks, sliding to another button does not.
        Graphic* over = Canvas::RaycastAll(p);
        GameObject* owner = nullptr;
        if (target && over && FindHandler<IPointerClickHandler>(over->gameObject(), &owner) &&
            owner == target)
            if (auto* h = HandlerOn<IPointerClickHandler>(target)) h->OnPointerClick(data_);
    }
    if (data_.dragging)
        if (GameObject* d = dragTarget_.Get())
            if (auto* h = HandlerOn<IDragHandler>(d)) h->OnEndDrag(data_);
    data_.dragging = false;
    pressTarget_ = clickTarget_ = dragTarget_ = nullptr;
}

// The template is defined in this source file, so other files can link only to the interfaces
// instantiated here; a new handler interface needs its own line.
template IPointerDownHandler* FindHandler(GameObject*, GameObject**);
template IPointerUpHandler* FindHandler(GameObject*, GameObject**);
template IPointerClickHandler* FindHandler(GameObject*, GameObject**);
template IPointerMoveHandler* FindHandler(GameObject*, GameObject**);
template IDragHandler* FindHandler(GameObject*, GameObject**);

}  // namespace eng
