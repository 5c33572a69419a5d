#pragma once
// One name in the province picker; tapping an unselected one selects it.
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class Image;
class Text;
}  // namespace eng
class UI_SelectProvince;

class UI_ProvinceItem : public eng::Component {
  public:
    const char* TypeName() const override { return "UI_ProvinceItem"; }

    void Init(UI_SelectProvince* host, const std::string& provinceName,
              const std::string& selectedProvinceName);
    // Marks the item selected exactly when its name is the given one.
    void SetSelectedNoNotify(const std::string& selectedProvinceName);
    void Btn_Click();

    const std::string& province() const { return _province; }
    bool selected() const { return _selected; }

    static void Describe(eng::ComponentFields& f);

  private:
    void Redraw();

    eng::Text* _lbName = nullptr;
    eng::Image* _imgBg = nullptr;
    eng::SpritePtr _spSelected, _spUnselected;
    UI_SelectProvince* _host = nullptr;
    std::string _province;
    bool _selected = false;
};
