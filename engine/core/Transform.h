#pragma once
// Position, rotation and scale relative to the parent. Board x is world x,
// board y is world z, y is up. Hierarchy queries live here like the scene
// tree expects; the children themselves are owned by the GameObject.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Transform : public Component {
  public:
    const char* TypeName() const override { return "Transform"; }

    // Local pose.
    // Virtual so a rect transform can keep its anchored position in step.
    virtual Vec3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(const Vec3& p) { localPosition_ = p; }
    const Quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q) { localRotation_ = q.Normalized(); }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vec3& e) { localRotation_ = Quat::Euler(e); }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s) { localScale_ = s; }

    // World pose.
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vec3& e) { SetRotation(Quat::Euler(e)); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }

    virtual Mat4 LocalMatrix() const {
        return Mat4::TRS(localPosition_, localRotation_, localScale_);
    }
    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vec3 TransformPoint(const Vec3& p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(const Vec3& p) const {
        return worldToLocalMatrix().MultiplyPoint(p);
    }
    Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return rotation().Inverse() * d; }

    void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(const Vec3& localEulerDelta) {
        SetLocalRotation(localRotation_ * Quat::Euler(localEulerDelta));
    }
    void LookAt(const Vec3& worldTarget, const Vec3& up = Vec3::Up());

    // Hierarchy.
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const;
    Transform* GetChild(size_t index) const;
    // "a/b/c" below this transform; null when any step is missing.
    Transform* Find(std::string_view path) const;
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;

  protected:
    friend class GameObject;
    // Called once this transform's object has been moved under another parent.
    virtual void ParentChanged() {}

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
};

}  // namespace eng
