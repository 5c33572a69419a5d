/*
 * Shows the provinces as a grid, tracks the tapped one and hands the result to the caller's
 * callback. Each OnShow takes a new record, forgets the earlier tap and rebuilds the items. Items
 * report taps to UpdateSelected; Btn_Save then lets DecideSave choose between a hint, saving at
 * once and asking first, and both saving routes end in Finish.
 */
#include "meta/profile/UI_SelectProvince.h"

#include "assets/SoundMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/profile/UI_ProvinceItem.h"
#include "platform/HeadMgr.h"
#include "ui/ToastMgr.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"
#include "ui/UI_ConfirmDialog.h"

namespace {
constexpr int kColumns = 3;
// With three columns the cell centres lie at x = -200, 0 and 200.
constexpr float kCellWidth = 200, kCellHeight = 96;
}  // namespace

// An empty curSelected means nothing was tapped. With "A" stored, no tap applies "A" again, and
// tapping "A" does the same without a question. Tapping "B" applies it, or goes to Confirm when
// needConfirm is set.
UI_SelectProvince::SaveDecision UI_SelectProvince::DecideSave(const std::string& curSelected,
                                                              const std::string& initProvince,
                                                              bool needConfirm) {
    if (curSelected.empty() && HeadMgr::IsProvinceUnset(initProvince)) return {};
    if (!needConfirm || curSelected.empty() || curSelected == initProvince)
        return {SaveRoute::Apply, curSelected.empty() ? initProvince : curSelected};
    return {SaveRoute::Confirm, curSelected};
}

std::vector<std::string> UI_SelectProvince::ItemNames(bool hasGlobalRank) {
    std::vector<std::string> names;
    if (hasGlobalRank) names.emplace_back(HeadMgr::kWorldRankName);
    for (const char* p : HeadMgr::kProvinceList) names.emplace_back(p);
    return names;
}

void UI_SelectProvince::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    _data = DataAs<PanelData_SelectProvince>();
    // An empty record stands in for a missing one, so the lines below can read it without tests;
    // its null callback is skipped in Finish.
    if (!_data) _data = std::make_shared<PanelData_SelectProvince>("", nullptr);
    if (_lbBtn) _lbBtn->SetText(_data->btnText);
    _initProvince = _data->inputProvince;
    // Only a tap counts as a choice; the stored province is marked in the grid but kept apart in
    // _initProvince.
    _curSelected.clear();
    BuildItems(ItemNames(_data->hasGlobalRank), _data->inputProvince);
}

void UI_SelectProvince::BuildItems(const std::vector<std::string>& names,
                                   const std::string& selected) {
    // The panel can be shown again with a different list, so the old cells go first.
    for (UI_ProvinceItem* item : _items) eng::Engine::Destroy(item->gameObject());
    _items.clear();
    if (!_pfItem || !_rtContainer) return;
    for (size_t i = 0; i < names.size(); ++i) {
        eng::GameObject* made = _pfItem->Instantiate(_rtContainer);
        made->SetActive(true);
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        if (auto* rt = dynamic_cast<eng::RectTransform*>(made->transform()))
            rt->SetAnchoredPosition(
                {(col - (kColumns - 1) * 0.5f) * kCellWidth, -(row + 0.5f) * kCellHeight});
        if (auto* item = made->GetComponent<UI_ProvinceItem>()) {
            item->Init(this, names[i], selected);
            _items.push_back(item);
        }
    }
    // Rounds up: 7 names take 3 rows, a height of 288.
    const int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
    _rtContainer->SetSizeDelta({_rtContainer->sizeDelta().x, rows * kCellHeight});
}

void UI_SelectProvince::UpdateSelected(const std::string& province) {
    _curSelected = province;
    for (UI_ProvinceItem* item : _items) item->SetSelectedNoNotify(province);
}

void UI_SelectProvince::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_SelectProvince::Btn_Save() {
    SoundMgr::Click();
    // Tests _data because it is filled only by OnShow.
    SaveDecision d = DecideSave(_curSelected, _initProvince, _data && _data->needConfirmWhenSave);
    switch (d.route) {
        case SaveRoute::NeedChoice:
            if (ToastMgr* toast = ToastMgr::Instance()) toast->Tips(kChooseToast);
            return;
        case SaveRoute::Apply:
            Finish(d.province);
            return;
        case SaveRoute::Confirm: {
            auto confirm = std::make_shared<PanelData_Confirm>();
            confirm->content = kConfirmText;
            // The confirm dialog may outlast this panel, so the callback holds it weakly and
            // carries its own copy of the province.
            eng::Weak<UI_SelectProvince> self(this);
            std::string province = d.province;
            confirm->confireCallback = [self, province] {
                if (self) self.Get()->Finish(province);
            };
            UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_ConfirmDialog, confirm);
            return;
        }
    }
}

void UI_SelectProvince::Finish(const std::string& province) {
    auto data = _data;  // the callback may reopen the picker with a new record
    // The callback runs before the panel closes, and also when the province is unchanged.
    if (data && data->saveCallback) data->saveCallback(province);
    Close();
}

void UI_SelectProvince::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_pfItem", &UI_SelectProvince::_pfItem);
    f.Add("_rtContainer", &UI_SelectProvince::_rtContainer);
    f.Add("_lbBtn", &UI_SelectProvince::_lbBtn);
    f.Method("Btn_Close", &UI_SelectProvince::Btn_Close);
    f.Method("Btn_Save", &UI_SelectProvince::Btn_Save);
}
