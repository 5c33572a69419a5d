/*
 * Init writes a reward's count text and sets its picture, at once for ordinary rewards and through
 * a callback for avatars and frames. Fill and FillCentred reuse slots that a layout already has,
 * while MakeRow creates its items from a template; all three end in Init for each reward shown. A
 * missing image, label or slot is skipped, so layouts may leave them out.
 */
#include "ui/SpriteWithText.h"

#include <algorithm>

#include "assets/SpriteMgr.h"
#include "core/MyUtils.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

std::string SpriteWithText::CountText(const RewardPair& reward) {
    switch (reward.rewardId) {
        // For these two kinds rewardCount selects the picture, as Init passes it to the loader, so
        // printing it as an amount would be wrong.
        case RewardID::HeadIcon:
        case RewardID::HeadBorder:
            return "X1";
        case RewardID::Infinite_Power:
        case RewardID::Prop_Infinite_Sandglass:
        case RewardID::Prop_Infinite_FlyingThunder:
            return eng::StrFormat("{0}m", reward.rewardCount);
        default:
            return eng::StrFormat("X{0}", reward.rewardCount);
    }
}

void SpriteWithText::Init(const RewardPair& reward) {
    if (_lbText) _lbText->SetText(CountText(reward));
    SpriteMgr* sprites = SpriteMgr::Instance();
    if (!sprites) return;
    const bool head = reward.rewardId == RewardID::HeadIcon;
    if (head || reward.rewardId == RewardID::HeadBorder) {
        // The picture arrives later: only a widget that still exists shows it.
        eng::Weak<SpriteWithText> self(this);
        auto show = [self](eng::SpritePtr sprite) {
            // The callback holds only a weak reference, because the widget may be destroyed before
            // the picture arrives.
            if (!MyUtils::IsValid(self, false)) return;
            if (eng::Image* icon = self->_imgIcon) icon->SetSprite(std::move(sprite));
        };
        if (head)
            sprites->AsyncHeadIcon(reward.rewardCount, show);
        else
            sprites->AsyncHeadBorder(reward.rewardCount, show);
        // Leaves here so that the icon lookup below does not run for a picture that is loaded by
        // its own call.
        return;
    }
    if (_imgIcon) _imgIcon->SetSprite(sprites->GetIconSprite(reward.rewardId));
}

void SpriteWithText::Fill(const std::vector<SpriteWithText*>& slots,
                          const std::vector<RewardPair>& rewards) {
    // Runs over the slots, not the rewards: with 3 slots and 5 rewards the last two rewards are
    // not shown.
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        const bool used = i < rewards.size();
        slots[i]->gameObject()->SetActive(used);
        if (used) slots[i]->Init(rewards[i]);
    }
}

size_t SpriteWithText::FillCentred(const std::vector<SpriteWithText*>& slots,
                                   const std::vector<RewardPair>& rewards, size_t first) {
    auto rectOf = [&](size_t i) {
        return slots[i] ? dynamic_cast<eng::RectTransform*>(slots[i]->transform()) : nullptr;
    };
    // Checking first before subtracting matters, since the sizes are unsigned and a first past the
    // end would wrap to a huge count.
    const size_t used = first < rewards.size() ? std::min(slots.size(), rewards.size() - first) : 0;
    // Measured before the loop, which moves the slots. With fewer than two usable slots the step
    // is 0 and the shown slot goes to x = 0.
    const float step = slots.size() > 1 && rectOf(0) && rectOf(1)
                           ? rectOf(1)->anchoredPosition().x - rectOf(0)->anchoredPosition().x
                           : 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        slots[i]->gameObject()->SetActive(i < used);
        if (i >= used) continue;
        slots[i]->Init(rewards[first + i]);
        // With a step of 100, three shown slots land at -100, 0 and 100, and two at -50 and 50.
        // The index is cast to float before the subtraction because an unsigned result could not
        // go below zero.
        if (eng::RectTransform* rt = rectOf(i))
            rt->SetAnchoredPosition(
                {step * (static_cast<float>(i) - static_cast<float>(used - 1) * 0.5f),
                 rt->anchoredPosition().y});
    }
    return used;
}

std::vector<SpriteWithText*> SpriteWithText::MakeRow(const eng::Prefab& itemTemplate,
                                                     eng::Transform* parent,
                                                     const std::vector<RewardPair>& rewards,
                                                     float spacing) {
    std::vector<SpriteWithText*> items;
    if (rewards.empty()) return items;
    // The early return above keeps size() - 1 from wrapping. Four rewards at a spacing of 120
    // start at -180 and end at 180.
    const float first = -spacing * static_cast<float>(rewards.size() - 1) / 2;
    for (size_t i = 0; i < rewards.size(); ++i) {
        eng::GameObject* g = itemTemplate.Instantiate(parent);
        auto* item = g ? g->GetComponent<SpriteWithText>() : nullptr;
        // A reward whose item can't be made keeps its place in the row empty, so the result may be
        // shorter than rewards and its indexes may differ.
        if (!item) continue;
        g->SetActive(true);
        if (auto* rt = dynamic_cast<eng::RectTransform*>(g->transform()))
            rt->SetAnchoredPosition({first + spacing * static_cast<float>(i), 0});
        item->Init(rewards[i]);
        items.push_back(item);
    }
    return items;
}

void SpriteWithText::ShowClaimed(bool claimed) {
    if (eng::GameObject* gou = gameObject()->Find("gou")) gou->SetActive(claimed);
    if (_lbText) _lbText->gameObject()->SetActive(!claimed);
}

void SpriteWithText::Describe(eng::ComponentFields& f) {
    f.Add("_imgIcon", &SpriteWithText::_imgIcon);
    f.Add("_lbText", &SpriteWithText::_lbText);
}
