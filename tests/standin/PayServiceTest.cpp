/*
 * Pays for orders, lists them and marks them delivered through /pay/order, using tokens that the
 * partner route issues. A paid order stays on its player's list until that player reports it
 * delivered, and it outlives a reopening of the services. Tokens tie the two services together:
 * the pay route takes the player from the token, since no request here names an openid to it.
 */
#include "standin/PayService.h"

#include "ServicesFixture.h"

namespace {

using eng::Json;

class PayServiceTest : public ServicesTest {
  protected:
    std::string Token(const std::string& openId) {
        Json j;
        j["api"] = "zv_issue";
        j["appid"] = "lumoro-desktop";
        j["openid"] = openId;
        return Raw("/partner/partnerApi", j)["token"];
    }
    Json Pay(const std::string& token, const std::string& orderId, const std::string& product) {
        Json j;
        j["api"] = "pay";
        j["token"] = token;
        j["orderId"] = orderId;
        j["productId"] = product;
        // The price is fixed, whatever the product, so these tests say nothing about matching
        // prices to products.
        j["price"] = "6";
        return Raw("/pay/order", j);
    }
    Json Call(const std::string& api, const std::string& token, const std::string& orderId = "") {
        Json j;
        j["api"] = api;
        j["token"] = token;
        // Leaves the member out altogether when there is no order id, as for list.
        if (!orderId.empty()) j["orderId"] = orderId;
        return Raw("/pay/order", j);
    }
    static std::vector<std::string> Ids(const Json& list) {
        std::vector<std::string> ids;
        for (const auto& o : list["orders"]) ids.push_back(o["orderId"]);
        return ids;
    }
};

TEST_F(PayServiceTest, PaidOrdersWaitForDeliveryAcrossARestartAndGoOnceDelivered) {
    const std::string a = Token("desk_a"), b = Token("desk_b");
    EXPECT_EQ(Pay(a, "o1", "1001")["code"], 0);
    now += 1000;
    EXPECT_EQ(Pay(a, "o2", "5001")["code"], 0);
    EXPECT_EQ(Pay(a, "o1", "1001")["code"], 0);  // paying twice records once
    EXPECT_EQ(Pay(b, "o3", "1002")["code"], 0);

    // The tokens were issued before this point and are still used after it, so they must survive
    // the reopening as the orders do.
    Reopen();
    Json list = Call("list", a);
    ASSERT_EQ(list["code"], 0);
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"o1", "o2"}));
    // The product id was sent as the string "5001" and comes back as a number.
    EXPECT_EQ(list["orders"][1]["productId"], 5001);

    EXPECT_EQ(Call("deliver", a, "o1")["code"], 0);
    EXPECT_EQ(Ids(Call("list", a)), (std::vector<std::string>{"o2"}));
    EXPECT_EQ(Ids(Call("list", b)), (std::vector<std::string>{"o3"}));
}

TEST_F(PayServiceTest, StrangersAndBadBodiesAreRefused) {
    const std::string a = Token("desk_a"), b = Token("desk_b");
    Pay(a, "o1", "1001");
    EXPECT_EQ(Pay(b, "o1", "1001")["code"], standin::PayService::kNotYours);
    EXPECT_EQ(Call("deliver", b, "o1")["code"], standin::PayService::kNotYours);
    EXPECT_EQ(Call("list", "not-a-token")["code"], standin::PayService::kBadToken);
    EXPECT_EQ(Pay(a, "o9", "12x")["code"], standin::PayService::kBadRequest);
    EXPECT_EQ(Pay(a, "", "1001")["code"], standin::PayService::kBadRequest);
    EXPECT_EQ(Call("refund", a)["code"], standin::PayService::kBadRequest);
    // The refused calls left no trace: o1 is still undelivered after desk_b's attempt, and o9 was
    // not recorded.
    EXPECT_EQ(Ids(Call("list", a)), (std::vector<std::string>{"o1"}));
    // A day-old token no longer speaks for the player.
    now += standin::PartnerService::kTokenLifeMs + 1;
    EXPECT_EQ(Call("list", a)["code"], standin::PayService::kBadToken);
}

}  // namespace
