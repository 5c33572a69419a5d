/*
 * Runs the badge pass screen. OnShow builds the rows, hands them to the scroll controller and
 * fills in the texts, then scrolls to the player's grade one frame later. Refresh repeats the
 * button, the texts and the scrolling without rebuilding the rows. BadgeMgr supplies the grade and
 * VIP state, and reward slots call ShowTip to preview a locked box. Closing raises the red point
 * event, so that listeners such as the home page button update.
 */
#include "meta/badge/UI_Badge.h"

#include <algorithm>
#include <string>

#include "assets/SoundMgr.h"
#include "assets/SpriteMgr.h"
#include "config/ConfigMgr.h"
#include "core/EventMgr.h"
#include "core/MyBehaviourExt.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "data/BadgeMgr.h"
#include "data/TempLocalData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StrFormat.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "meta/badge/BadgePreview.h"
#include "meta/badge/BadgeSVController.h"
#include "meta/badge/UI_BadgeScrollView.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

void UI_Badge::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    if (_scrollRect) {
        // The handler of an earlier showing is removed first; otherwise each showing would add
        // another one.
        _scrollRect->OnBeginDragEvent.Remove(_dragToken);
        _dragToken = _scrollRect->OnBeginDragEvent.Add([this] { HideTip(); });
    }
    HideTip();
    if (_svController && ConfigMgr::Instance()) {
        auto rows = BadgeItemData::BuildRows(ConfigMgr::Instance()->GetBlockPassConfigs());
        // Set before Init, because the controller recognises the footer by this index. Thirty
        // grades make 32 rows and a last index of 31.
        _svController->maxDataIndex = static_cast<int>(rows.size()) - 1;
        _svController->Init(std::move(rows), 1.0f);
    }
    UpdateActiveBtn();
    if (_lbRestTime) _lbRestTime->SetText(MyTimeUtils::GetThisMonthRestString());
    UpdateGradeTexts();
    // The scroll position is computed from the viewport and content heights, so it waits until the
    // frame after the list was set up.
    MyBehaviourExt::DelayOneFrameRun(this, [this] { InitSV(); });
    if (!TempLocalData::HasEnteredUIBadge()) {
        // The flag is set now, not when the help opens, so showing the panel again within that
        // second does not schedule the help twice.
        TempLocalData::SetHasEnteredUIBadge(true);
        MyBehaviourExt::DelayRun(
            this, 1.0f, [] { UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_BadgeHelp, nullptr); });
    }
}

void UI_Badge::Refresh() {
    MyLog::Info("===>UI_Badge Refresh");
    UpdateActiveBtn();
    UpdateGradeTexts();
    InitSV();
}

std::string UI_Badge::ActiveText(bool vip, int vipType) {
    // The text offers the next step up: no pass, then type 1, then type 2. Any other type reads as
    // fully activated.
    if (!vip) return "激活VIP";
    if (vipType == BadgeMgr::kVipType1) return "激活超级VIP";
    if (vipType == BadgeMgr::kVipType2) return "激活至尊VIP";
    return "已激活";
}

void UI_Badge::UpdateActiveBtn() {
    BadgeMgr* badge = BadgeMgr::Instance();
    if (!badge) return;
    const bool canUpgrade = !badge->IsVip() || badge->GetVipType() < BadgeMgr::kVipType3;
    if (_lbActive) _lbActive->SetText(ActiveText(badge->IsVip(), badge->GetVipType()));
    if (_rtActive) {
        // This runs on every Refresh. The old endless tween has to go and the scale return to 1,
        // or tweens would pile up and the new one would start from a half-shrunk button.
        eng::Tween::KillTarget(_rtActive);
        _rtActive->SetLocalScale({1, 1, 1});
        // Shrinks to 0.9 in 0.8 seconds and grows back, without end, as long as there is a tier
        // left to buy.
        if (canUpgrade) eng::DOScale(_rtActive, 0.9f, 0.8f)->SetLoops(-1, eng::LoopType::Yoyo);
    }
    if (_imgActive && SpriteMgr::Instance())
        _imgActive->SetColor(canUpgrade ? eng::Color::White() : SpriteMgr::Instance()->m_UIGray);
}

