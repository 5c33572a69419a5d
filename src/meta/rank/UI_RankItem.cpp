/*
 * Draws a ranking row from its RankItemData. The shared UpdateContent fills name, score, place,
 * tint and head, and the weekly row then adds the reward box of its place. Cells are recycled, so
 * an update sets the on or off state of the flag, marker and box both ways instead of relying on
 * what the previous row left. A tap on the box goes through UIMgr to the open dialog, which owns
 * the tip.
 */
#include "meta/rank/UI_RankItem.h"

#include <string>

#include "assets/SoundMgr.h"
#include "core/MyUtils.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/rank/RankHead.h"
#include "meta/rank/RankRules.h"
#include "meta/rank/UI_RankDialog.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

// The colours are built once, on the first call, and live on, so the returned reference stays
// valid. Rank 2 gives colors[1]; rank 0, 4 or beyond gives white.
const eng::Color& UI_RankItem::TopColor(int rank) {
    static const eng::Color colors[] = {MyUtils::ToColor("FFF164"), MyUtils::ToColor("04FFF7"),
                                        MyUtils::ToColor("FF92E8")};
    static const eng::Color white = eng::Color::White();
    return rank >= 1 && rank <= 3 ? colors[rank - 1] : white;
}

void UI_RankItem::UpdateContent(RankItemData& data) {
    BaseCell::UpdateContent(data);
    // The length limit comes from the subclass: 6 for a weekly row, 9 for an all-time one.
    if (_lbName) _lbName->SetText(MyUtils::GetDisplayString(data.name, NameLength()));
    if (_lbScore) _lbScore->SetText(eng::StrFormat("{0}关", data.score));
    if (_lbRank) _lbRank->SetText(std::to_string(data.rank));
    // The lower bound matters: a row with rank 0 isn't in the top three and gets the marker.
    const bool top = data.rank >= 1 && data.rank <= 3;
    if (_objMarker) _objMarker->SetActive(!top);
    if (_imgFlag) {
        _imgFlag->gameObject()->SetActive(top);
        // Place 3 needs at least three entries in _spFlags; with fewer, the flag keeps the sprite
        // it had.
        if (top && static_cast<size_t>(data.rank) <= _spFlags.size())
            _imgFlag->SetSprite(_spFlags[static_cast<size_t>(data.rank - 1)]);
    }
    if (_imgBg) _imgBg->SetColor(TopColor(data.rank));
    RankHead::LoadHead(_imgHead, data.headIconId, data.avatarUrl);
    RankHead::LoadBorder(_imgBorder, data.headBorderId);
}

void UI_RankItem::Describe(eng::ComponentFields& f) {
    f.Add("_imgBg", &UI_RankItem::_imgBg);
    f.Add("_imgFlag", &UI_RankItem::_imgFlag);
    f.Add("_spFlags", &UI_RankItem::_spFlags);
    f.Add("_objMarker", &UI_RankItem::_objMarker);
    f.Add("_lbName", &UI_RankItem::_lbName);
    f.Add("_lbScore", &UI_RankItem::_lbScore);
    f.Add("_lbRank", &UI_RankItem::_lbRank);
    f.Add("_imgHead", &UI_RankItem::_imgHead);
    f.Add("_imgBorder", &UI_RankItem::_imgBorder);
}

void UI_RankItemWeek::UpdateContent(RankItemData& data) {
    UI_RankItem::UpdateContent(data);
    if (!_imgBox) return;
    // A row without a place has no box to show.
    const int bucket = RankRules::GetBoxIndex(data.rank);
    // The kNoBucket test must come first, since -1 cast to size_t would be a huge number.
    const bool has =
        bucket != RankRules::kNoBucket && static_cast<size_t>(bucket) < _spBoxArray.size();
    _imgBox->gameObject()->SetActive(has);
    if (has) _imgBox->SetSprite(_spBoxArray[static_cast<size_t>(bucket)]);
}

// Nothing opens without cell data, an open dialog and a box image, as the tip is placed at the box
// and filled by the row's rank.
void UI_RankItemWeek::Btn_RewardBox() {
    SoundMgr::Click();
    const RankItemData* row = cellData();
    UIMgr* ui = UIMgr::Instance();
    auto* dialog = ui ? ui->GetPanel<UI_RankDialog>(UIConfig::UI_RankDialog) : nullptr;
    if (!row || !dialog || !_imgBox) return;
    dialog->ShowBoxTips(dynamic_cast<eng::RectTransform*>(_imgBox->transform()), row->rank);
}

void UI_RankItemWeek::Describe(eng::ComponentFields& f) {
    UI_RankItem::Describe(f);
    f.Add("_imgBox", &UI_RankItemWeek::_imgBox);
    f.Add("_spBoxArray", &UI_RankItemWeek::_spBoxArray);
    f.Method("Btn_RewardBox", &UI_RankItemWeek::Btn_RewardBox);
}
