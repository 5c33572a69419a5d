#pragma once
// The revive dialog, opened a second after a fail: the reason with its
// picture, a revive for coins whose price rises with each revive of the
// level, the two revive bundles, and giving up (after a warning when streaks
// would be lost). Holding a finger down fades it out to show the board.
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "ui/UIPanel.h"

namespace eng {
class CanvasGroup;
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng

class UI_ReviveDialog : public UIPanel,
                        public eng::IPointerDownHandler,
                        public eng::IPointerUpHandler {
  public:
    const char* TypeName() const override { return "UI_ReviveDialog"; }

    struct DiedInfo {
        int diedId = 0;
        std::string diedName;
        std::string diedDesc;
        eng::SpritePtr diedSprite;
    };
    static constexpr int kOutOfTime = 1, kBombExploded = 2, kGateFail = 3, kDoorLockFail = 4,
                         kChangeSizeFail = 5, kBombExploded2 = 6, kCurtain = 7, kLoopDoor = 8,
                         kMoveDoor2Fail = 9, kChangeColorSize = 10;
    // Throws std::logic_error "===>GetDiedInfo Error! diedId:{0}" for another id.
    DiedInfo GetDiedInfo(int diedId) const;

    // Prices and bundle labels by the level's revive count so far (capped at 4).
    static int ReviveCoinFor(int reviveCount);
    static std::string ReviveDiscountFor(int reviveCount);
    static std::string SuperReviveDiscountFor(int reviveCount);
    static constexpr int kReviveBundle = 3001;
    static constexpr int kSuperReviveBundle = 3002;
    // Seconds a finger must stay down before the dialog fades out.
    static constexpr float kHoldToHide = 0.5f;

    void OnShow(PanelDataPtr panelData) override;
    bool OpensWithAime() const override { return true; }
    std::vector<eng::GameObject*> BuildAhead() override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void Btn_Buy();
    void Btn_Close();
    void Btn_Bundle();
    void Btn_SuperBundle();
    void UpdateCoin(int coin);
    // The revive bundle has been delivered and its dialog closed: revive once.
    void ReviveByBuyReviveBundle();
    int ReviveCoin() const { return _reviveCoin; }
    bool IsHidden() const { return _isHide; }
    bool ShowsGiveUpView() const { return _hasShowSecond; }

    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    // The reason, the prices and the bundles, as the dialog shows them.
    void ShowFail(int diedId);
    void BuyBundle(int productId);
    void FillBundle(eng::Text* name, eng::Text* price, int productId);
    void SetHidden(bool hidden);

    eng::Text *_lbTitle = nullptr, *_lbDesc = nullptr, *_lbCoin = nullptr, *_lbDiscount = nullptr,
              *_lbSuperDiscount = nullptr, *_lbPrepare = nullptr, *_lbRacing = nullptr;
    eng::Image* _rimgIcon = nullptr;
    eng::SpritePtr _spOutOfTime, _spBombExploded, _spGateFail, _spDoorLockFail, _spChangeSizeFail,
        _spBombExploded2, _spCurtain, _spLoopDoor, _spMoveDoor2Fail, _spChangeColorSize;
    eng::GameObject *_bundleItem = nullptr, *_superReviveItem = nullptr;
    eng::Text *_lbBundleName = nullptr, *_lbBundlePrice = nullptr, *_lbSuperName = nullptr,
              *_lbSuperPrice = nullptr;
    eng::RectTransform *_rtTips = nullptr, *_rtSuperTips = nullptr;
    std::vector<eng::GameObject*> _objTips;
    eng::GameObject *_objFirst = nullptr, *_objSecond = nullptr;
    eng::GameObject *_objPrepareWinningStreak = nullptr, *_objRacingWinningStreak = nullptr;

    DiedInfo _diedInfo;
    int _reviveCoin = 0;
    bool _hasSuccessed = false;
    eng::CanvasGroup* _group = nullptr;
    bool _isDown = false, _isHide = false;
    float _hideTimer = 0;
    eng::TweenPtr _hideTween;
    bool _isInit = false;
    bool _hasShowSecond = false;
    eng::EventToken _coinToken = 0;
};
