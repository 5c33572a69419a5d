#pragma once
// The agreement viewer: the privacy policy (0) or the user agreement (any
// other value), one text row per paragraph of the shipped JSON array.
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

class UI_YinSiXieYi : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_YinSiXieYi"; }
    static constexpr const char* kPrivacyPath = "maingame/cfgs/vek_yinsi";
    static constexpr const char* kAgreementPath = "maingame/cfgs/vek_userAgreement";

    struct Source {
        const char* title;
        const char* path;
    };
    static Source SourceFor(int which);
    // The paragraphs of an agreement text; none when it is not an array of strings.
    static std::optional<std::vector<std::string>> Paragraphs(const std::string& json);

    void OnShow(PanelDataPtr panelData) override;
    void Btn_Close();
    int rowCount() const { return static_cast<int>(_rows.size()); }

    static void Describe(eng::ComponentFields& f);

  private:
    void AddRows(const std::vector<std::string>& paragraphs);

    eng::Text* _lbTitle = nullptr;
    eng::RectTransform* _rtContent = nullptr;
    eng::PrefabPtr _pfTextRow;
    std::vector<eng::GameObject*> _rows;
};
