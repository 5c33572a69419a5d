/*
 * Assembles the home screen. OnShow sets tab bar and pager to index 1, rebuilds the three pages
 * from their prefabs, gives each its index in the pager and publishes the counters' positions
 * through App. From then on a tab change scrolls the pager and a pager selection switches the tab,
 * and both move the highlight. Index 0 is the shop, 1 home and 2 the journey for tabs, pager and
 * page loop alike, so the three must change together. The red points are worked out at the end of
 * OnShow, the journey and menu ones again on events from EventMgr.
 */
#include "meta/home/UI_HomePanel.h"

#include "meta/shop/ShopPage.h"

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/DontDestroy.h"
#include "core/EventMgr.h"
#include "core/MyBehaviourExt.h"
#include "core/MyLog.h"
#include "core/MyUtils.h"
#include "data/DataMgr.h"
#include "data/EmailMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/RectTransform.h"
#include "meta/home/HomePage.h"
#include "meta/home/HomeTabMgr.h"
#include "meta/home/HorMoveInput.h"
#include "meta/home/PassiveSV.h"
#include "meta/journey/JourneyPage.h"
#include "platform/MyAndroid.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

namespace {

std::string FormatPos(const eng::Vec3& p) {
    return eng::StrFormat("({0}, {1}, {2})", p.x, p.y, p.z);
}

}  // namespace

HomePage* UI_HomePanel::LiveHomePage() {
    UIMgr* ui = UIMgr::Instance();
    auto* home = ui ? ui->GetPanel<UI_HomePanel>(UIConfig::UI_HomePanel) : nullptr;
    return home ? home->homePage() : nullptr;
}

From UI_HomePanel::GetFrom() const {
    // A panel opened without data counts as a boot, so IsFromGame is false for it.
    return _realData ? _realData->from : From::Boot;
}

void UI_HomePanel::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(panelData);
    // DataAs takes no argument and reads what the panel holds, so the base call comes first.
    _realData = DataAs<PanelData_Home>();

    if (_objJourneyTabRedPoint) _objJourneyTabRedPoint->SetActive(false);
    AdaptHeader();

    // Tab bar, pager and highlight all start on the middle page, so they agree before the first
    // tap or swipe.
    if (m_HomeTabMgr) m_HomeTabMgr->Init(1);
    if (m_PassiveSV) m_PassiveSV->Init(1);
    MoveHighLight(1);

    if (m_HomeTabMgr) {
        // OnShow can run again on the same panel. Dropping the previous handler first keeps a
        // single subscription; otherwise one tab change would be handled twice.
        m_HomeTabMgr->UpdateTabIndexEvent.Remove(_tabToken);
        _tabToken = m_HomeTabMgr->UpdateTabIndexEvent.Add([this](int i) { OnTabChanged(i); });
    }
    if (m_PassiveSV) {
        m_PassiveSV->PositionChangedEvent.Remove(_positionToken);
        m_PassiveSV->SelectionChangedEvent.Remove(_selectionToken);
        _positionToken = m_PassiveSV->PositionChangedEvent.Add([](float) {});
        _selectionToken =
            m_PassiveSV->SelectionChangedEvent.Add([this](int i) { SelectionChanged(i); });
    }

    // Every arrival builds the pages anew.
    if (m_HomePage) eng::Engine::Destroy(m_HomePage->gameObject());
    // These two are held as objects, while the home page is held as its component and so is
    // destroyed through gameObject() above.
    for (eng::GameObject* old : {m_ShopPage, m_CollectionPage})
        if (old) eng::Engine::Destroy(old);
    m_ShopPage = CreatePage(pf_ShopPage, m_ObjShopPageRoot);
    eng::GameObject* homeObject = CreatePage(pf_HomePage, m_ObjHomePageRoot);
    m_HomePage = homeObject ? homeObject->GetComponent<HomePage>() : nullptr;
    m_CollectionPage = CreatePage(pf_JourneyPage, m_ObjJourneyPageRoot);
    // Init comes after all three pages are created, so shopPage() already finds the new shop for
    // code that is handed this panel.
    if (m_HomePage) m_HomePage->Init(this);
    if (auto* journey = m_CollectionPage ? m_CollectionPage->GetComponent<JourneyPage>() : nullptr)
        journey->Init();

    int index = 0;
    // The index advances even past a page that could not be created, so the journey page keeps 2
    // when the shop is missing. homeObject is used rather than m_HomePage, which is null if the
    // object has no HomePage component.
    for (eng::GameObject* page : {m_ShopPage, homeObject, m_CollectionPage}) {
        if (page)
            if (auto* input = page->GetComponentInChildren<HorMoveInput>(true))
                input->Init(m_PassiveSV, index);
        ++index;
    }

    // World positions need the canvas fitted to the screen (it fits itself
    // only when it draws).
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->Canvas()) ui->Canvas()->Refresh();
    // These are shared by the whole program and overwritten on each show. A transform that is not
    // set leaves the former value in place.
    if (rtCoin) App::sCoin_UIPos = rtCoin->position();
    if (rtPower) App::sPower_UIPos = rtPower->position();
    if (rtProp) App::sProp_UIPos = rtProp->position();
    MyLog::Info(eng::StrFormat("App.sCoin_UIPos:{0}", FormatPos(App::sCoin_UIPos)));
    MyLog::Info(eng::StrFormat("App.sPower_UIPos:{0}", FormatPos(App::sPower_UIPos)));

    // Must follow the journey page's Init, which refills the shared rows this check reads. The
    // rows are ready at once; only the list waits a frame.
    CheckJournyTabRedPoint();
    CheckMenuRedPoint();
    CheckShopTabRedPoint();
}

