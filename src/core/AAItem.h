#pragma once
// The one waitable result every asynchronous step hands out. The producer
// completes it with Complete() (payload and flag together); the consumer,
// inside a routine, does `co_await *item` and then gives it back with
// ObjCache::Put. Awaiting an item that is already complete does not yield,
// and a wait ends in the frame the item completes (eng::WaitDone).
#include <any>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

class AAItem {
  public:
    bool isOk = false;
    std::any res;  // empty = null

    void Complete(std::any result) {
        res = std::move(result);
        isOk = true;
    }
    void ResetAAItem() {
        res.reset();
        isOk = false;
    }
    // The payload as T, or null when it is empty or of another type.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&res);
    }

    struct Awaiter {
        const AAItem* item;
        eng::WaitAwaiter wait;
        bool await_ready() const noexcept { return item->isOk; }
        void await_suspend(eng::Routine::Handle h) { wait.await_suspend(h); }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const {
        const AAItem* self = this;
        return Awaiter{self, eng::WaitDone([self] { return self->isOk; })};
    }
};

using AAItemPtr = std::shared_ptr<AAItem>;

// Waits while any of its items is not complete; an empty list does not wait.
class AAItemList {
  public:
    std::vector<AAItemPtr> mAAItems;

    bool AllOk() const {
        for (const auto& i : mAAItems)
            if (!i->isOk) return false;
        return true;
    }
    // Gives every item back to the pool, then empties the list.
    void ResetAAItemList();

    struct Awaiter {
        const AAItemList* list;
        eng::WaitAwaiter wait;
        bool await_ready() const noexcept { return list->AllOk(); }
        void await_suspend(eng::Routine::Handle h) { wait.await_suspend(h); }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const {
        const AAItemList* self = this;
        return Awaiter{self, eng::WaitDone([self] { return self->AllOk(); })};
    }
};
