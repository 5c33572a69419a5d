/*
 * Fits a simple look to its door and shows or hides it by the kind's state. Setup must run first,
 * since it stores the door and kind and finds the label; it ends with Refresh, so the first state
 * shows without waiting for a change. Part and PartRenderer are the lookups that derived views
 * pose their parts through.
 */
#include "game/ExitPropView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "game/BoardPiece.h"
#include "game/DravelinGameExit.h"
#include "game/model/SimpleExitProps.h"

void ExitPropView::Describe(eng::ComponentFields& f) {
    f.Add("stretch", &ExitPropView::stretch);
}

void ExitPropView::Setup(DravelinGameExit& door, IExitProp& prop) {
    door_ = &door;
    prop_ = &prop;
    float w = static_cast<float>(door.Model()->Config.width);
    if (stretch)
        transform()->SetLocalScale({w, 1, 1});
    else
        transform()->SetLocalPosition({w * 0.5f, 0, 0});
    // The count lies unstretched over the door's middle, read from above
    // whichever edge the door is on: it hangs from the door, not the look.
    if (eng::Transform* count = Part("count")) {
        eng::Vec3 at = count->localPosition();
        count->SetParent(door.ExitModel(), false);
        count->SetLocalPosition({w * 0.5f, at.y, at.z});
        count->SetLocalScale({1, 1, 1});
        count->SetRotation(eng::Quat::Euler({90, 0, 0}));
        label_ = count->gameObject()->GetComponent<eng::WorldText>();
    }
    Refresh();
}

void ExitPropView::Refresh() {
    bool shown = true;
    // Stays -1 for kinds without a count, which leaves the label blank, as a count of 0 does.
    int count = -1;
    if (auto* a = dynamic_cast<const ExitAutomatic*>(prop_)) shown = !a->ShowIsOpen();
    if (auto* c = dynamic_cast<const ExitChain*>(prop_)) {
        shown = c->ShowCount() > 0;
        count = c->ShowCount();
    }
    if (auto* f = dynamic_cast<const ExitFrozen*>(prop_)) {
        // Visibility follows IsRemoved and not the count, so ice can still show with a blank label
        // once its count is 0.
        shown = !f->IsRemoved();
        count = f->FrozenCount();
    }
    gameObject()->SetActive(shown);
    if (label_) {
        // The label was moved under the door in Setup, so hiding the look does not hide it.
        label_->gameObject()->SetActive(shown);
        label_->SetText(count > 0 ? std::to_string(count) : "");
    }
}

eng::Transform* ExitPropView::Part(const std::string& name) const {
    return transform()->Find(name);
}

eng::MeshRenderer* ExitPropView::PartRenderer(const std::string& name) const {
    eng::Transform* t = Part(name);
    if (!t) return nullptr;
    // A BoardPiece supplies its own renderer and takes precedence over a MeshRenderer on the same
    // object.
    if (auto* piece = t->gameObject()->GetComponent<BoardPiece>()) return piece->Renderer();
    return t->gameObject()->GetComponent<eng::MeshRenderer>();
}
