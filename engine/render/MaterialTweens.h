#pragma once
// Tweens of material properties. A material is not a scene object: tie the
// tween to the object showing it with SetTarget so it dies with it.
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace eng {

TweenPtr DOColor(const MaterialPtr& m, int propertyId, const Color& end, float duration);
TweenPtr DOColor(const MaterialPtr& m, const Color& end, float duration);  // "_Color"
TweenPtr DOFade(const MaterialPtr& m, float alpha, float duration);        // "_Color" alpha
TweenPtr DOFloat(const MaterialPtr& m, int propertyId, float end, float duration);

}  // namespace eng
