/*
 * Keeps the shared hub pointer in step with the object's lifetime and raises the events that need
 * a log line or a looked-up value.
 */
#include "core/EventMgr.h"

#include "core/MyLog.h"
#include "data/UserItemMgr.h"
#include "engine/core/StrFormat.h"

EventMgr::EventMgr() {
    sInstance = this;
}

EventMgr::~EventMgr() {
    // A hub that has already been replaced must not clear its successor's pointer.
    if (sInstance == this) sInstance = nullptr;
}

void EventMgr::ExecuteOnIAPBuySuccess(int productId) {
    MyLog::Info(eng::StrFormat("===>ExecuteOnIAPBuySuccess  productId:{0}", productId));
    OnIAPBuySuccess.Raise(productId);
}

void EventMgr::ExecuteOnCoinChangedEvent() {
    // Listeners get 0 when no UserItemMgr exists.
    OnCoinChangedEvent.Raise(UserItemMgr::Instance() ? UserItemMgr::Instance()->GetCoin() : 0);
}
