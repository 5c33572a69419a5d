#pragma once
// The province picker of the profile and the ranking pages: one item per
// province (after "总榜" when the rankings ask for it), the tapped one
// marked, and a save button that hands the choice back, asking first when
// the opener wants a change confirmed.
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "meta/profile/PanelData_SelectProvince.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class RectTransform;
class Text;
}  // namespace eng
class UI_ProvinceItem;

class UI_SelectProvince : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_SelectProvince"; }
    static constexpr const char* kChooseToast = "请选择省份.";
    static constexpr const char* kConfirmText =
        "\u3000切换地区,当前周排行数据将清零重新计算,确定需要切换吗?";

    // What the save button does with the tapped name (empty: nothing tapped)
    // and the province the picker opened with.
    enum class SaveRoute { NeedChoice, Apply, Confirm };
    struct SaveDecision {
        SaveRoute route = SaveRoute::NeedChoice;
        std::string province;  // the result for Apply and Confirm
    };
    static SaveDecision DecideSave(const std::string& curSelected, const std::string& initProvince,
                                   bool needConfirm);
    // The names in list order.
    static std::vector<std::string> ItemNames(bool hasGlobalRank);

    void OnShow(PanelDataPtr panelData) override;
    void UpdateSelected(const std::string& province);
    void Btn_Close();
    void Btn_Save();

    const std::vector<UI_ProvinceItem*>& items() const { return _items; }

    static void Describe(eng::ComponentFields& f);

  private:
    void BuildItems(const std::vector<std::string>& names, const std::string& selected);
    void Finish(const std::string& province);

    eng::PrefabPtr _pfItem;
    eng::RectTransform* _rtContainer = nullptr;
    eng::Text* _lbBtn = nullptr;
    std::string _curSelected;
    std::string _initProvince;
    std::vector<UI_ProvinceItem*> _items;
    std::shared_ptr<PanelData_SelectProvince> _data;
};