std::vector<eng::GameObject*> UI_HomePanel::BuildAhead() {
    // Each page as its waking and Init leave it, without the game logic they
    // run. The pieces of a page, then its rows piece by piece (a shop card
    // with its rewards lays out a dozen labels), are prepared on the frames
    // after, a few a frame.
    if (m_HomeTabMgr) m_HomeTabMgr->ShowAhead(1);  // the middle page, as OnShow opens
    std::vector<eng::GameObject*> later;
    // Lists the page's direct children first, then each row with two levels below it. The page
    // object itself is not in the list.
    auto add = [&later](eng::GameObject* page, const std::vector<eng::GameObject*>& rows) {
        if (!page) return;
        for (const auto& child : page->children()) later.push_back(child.get());
        for (eng::GameObject* row : rows) AddPieces(row, 2, later);
    };
    // The page home opens on first, then the one on its left.
    eng::GameObject* home = CreatePage(pf_HomePage, m_ObjHomePageRoot);
    // Runs before add, so children it puts directly under the page are listed too.
    if (auto* page = home ? home->GetComponent<HomePage>() : nullptr) page->BuildAhead();
    add(home, {});
    eng::GameObject* shop = CreatePage(pf_ShopPage, m_ObjShopPageRoot);
    auto* shopPage = shop ? shop->GetComponent<ShopPage>() : nullptr;
    add(shop, shopPage ? shopPage->BuildAhead() : std::vector<eng::GameObject*>{});
    eng::GameObject* journey = CreatePage(pf_JourneyPage, m_ObjJourneyPageRoot);
    auto* journeyPage = journey ? journey->GetComponent<JourneyPage>() : nullptr;
    add(journey, journeyPage ? journeyPage->BuildAhead() : std::vector<eng::GameObject*>{});
    // The pointers are borrowed: the objects belong to their parents, and the page members that
    // OnShow manages are not set here.
    return later;
}

// With depth 2 this yields the root, its children and its grandchildren; with depth 0 only the
// root. Each object is followed by its own branch before the next sibling. The root must not be
// null.
void UI_HomePanel::AddPieces(eng::GameObject* root, int depth, std::vector<eng::GameObject*>& out) {
    out.push_back(root);
    if (depth > 0)
        for (const auto& child : root->children()) AddPieces(child.get(), depth - 1, out);
}

eng::GameObject* UI_HomePanel::CreatePage(const eng::PrefabPtr& prefab, eng::GameObject* root) {
    // Callers have to check for null, which stands for a prefab or root that is not set.
    if (!prefab || !root) return nullptr;
    eng::GameObject* page = prefab->Instantiate(root->transform());
    if (auto* rt = dynamic_cast<eng::RectTransform*>(page->transform())) rt->Stretch();
    return page;
}

