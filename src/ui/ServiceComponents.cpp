#include "ui/ServiceComponents.h"

#include "assets/SoundMgr.h"
#include "assets/SpriteMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "ui/ToastMgr.h"
#include "ui/UIMgr.h"
#include "ui/UI_ConfirmDialog.h"
#include "ui/UI_ImageFly.h"
#include "ui/UI_LoadingPanel.h"

void RegisterServiceComponents() {
    auto& r = eng::ComponentRegistry::Shared();
    r.Register<UIMgr>("UIMgr");
    r.Register<UIPanel>("UIPanel");
    r.Register<UI_LoadingPanel>("UI_LoadingPanel");
    r.Register<UI_ConfirmDialog>("UI_ConfirmDialog");
    r.Register<UI_ImageFly>("UI_ImageFly");
    r.Register<ToastMgr>("ToastMgr");
    r.Register<SoundMgr>("SoundMgr");
    r.Register<SpriteMgr>("SpriteMgr");
}
