/*
 * Copies one image's look and placement onto this object in LateUpdate, keeping no state between
 * frames.
 */
#include "ui/UI_ImageFollow.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void UI_ImageFollow::LateUpdate() {
    // Both images are needed: without _img the transform is not copied either.
    if (!_target || !_img) return;
    _img->SetColor(_target->color());
    eng::Transform* from = _target->transform();
    eng::Transform* self = transform();
    self->SetPosition(from->position());
    self->SetRotation(from->rotation());
    self->SetLocalScale(from->localScale());
}

void UI_ImageFollow::Describe(eng::ComponentFields& f) {
    f.Add("_target", &UI_ImageFollow::_target);
    f.Add("_img", &UI_ImageFollow::_img);
}
