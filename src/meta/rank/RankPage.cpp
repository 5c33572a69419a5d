/*
 * Runs the load cycle of a board: a request goes out with the choice it was made for, and the
 * reply either fills the page, shows the failure face or is dropped. Province picks and retries
 * both go through ReqRankData, which lets one request run at a time. OnReply compares the sent
 * choice with the current one, so a pick made while waiting is caught up with there. The own row
 * is stored through the subclass's slot first and then read back by ShowMe.
 */
#include "meta/rank/RankPage.h"

#include "assets/SoundMgr.h"
#include "core/MyLog.h"
#include "core/MyUtils.h"
#include "data/DataMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/rank/RankHead.h"
#include "meta/rank/RankSVController.h"
#include "meta/rank/RankScreens.h"
#include "platform/HeadMgr.h"

namespace {
constexpr float kEmptyContentHeight = 300;
}

void RankPage::ReqRankData() {
    // A call during a running request is ignored without being queued. Nothing is lost if the
    // choice changed meanwhile, because OnReply notices the mismatch and asks again.
    if (m_requesting) return;
    m_requesting = true;
    SetState(RankState::Loading);
    const Choice sent = CurrentChoice();
    // The reply may come after the page is destroyed, so the callback holds only a weak reference
    // and does nothing then.
    eng::Weak<RankPage> weak(this);
    Post(sent, [weak, sent](bool success, RankDataPtr data) {
        if (RankPage* page = weak.Get()) page->OnReply(sent, success, std::move(data));
    });
}

void RankPage::OnReply(const Choice& sent, bool success, RankDataPtr data) {
    // Must be cleared before the mismatch branch below, otherwise its ReqRankData would return at
    // once and the page would stay on the loading face.
    m_requesting = false;
    if (!(sent == CurrentChoice())) {
        MyLog::Info(eng::StrFormat("===>rank reply for {0}/{1} dropped: {2}/{3} is shown",
                                   sent.province, sent.reqType, _curProvince,
                                   CurrentChoice().reqType));
        ReqRankData();
        return;
    }
    // A success without data is logged here and then handled as a failure.
    if (success && !data) MyLog::Info("=====> 可能线上数据错误!");
    if (!success || !data) {
        HideMe();
        SetState(RankState::LoadFailed);
        return;
    }
    // The data is kept even if the page is inactive, but the faces, the list and the own row are
    // then left untouched.
    _rankData = data;
    if (!gameObject()->activeInHierarchy()) return;
    SetState(RankState::LoadSuccess);
    // Written before ShowMe, which reads the stored row. A choice without a slot leaves the row
    // stored earlier as it is.
    if (RankItemData* slot = SelfRowSlot(sent)) *slot = data->myRankItemData;
    if (_objNoData) _objNoData->SetActive(data->rankList.empty());
    if (_svController) {
        _svController->forceRefrshExistItem = true;
        _svController->Init(data->rankList, 1.0f);
        _svController->forceRefrshExistItem = false;
        if (data->rankList.empty()) _svController->SetContentSize(kEmptyContentHeight);
    }
    ShowMe();
}

// Exactly one of the three faces is on for a given state. The no-data object is separate and
// follows the list of the last reply shown.
void RankPage::SetState(RankState state) {
    m_RankState = state;
    if (_objLoading) _objLoading->SetActive(state == RankState::Loading);
    if (_objSuccess) _objSuccess->SetActive(state == RankState::LoadSuccess);
    if (_objFailed) _objFailed->SetActive(state == RankState::LoadFailed);
}

// Turns off the faces only; the load state keeps its value.
void RankPage::HideFaces() {
    for (eng::GameObject* g : {_objLoading, _objSuccess, _objFailed})
        if (g) g->SetActive(false);
}

void RankPage::ShowProvince() {
    if (_lbProvince) _lbProvince->SetText(_curProvince);
}

void RankPage::HideMe() {
    if (m_ObjMe) m_ObjMe->SetActive(false);
}

void RankPage::ShowMe() {
    const RankItemData* me = ShownSelfRow();
    if (!m_ObjMe || !me) return;
    // The row has to be active before the refresh below, which returns early on an inactive one.
    // When no own row is stored, this point is not reached and the row's visibility stays as it
    // was.
    m_ObjMe->SetActive(true);
    HeadMgr* heads = HeadMgr::Instance();
    RefreshMyHeadIconAndName();
    if (heads) RankHead::LoadBorder(_imgMeBorder, heads->GetHeadBorderIconId());
    if (_lbMeScore) _lbMeScore->SetText(eng::StrFormat("{0}关", me->score));
    if (_lbMeRank) _lbMeRank->SetText(PlaceText(*me));
}

void RankPage::RefreshMyHeadIconAndName() {
    HeadMgr* heads = HeadMgr::Instance();
    if (!m_ObjMe || !m_ObjMe->activeSelf() || !heads) return;
    if (_lbMeName) _lbMeName->SetText(MyUtils::GetDisplayString(heads->GetName(), 6));
    const int head = heads->GetHeadIconId();
    const std::string url =
        DataMgr::Instance() ? DataMgr::GameData().headInfo.wxHeadIconAddr : std::string();
    // The address is passed only for the downloaded avatar; with an empty one LoadHead leaves the
    // current picture in place.
    RankHead::LoadHead(_imgMeHead, head, head == HeadMgr::kWXHeadIconId ? url : std::string());
}

void RankPage::OnProvinceChosen(const std::string& province) {
    if (province == _curProvince) return;
    _curProvince = province;
    ShowProvince();
    // The own row belongs to the previous province, so it is hidden until a reply for the new one
    // brings it back.
    HideMe();
    ReqRankData();
}

void RankPage::Btn_Retry() {
    SoundMgr::Click();
    HideMe();
    ReqRankData();
}

void RankPage::Btn_Province() {
    SoundMgr::Click();
    BeforeProvincePicker();
    eng::Weak<RankPage> weak(this);
    RankScreens::OpenProvincePicker(_curProvince, HasGlobalRank(), [weak](const std::string& p) {
        if (RankPage* page = weak.Get()) page->OnProvinceChosen(p);
    });
}

void RankPage::Describe(eng::ComponentFields& f) {
    f.Add("_objLoading", &RankPage::_objLoading);
    f.Add("_objSuccess", &RankPage::_objSuccess);
    f.Add("_objFailed", &RankPage::_objFailed);
    f.Add("_objNoData", &RankPage::_objNoData);
    f.Add("m_ObjMe", &RankPage::m_ObjMe);
    f.Add("_lbProvince", &RankPage::_lbProvince);
    f.Add("_lbMeRank", &RankPage::_lbMeRank);
    f.Add("_lbMeName", &RankPage::_lbMeName);
    f.Add("_lbMeScore", &RankPage::_lbMeScore);
    f.Add("_imgMeHead", &RankPage::_imgMeHead);
    f.Add("_imgMeBorder", &RankPage::_imgMeBorder);
    f.Add("_svController", &RankPage::_svController);
    f.Method("Btn_Retry", &RankPage::Btn_Retry);
    f.Method("Btn_Province", &RankPage::Btn_Province);
}
