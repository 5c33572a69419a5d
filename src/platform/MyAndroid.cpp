/*
 * Forwards requests to the host activity through one installed bridge function. Each request goes
 * through Call as a method name with text arguments, so numbers are converted first, and SetBridge
 * has to run before any of them.
 */
#include "platform/MyAndroid.h"

#include <stdexcept>

#include "core/MyLog.h"
#include "data/DataMgr.h"
#include "engine/platform/Clock.h"
#include "platform/MyPlatformUtils.h"

namespace {
MyAndroid::Bridge gBridge;

}  // namespace

void MyAndroid::SetBridge(Bridge bridge) {
    gBridge = std::move(bridge);
}

std::string MyAndroid::Call(const std::string& method, const std::vector<std::string>& args) {
    // Calling an empty std::function would throw bad_function_call; this gives a readable message
    // instead.
    if (!gBridge) throw std::runtime_error("===>host activity gActivity is not available");
    return gBridge(method, args);
}

void MyAndroid::Login() {
    Call("login");
}

void MyAndroid::ReportEnter() {
    std::string firstLaunch = MyPlatformUtils::GetString(kCreateGameTimeKey, "");
    // Empty means never written, so later launches send the first time again.
    if (firstLaunch.empty()) {
        firstLaunch = std::to_string(eng::WallClock::UtcNowMs());
        MyPlatformUtils::SetString(kCreateGameTimeKey, firstLaunch);
    }
    const int level = DataMgr::Instance() ? DataMgr::GetLevel() : 1;
    Call("reportEnter", {std::to_string(level), firstLaunch});
}

void MyAndroid::RestartApp() {
    // Runs before the call because the host may end the process on it.
    if (sOnRestart) sOnRestart();
    MyLog::Info("===>MyAndroid RestartApp");
    Call("restartApp");
}

bool MyAndroid::IsLogDebug() {
    // Any answer other than the exact text "true" counts as false.
    return Call("isLogDebug") == "true";
}
void MyAndroid::CallYinSi() {
    Call("showYinSi");
}
void MyAndroid::CallUser() {
    Call("showUser");
}

void MyAndroid::Pay(const std::string& orderId, int productId, const std::string& productName,
                    int priceYuan) {
    Call("pay", {orderId, std::to_string(productId), productName, std::to_string(priceYuan)});
}
