/*
 * Runs one timed sequence as a coroutine: OnShow hides what an earlier run left visible and starts
 * Play, which shows and moves the icons, shrinks them, bursts smoke over them, hands their
 * positions to OnAnimeEnd and then closes the panel. The tweens run on their own beside the
 * coroutine, so its waits alone set the pace and may be shorter than the flights they overlap. The
 * counts in the panel data decide which steps run. Unset references are tolerated: a missing icon
 * is skipped and a missing point reads as the zero vector.
 */
#include "game/screens/UI_GamePrepareAnim.h"

#include <memory>

#include "core/MyBehaviourExt.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/UI_GamePanel.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

namespace {
eng::Vec3 Pos(eng::RectTransform* rt) {
    return rt ? rt->position() : eng::Vec3{};
}
// The scale is reset because Play ends by shrinking the shown icons to zero; without it a second
// run would fly them unseen. With a null `from` the icon starts from where it stands.
void Show(eng::RectTransform* rt, eng::RectTransform* from) {
    if (!rt) return;
    rt->gameObject()->SetActive(true);
    rt->SetLocalScale({1, 1, 1});
    if (from) rt->SetPosition(from->position());
}
// OutExpo covers most of the path early, about 98% of it at 60% of the time, so Play can begin
// shrinking an icon before its flight is over.
void Fly(eng::RectTransform* rt, std::vector<eng::Vec3> path, float time) {
    if (rt) eng::DOPath(rt, std::move(path), time, 10)->SetEase(eng::Ease::OutExpo);
}
}  // namespace

void UI_GamePrepareAnim::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(panelData);
    auto data = DataAs<UI_GamePrepareAnimData>();
    // With no data the defaults hold: no icon appears, no callback is set, and the panel closes
    // after 0.3 + 0.4 + 1.5 = 2.2 seconds.
    if (!data) data = std::make_shared<UI_GamePrepareAnimData>();
    for (eng::GameObject* label : m_LS)
        if (label) label->SetActive(false);
    for (eng::RectTransform* icon : {m_Parachute, m_Hourglass, m_FlyingThunder})
        if (icon) icon->gameObject()->SetActive(false);
    StartRoutine(Play(data));
}

// `data` is taken by value so that the coroutine keeps it alive across the waits. With a streak
// and a booster, the callback comes after 0.3 + 0.7 + 1.2 + 0.4 = 2.6 seconds.
eng::Routine UI_GamePrepareAnim::Play(std::shared_ptr<UI_GamePrepareAnimData> data) {
    co_await eng::WaitSeconds(0.3);
    if (data->WinningStreak > 0) {
        // Labels count from a streak of 1, so a streak of 3 shows m_LS[2]. A streak past the end
        // of the list shows no label, but the parachute still drops.
        int i = data->WinningStreak - 1;
        if (i < static_cast<int>(m_LS.size()) && m_LS[i]) m_LS[i]->SetActive(true);
        Show(m_Parachute, nullptr);
        Fly(m_Parachute, {Pos(m_ParachutePoint)}, 2.5f);
        co_await eng::WaitSeconds(0.7);
    }
    const bool sand = data->SandglassCount > 0, thunder = data->FlyingThunderCount > 0;
    // Two icons part to the left and right, each through its centre point; a single one takes the
    // middle.
    if (sand && thunder) {
        Show(m_Hourglass, m_LeftStartPoint);
        Fly(m_Hourglass, {Pos(m_LeftCenterPoint), Pos(m_LeftPoint)}, 2);
        Show(m_FlyingThunder, m_RightStartPoint);
        Fly(m_FlyingThunder, {Pos(m_RightCenterPoint), Pos(m_RightPoint)}, 2);
    } else if (sand || thunder) {
        eng::RectTransform* icon = sand ? m_Hourglass : m_FlyingThunder;
        Show(icon, m_MindStartPoint);
        Fly(icon, {Pos(m_MidMpoint)}, 2);
    }
    if (sand || thunder) co_await eng::WaitSeconds(1.2);
    // OnShow switched all three off, so an active icon is one that this run has shown.
    for (eng::RectTransform* icon : {m_Parachute, m_Hourglass, m_FlyingThunder})
        if (icon && icon->gameObject()->activeSelf())
            eng::DOScale(icon, 0.0f, 0.4f)->SetEase(eng::Ease::InBack);
    co_await eng::WaitSeconds(0.4);

    // Taken once and captured by value below, so the delayed pops don't depend on the icons. An
    // icon that was not shown reports the place where it stands.
    const eng::Vec3 parachute = Pos(m_Parachute), hourglass = Pos(m_Hourglass),
                    flyingThunder = Pos(m_FlyingThunder);
    // Streak boosters come out of the parachute: 2 sandglasses pop up 20 seconds, while thunders
    // alone give smoke and no seconds.
    if (data->SandglassWSCount + data->FlyingThunderWSCount > 0) {
        Puff(m_Parachute);
        if (data->SandglassWSCount > 0) {
            const int seconds = data->SandglassWSCount * 10;
            MyBehaviourExt::DelayRun(this, 0.1f,
                                     [parachute, seconds] { PopSeconds(parachute, seconds); });
        }
    }
    if (sand) {
        Puff(m_Hourglass);
        MyBehaviourExt::DelayRun(this, 0.1f, [hourglass] { PopSeconds(hourglass, 10); });
    }
    if (thunder) Puff(m_FlyingThunder);
    if (data->OnAnimeEnd) data->OnAnimeEnd(parachute, hourglass, flyingThunder);
    // Leaves room for the pops at 0.1 s and the smoke, removed at 0.7 s, before the panel closes.
    co_await eng::WaitSeconds(1.5);
    Close();
}

