/*
 * Fills the prize panel each time it shows. OnShow reads the number of racers left once, before
 * the prize is paid, and takes both the description and the number of heads from that figure.
 * PayPrizeOnce then supplies the coins, and ShowHeads rebuilds the grid from scratch. The count
 * includes the player, so the others are always one fewer: with 8 left, the text says 7 and 7
 * copies are made.
 */
#include "meta/racing/UI_RacingWin.h"

#include "assets/SoundMgr.h"
#include "data/RacingMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/racing/RaceHead.h"

int UI_RacingWin::PayPrizeOnce() {
    RacingMgr* racing = RacingMgr::Instance();
    if (!racing) return 0;
    if (RacingMgr::raceInfo().finished) return racing->GetPrizeCoins();
    return racing->PayPrize();
}

void UI_RacingWin::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    _restPersonCount = RacingMgr::raceInfo().GetRestPerson(RacingMgr::kSteps);
    const int coins = PayPrizeOnce();
    if (_lbCoin) _lbCoin->SetText(std::to_string(coins));
    if (_lbDesc)
        _lbDesc->SetText(eng::StrFormat("你和其他{0}位玩家瓜分奖励", _restPersonCount - 1));
    ShowHeads(_restPersonCount - 1);
    ShowAime(nullptr, 0);
}

void UI_RacingWin::ShowHeads(int others) {
    // Copies from an earlier show go first, or reopening the panel would stack new heads on old
    // ones. The player's head is not in the list, so it survives and is only moved.
    for (eng::GameObject* g : _heads) eng::Engine::Destroy(g);
    _heads.clear();
    if (_playerHead) _playerHead->InitAsPlayer();
    if (!_pfHead || !_rtHeadParent) return;
    // The player first, the others after, row by row from the top.
    const int total = others + 1;
    // Rounds up, so a part-filled row still counts: 7 heads give (7 + 4) / 5 = 2 rows.
    const int rows = (total + kColumns - 1) / kColumns;
    auto place = [&](eng::Transform* t, int i) {
        auto* rt = dynamic_cast<eng::RectTransform*>(t);
        if (!rt) return;
        const int row = i / kColumns, col = i % kColumns;
        // A short last row is centred by its own length. With 7 heads the second row holds 2, at x
        // -52 and 52, while the full row runs from -208 to 208; the rows sit at y 52 and -52.
        const int inRow = std::min(kColumns, total - row * kColumns);
        rt->SetAnchoredPosition({(static_cast<float>(col) - (inRow - 1) * 0.5f) * kCell,
                                 ((rows - 1) * 0.5f - static_cast<float>(row)) * kCell});
    };
    if (_playerHead) place(_playerHead->transform(), 0);
    for (int i = 0; i < others; ++i) {
        eng::GameObject* g = _pfHead->Instantiate(_rtHeadParent);
        if (!g) continue;
        if (auto* head = g->GetComponent<RaceHead>()) head->InitAsOpponent();
        place(g->transform(), i + 1);
        _heads.push_back(g);
    }
}

void UI_RacingWin::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_RacingWin::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_pfHead", &UI_RacingWin::_pfHead);
    f.Add("_rtHeadParent", &UI_RacingWin::_rtHeadParent);
    f.Add("_lbCoin", &UI_RacingWin::_lbCoin);
    f.Add("_lbDesc", &UI_RacingWin::_lbDesc);
    f.Add("_playerHead", &UI_RacingWin::_playerHead);
    f.Method("Btn_Close", &UI_RacingWin::Btn_Close);
}
