#pragma once
// The energy dialog: the energy and the time to the next point, and the ways
// to get more: a rewarded video (10 a day) or an ad-free card instead, a
// full refill for 900 coins, and the energy bundle (5001) until bought today.
#include "engine/core/Event.h"
#include "ui/UIPanel.h"

namespace eng {
class Button;
class ComponentFields;
class GameObject;
class RectTransform;
class Text;
}  // namespace eng
class BundleItem;

class UI_PowerDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_PowerDialog"; }
    static constexpr int kPowerPrice = 900;
    static constexpr int kPowerBundleId = 5001;
    static constexpr float kBundleLift = 100;

    // What the video button does.
    enum class VideoChoice { Full, NoneLeft, PlayVideo, UseCard, AskCard };
    static VideoChoice VideoChoiceFor(int power, int cap, int restVideos, int cards,
                                      bool useCardWithoutAsking);
    // What the coin refill does.
    enum class BuyChoice { Full, Refill, ToShopTab, OpenShopDialog };
    static BuyChoice BuyChoiceFor(int power, int cap, int coins, bool lowestOnHome);

    void OnShow(PanelDataPtr panelData) override;
    void UpdateUI();
    void UpdateFreePower();
    void OnVideoSuccess();
    void OnIAPBuySuccess(int productId);
    void Btn_Video();
    void Btn_Buy();
    void Btn_Close();
    bool videoRunning() const { return _videoRunning; }

    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void PlayVideo();
    void UseCard();
    bool IsLowestOnHome() const;
    eng::Text* m_lbPower = nullptr;
    eng::GameObject* m_objFull = nullptr;
    eng::GameObject* m_objUnFill = nullptr;
    eng::Text* m_lbTime = nullptr;
    eng::Text* _lbRestFreePower = nullptr;
    eng::Button* _btnFreePower = nullptr;
    eng::RectTransform* _rtContent = nullptr;
    BundleItem* _powerBundleItem = nullptr;
    bool _videoRunning = false;
    eng::EventToken _tickToken = 0, _buyToken = 0;
};
