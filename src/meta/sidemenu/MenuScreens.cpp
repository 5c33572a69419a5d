/*
 * Enters the menu, settings, profile and province component types in the shared registry, under
 * strings that match the class names.
 */
#include "meta/sidemenu/MenuScreens.h"

#include "engine/assets/ComponentRegistry.h"
#include "meta/profile/HeadContent.h"
#include "meta/profile/UI_HeadItem.h"
#include "meta/profile/UI_ProvinceItem.h"
#include "meta/profile/UI_SelectProvince.h"
#include "meta/profile/UI_UserProfile.h"
#include "meta/settings/UI_Setting.h"
#include "meta/settings/UI_YinSiXieYi.h"
#include "meta/sidemenu/UI_MenuDialog.h"

// Both the panels and the item and content components they use are listed, since each type is
// registered separately under its own name.
void MenuScreens::Register() {
    auto& r = eng::ComponentRegistry::Shared();
    r.Register<UI_MenuDialog>("UI_MenuDialog");
    r.Register<UI_Setting>("UI_Setting");
    r.Register<UI_YinSiXieYi>("UI_YinSiXieYi");
    r.Register<UI_SelectProvince>("UI_SelectProvince");
    r.Register<UI_ProvinceItem>("UI_ProvinceItem");
    r.Register<UI_UserProfile>("UI_UserProfile");
    r.Register<HeadIconContent>("HeadIconContent");
    r.Register<HeadBorderContent>("HeadBorderContent");
    r.Register<UI_HeadIconItem>("UI_HeadIconItem");
    r.Register<UI_HeadBorderItem>("UI_HeadBorderItem");
}
