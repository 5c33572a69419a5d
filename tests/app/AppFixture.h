#pragma once
// A fresh engine, an in-memory store, a fixed clock and dice per test, and
// the services' statics put back afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AppGates.h"
#include "core/MyTimeUtils.h"
#include "data/DataMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/KeyValueStore.h"
#include "platform/MyPlatformUtils.h"
#include "platform/PlayerInfo.h"

// Local ms of a date-time, for readable fixtures.
inline int64_t LocalMs(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    MyDateTime t;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    return MyTimeUtils::GetMs(t);
}

class AppTest : public ::testing::Test {
  protected:
    AppTest() {
        store = std::make_shared<eng::MemoryKeyValueStore>();
        eng::KeyValueStore::SetCurrent(store);
        eng::WallClock::SetFixed(LocalMs(2026, 3, 11, 10, 0, 0));  // a Wednesday
        eng::Random::Seed(7);
        PlayerInfo::Get().ResetForTests();
        AppGates::Reset();
        MyPlatformUtils::SetReportSink(
            [this](const MyPlatformUtils::ReportedEvent& e) { reports.push_back(e); });
    }
    ~AppTest() override {
        MyPlatformUtils::SetReportSink(nullptr);
        DataMgr::Shutdown();
        AppGates::Reset();
        eng::WallClock::SetSource(nullptr);
        eng::KeyValueStore::SetCurrent(std::make_shared<eng::MemoryKeyValueStore>());
    }

    // A root object holding the given component.
    template <class T>
    T* Make(const std::string& name = "Boot") {
        return eng::GameObject::Create(name)->AddComponent<T>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }

    std::shared_ptr<eng::MemoryKeyValueStore> store;
    std::vector<MyPlatformUtils::ReportedEvent> reports;
    eng::LogCapture log;
    eng::Engine engine;
};
