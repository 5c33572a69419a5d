#pragma once
// A row of a ranking board: place (a flag for the top three on a tinted
// background, else a marker with the number), avatar and frame, name and
// score. The weekly row also shows the reward box of its place, and a tap on
// it opens the dialog's reward tip.
#include <vector>

#include "engine/assets/Sprite.h"
#include "net/RankData.h"
#include "ui/BaseCell.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class Text;
}  // namespace eng

class UI_RankItem : public BaseCell<RankItemData> {
  public:
    void UpdateContent(RankItemData& data) override;
    // The top three's background tints: "FFF164", "04FFF7", "FF92E8".
    static const eng::Color& TopColor(int rank);
    static void Describe(eng::ComponentFields& f);

  protected:
    virtual int NameLength() const = 0;

  private:
    eng::Image *_imgBg = nullptr, *_imgFlag = nullptr, *_imgHead = nullptr, *_imgBorder = nullptr;
    std::vector<eng::SpritePtr> _spFlags;
    eng::GameObject* _objMarker = nullptr;
    eng::Text *_lbName = nullptr, *_lbScore = nullptr, *_lbRank = nullptr;
};

class UI_RankItemWeek : public UI_RankItem {
  public:
    const char* TypeName() const override { return "UI_RankItemWeek"; }
    void UpdateContent(RankItemData& data) override;
    void Btn_RewardBox();
    static void Describe(eng::ComponentFields& f);

  protected:
    int NameLength() const override { return 6; }

  private:
    eng::Image* _imgBox = nullptr;
    std::vector<eng::SpritePtr> _spBoxArray;  // by bucket
};

class UI_RankItemWorld : public UI_RankItem {
  public:
    const char* TypeName() const override { return "UI_RankItemWorld"; }
    static void Describe(eng::ComponentFields& f) { UI_RankItem::Describe(f); }

  protected:
    int NameLength() const override { return 9; }
};
