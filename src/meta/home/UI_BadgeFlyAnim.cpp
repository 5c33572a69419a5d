/*
 * Decides whether a badge flight is due and starts it by opening its panel. The target is captured
 * by value, since the callbacks run after Play may have returned.
 */
#include "meta/home/UI_BadgeFlyAnim.h"

#include "core/MyBehaviourExt.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

bool UI_BadgeFlyAnim::ShouldPlay(bool fromGame, bool passOpen, int gradeOnPlay, int countOnPlay,
                                 int grade, int count) {
    // One difference is enough: grade 2 to 3 with an equal count plays.
    return fromGame && passOpen && (grade != gradeOnPlay || count != countOnPlay);
}

void UI_BadgeFlyAnim::Play(eng::Vec3 worldTarget) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    ui->AsyncOpenPanel(UIConfig::UI_BadgeFlyAnim, nullptr, [worldTarget](UIPanel* panel) {
        // The delay is dropped with the panel.
        if (auto* fly = dynamic_cast<UI_BadgeFlyAnim*>(panel))
            MyBehaviourExt::DelayOneFrameRun(fly,
                                             [fly, worldTarget] { fly->PlayAnim(worldTarget); });
    });
}
