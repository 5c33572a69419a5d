/*
 * Builds tweens from a getter and a setter on one material property. Both hold the material
 * weakly, so a running tween does not keep it alive; once it is gone, reads give a default and
 * writes do nothing.
 */
#include "engine/render/MaterialTweens.h"

#include <memory>

namespace eng {

TweenPtr DOColor(const MaterialPtr& m, int id, const Color& end, float duration) {
    std::weak_ptr<Material> w = m;
    return Tween::To<Color>(
        [w, id] {
            auto p = w.lock();
            return p ? p->GetColor(id) : Color{};
        },
        [w, id](const Color& c) {
            if (auto p = w.lock()) p->SetColor(id, c);
        },
        end, duration);
}

TweenPtr DOColor(const MaterialPtr& m, const Color& end, float duration) {
    return DOColor(m, Material::kColor, end, duration);
}

TweenPtr DOFade(const MaterialPtr& m, float alpha, float duration) {
    std::weak_ptr<Material> w = m;
    return Tween::To<float>(
        [w] {
            auto p = w.lock();
            return p ? p->color().a : 0.0f;
        },
        [w](float a) {
            if (auto p = w.lock()) {
                // Only alpha is replaced, on the colour as it stands now, so red, green and blue
                // changed by other code during the fade are kept.
                Color c = p->color();
                c.a = a;
                p->SetColor(c);
            }
        },
        alpha, duration);
}

TweenPtr DOFloat(const MaterialPtr& m, int id, float end, float duration) {
    std::weak_ptr<Material> w = m;
    return Tween::To<float>(
        [w, id] {
            auto p = w.lock();
            return p ? p->GetFloat(id) : 0.0f;
        },
        [w, id](float v) {
            if (auto p = w.lock()) p->SetFloat(id, v);
        },
        end, duration);
}

}  // namespace eng
