/*
 * Flies a panel's child objects to a target point. Play opens the panel, OnShow collects the
 * children and shrinks them out of sight, and PlayAnim starts the routine that grows them, sends
 * them off and closes the panel. PlayAnim relies on OnShow having filled the coin list.
 */
#include "ui/UI_CoinFlyAnim.h"

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Path.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

UI_CoinFlyAnim::Curve UI_CoinFlyAnim::CurveFor(eng::Vec2 b, eng::Vec2 e) {
    eng::Vec2 d = e - b;
    float length = d.Length();
    // Points that nearly coincide give a zero direction, which avoids dividing by zero and puts
    // the handles on the end points.
    d = length > 1e-5f ? d / length : eng::Vec2{};
    eng::Vec2 n{-d.y, d.x};
    // From (0,0) to (300,0) the normal is (0,1), so handles of 100 give (0,100) and (300,100).
    return {b, b + n * sBeginHandle, e + n * sEndHandle, e};
}

float UI_CoinFlyAnim::Duration(int coins) {
    // Five coins take 0.2 + 4 * 0.1 + 1.0 = 1.6 s; no coins leave just the 0.2 s of growth.
    return kGrowTime + (coins > 1 ? (coins - 1) * kStagger : 0) + (coins > 0 ? kFlyTime : 0);
}

void UI_CoinFlyAnim::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(panelData);
    _RT = dynamic_cast<eng::RectTransform*>(transform());
    _rtCoinList.clear();
    _rtCoinList.reserve(8);
    for (const auto& child : gameObject()->children()) {
        child->transform()->SetLocalScale({0, 0, 1});
        if (auto* rt = dynamic_cast<eng::RectTransform*>(child->transform()))
            _rtCoinList.push_back(rt);
    }
}

void UI_CoinFlyAnim::PlayAnim(eng::Vec3 worldTarget) {
    StartRoutine(AsyncDoAnim(worldTarget));
}

void UI_CoinFlyAnim::Play(eng::Vec3 worldTarget) {
    if (UIMgr* ui = UIMgr::Instance())
        ui->AsyncOpenPanel(UIConfig::UI_CoinFlyAnim, nullptr, [worldTarget](UIPanel* panel) {
            // A failed open passes null, which the cast lets through as null, so nothing plays.
            if (auto* fly = dynamic_cast<UI_CoinFlyAnim*>(panel)) fly->PlayAnim(worldTarget);
        });
}

eng::Routine UI_CoinFlyAnim::AsyncDoAnim(eng::Vec3 worldTarget) {
    std::vector<eng::RectTransform*> coins = _rtCoinList;
    auto grow = eng::Tween::Sequence();
    for (eng::RectTransform* coin : coins) grow->Join(eng::DOScale(coin, GrowScale(), kGrowTime));
    grow->SetTarget(this);
    // Also ends the wait when the sequence is no longer active, not only when it completes.
    auto growing = [grow] { return grow->IsActive() && !grow->IsComplete(); };
    co_await eng::WaitWhile(growing);

    // The coins are direct children, so their local positions and this converted target share one
    // space.
    eng::Vec3 local = transform()->InverseTransformPoint(worldTarget);
    eng::Vec2 e{local.x, local.y};
    // Shared by the tweens' callbacks and the wait below, which needs one arrival per coin; with
    // no coins it passes at once.
    auto complete = std::make_shared<int>(0);
    int total = static_cast<int>(coins.size());
    for (int i = 0; i < total; ++i) {
        eng::RectTransform* coin = coins[i];
        eng::Vec3 p = coin->localPosition();
        Curve c = CurveFor({p.x, p.y}, e);
        float z = p.z;
        eng::Tween::To<float>([] { return 0.0f; },
                              [coin, c, z](float t) {
                                  eng::Vec2 q = eng::BezierPoint(c.b, c.c1, c.c2, c.e, t);
                                  coin->SetLocalPosition({q.x, q.y, z});
                              },
                              1.0f, kFlyTime)
            ->SetDelay(i * kStagger)
            ->SetTarget(coin)
            ->OnComplete([coin, complete] {
                coin->SetLocalScale({0, 0, 1});
                ++*complete;
            });
    }
    auto allArrived = [complete, total] { return *complete >= total; };
    co_await eng::WaitUntil(allArrived);
    Close();
}

void UI_CoinFlyAnim::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
}
