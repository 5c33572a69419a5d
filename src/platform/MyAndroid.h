#pragma once
// Calls into the host application's activity (its static field "gActivity").
// The host answers later with messages to the boot object.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MyAndroid {
  public:
    // The bridge to the host activity: method name and string arguments in,
    // the method's result as text out. Throws when the host lacks the
    // activity or the method.
    using Bridge =
        std::function<std::string(const std::string& method, const std::vector<std::string>& args)>;
    static void SetBridge(Bridge bridge);
    // Run before "restartApp" goes out (the boot object marks its restart).
    static inline std::function<void()> sOnRestart;

    static void Login();
    // Sends the level and the first-launch time (UTC ms as text, written once
    // under "CreateVEKGameTime").
    static void ReportEnter();
    static void RestartApp();
    static bool IsLogDebug();
    static void CallYinSi();
    static void CallUser();
    // Asks the host's store to take the payment of one order; the answer
    // comes later as the message "OnPayResult".
    static void Pay(const std::string& orderId, int productId, const std::string& productName,
                    int priceYuan);
    static bool CanExecAndroid() { return true; }
    static void Vibrate(int64_t) {}

    static constexpr const char* kCreateGameTimeKey = "CreateVEKGameTime";

  private:
    static std::string Call(const std::string& method, const std::vector<std::string>& args = {});
};
