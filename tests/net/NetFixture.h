/*
 * Holds back the requests of the code under test until the test decides how they end. Send stores
 * a request with its callback; Reply or Fail later runs that callback at once, on the test's own
 * call, and Frames or Seconds then moves the engine on. NetTest plugs this transport, the store,
 * the clock, the settings and the host bridge into process-wide slots. Its constructor therefore
 * resets what an earlier test may have left, and its destructor unhooks what points back into the
 * fixture.
 */
#pragma once
// A fresh engine per test with an in-memory store, a fixed wall clock, a
// scripted transport in place of the network and a fake host bridge. Time
// only moves when the test steps frames, so time-outs and races are exact.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/DontDestroy.h"
#include "core/EventMgr.h"
#include "core/MyTimeUtils.h"
#include "data/DataMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Settings.h"
#include "net/HttpTransport.h"
#include "net/MyHttp.h"
#include "platform/GameSettings.h"
#include "platform/MyAndroid.h"
#include "platform/MyPlatformUtils.h"
#include "platform/PlayerInfo.h"

// Requests stay open until the test answers them.
class FakeTransport : public HttpTransport {
  public:
    struct Sent {
        eng::HttpRequest request;
        Done done;
        bool answered = false;
    };
    // No callback runs from here, so the caller gets control back with its request still pending,
    // as it would on a real network.
    void Send(eng::HttpRequest request, Done done) override {
        sent.push_back({std::move(request), std::move(done)});
    }
    // The oldest request to this address not answered yet.
    Sent* Open(const std::string& urlEnd) {
        // The size test comes first because the subtraction is unsigned and would wrap round for
        // an address shorter than urlEnd. The pointer returned is good until the list is cleared.
        for (auto& s : sent)
            if (!s.answered && s.request.url.size() >= urlEnd.size() &&
                s.request.url.compare(s.request.url.size() - urlEnd.size(), urlEnd.size(),
                                      urlEnd) == 0)
                return &s;
        return nullptr;
    }
    // Unlike Open, this counts answered requests too.
    size_t Count(const std::string& urlEnd) const {
        size_t n = 0;
        for (const auto& s : sent)
            if (s.request.url.size() >= urlEnd.size() &&
                s.request.url.compare(s.request.url.size() - urlEnd.size(), urlEnd.size(),
                                      urlEnd) == 0)
                ++n;
        return n;
    }
    // Returns false when no matching request is open. A status from 400 up gives a response that
    // is not ok, with the body kept and an error such as "HTTP 404".
    bool Reply(const std::string& urlEnd, const std::string& body, long status = 200) {
        Sent* s = Open(urlEnd);
        if (!s) return false;
        eng::HttpResponse r;
        r.status = status;
        r.ok = status < 400;
        r.body = body;
        if (!r.ok) r.error = "HTTP " + std::to_string(status);
        // Marked before the callback runs, so that a Reply made from inside the callback finds the
        // next request and not this one again.
        s->answered = true;
        s->done(r);
        return true;
    }
    // A request that never got an HTTP answer: only the error text is set, and status, ok and body
    // keep their defaults.
    bool Fail(const std::string& urlEnd, const std::string& error = "Connection refused") {
        Sent* s = Open(urlEnd);
        if (!s) return false;
        eng::HttpResponse r;
        r.error = error;
        s->answered = true;
        s->done(r);
        return true;
    }
    // A deque, because a callback may send a new request while Reply still holds a pointer to its
    // entry. Adding at the end leaves references to deque elements valid; a vector could move
    // them.
    std::deque<Sent> sent;
};

class NetTest : public ::testing::Test {
  protected:
    static constexpr const char* kServer = "https://game.test/api";

    // The members, engine included, are already built when this body runs.
    NetTest() {
        store = std::make_shared<eng::MemoryKeyValueStore>();
        eng::KeyValueStore::SetCurrent(store);
        MyDateTime t;
        t.year = 2026, t.month = 3, t.day = 11, t.hour = 10;
        eng::WallClock::SetFixed(MyTimeUtils::GetMs(t));
        PlayerInfo::Get().ResetForTests();
        DontDestroy::ResetStatics();
        MyPlatformUtils::sLoginErrorCode = 0;
        MyPlatformUtils::sIsRelogin = false;
        MyHttp::sTestRelogin = false;
        eng::Settings& s = eng::Settings::Instance();
        s.Clear();
        s.Set(setting::kGameServerUrl, kServer);
        s.Set(setting::kPartnerServiceUrl, "https://partner.test");
        s.Set(setting::kRemoteConfigUrl,
              "https://cdn.test/Remote_Config/WX/PRAX/kelvaroqe2_wx.json");
        s.Set(setting::kContentCheckHost, "https://check.test");
        s.Set(setting::kIpLookupHost, "https://ip.test");
        s.Set(setting::kRedeemHost, "https://redeem.test");
        s.Set(setting::kShareMaterialUrl, "https://share.test/appsharematter/index?mattercid=7");
        s.Set(setting::kContentCheckKey, "ak0123456789012345678901234567");
        s.Set(setting::kPlatformKey, "aw679");
        transport = std::make_shared<FakeTransport>();
        HttpTransport::SetCurrent(transport);
        // Host calls are recorded by method name and get an empty string back. The lambda holds
        // this, so the bridge must be removed before the fixture goes.
        MyAndroid::SetBridge(
            [this](const std::string& method, const std::vector<std::string>& args) {
                hostCalls.push_back(method);
                (void)args;
                return std::string();
            });
    }
    ~NetTest() override {
        MyAndroid::SetBridge(nullptr);
        MyAndroid::sOnRestart = nullptr;
        HttpTransport::SetCurrent(nullptr);
        // Runs while the engine and this test's store are still in place; the store is swapped for
        // an empty one at the end, so the next test cannot read this one's data.
        DataMgr::Shutdown();
        DontDestroy::ResetStatics();
        eng::Settings::Instance().Clear();
        eng::WallClock::SetSource(nullptr);
        eng::KeyValueStore::SetCurrent(std::make_shared<eng::MemoryKeyValueStore>());
    }

    // The boot object as its template makes it, without the start routine
    // running ahead of the test: the test starts what it needs.
    MyHttp* MakeHttp() {
        auto* go = eng::GameObject::Create("Net");
        go->AddComponent<EventMgr>();
        return go->AddComponent<MyHttp>();
    }
    // Steps of a sixtieth of a second, so Frames(60) is one second of engine time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    void Seconds(double s) { engine.RunFor(s); }

    std::shared_ptr<eng::MemoryKeyValueStore> store;
    std::shared_ptr<FakeTransport> transport;
    std::vector<std::string> hostCalls;
    eng::LogCapture log;
    // Declared last and so destroyed first, while the log, the transport and the store still
    // exist.
    eng::Engine engine;
};
