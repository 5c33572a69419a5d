/*
 * Takes a purchase from the buy call to the granted goods and keeps the store informed. Buy files
 * the caller's callback under a new order id and asks the host to pay; the answer comes back
 * through OnPayResult, which either delivers or reports the failure. RecoverPaidOrders reaches the
 * same Deliver from the store's list. The order ids in the game data decide whether an order was
 * granted before, while pending_ only tracks buyers waiting in this run.
 */
#include "core/PurchaseMgr.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>
#include <vector>

#include "config/ConfigMgr.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"
#include "engine/core/StrFormat.h"
#include "engine/host/HostActivity.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Json.h"
#include "engine/platform/Settings.h"
#include "net/MyHttp.h"
#include "platform/GameSettings.h"
#include "platform/MyAndroid.h"
#include "platform/PlayerInfo.h"
#include "ui/PanelData_SendGoods.h"
#include "ui/ToastMgr.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

namespace {

void Toast(const char* text) {
    if (ToastMgr* toast = ToastMgr::Instance()) toast->Tips(text);
}

// Keeps empty parts, so the number of parts is the number of bars plus one: "a||b" gives three,
// and an empty text gives one empty part.
std::vector<std::string> SplitBars(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t bar = text.find('|', from);
        parts.push_back(text.substr(from, bar == std::string::npos ? bar : bar - from));
        if (bar == std::string::npos) return parts;
        from = bar + 1;
    }
}

// The whole text must be a number: "12x", an empty text and a value too large for int are all
// refused.
bool ReadInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

PurchaseMgr::PurchaseMgr() {
    sInstance = this;
    const std::string base = eng::Settings::Instance().Get(setting::kPayServiceUrl);
    // An empty base leaves payUrl_ empty, which TellStore takes as having no store to ask.
    if (!base.empty()) payUrl_ = base.back() == '/' ? base + "order" : base + "/order";
}

PurchaseMgr::~PurchaseMgr() {
    // A newer manager may have taken the slot already; then it must stay.
    if (sInstance == this) sInstance = nullptr;
}

std::string PurchaseMgr::NewOrderId() const {
    // The random part keeps two orders made in the same millisecond apart.
    return eng::StrFormat("LM{0}{1}", MyTimeUtils::Now(), eng::Random::SecureHex(6));
}

bool PurchaseMgr::Buy(int productId, Done done) {
    const ConfigMgr* config = ConfigMgr::Instance();
    const IAPItem* item = config ? config->GetIAPItem(productId) : nullptr;
    if (!item) {
        MyLog::Error(eng::StrFormat("===>购买失败: 没有商品 {0}", productId));
        Toast(kFailedToast);
        // Nothing is in pending_ yet, so the callback is called directly and not through Finish.
        if (done) done(Result::Failed);
        return false;
    }
    const std::string orderId = NewOrderId();
    // Filed before the host is asked, so that an answer arriving during the Pay call already finds
    // its buyer.
    pending_[orderId] = std::move(done);
    MyLog::Info(eng::StrFormat("===>发起购买 productId:{0} order:{1}", productId, orderId));
    try {
        MyAndroid::Pay(orderId, productId, item->productName, item->rbm);
    } catch (const std::exception& e) {
        MyLog::Error(std::string("===>购买失败: ") + e.what());
        Toast(kFailedToast);
        Finish(orderId, Result::Failed);
        return false;
    }
    // True means only that the payment was requested; the outcome comes through `done`.
    return true;
}

void PurchaseMgr::OnPayResult(const std::string& argument) {
    const std::vector<std::string> parts = SplitBars(argument);
    int productId = 0;
    if (parts.size() != 3 || parts[0].empty() || !ReadInt(parts[1], productId)) {
        MyLog::Error("===>OnPayResult: unreadable answer " + argument);
        return;
    }
    const std::string& orderId = parts[0];
    const std::string& status = parts[2];
    if (status == eng::kPayPaid) {
        // Handled before the check of pending_, because a paid order is owed its goods even if no
        // buyer is waiting for it in this run.
        if (Deliver(orderId, productId)) Finish(orderId, Result::Delivered);
        return;
    }
    if (status != eng::kPayCancelled && status != eng::kPayFailed) {
        MyLog::Error("===>OnPayResult: unknown status " + status);
        return;
    }
    // An order delivered already (or one this run never started) has no
    // waiting buyer to tell.
    if (!pending_.count(orderId)) {
        MyLog::Info("===>OnPayResult: no waiting purchase for order " + orderId);
        return;
    }
    const bool cancelled = status == eng::kPayCancelled;
    MyLog::Info(eng::StrFormat("===>购买未完成 productId:{0} {1}", productId, status));
    Toast(cancelled ? kCancelledToast : kFailedToast);
    Finish(orderId, cancelled ? Result::Cancelled : Result::Failed);
}

bool PurchaseMgr::IsDelivered(const std::string& orderId) {
    if (!DataMgr::Instance()) return false;
    const auto& ids = DataMgr::GameData().iapOrderIds;
    return std::find(ids.begin(), ids.end(), orderId) != ids.end();
}

