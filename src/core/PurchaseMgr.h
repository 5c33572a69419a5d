#pragma once
// The one road from a buy button to the goods. A purchase gets an order id
// and asks the host's store to take the payment; the host answers later
// ("OnPayResult" to the boot object). A paid order is delivered exactly
// once, in this order: the product's goods through AddReward,
// GameData.user_iap_count, the goods-received dialog with its follow-up
// flags, the purchase-done event (the shell's product effects) and a save
// that carries the order id with the goods. A cancelled or failed payment
// grants nothing and says so in a toast.
//
//   PurchaseMgr::Instance()->Buy(1001, [](PurchaseMgr::Result r) { ... });
//
// The store's stand-in keeps paid orders per player; after the login the
// manager asks it for paid orders not delivered yet (the game went down
// between payment and delivery) and delivers them.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"

struct IAPItem;

class PurchaseMgr : public eng::Component {
  public:
    enum class Result { Delivered, Cancelled, Failed };
    using Done = std::function<void(Result)>;

    static constexpr const char* kBuySuccessTitle = "购买成功";
    static constexpr const char* kCancelledToast = "支付已取消";
    static constexpr const char* kFailedToast = "支付失败,请稍后再试";

    PurchaseMgr();
    ~PurchaseMgr() override;
    static PurchaseMgr* Instance() { return sInstance; }
    const char* TypeName() const override { return "PurchaseMgr"; }

    // Starts the payment of an iap_item product. `done` hears how it ended
    // (not at all when the answer never comes). False, with the failure
    // toast, when the product is unknown or the host cannot be asked.
    bool Buy(int productId, Done done = nullptr);
    // A payment is waiting for the host's answer.
    bool IsPaying() const { return !pending_.empty(); }

    // The host's answer "orderId|productId|paid|cancelled|failed". A paid
    // answer delivers even when this run did not start the order (it was
    // answered after a restart).
    void OnPayResult(const std::string& argument);
    // Applies a paid order once; false (nothing granted) when the order was
    // delivered before or the product is not in the table.
    bool Deliver(const std::string& orderId, int productId);
    static bool IsDelivered(const std::string& orderId);

    // Paid orders the store holds for this player and the save lacks.
    void RecoverPaidOrders();

    // Products whose goods-received dialog runs a follow-up.
    static bool IsReviveBundle(int productId) { return productId == 3001 || productId == 3002; }
    static constexpr int kWeekCardProductId = 8001;

  private:
    void Finish(const std::string& orderId, Result result);
    void TellStore(const char* api, const std::string& orderId,
                   std::function<void(bool, const std::string&)> then);
    static void OpenGoodsDialog(const IAPItem& item);
    std::string NewOrderId() const;

    std::string payUrl_;
    std::map<std::string, Done> pending_;
    static inline PurchaseMgr* sInstance = nullptr;
};
