/*
 * Shows one province name and reports a tap to its host, which answers by calling
 * SetSelectedNoNotify on its whole list, so the mark moves from the old item to the new one.
 */
#include "meta/profile/UI_ProvinceItem.h"

#include "assets/SoundMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/profile/UI_SelectProvince.h"

void UI_ProvinceItem::Init(UI_SelectProvince* host, const std::string& provinceName,
                           const std::string& selectedProvinceName) {
    _host = host;
    _province = provinceName;
    if (_lbName) _lbName->SetText(provinceName);
    SetSelectedNoNotify(selectedProvinceName);
}

// Must not call the host: the host calls this from UpdateSelected, and reporting back would loop.
void UI_ProvinceItem::SetSelectedNoNotify(const std::string& selectedProvinceName) {
    _selected = _province == selectedProvinceName;
    Redraw();
}

void UI_ProvinceItem::Redraw() {
    if (_imgBg) _imgBg->SetSprite(_selected ? _spSelected : _spUnselected);
}

void UI_ProvinceItem::Btn_Click() {
    SoundMgr::Click();
    // A second tap neither unselects the item nor reports again.
    if (_selected) return;
    _selected = true;
    Redraw();
    if (_host) _host->UpdateSelected(_province);
}

void UI_ProvinceItem::Describe(eng::ComponentFields& f) {
    f.Add("_lbName", &UI_ProvinceItem::_lbName);
    f.Add("_imgBg", &UI_ProvinceItem::_imgBg);
    f.Add("_spSelected", &UI_ProvinceItem::_spSelected);
    f.Add("_spUnselected", &UI_ProvinceItem::_spUnselected);
    f.Method("Btn_Click", &UI_ProvinceItem::Btn_Click);
}
