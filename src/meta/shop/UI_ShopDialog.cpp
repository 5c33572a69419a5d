/*
 * Hosts the shop content in a panel and holds a running level while the panel is enabled. OnEnable
 * and OnDisable pair the pause with its release through _paused, separately from OnShow, which
 * builds the content afresh each time it runs. The content is picked by iOS exam mode.
 */
#include "meta/shop/UI_ShopDialog.h"

#include "assets/SoundMgr.h"
#include "core/DontDestroy.h"
#include "core/MyLog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/DravelinGame.h"
#include "meta/shop/ShopContent.h"

void UI_ShopDialog::OnEnable() {
    UIPanel::OnEnable();
    if (DravelinGame::Instance) {
        MyLog::Info("===>商店界面打开,暂停关卡");
        DravelinGame::Instance->GamePause();
        _paused = true;
    }
}

void UI_ShopDialog::OnDisable() {
    // Only the pause this dialog made is given back.
    if (_paused && DravelinGame::Instance) {
        MyLog::Info("===>商店界面关闭,恢复关卡");
        DravelinGame::Instance->GamePursue();
    }
    // Cleared even if the level has gone in the meantime, so a later disable cannot resume a level
    // this dialog did not pause.
    _paused = false;
    UIPanel::OnDisable();
}

void UI_ShopDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    // A dialog shown again would otherwise stack a second shop on the first. The pointer is
    // cleared before the early return below, so it does not keep pointing at a destroyed object.
    if (_content) eng::Engine::Destroy(_content);
    _content = nullptr;
    const bool exam = DontDestroy::Instance() && DontDestroy::Instance()->IsIOSExamMode();
    const eng::PrefabPtr& prefab = exam ? _pfIOSExamContent : _pfShopContent;
    if (!prefab || !_rtContent) return;
    _content = prefab->Instantiate(_rtContent);
    if (auto* rt = dynamic_cast<eng::RectTransform*>(_content->transform())) rt->Stretch();
    if (auto* shop = _content->GetComponent<ShopContent>()) shop->Init();
}

void UI_ShopDialog::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_ShopDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_pfShopContent", &UI_ShopDialog::_pfShopContent);
    f.Add("_pfIOSExamContent", &UI_ShopDialog::_pfIOSExamContent);
    f.Add("_rtContent", &UI_ShopDialog::_rtContent);
    f.Method("Btn_Close", &UI_ShopDialog::Btn_Close);
}
