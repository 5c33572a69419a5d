/*
 * Moves the gift box preview to a world position, fills its slots with the given rewards, and
 * hides the whole object again.
 */
#include "meta/badge/BadgePreview.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "ui/SpriteWithText.h"

void BadgePreview::Show(const std::vector<RewardPair>& rewards, eng::Vec3 worldPos) {
    gameObject()->SetActive(true);
    transform()->SetPosition(worldPos);
    SpriteWithText::FillCentred(_slots, rewards);
}

void BadgePreview::Hide() {
    gameObject()->SetActive(false);
}

void BadgePreview::Describe(eng::ComponentFields& f) {
    f.Add("_slots", &BadgePreview::_slots);
}