void UI_GamePrepareAnim::Puff(eng::RectTransform* at) {
    if (!m_SmokeObj || !at) return;
    eng::GameObject* puff = m_SmokeObj->Instantiate(transform());
    puff->SetActive(true);
    puff->transform()->SetPosition(at->position());
    puff->transform()->SetLocalScale({0.4f, 0.4f, 1});
    eng::DOScale(puff->transform(), 1.4f, 0.5f)->SetEase(eng::Ease::OutQuad);
    if (auto* img = puff->GetComponent<eng::Image>()) {
        // The tween's callbacks hold only a weak reference and test it on each call, since the
        // image can be gone before the fade ends.
        eng::Weak<eng::Image> weak(img);
        eng::Tween::To<float>([weak] { return weak ? weak->color().a : 0.0f; },
                              [weak](const float& a) {
                                  if (!weak) return;
                                  eng::Color c = weak->color();
                                  c.a = a;
                                  weak->SetColor(c);
                              },
                              0.0f, 0.6f)
            ->SetTarget(img);
    }
    eng::Weak<eng::GameObject> gone(puff);
    // Removal waits until both the growth (0.5 s) and the fade (0.6 s) are over.
    eng::Tween::Delay(0.7f, [gone] {
        if (eng::GameObject* g = gone.Get()) eng::Engine::Destroy(g);
    })->SetTarget(puff);
}

// Looks the game panel up when the delay fires, not when it is set; if that panel is not there,
// nothing pops up.
void UI_GamePrepareAnim::PopSeconds(eng::Vec3 at, int seconds) {
    if (UIMgr* ui = UIMgr::Instance())
        if (auto* panel = ui->GetPanel<UI_GamePanel>(UIConfig::UI_GamePanel))
            panel->AddTimeAnim(at, static_cast<float>(seconds));
}

void UI_GamePrepareAnim::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("m_Parachute", &UI_GamePrepareAnim::m_Parachute);
    f.Add("m_Hourglass", &UI_GamePrepareAnim::m_Hourglass);
    f.Add("m_FlyingThunder", &UI_GamePrepareAnim::m_FlyingThunder);
    f.Add("m_ParachutePoint", &UI_GamePrepareAnim::m_ParachutePoint);
    f.Add("m_MidMpoint", &UI_GamePrepareAnim::m_MidMpoint);
    f.Add("m_MindStartPoint", &UI_GamePrepareAnim::m_MindStartPoint);
    f.Add("m_LeftPoint", &UI_GamePrepareAnim::m_LeftPoint);
    f.Add("m_LeftStartPoint", &UI_GamePrepareAnim::m_LeftStartPoint);
    f.Add("m_LeftCenterPoint", &UI_GamePrepareAnim::m_LeftCenterPoint);
    f.Add("m_RightPoint", &UI_GamePrepareAnim::m_RightPoint);
    f.Add("m_RightStartPoint", &UI_GamePrepareAnim::m_RightStartPoint);
    f.Add("m_RightCenterPoint", &UI_GamePrepareAnim::m_RightCenterPoint);
    f.Add("m_SmokeObj", &UI_GamePrepareAnim::m_SmokeObj);
    f.Add("m_LS", &UI_GamePrepareAnim::m_LS);
}
