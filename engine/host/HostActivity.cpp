/*
 * Keeps the current activity in a table of named fields and routes calls to it, either through
 * virtual methods or by method name with text arguments. The base methods all throw, so a host
 * supports just what it overrides, and callers see the same error for an absent method as for an
 * unknown name. Call fetches the activity, checks the argument count and then dispatches. The name
 * of the reply receiver is kept here too, shared by all hosts.
 */
#include "engine/host/HostActivity.h"

#include <map>

namespace eng {

namespace {
// Built on first use, so an activity can be installed even while other static objects are still
// being set up.
std::map<std::string, std::shared_ptr<HostActivity>>& Fields() {
    static std::map<std::string, std::shared_ptr<HostActivity>> fields;
    return fields;
}

std::string& ReplyObjectName() {
    static std::string name = HostActivity::kDefaultReplyObject;
    return name;
}
}  // namespace

const std::string& HostActivity::ReplyObject() {
    return ReplyObjectName();
}

void HostActivity::SetReplyObject(std::string name) {
    // An empty name restores the default instead of leaving replies without a receiver.
    ReplyObjectName() = name.empty() ? kDefaultReplyObject : std::move(name);
}

namespace {
// Kept apart from the protected Missing so that HostActivityClass::Call, which is no HostActivity
// member, can raise the identical error.
[[noreturn]] void ThrowMissing(const char* method) {
    throw HostBridgeError(std::string("host activity has no method ") + method);
}
}  // namespace

void HostActivity::Missing(const char* method) {
    ThrowMissing(method);
}

void HostActivity::login() {
    Missing("login");
}
void HostActivity::reportEnter(const std::string&, const std::string&) {
    Missing("reportEnter");
}
void HostActivity::restartApp() {
    Missing("restartApp");
}
bool HostActivity::isLogDebug() {
    // No return is needed, because Missing never returns.
    Missing("isLogDebug");
}
void HostActivity::showYinSi() {
    Missing("showYinSi");
}
void HostActivity::showUser() {
    Missing("showUser");
}
void HostActivity::pay(const std::string&, const std::string&, const std::string&,
                       const std::string&) {
    Missing("pay");
}

std::shared_ptr<HostActivity> HostActivityClass::GetStatic(const std::string& field) {
    auto it = Fields().find(field);
    if (it == Fields().end() || !it->second)
        throw HostBridgeError("host activity class has no static field " + field);
    // Hands out a shared owner, not a bare reference, so clearing the field does not destroy an
    // activity in use.
    return it->second;
}

void HostActivityClass::SetStatic(const std::string& field,
                                  std::shared_ptr<HostActivity> activity) {
    if (activity)
        Fields()[field] = std::move(activity);
    else
        Fields().erase(field);
}

std::string HostActivityClass::Call(const std::string& method,
                                    const std::vector<std::string>& args) {
    // Held for the whole call, so the activity survives even if its own method replaces the field.
    // With the field unset, this throws before the method name is looked at.
    auto activity = GetStatic(kActivityField);
    // Must run before any args[i] below, since indexing does not check the range. For example,
    // "pay" with three arguments throws here instead of reading args[3].
    auto arity = [&](size_t n) {
        if (args.size() != n)
            throw HostBridgeError("host method " + method + " takes " + std::to_string(n) +
                                  " arguments, not " + std::to_string(args.size()));
    };
    if (method == "login") {
        arity(0);
        activity->login();
    } else if (method == "reportEnter") {
        arity(2);
        activity->reportEnter(args[0], args[1]);
    } else if (method == "restartApp") {
        arity(0);
        activity->restartApp();
    } else if (method == "isLogDebug") {
        arity(0);
        return activity->isLogDebug() ? "true" : "false";
    } else if (method == "showYinSi") {
        arity(0);
        activity->showYinSi();
    } else if (method == "showUser") {
        arity(0);
        activity->showUser();
    } else if (method == "pay") {
        arity(4);
        activity->pay(args[0], args[1], args[2], args[3]);
    } else {
        ThrowMissing(method.c_str());
    }
    // Methods without a result give empty text; only isLogDebug returns earlier with a value.
    return {};
}

}  // namespace eng
