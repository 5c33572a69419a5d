// The arrival effects of the home page: the badge flight and the reward
// jumps into the saving pot and the race.
#include "assets/SpriteMgr.h"
#include "core/App.h"
#include "data/BadgeMgr.h"
#include "data/RacingMgr.h"
#include "data/SavingPotMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/home/HomeBoxEffect.h"
#include "meta/home/HomePage.h"
#include "meta/home/UI_BadgeFlyAnim.h"
#include "meta/home/UI_HomePanel.h"

// Hands ShouldPlay both the badge values held on App and the manager's current grade and count.
// Play takes its position from _rtBadgeTag, so without that tag nothing is asked or played.
void HomePage::CheckBadgeFlyAnim(UI_HomePanel* homePanel) {
    BadgeMgr* badge = BadgeMgr::Instance();
    App* app = App::Instance();
    if (!badge || !app || !_rtBadgeTag) return;
    const BadgeOnPlayState& onPlay = app->badgeInfoOnPlay;
    if (!UI_BadgeFlyAnim::ShouldPlay(homePanel->IsFromGame(), badge->IsOpen(), onPlay.x, onPlay.y,
                                     badge->GetGrade(), badge->GetBadgetCount()))
        return;
    UI_BadgeFlyAnim::Play(_rtBadgeTag->position());
}

// Spawns the box under the page and sends it from `begin` to `end`. Returns null when the prefab,
// the target or the component is missing, so callers must test the result before using it; `begin`
// may be null, and the jump then starts at the page's own position.
HomeBoxEffect* HomePage::PlayBoxEffect(eng::SpritePtr icon, const std::string& text,
                                       eng::RectTransform* begin, eng::RectTransform* end) {
    if (!_pfBoxEffect || !end) return nullptr;
    eng::GameObject* go = _pfBoxEffect->Instantiate(transform());
    auto* effect = go ? go->GetComponent<HomeBoxEffect>() : nullptr;
    if (!effect) return nullptr;
    effect->Init(std::move(icon), text);
    effect->PlayJumpToAnim(begin ? begin->position() : transform()->position(), end->position(),
                           nullptr);
    return effect;
}

void HomePage::CheckSavingPotAnim(From from) {
    SavingPotMgr* pot = SavingPotMgr::Instance();
    // A missing manager counts as a closed pot, since the && stops before activityEnable() is
    // called.
    if (!ShowsSavingPotAnim(from, pot && pot->activityEnable())) return;
    SpriteMgr* sprites = SpriteMgr::Instance();
    PlayBoxEffect(sprites ? sprites->GetIconSprite(RewardID::Coin) : nullptr,
                  eng::StrFormat("+{0}", SavingPotMgr::kCoinPerWin), nullptr, _rtTagSavingPot);
}

void HomePage::CheckRacingAnim(From from, NewRaceState state) {
    // Two values from different places must agree: the caller's `state` is UnderWay and the stored
    // newState is 1. With newState 0 no box is spawned.
    if (!ShowsRacingAnim(from, state, RacingMgr::raceInfo().newState)) return;
    if (HomeBoxEffect* effect = PlayBoxEffect(nullptr, "+1", _rtTagRacingBegin, _rtTagRacingEnd))
        if (eng::Text* text = effect->GetTextUI())
            text->transform()->SetLocalScale({kRacingTextScale, kRacingTextScale, 1});
}
