/*
 * Draws one grade row by comparing the row's config id with the player's current grade from
 * BadgeMgr. The free and VIP slots get the same row data and are told apart by the flag passed to
 * Init. The grade is read on each call and not kept, so a row shows a new grade only when
 * UpdateContent runs again.
 */
#include "meta/badge/UI_BadgeCell.h"

#include <string>

#include "data/BadgeMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/badge/BadgeRewardItem.h"

void UI_BadgeCell::UpdateContent(BadgeItemData& data) {
    BaseCell::UpdateContent(data);
    // A row without a config leaves its widgets as they were, so a reused cell keeps its previous
    // look.
    if (!data.config) return;
    const int id = data.config->id;
    const int grade = BadgeMgr::Instance() ? BadgeMgr::Instance()->GetGrade() : 0;
    if (_lbGrade) _lbGrade->SetText(std::to_string(id));
    if (_freeItem) _freeItem->Init(false, &data);
    if (_vipItem) _vipItem->Init(true, &data);
    // At grade 5, row 5 has the highlight and no line, row 4 has the line, progress and the
    // finished background, and row 6 has the line and the unfinished background.
    if (_objHighlight) _objHighlight->SetActive(grade == id);
    if (_objLine) _objLine->SetActive(grade != id);
    if (_objProgress) _objProgress->SetActive(grade >= id);
    if (_imgNumBg) _imgNumBg->SetSprite(grade < id ? _spUnFinish : _spFinished);
}

void UI_BadgeCell::Describe(eng::ComponentFields& f) {
    f.Add("_lbGrade", &UI_BadgeCell::_lbGrade);
    f.Add("_objHighlight", &UI_BadgeCell::_objHighlight);
    f.Add("_objLine", &UI_BadgeCell::_objLine);
    f.Add("_objProgress", &UI_BadgeCell::_objProgress);
    f.Add("_imgNumBg", &UI_BadgeCell::_imgNumBg);
    f.Add("_spFinished", &UI_BadgeCell::_spFinished);
    f.Add("_spUnFinish", &UI_BadgeCell::_spUnFinish);
    f.Add("_freeItem", &UI_BadgeCell::_freeItem);
    f.Add("_vipItem", &UI_BadgeCell::_vipItem);
}