void UI_HomePanel::AdaptHeader() {
    if (!_rtHeader || !_rtPassivSV) return;
    // The pager's top is recorded only once, because the code below overwrites that same offset.
    // With a laid-out top of 0 the first show sets -120; reading it again on the next show would
    // give -240.
    if (!_built) {
        _pagerTop = _rtPassivSV->offsetMax().y;
        _built = true;
    }
    bool notch = MyUtils::IsLiuhaiping();
    float height = notch ? 180.0f : 120.0f;
    _rtHeader->SetSizeDelta({_rtHeader->sizeDelta().x, height});
    eng::Vec2 top = _rtPassivSV->offsetMax();
    // The notch offset is a fixed value, while the plain one is counted from the recorded top.
    // Only y changes, the right edge stays.
    _rtPassivSV->SetOffsetMax({top.x, notch ? -180.0f : _pagerTop - 120.0f});
}

// The tab bar leads here and the pager follows with a scroll.
void UI_HomePanel::OnTabChanged(int index) {
    if (m_PassiveSV) m_PassiveSV->AnimScroll(index, true);
    MoveHighLight(index);
}

void UI_HomePanel::SelectionChanged(int index) {
    // The pager has already chosen this page and the tab bar follows. The Navi methods start from
    // the tab bar instead and pass true.
    if (m_HomeTabMgr) m_HomeTabMgr->SwitchTo(index, false);
    MoveHighLight(index);
}

void UI_HomePanel::MoveHighLight(int index) {
    // An index without a highlight position leaves the highlight where it is.
    if (auto position = HomeTabMgr::HighLightPosition(index); position && m_HomeTabMgr)
        m_HomeTabMgr->UpdateHighLight(*position);
}

void UI_HomePanel::EnableDontTouch() {
    if (_objDontTouch) _objDontTouch->SetActive(true);
}

void UI_HomePanel::DisableDontTouch() {
    if (_objDontTouch) _objDontTouch->SetActive(false);
}

// Looked up on each call, so it follows the page that OnShow last created. Null before the first
// show.
ShopPage* UI_HomePanel::shopPage() const {
    return m_ShopPage ? m_ShopPage->GetComponent<ShopPage>() : nullptr;
}

void UI_HomePanel::NaviToShopTab() {
    if (m_HomeTabMgr) m_HomeTabMgr->SwitchTo(0, true);
}

void UI_HomePanel::NaviToJurneyTab() {
    if (m_HomeTabMgr) m_HomeTabMgr->SwitchTo(2, true);
}

bool UI_HomePanel::IsShopTab() const {
    return m_HomeTabMgr && m_HomeTabMgr->tabIndex() == 0;
}

void UI_HomePanel::ShowFreeCoinInShopTip() {
    if (m_HomeTabMgr) m_HomeTabMgr->SwitchTo(0, true);
    // The page can be destroyed before the next frame, since OnShow replaces it. The weak
    // reference is then empty and the call does nothing.
    eng::Weak<eng::GameObject> page(m_ShopPage);
    MyBehaviourExt::DelayOneFrameRun(this, [page] {
        if (auto* shop = page ? page.Get()->GetComponent<ShopPage>() : nullptr)
            shop->AnimToFreeCoin();
    });
}

// Reads the rows left by the last JourneyPage::Init, so before any Init there is nothing to claim
// and the point stays off. Claims are looked up by target level, not by row index.
void UI_HomePanel::CheckJournyTabRedPoint() {
    if (!_objJourneyTabRedPoint) return;
    UserItemMgr* items = UserItemMgr::Instance();
    _objJourneyTabRedPoint->SetActive(
        items && JourneyPage::HasUnclaimedReward(
                     JourneyPage::dataSource(), DataMgr::GetLevel(),
                     [items](int target) { return items->JourneyHasClaimed(target); }));
}

