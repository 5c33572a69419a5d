#pragma once
// The endless treasure: six consecutive steps of the chain as cards on six
// fixed slots, from the next step to claim. Claiming the first card plays
// its claim animation and shifts the chain: the card slides out, the others
// move up a slot and a card for the next step grows in at the end; on the
// last page the claim animates in place.
#include <vector>

#include "data/RewardPair.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Routine.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class RectTransform;
class Text;
}  // namespace eng
struct EndlessItemData;
class SpriteWithText;
class UI_EndlessItem;

class UI_EndlessTreasure : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_EndlessTreasure"; }
    static constexpr int kCount = 6;

    // The list position of the first card shown: the claimed count, but the
    // last page always shows six cards (0 when the table has fewer).
    static int BeginIndexFor(int claimedCount, int rows);

    void OnShow(PanelDataPtr panelData) override;
    void Btn_Close();
    // After a card's claim: shifts the chain, or on the last page animates in place.
    void PlayAnim(UI_EndlessItem* item);
    // The rewards rise from the card's reward slots.
    void PlayRewardAnim(const std::vector<RewardPair>& rewardList,
                        const std::vector<SpriteWithText*>& tList);

    int beginDataIndex() const { return _beginDataIndex; }
    bool animing() const { return _animing; }
    const std::vector<UI_EndlessItem*>& items() const { return _uiItemList; }
    static void Describe(eng::ComponentFields& f);

  private:
    UI_EndlessItem* CreateItem(const EndlessItemData& data, eng::RectTransform* at);
    eng::Routine ShiftRoutine();
    eng::Routine InPlaceRoutine(UI_EndlessItem* item);
    const std::vector<EndlessItemData>& Rows() const;

    eng::PrefabPtr _pfItem, _pfRewardIcon;
    eng::RectTransform* _rtItemParent = nullptr;
    std::vector<eng::RectTransform*> _tagList;
    eng::RectTransform* _rtTagBorn = nullptr;
    eng::Text* _lbRestTime = nullptr;
    int _beginDataIndex = 0;
    std::vector<UI_EndlessItem*> _uiItemList;
    bool _animing = false;
};
