#include "ui/SpriteWithText.h"

#include "assets/SpriteMgr.h"
#include "core/MyUtils.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

std::string SpriteWithText::CountText(const RewardPair& reward) {
    switch (reward.rewardId) {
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
            if (!MyUtils::IsValid(self, false)) return;
            if (eng::Image* icon = self->_imgIcon) icon->SetSprite(std::move(sprite));
        };
        if (head)
            sprites->AsyncHeadIcon(reward.rewardCount, show);
        else
            sprites->AsyncHeadBorder(reward.rewardCount, show);
        return;
    }
    if (_imgIcon) _imgIcon->SetSprite(sprites->GetIconSprite(reward.rewardId));
}

void SpriteWithText::Fill(const std::vector<SpriteWithText*>& slots,
                          const std::vector<RewardPair>& rewards) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        const bool used = i < rewards.size();
        slots[i]->gameObject()->SetActive(used);
        if (used) slots[i]->Init(rewards[i]);
    }
}

void SpriteWithText::Describe(eng::ComponentFields& f) {
    f.Add("_imgIcon", &SpriteWithText::_imgIcon);
    f.Add("_lbText", &SpriteWithText::_lbText);
}
