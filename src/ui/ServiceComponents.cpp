/*
 * Ties component types to the names templates use for them, all in the one shared registry. The
 * strings are the contract with the layouts: renaming a class leaves templates working as long as
 * its string stays the same.
 */
#include "ui/ServiceComponents.h"

#include "assets/SoundMgr.h"
#include "assets/SpriteMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "ui/IconAnim.h"
#include "ui/MyUIToggle.h"
#include "ui/SettingItem.h"
#include "ui/SpriteWithText.h"
#include "ui/ToastMgr.h"
#include "ui/TouchScrollRect.h"
#include "ui/UIFrameAnim.h"
#include "ui/UIMgr.h"
#include "ui/UI_ConfirmDialog.h"
#include "ui/UI_Flow.h"
#include "ui/UI_FrameAnim.h"
#include "ui/UI_ImageFly.h"
#include "ui/UI_ImageFollow.h"
#include "ui/UI_LoadingPanel.h"
#include "ui/UI_PageView1.h"
#include "ui/UI_Rotations.h"
#include "ui/UI_StateControl.h"

void RegisterServiceComponents() {
    auto& r = eng::ComponentRegistry::Shared();
    r.Register<UIMgr>("UIMgr");
    r.Register<UIPanel>("UIPanel");
    r.Register<UI_LoadingPanel>("UI_LoadingPanel");
    r.Register<UI_ConfirmDialog>("UI_ConfirmDialog");
    r.Register<UI_ImageFly>("UI_ImageFly");
    // The constructor throws while another instance lives, so a template naming this type can be
    // built again only after the first one is gone.
    r.Register<ToastMgr>("ToastMgr");
    r.Register<SoundMgr>("SoundMgr");
    r.Register<SpriteMgr>("SpriteMgr");
    // The small widgets screens place on their layouts.
    r.Register<UI_StateControl>("UI_StateControl");
    r.Register<SettingItem>("SettingItem");
    r.Register<MyUIToggle>("MyUIToggle");
    r.Register<UIFrameAnim>("UIFrameAnim");
    r.Register<SpriteWithText>("SpriteWithText");
    // Works with UI_PageView1 below: it refuses to begin a drag until its Init has been given a
    // page view.
    r.Register<TouchScrollRect>("TouchScrollRect");
    r.Register<UI_PageView1>("UI_PageView1");
    // The shared IconAnimBase has no entry because its pure virtual methods keep it from being
    // created.
    r.Register<IconAnim1>("IconAnim1");
    r.Register<IconAnim2>("IconAnim2");
    r.Register<UI_AutoRotate>("UI_AutoRotate");
    r.Register<UI_SmallRotate>("UI_SmallRotate");
    r.Register<UI_Rotate>("UI_Rotate");
    r.Register<UI_Flow>("UI_Flow");
    r.Register<UI_FrameAnim>("UI_FrameAnim");
    r.Register<UI_ImageFollow>("UI_ImageFollow");
}
