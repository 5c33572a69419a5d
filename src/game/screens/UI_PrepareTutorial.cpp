/*
 * Walks the player through three taps laid over the prepare dialog. OnShow keeps a weak handle to
 * that dialog and aims the cut-out at the sandglass card; each accepted tap in Btn_Click performs
 * the current step on the dialog, advances _tutorialIndex and lets SetUnmaskPosition move the
 * cut-out, hand and hint to the next target. The last step enters the game and closes the panel.
 */
#include "game/screens/UI_PrepareTutorial.h"

#include "assets/SoundMgr.h"
#include "core/MyLog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/UI_PrepareDialog.h"
#include "ui/UIMgr.h"

const char* UI_PrepareTutorial::HintFor(int index) {
    switch (index) {
        case 0:
            return "　　装配<color=#ff0000>沙漏</color>开始游戏，即可增加10秒游戏时间!";
        case 1:
            return "　　装配<color=#ff0000>飞雷</color>开始游戏,即可炸掉单个方块!";
        case 2:
            return "　　开始游戏吧!";
        default:
            return "";
    }
}

// The canvas is refreshed before SetUnmaskPosition reads the card's position, so the order of the
// two matters.
void UI_PrepareTutorial::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(panelData);
    auto data = DataAs<PanelData<eng::Weak<UI_PrepareDialog>>>();
    _uiPrepareDialog = data ? data->value : eng::Weak<UI_PrepareDialog>();
    _tutorialIndex = 0;
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->Canvas()) ui->Canvas()->Refresh();
    if (UI_PrepareDialog* dialog = _uiPrepareDialog.Get())
        SetUnmaskPosition(dialog->GetPrepareRT(RewardID::Prop_Sandglass), 0);
}

// Converts the target's world position into this panel's space and uses the result as an anchored
// position for the moved parts. A null target leaves the previous step's layout in place.
void UI_PrepareTutorial::SetUnmaskPosition(eng::RectTransform* rtTarget, int index) {
    if (index > 2) {
        MyLog::Error(eng::StrFormat("===>error index:{0}", index));
        return;
    }
    if (!rtTarget) return;
    eng::Vec3 local = transform()->InverseTransformPoint(rtTarget->position());
    eng::Vec2 p{local.x, local.y};
    if (_rtUnMask) {
        // Cards keep the cut-out's current size; the play button gets its own size plus 20 on both
        // axes, so 300x100 becomes 320x120.
        if (index == 2) _rtUnMask->SetSizeDelta(rtTarget->rect().size() + eng::Vec2{20, 20});
        _rtUnMask->SetAnchoredPosition(p);
    }
    if (_rtBtnUnMask) {
        // Copied after the cut-out was resized, so the tappable area matches the visible hole.
        if (_rtUnMask) _rtBtnUnMask->SetSizeDelta(_rtUnMask->sizeDelta());
        _rtBtnUnMask->SetAnchoredPosition(p);
    }
    if (_rtHand) _rtHand->SetAnchoredPosition(p + eng::Vec2{100, -70});
    // The hint is centred on x and follows the target on y: for a target at y 400 it sits at 190
    // for a card and 220 for the play button.
    if (_rtTextInfo) _rtTextInfo->SetAnchoredPosition({0, p.y - (index == 2 ? 180.0f : 210.0f)});
    if (_lbText) _lbText->SetText(HintFor(index));
}

void UI_PrepareTutorial::Btn_Click() {
    SoundMgr::Click();
    UI_PrepareDialog* dialog = _uiPrepareDialog.Get();
    if (!dialog) return;
    switch (_tutorialIndex) {
        case 0:
            MyLog::Info("===>准备选中沙漏");
            dialog->SelectSandglass();
            _tutorialIndex = 1;
            SetUnmaskPosition(dialog->GetPrepareRT(RewardID::Prop_FlyingThunder), 1);
            break;
        case 1:
            MyLog::Info("===>准备选中飞雷");
            dialog->SelectFlyingThunder();
            _tutorialIndex = 2;
            SetUnmaskPosition(dialog->GetBtnPlayRT(), 2);
            break;
        case 2:
            MyLog::Info("===>准备进入游戏");
            // Moved past the last step before the game is entered, so a further tap falls into the
            // default case and cannot enter the game twice.
            _tutorialIndex = 3;
            dialog->EnterGame();
            Close();
            break;
        default:
            MyLog::Error(eng::StrFormat("===> error _tutorialIndex:{0}", _tutorialIndex));
            break;
    }
}

void UI_PrepareTutorial::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_rtHand", &UI_PrepareTutorial::_rtHand);
    f.Add("_rtTextInfo", &UI_PrepareTutorial::_rtTextInfo);
    f.Add("_lbText", &UI_PrepareTutorial::_lbText);
    f.Add("_rtUnMask", &UI_PrepareTutorial::_rtUnMask);
    f.Add("_rtBtnUnMask", &UI_PrepareTutorial::_rtBtnUnMask);
    f.Method("Btn_Click", &UI_PrepareTutorial::Btn_Click);
}
