#pragma once
// A bounded last-in-first-out pool. A full pool drops what is put back; an
// empty one makes a new object.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

template <class T>
class MyObjPool {
  public:
    using Ptr = std::shared_ptr<T>;

    MyObjPool(int pMaxSize, std::function<void(T&)> resetAction, std::string dbgName)
        : mMaxSize(pMaxSize), mResetAction(std::move(resetAction)), _debugName(std::move(dbgName)) {
        mPool.reserve(static_cast<size_t>(pMaxSize));
    }

    Ptr Get() {
        if (_enablePool && !mPool.empty()) {
            Ptr t = std::move(mPool.back());
            mPool.pop_back();
            return t;
        }
        return std::make_shared<T>();
    }

    void Put(Ptr t) {
        if (!_enablePool || !t) return;
        if (static_cast<int>(mPool.size()) >= mMaxSize) return;
        if (mResetAction) mResetAction(*t);
        mPool.push_back(std::move(t));
    }

    void PreWarm() {
        for (int i = 0; i < mMaxSize; ++i) mPool.push_back(std::make_shared<T>());
    }

    int size() const { return static_cast<int>(mPool.size()); }
    void Clear() { mPool.clear(); }
    const std::string& debugName() const { return _debugName; }

    // One switch per element type, as the pools of one type share it.
    static inline bool _enablePool = true;

  private:
    std::vector<Ptr> mPool;
    int mMaxSize;
    std::function<void(T&)> mResetAction;
    std::string _debugName;
};
