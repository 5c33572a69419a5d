/*
 * Connects the race's state with its panels and supplies two shared tweens. OpenFor asks PanelFor
 * for the panel of a state and opens it, with data for the race board alone. Pulse and PopIn both
 * tie their motion to the object's transform, so the panels can stop it from there.
 */
#include "meta/racing/RacingScreens.h"

#include "core/MyLog.h"
#include "data/FeatureInfos.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "meta/racing/RaceHead.h"
#include "meta/racing/RacingDialogs.h"
#include "meta/racing/UI_RaceMatch.h"
#include "meta/racing/UI_RacingUnderWay.h"
#include "meta/racing/UI_RacingWin.h"
#include "ui/PanelData.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

// Ties each name to its C++ type; a new racing panel or component needs its own line here.
void RacingScreens::Register() {
    auto& r = eng::ComponentRegistry::Shared();
    r.Register<RaceHead>("RaceHead");
    r.Register<UI_RacingReset>("UI_RacingReset");
    r.Register<UI_RaceMatch>("UI_RaceMatch");
    r.Register<UI_RacingUnderWay>("UI_RacingUnderWay");
    r.Register<UI_RacingWin>("UI_RacingWin");
    r.Register<UI_RacingCD>("UI_RacingCD");
    r.Register<UI_RacingFinish>("UI_RacingFinish");
    r.Register<UI_RaceHelp>("UI_RaceHelp");
}

const PanelConfig* RacingScreens::PanelFor(NewRaceState state) {
    switch (state) {
        case NewRaceState::Reset:
            return &UIConfig::UI_RacingReset;
        case NewRaceState::Finished:
            return &UIConfig::UI_RacingFinish;
        case NewRaceState::UnderWay:
            return &UIConfig::UI_RacingUnderWay;
        case NewRaceState::CD:
            return &UIConfig::UI_RacingCD;
        case NewRaceState::Unknow:
            MyLog::Error("===>_raceState is unknow!");
            return nullptr;
    }
    // Reached by a value that has no case above, such as an integer cast to the enum.
    MyLog::Error(eng::StrFormat("===>unknow error:{0}", static_cast<int>(state)));
    return nullptr;
}

void RacingScreens::OpenFor(NewRaceState state) {
    const PanelConfig* panel = PanelFor(state);
    UIMgr* ui = UIMgr::Instance();
    if (!panel || !ui) return;
    PanelDataPtr data;
    // The board takes this value as its pending result; the other panels are opened with null
    // data.
    if (state == NewRaceState::UnderWay)
        data = std::make_shared<PanelData<int>>(RacingMgr::raceInfo().newState);
    ui->AsyncOpenPanel(*panel, std::move(data));
}

void RacingScreens::Pulse(eng::GameObject* g) {
    if (!g) return;
    g->SetActive(true);
    // Killing the old tween and resetting the scale lets Pulse be called again on the same object
    // without two loops competing or the new one starting from a half-grown size.
    eng::DOKill(g->transform());
    g->transform()->SetLocalScale(eng::Vec3::One());
    // With -1 loops the tween has no end of its own; a DOKill on the transform stops it. One way
    // takes 0.7 s, a full pulse 1.4 s.
    eng::DOScale(g->transform(), 1.1f, 0.7f)->SetLoops(-1, eng::LoopType::Yoyo);
}

void RacingScreens::PopIn(eng::Transform* t) {
    if (!t) return;
    t->gameObject()->SetActive(true);
    t->SetLocalScale(eng::Vec3::One());
    // 0.2 s up and 0.1 s back, 0.3 s in all.
    auto pop = eng::Tween::Sequence();
    pop->Append(eng::DOScale(t, eng::Vec3{1.2f, 1.2f, 1}, 0.2f));
    pop->Append(eng::DOScale(t, 1.0f, 0.1f));
    // Makes the transform the target of the whole sequence, so that DOKill on a head's transform
    // also ends a pop still under way.
    pop->SetTarget(t);
}
