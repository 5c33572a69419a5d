/*
 * Fills the help panel with the weekly rewards, one layout row per bucket. OnShow does this the
 * first time the template is set; later shows of the same instance reuse the items.
 */
#include "meta/rank/UI_RankHelp.h"

#include "assets/SoundMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "meta/rank/RankRules.h"
#include "ui/SpriteWithText.h"

const std::vector<std::vector<RewardPair>>& UI_RankHelp::sRewardPairs() {
    return RankRules::RewardPairs();
}

void UI_RankHelp::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    // A live instance shown again already holds its items.
    if (_filled || !_pfItem) return;
    _filled = true;
    const auto& buckets = sRewardPairs();
    // Row i stands for bucket i, so the order of _tRowArray matters. The shorter of the two lists
    // ends the loop, and a null row skips its bucket without shifting the others.
    for (size_t i = 0; i < _tRowArray.size() && i < buckets.size(); ++i) {
        eng::RectTransform* row = _tRowArray[i];
        if (!row) continue;
        const auto& rewards = buckets[i];
        // Item k is centred at (k + 0.5) * 72 minus half the row's width: in a row 400 wide, the
        // first stands at 36 - 200 = -164 and the second at -92.
        for (size_t k = 0; k < rewards.size(); ++k) {
            eng::GameObject* item = _pfItem->Instantiate(row);
            if (!item) continue;
            item->SetActive(true);
            // Left-aligned, so the same reward stands in the same column on every row.
            if (auto* rt = dynamic_cast<eng::RectTransform*>(item->transform()))
                rt->SetAnchoredPosition(
                    {(static_cast<float>(k) + 0.5f) * kItemSpacing - row->rect().width / 2, 0});
            if (auto* slot = item->GetComponent<SpriteWithText>()) slot->Init(rewards[k]);
        }
    }
}

void UI_RankHelp::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_RankHelp::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_tRowArray", &UI_RankHelp::_tRowArray);
    f.Add("_pfItem", &UI_RankHelp::_pfItem);
    f.Method("Btn_Close", &UI_RankHelp::Btn_Close);
}
