#pragma once
// A reward's icon with its count: "X{0}", or "{0}m" for the kinds counted in
// minutes; avatars and frames load their picture and read "X1".
#include <any>
#include <string>
#include <vector>

#include "data/RewardPair.h"
#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class Image;
class Prefab;
class Text;
class Transform;
}  // namespace eng

class SpriteWithText : public eng::Component {
  public:
    const char* TypeName() const override { return "SpriteWithText"; }

    void Init(const RewardPair& rewardPair);
    // Slot i shows reward i; slots beyond the list hide.
    static void Fill(const std::vector<SpriteWithText*>& slots,
                     const std::vector<RewardPair>& rewards);
    // As Fill from reward `first` on, and the shown slots sit centred on their
    // row at the spacing of the first two; returns how many show.
    static size_t FillCentred(const std::vector<SpriteWithText*>& slots,
                              const std::vector<RewardPair>& rewards, size_t first = 0);
    // One item per reward made from `itemTemplate` under `parent`, shown and
    // filled, side by side `spacing` apart and centred on the parent.
    static std::vector<SpriteWithText*> MakeRow(const eng::Prefab& itemTemplate,
                                                eng::Transform* parent,
                                                const std::vector<RewardPair>& rewards,
                                                float spacing);
    // "{0}m" for 2001, 3006 and 3008 (minutes), "X{0}" otherwise; "X1" for 7000 and 7001.
    static std::string CountText(const RewardPair& rewardPair);

    // A claimed reward shows its tick (the child "gou") instead of its count.
    void ShowClaimed(bool claimed);

    eng::Image* imgIcon() const { return _imgIcon; }
    eng::Text* lbText() const { return _lbText; }
    // Whatever the owner attaches.
    std::any objExtra;

    static void Describe(eng::ComponentFields& f);

  private:
    eng::Image* _imgIcon = nullptr;
    eng::Text* _lbText = nullptr;
};