bool PurchaseMgr::Deliver(const std::string& orderId, int productId) {
    DataMgr* data = DataMgr::Instance();
    const ConfigMgr* config = ConfigMgr::Instance();
    UserItemMgr* items = UserItemMgr::Instance();
    // Checked before anything is recorded, so an order refused here stays undelivered and can be
    // delivered on a later try.
    if (!data || !config || !items) {
        MyLog::Error("===>发货失败: 数据未就绪 order:" + orderId);
        return false;
    }
    if (IsDelivered(orderId)) {
        MyLog::Info("===>订单已发货,忽略 order:" + orderId);
        // The store is told again, as an earlier message may have gone unanswered and the order
        // would then still be on its list.
        TellStore("deliver", orderId, nullptr);
        return false;
    }
    const IAPItem* item = config->GetIAPItem(productId);
    if (!item) {
        MyLog::Error(eng::StrFormat("===>发货失败: 没有商品 {0} order:{1}", productId, orderId));
        return false;
    }
    GameData& game = DataMgr::GameData();
    // Recorded ahead of the rewards and events, so a repeated Deliver for this order from any code
    // they call would already be refused.
    game.iapOrderIds.push_back(orderId);
    for (const RewardPair& reward : item->rewardList) {
        // A reward the table should not hold costs that reward, not the order.
        try {
            items->AddReward(reward);
        } catch (const std::exception& e) {
            MyLog::Error(eng::StrFormat("===>发货奖励失败 productId:{0} {1}", productId, e.what()));
        }
    }
    ++game.user_iap_count;
    EventMgr* events = EventMgr::Instance();
    if (events) events->ExecuteOnCoinChangedEvent();
    OpenGoodsDialog(*item);
    if (events) events->ExecuteOnIAPBuySuccess(productId);
    // Saved now, not at the end of the frame: the order id must reach the
    // store together with its goods.
    data->Save();
    MyLog::Info(eng::StrFormat("===>发货完成 productId:{0} order:{1}", productId, orderId));
    // Told only after the save. If the game stops between the two, the store lists the order
    // again, and Deliver then finds its id and grants nothing twice.
    TellStore("deliver", orderId, nullptr);
    return true;
}

void PurchaseMgr::OpenGoodsDialog(const IAPItem& item) {
    MyLog::Info(eng::StrFormat("===>发货界面 productId:{0}", item.productId));
    UIMgr* ui = UIMgr::Instance();
    // Without a UI only the dialog is skipped; the goods are granted already.
    if (!ui) return;
    auto goods = std::make_shared<PanelData_SendGoods>(item.rewardList, kBuySuccessTitle);
    goods->hasReviveBundle = IsReviveBundle(item.productId);
    goods->hasEndlessBundle = ConfigMgr::IsEndLessProductId(item.productId);
    goods->hasWeekCardBundle = item.productId == kWeekCardProductId;
    ui->AsyncOpenPanel(UIConfig::UI_SendGoodResultDialog, goods);
}

// Does nothing for an order that is not waiting, so a callback runs at most once.
void PurchaseMgr::Finish(const std::string& orderId, Result result) {
    auto it = pending_.find(orderId);
    if (it == pending_.end()) return;
    // The entry is removed before the callback runs, so the callback may start another purchase,
    // and IsPaying no longer counts this one.
    Done done = std::move(it->second);
    pending_.erase(it);
    if (done) done(result);
}

void PurchaseMgr::TellStore(const char* api, const std::string& orderId,
                            std::function<void(bool, const std::string&)> then) {
    MyHttp* http = MyHttp::Instance();
    const std::string& token = PlayerInfo::Get().loginToken;
    // With no HTTP service, no store address or no login token, `then` hears the failure at once,
    // before this call returns.
    if (!http || payUrl_.empty() || token.empty()) {
        if (then) then(false, {});
        return;
    }
    eng::Json body;
    body["api"] = api;
    body["token"] = token;
    if (!orderId.empty()) body["orderId"] = orderId;
    // Copied into a string because the answer may come after the caller's pointer has gone.
    const std::string what = api;
    http->Post2(payUrl_, eng::JsonWrite(body),
                [what, then = std::move(then)](bool success, const std::string& text) {
                    if (!success) MyLog::Info("===>store " + what + " unanswered");
                    if (then) then(success, text);
                });
}

void PurchaseMgr::RecoverPaidOrders() {
    TellStore("list", {}, [](bool success, const std::string& text) {
        // Looked up when the answer arrives instead of capturing `this`, since the manager may
        // have been destroyed while the request was under way.
        PurchaseMgr* self = Instance();
        if (!success || !self) return;
        auto r = eng::JsonReader::Parse(text);
        // Starts at -1 so that an answer without a code is not mistaken for success, which is 0.
        int code = -1;
        r.Req("code", code);
        // Orders are collected first and delivered only once the whole answer has proved readable,
        // so a broken list grants nothing.
        std::vector<std::pair<std::string, int>> orders;
        for (const auto& o : r.Items("orders")) {
            std::string orderId;
            int productId = 0;
            o.Req("orderId", orderId).Req("productId", productId);
            if (r.ok()) orders.emplace_back(orderId, productId);
        }
        if (!r.ok() || code != 0) {
            MyLog::Error("===>store list unreadable: " +
                         (r.ok() ? std::to_string(code) : r.error()));
            return;
        }
        for (const auto& [orderId, productId] : orders) {
            MyLog::Info(eng::StrFormat("===>补发订单 productId:{0} order:{1}", productId, orderId));
            // Orders the save already holds are sorted out by Deliver itself, so the list needs no
            // filtering here.
            self->Deliver(orderId, productId);
        }
    });
}
