/*
 * Forwards the end of an animation clip to a method found by name, searching from the target
 * object upwards. Awake subscribes to the animation and keeps the token, Ended filters by clip
 * name and makes the call, and OnDestroy unsubscribes.
 */
#include "engine/assets/ClipEndCall.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"

namespace eng {

void ClipEndCall::Awake() {
    if (!animation) animation = gameObject()->GetComponent<Animation>();
    if (!animation)
        return Log::Error("===>ClipEndCall on " + gameObject()->Path() + ": no animation");
    Weak<ClipEndCall> self(this);
    // Kept apart from the public animation field, so that OnDestroy takes the token back from the
    // animation it was added to even when that field has changed since.
    listened_ = animation;
    token_ = animation->onClipEnd.Add([self](const std::string& name) {
        if (ClipEndCall* c = self.Get(); c && !c->IsDestroying()) c->Ended(name);
    });
}

void ClipEndCall::OnDestroy() {
    if (Animation* a = listened_.Get()) a->onClipEnd.Remove(token_);
    token_ = 0;
}

void ClipEndCall::Ended(const std::string& clipName) {
    if (!clip.empty() && clip != clipName) return;
    GameObject* from = target ? target : animation->gameObject();
    if (!ComponentRegistry::Shared().InvokeUpwards(*from, method, argument))
        Log::Error("===>clip end on " + from->Path() + ": nobody handles " + method);
}

void ClipEndCall::Describe(ComponentFields& f) {
    f.Add("animation", &ClipEndCall::animation);
    f.Add("clip", &ClipEndCall::clip);
    f.Add("method", &ClipEndCall::method);
    f.Add("argument", &ClipEndCall::argument);
    f.Add("target", &ClipEndCall::target);
}

}  // namespace eng
