#pragma once
// A background milestone of the journey map: the background's name and
// thumbnail, locked with "通过第{0}关解锁." until the player is past it, then
// a use button, or the in-use mark on the background the home page shows.
#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "meta/journey/JourneyItemData.h"
#include "ui/BaseCell.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng

enum class BgState { UnFinish = 0, Selected = 1, UnSelected = 2 };

class UI_JourneyBgCell : public BaseCell<JourneyItemData> {
  public:
    const char* TypeName() const override { return "UI_JourneyBgCell"; }

    void UpdateContent(JourneyItemData& data) override;
    void UpdateBg(int selectedBgIndex);
    void Btn_Click();
    BgState bgState() const { return _bgState; }

    static BgState StateFor(int target, int level, int bgId, int selectedBgIndex);
    // The marker row's own fill: at the target the marker stands on the down
    // tag, one level on at the up tag (tag heights from the row's top).
    static float ProgressFor(int level, int target, float rowHeight, float downTagY, float upTagY);

    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void UpdateUI();
    int BgId() const;

    eng::SpritePtr _spUnFinish, _spFinished;
    eng::Image* _imgContent = nullptr;
    eng::Text *_lbName = nullptr, *_lbDesc = nullptr;
    eng::Image* _rawImage = nullptr;
    eng::GameObject *_objBtnUse = nullptr, *_objBtnAlreadyUsed = nullptr, *_objLocker = nullptr,
                    *_objImgMask = nullptr;
    eng::Image* _imgFgProgress = nullptr;
    eng::RectTransform *_rtUpTag = nullptr, *_rtDownTag = nullptr, *_rtMeTag = nullptr;
    BgState _bgState = BgState::UnFinish;
    eng::EventToken _bgToken = 0;
};