void UI_HomePanel::CheckMenuRedPoint() {
    if (!_objMenuRedPoint) return;
    UserItemMgr* items = UserItemMgr::Instance();
    bool show = items && (items->YXQRedPointVisible() || items->SubscribeRedPointVisible() ||
                          items->AddToAppRedPointVisible() || items->AddToDesktopRedPointVisible());
    // Unread mail lights the point by itself, even without a UserItemMgr.
    if (EmailMgr* mail = EmailMgr::Instance()) show = show || mail->hasUnreadEmail;
    _objMenuRedPoint->SetActive(show);
}

void UI_HomePanel::CheckShopTabRedPoint() {
    if (!_objShopTabRedPoint) return;
    UserItemMgr* items = UserItemMgr::Instance();
    // Lit until today's free coin is claimed; without a UserItemMgr it is off.
    _objShopTabRedPoint->SetActive(items && !items->info().dailyClaimedFreeCoinInShop);
}

void UI_HomePanel::Btn_Setting() {
    SoundMgr::Click();
    UIMgr::Instance()->OpenOrTip(UIConfig::UI_Setting);
}

void UI_HomePanel::Btn_Menu() {
    SoundMgr::Click();
    UIMgr::Instance()->OpenOrTip(UIConfig::UI_MenuDialog);
}

void UI_HomePanel::OnEnable() {
    UIPanel::OnEnable();
    // Both handlers capture this, and OnDisable removes them by these tokens, so a disabled panel
    // gets no red point events.
    if (EventMgr* events = EventMgr::Instance()) {
        _journeyToken = events->OnJourneyRedPointEvent.Add([this] { CheckJournyTabRedPoint(); });
        _menuToken = events->OnMenuRedPointEvent.Add([this] { CheckMenuRedPoint(); });
    }
    // The flag lives on DontDestroy and not on the panel, so enabling the panel again, or a new
    // one, does not report twice while that object exists.
    if (DontDestroy* boot = DontDestroy::Instance(); boot && !boot->isReportEnter) {
        boot->isReportEnter = true;
        MyAndroid::ReportEnter();
    }
}

void UI_HomePanel::OnDisable() {
    if (EventMgr* events = EventMgr::Instance()) {
        events->OnJourneyRedPointEvent.Remove(_journeyToken);
        events->OnMenuRedPointEvent.Remove(_menuToken);
    }
    // The base class goes last here and first in OnEnable, so the two mirror each other.
    UIPanel::OnDisable();
}

void UI_HomePanel::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    // The keys are string literals, so renaming a member does not rename its key.
    f.Add("m_HomeTabMgr", &UI_HomePanel::m_HomeTabMgr);
    f.Add("m_PassiveSV", &UI_HomePanel::m_PassiveSV);
    f.Add("pf_ShopPage", &UI_HomePanel::pf_ShopPage);
    f.Add("pf_HomePage", &UI_HomePanel::pf_HomePage);
    f.Add("pf_JourneyPage", &UI_HomePanel::pf_JourneyPage);
    f.Add("m_ObjShopPageRoot", &UI_HomePanel::m_ObjShopPageRoot);
    f.Add("m_ObjHomePageRoot", &UI_HomePanel::m_ObjHomePageRoot);
    f.Add("m_ObjJourneyPageRoot", &UI_HomePanel::m_ObjJourneyPageRoot);
    f.Add("_rtHeader", &UI_HomePanel::_rtHeader);
    f.Add("_rtPassivSV", &UI_HomePanel::_rtPassivSV);
    f.Add("rtCoin", &UI_HomePanel::rtCoin);
    f.Add("rtPower", &UI_HomePanel::rtPower);
    f.Add("rtProp", &UI_HomePanel::rtProp);
    f.Add("rtMenuPosTag", &UI_HomePanel::rtMenuPosTag);
    f.Add("_objDontTouch", &UI_HomePanel::_objDontTouch);
    f.Add("_objJourneyTabRedPoint", &UI_HomePanel::_objJourneyTabRedPoint);
    f.Add("_objShopTabRedPoint", &UI_HomePanel::_objShopTabRedPoint);
    f.Add("_objMenuRedPoint", &UI_HomePanel::_objMenuRedPoint);
    f.Method("Btn_Setting", &UI_HomePanel::Btn_Setting);
    f.Method("Btn_Menu", &UI_HomePanel::Btn_Menu);
}
