/*
 * Connects these screens to the engine in two independent steps. Register enters component types
 * in the shared registry under string names. InstallDesktopHooks hands out callbacks that open a
 * panel and pass the player's result back through a std::function. Once a panel is open it does
 * the answering; the hooks answer by themselves just when no panel can be shown.
 */
#include "meta/shop/ShopScreens.h"

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/host/DesktopHost.h"
#include "meta/offers/OfferDialogs.h"
#include "meta/offers/UI_VersionSubscribe.h"
#include "meta/power/PowerHelpDialogs.h"
#include "meta/power/UI_IgnoreVideoCard.h"
#include "meta/power/UI_PowerDialog.h"
#include "meta/shop/BundleItem.h"
#include "meta/shop/CoinFreeItem.h"
#include "meta/shop/CoinItem.h"
#include "meta/shop/ShopContent.h"
#include "meta/shop/ShopPage.h"
#include "meta/shop/UI_FreeCoinInShopTip.h"
#include "meta/shop/UI_PaySheet.h"
#include "meta/shop/UI_SendGoodResultDialog.h"
#include "meta/shop/UI_ShopDialog.h"
#include "meta/shop/UI_VideoPlayer.h"
#include "meta/subscribe/UI_Subscribe.h"
#include "meta/weekcard/UI_WeekCard.h"
#include "meta/weekcard/WeekCardDialogs.h"
#include "platform/MyPlatformUtils.h"
#include "ui/SpriteWithText.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

// Each string spells out the class name, and for a class such as ShopPage it is also what TypeName
// returns, so a renamed class needs both changed together.
void ShopScreens::Register() {
    auto& r = eng::ComponentRegistry::Shared();
    r.Register<UI_PaySheet>("UI_PaySheet");
    r.Register<UI_VideoPlayer>("UI_VideoPlayer");
    r.Register<UI_SendGoodResultDialog>("UI_SendGoodResultDialog");
    r.Register<ShopPage>("ShopPage");
    r.Register<ShopContent>("ShopContent");
    r.Register<CoinItem>("CoinItem");
    r.Register<CoinFreeItem>("CoinFreeItem");
    r.Register<BundleItem>("BundleItem");
    r.Register<UI_ShopDialog>("UI_ShopDialog");
    r.Register<UI_FreeCoinInShopTip>("UI_FreeCoinInShopTip");
    r.Register<UI_PowerDialog>("UI_PowerDialog");
    r.Register<UI_IgnoreVideoCard>("UI_IgnoreVideoCard");
    r.Register<UI_IgnoreVideoHelp>("UI_IgnoreVideoHelp");
    r.Register<UI_PowerLimitHelp>("UI_PowerLimitHelp");
    r.Register<UI_WeekCard>("UI_WeekCard");
    r.Register<UI_WeekCardDaily>("UI_WeekCardDaily");
    r.Register<UI_WeekCardExpires>("UI_WeekCardExpires");
    r.Register<UI_XinYunLiBaoDialog>("UI_XinYunLiBaoDialog");
    r.Register<UI_ZhiZunLiBaoDialog>("UI_ZhiZunLiBaoDialog");
    r.Register<UI_FirstCharge>("UI_FirstCharge");
    r.Register<UI_ReturnGift>("UI_ReturnGift");
    r.Register<UI_VersionSubscribe>("UI_VersionSubscribe");
    r.Register<UI_Subscribe>("UI_Subscribe");
    r.Register<UI_SubscribeCell>("UI_SubscribeCell");
    r.Register<UI_SubscribeHelp>("UI_SubscribeHelp");
}

void ShopScreens::InstallDesktopHooks() {
    eng::DesktopHost::SetPaySheetHook(
        [](const eng::DesktopHost::PaySheet& sheet, std::function<void(bool)> answer) {
            UIMgr* ui = UIMgr::Instance();
            if (!ui) return answer(false);
            // The data type has to be the one UI_PaySheet::OnShow asks DataAs for, or the sheet
            // would have no callback to answer with.
            auto data = std::make_shared<PanelData_PaySheet>();
            data->productName = sheet.productName;
            data->price = sheet.price;
            data->answer = answer;
            // The panel data and this callback each hold a copy of answer. The copy here is used
            // only for a null panel, which leaves the reply to the sheet once it has opened.
            ui->AsyncOpenPanel(UIConfig::UI_PaySheet, data, [answer](UIPanel* panel) {
                if (!panel) answer(false);
            });
        });
    MyPlatformUtils::SetVideoPlayer([](std::function<void(bool)> done) {
        UIMgr* ui = UIMgr::Instance();
        // With no UI manager the video counts as watched, while a panel that fails to open reports
        // false.
        if (!ui) return done(true);
        auto data = std::make_shared<PanelData<std::function<void(bool)>>>(done);
        ui->AsyncOpenPanel(UIConfig::UI_VideoPlayer, data, [done](UIPanel* panel) {
            if (!panel) done(false);
        });
    });
}
