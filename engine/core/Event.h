#pragma once
// Multicast event with copy-on-write listeners: a raise in progress keeps
// the list it started with, so listeners may add or remove during a raise.
// A listener added twice runs twice; each Add returns its own token.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

using EventToken = uint64_t;

template <class... Args>
class Event {
  public:
    using Fn = std::function<void(Args...)>;

    EventToken Add(Fn fn) {
        auto next = std::make_shared<List>(*list_);
        EventToken token = ++lastToken_;
        next->push_back({token, std::make_shared<Fn>(std::move(fn))});
        list_ = std::move(next);
        return token;
    }

    // Removes one registration; false when the token is not (or no longer) here.
    bool Remove(EventToken token) {
        for (size_t i = 0; i < list_->size(); ++i) {
            if ((*list_)[i].token == token) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list_ = std::move(next);
                return true;
            }
        }
        return false;
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = list_;
        for (const auto& entry : *snapshot) (*entry.fn)(args...);
    }

    void Clear() { list_ = std::make_shared<List>(); }
    size_t Count() const { return list_->size(); }
    bool Empty() const { return list_->empty(); }

  private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Fn> fn;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<const List> list_ = std::make_shared<List>();
    EventToken lastToken_ = 0;
};

}  // namespace eng
