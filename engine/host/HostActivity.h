#pragma once
// The Android host as the game reaches it: the Java bridge reads the static
// field "gActivity" of the host's activity class afresh on every call and
// calls one of its methods. The host answers later, with text messages to the
// boot object "DontDestroy" (Engine::SendMessage).
//
//   eng::HostActivityClass::GetStatic(eng::HostActivityClass::kActivityField)->login();
//   eng::HostActivityClass::Call("reportEnter", {"12", "1750000000000"});
//
// The desktop build installs a DesktopHost there; tests install a
// FakeHostActivity.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

// The bridge's error: the host lacks the field or the method asked for.
class HostBridgeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The payment's answer and its three outcomes.
inline constexpr const char* kPayResultMessage = "OnPayResult";
inline constexpr const char* kPayPaid = "paid";
inline constexpr const char* kPayCancelled = "cancelled";
inline constexpr const char* kPayFailed = "failed";

// The activity's Java methods. A host that does not have one throws
// HostBridgeError, as the bridge does on Android.
class HostActivity {
  public:
    virtual ~HostActivity() = default;
    virtual void login();
    virtual void reportEnter(const std::string& level, const std::string& firstLaunch);
    virtual void restartApp();
    virtual bool isLogDebug();
    virtual void showYinSi();
    virtual void showUser();
    // The store's payment of one product; the host answers "OnPayResult"
    // with "orderId|productId|paid", "...|cancelled" or "...|failed".
    virtual void pay(const std::string& orderId, const std::string& productId,
                     const std::string& productName, const std::string& price);

    // The object the host's replies are sent to: the game names its receiver
    // (kDefaultReplyObject until it does).
    static constexpr const char* kDefaultReplyObject = "HostReplies";
    static const std::string& ReplyObject();
    static void SetReplyObject(std::string name);

  protected:
    [[noreturn]] static void Missing(const char* method);
};

// The activity class's static fields.
class HostActivityClass {
  public:
    static constexpr const char* kActivityField = "gActivity";
    // The object in the field; throws HostBridgeError when it is unset.
    static std::shared_ptr<HostActivity> GetStatic(const std::string& field);
    // An empty pointer clears the field.
    static void SetStatic(const std::string& field, std::shared_ptr<HostActivity> activity);

    // The bridge's untyped call on the activity in "gActivity": a method by
    // its Java name with text arguments; the result as text ("true"/"false"
    // for a boolean, empty for none). Throws HostBridgeError for a missing
    // field or method, or the wrong number of arguments.
    static std::string Call(const std::string& method, const std::vector<std::string>& args);
};

}  // namespace eng