void UI_Badge::UpdateGradeTexts() {
    BadgeMgr* badge = BadgeMgr::Instance();
    if (!badge) return;
    // The texts show the grade being worked towards: at grade 4 they show 5 and the amount needed
    // for it. At grade 30 this gives 31, which is past the maximum and selects the full-grade
    // text.
    const int g = badge->GetGrade() + 1;
    if (g <= BadgeMgr::kMaxGrade) {
        const int exp = ConfigMgr::Instance() ? ConfigMgr::Instance()->GetExp(g) : 0;
        if (_lbGrade) _lbGrade->SetText(std::to_string(g));
        if (_lbProgress)
            _lbProgress->SetText(eng::StrFormat("{0}/{1}", badge->GetBadgetCount(), exp));
    } else {
        if (_lbGrade) _lbGrade->SetText(std::to_string(BadgeMgr::kMaxGrade));
        if (_lbProgress) _lbProgress->SetText("已满级");
    }
    if (_imgFill) _imgFill->SetFillAmount(badge->GetGradeProgress());
}

void UI_Badge::InitSV() {
    BadgeMgr* badge = BadgeMgr::Instance();
    // An empty list is turned away here because the grade lookup would throw on it.
    if (!_svController || !badge || _svController->dataList().empty()) return;
    const int grade = badge->GetGrade();
    const float position = _svController->CalculatePosition(grade);
    MyLog::Info(eng::StrFormat("===> grade:{0}", grade));
    if (eng::ScrollRect* sr = _svController->scrollRect())
        sr->SetVerticalNormalizedPosition(position);
    // Raised for this one update, so that cells already in view take on a changed grade or VIP
    // state, and lowered again for ordinary scrolling.
    _svController->forceRefrshExistItem = true;
    _svController->UpdateByPosition(position);
    _svController->forceRefrshExistItem = false;
}

void UI_Badge::ShowTip(const std::vector<RewardPair>& rewards, eng::Vec3 worldPos) {
    // There is one layout for two rewards and one for three or four. Any other count has no
    // layout, and the call then only hides the tip already showing.
    BadgePreview* shown = rewards.size() == 2                          ? _preview2
                          : rewards.size() == 3 || rewards.size() == 4 ? _preview34
                                                                       : nullptr;
    // Hiding comes first, so going from a two-reward box to a four-reward box does not leave both
    // previews on screen.
    HideTip();
    if (!shown) return;
    if (_objTips) _objTips->SetActive(true);
    shown->Show(rewards, worldPos);
}

void UI_Badge::HideTip() {
    if (_preview2) _preview2->Hide();
    if (_preview34) _preview34->Hide();
    if (_objTips) _objTips->SetActive(false);
}

void UI_Badge::OnClose() {
    UIPanel::OnClose();
    if (closeAAItem) closeAAItem->isOk = true;
    if (EventMgr::Instance()) EventMgr::Instance()->ExecuteOnBadgeRedPointEvent();
}

void UI_Badge::Btn_Active() {
    BadgeMgr* badge = BadgeMgr::Instance();
    // At the top tier nothing is left to buy, so the button does nothing, without even a click
    // sound.
    if (badge && badge->IsVip() && badge->GetVipType() == BadgeMgr::kVipType3) return;
    SoundMgr::Click();
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_VipDialog, nullptr);
}

void UI_Badge::Btn_Back() {
    SoundMgr::Click();
    Close();
}

void UI_Badge::Btn_Help() {
    SoundMgr::Click();
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_BadgeHelp, nullptr);
}

void UI_Badge::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_svController", &UI_Badge::_svController);
    f.Add("_lbRestTime", &UI_Badge::_lbRestTime);
    f.Add("_lbGrade", &UI_Badge::_lbGrade);
    f.Add("_lbProgress", &UI_Badge::_lbProgress);
    f.Add("_lbActive", &UI_Badge::_lbActive);
    f.Add("_imgFill", &UI_Badge::_imgFill);
    f.Add("_imgActive", &UI_Badge::_imgActive);
    f.Add("_rtActive", &UI_Badge::_rtActive);
    f.Add("_scrollRect", &UI_Badge::_scrollRect);
    f.Add("_preview2", &UI_Badge::_preview2);
    f.Add("_preview34", &UI_Badge::_preview34);
    f.Add("_objTips", &UI_Badge::_objTips);
    f.Method("Btn_HideTips", &UI_Badge::Btn_HideTips);
    f.Method("Btn_Active", &UI_Badge::Btn_Active);
    f.Method("Btn_Back", &UI_Badge::Btn_Back);
    f.Method("Btn_Help", &UI_Badge::Btn_Help);
}
