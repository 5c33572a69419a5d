/*
 * Keeps the pass button in step with BadgeMgr. Start decides whether the button shows at all.
 * While enabled it listens for the red point event and re-reads the grade and the unclaimed count
 * each time. OnEnable and OnDisable pair the subscription through _redToken.
 */
#include "meta/badge/BadgePack.h"

#include <algorithm>
#include <string>

#include "assets/SoundMgr.h"
#include "core/EventMgr.h"
#include "data/BadgeMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

void BadgePack::Start() {
    BadgeMgr* badge = BadgeMgr::Instance();
    gameObject()->SetActive(badge && badge->IsOpen());
}

void BadgePack::OnEnable() {
    if (EventMgr* events = EventMgr::Instance())
        _redToken = events->OnBadgeRedPointEvent.Add([this] { UpdateRedPoint(); });
    // Events raised while the button was disabled were missed, so it catches up once here.
    UpdateRedPoint();
}

void BadgePack::OnDisable() {
    if (EventMgr* events = EventMgr::Instance()) events->OnBadgeRedPointEvent.Remove(_redToken);
    _redToken = 0;
}

void BadgePack::UpdateRedPoint() {
    BadgeMgr* badge = BadgeMgr::Instance();
    if (!badge) return;
    // The cast avoids integer division, which would give 0 for every grade below the maximum. With
    // a maximum of 30, grade 15 fills half the bar.
    if (_imgFill)
        _imgFill->SetFillAmount(
            std::clamp(static_cast<float>(badge->GetGrade()) / BadgeMgr::kMaxGrade, 0.0f, 1.0f));
    if (_lbText) _lbText->SetText("VIP通行证");
    const int count = badge->GetUnclaimedRewardCount();
    if (_objRedPoint) _objRedPoint->SetActive(count > 0);
    if (_lbRedPoint) _lbRedPoint->SetText(std::to_string(count));
}

void BadgePack::Btn_Click() {
    SoundMgr::Click();
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_Badge, nullptr);
}

void BadgePack::Describe(eng::ComponentFields& f) {
    f.Add("_lbText", &BadgePack::_lbText);
    f.Add("_lbRedPoint", &BadgePack::_lbRedPoint);
    f.Add("_imgFill", &BadgePack::_imgFill);
    f.Add("_objRedPoint", &BadgePack::_objRedPoint);
    f.Method("Btn_Click", &BadgePack::Btn_Click);
}
