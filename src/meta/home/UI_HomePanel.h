#pragma once
// The home screen: the shop, home and journey pages side by side in a
// pager, the tab bar under them, the header with the counters, and the
// touch blocker the pop-up chain holds on arrival.
#include <vector>

#include "core/From.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Event.h"
#include "ui/PanelData.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class RectTransform;
}  // namespace eng
class HomePage;
class ShopPage;
class HomeTabMgr;
class PassiveSV;

class UI_HomePanel : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_HomePanel"; }

    void OnShow(PanelDataPtr panelData) override;
    std::vector<eng::GameObject*> BuildAhead() override;

    From GetFrom() const;
    bool IsFromGame() const { return IsFromGame(GetFrom()); }
    static bool IsFromGame(From from) {
        return from == From::GameWin || from == From::GamePause || from == From::GameFailed;
    }
    void EnableDontTouch();
    void DisableDontTouch();
    void NaviToShopTab();
    void NaviToJurneyTab();
    bool IsShopTab() const;
    void ShowFreeCoinInShopTip();
    void CheckJournyTabRedPoint();
    void CheckMenuRedPoint();
    void CheckShopTabRedPoint();
    void Btn_Setting();
    void Btn_Menu();

    HomePage* homePage() const { return m_HomePage; }
    // The page of the open home panel, or null when none is open.
    static HomePage* LiveHomePage();
    eng::GameObject* shopPageObject() const { return m_ShopPage; }
    ShopPage* shopPage() const;
    HomeTabMgr* tabMgr() const { return m_HomeTabMgr; }
    PassiveSV* pager() const { return m_PassiveSV; }
    // Where the side menu opens from.
    eng::RectTransform* menuPosTag() const { return rtMenuPosTag; }

    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void AdaptHeader();
    void OnTabChanged(int index);
    void SelectionChanged(int index);
    void MoveHighLight(int index);
    eng::GameObject* CreatePage(const eng::PrefabPtr& prefab, eng::GameObject* root);
    // The object and its descendants down to `depth` levels, parents first.
    static void AddPieces(eng::GameObject* root, int depth, std::vector<eng::GameObject*>& out);

    std::shared_ptr<PanelData_Home> _realData;
    HomeTabMgr* m_HomeTabMgr = nullptr;
    PassiveSV* m_PassiveSV = nullptr;
    eng::PrefabPtr pf_ShopPage, pf_HomePage, pf_JourneyPage;
    eng::GameObject *m_ObjShopPageRoot = nullptr, *m_ObjHomePageRoot = nullptr,
                    *m_ObjJourneyPageRoot = nullptr;
    eng::RectTransform *_rtHeader = nullptr, *_rtPassivSV = nullptr;
    eng::RectTransform *rtCoin = nullptr, *rtPower = nullptr, *rtProp = nullptr,
                       *rtMenuPosTag = nullptr;
    eng::GameObject* _objDontTouch = nullptr;
    eng::GameObject *_objJourneyTabRedPoint = nullptr, *_objShopTabRedPoint = nullptr,
                    *_objMenuRedPoint = nullptr;

    eng::GameObject* m_ShopPage = nullptr;
    HomePage* m_HomePage = nullptr;
    eng::GameObject* m_CollectionPage = nullptr;
    float _pagerTop = 0;  // the pager's top edge as laid out
    bool _built = false;
    eng::EventToken _tabToken = 0, _positionToken = 0, _selectionToken = 0;
    eng::EventToken _journeyToken = 0, _menuToken = 0;
};
