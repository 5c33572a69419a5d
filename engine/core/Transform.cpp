/*
 * Works out world poses on demand by walking up the parents; only local values are stored, so
 * moving a parent needs no update below it. The world setters convert into the parent's space and
 * store through the local setters. Hierarchy calls are passed on to the GameObject, which owns the
 * children.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace eng {

Mat4 Transform::localToWorldMatrix() const {
    Transform* p = parent();
    return p ? p->localToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::position() const {
    Mat4 m = localToWorldMatrix();
    return {m.m[12], m.m[13], m.m[14]};
}

void Transform::SetPosition(const Vec3& p) {
    Transform* par = parent();
    SetLocalPosition(par ? par->worldToLocalMatrix().MultiplyPoint(p) : p);
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quat& q) {
    Transform* p = parent();
    // For turns about one axis: a parent at 90 degrees and q at 120 give a local 30, which
    // rotation() turns back into 120.
    SetLocalRotation(p ? p->rotation().Inverse() * q : q);
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vec3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    Vec3 dir = worldTarget - position();
    // The length is squared, so a target closer than 1e-6 gives no usable direction and the
    // rotation stays as it is.
    if (dir.SqrLength() < 1e-12f) return;
    SetRotation(Quat::LookRotation(dir, up));
}

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

size_t Transform::childCount() const {
    return gameObject()->children().size();
}

Transform* Transform::GetChild(size_t index) const {
    const auto& c = gameObject()->children();
    return index < c.size() ? c[index]->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* g = gameObject()->Find(path);
    return g ? g->transform() : nullptr;
}

size_t Transform::GetSiblingIndex() const {
    return gameObject()->siblingIndex();
}
void Transform::SetSiblingIndex(size_t index) {
    gameObject()->SetSiblingIndex(index);
}
void Transform::SetAsLastSibling() {
    gameObject()->SetSiblingIndex(static_cast<size_t>(-1));
}
void Transform::SetAsFirstSibling() {
    gameObject()->SetSiblingIndex(0);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this, so a transform counts as a child of itself; a null ancestor gives false.
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

}  // namespace eng
