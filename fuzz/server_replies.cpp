// Fuzz target: replies of the game server and the remote-config host. The
// first byte picks the reader, the rest is the reply text. Every reader must
// refuse or take the text without a crash or a sanitizer report; the login
// reply runs the whole save merge on a loaded save.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/DontDestroy.h"
#include "data/DataMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/KeyValueStore.h"
#include "net/MyHttp.h"
#include "net/OnlineConfig.h"

namespace {

MyHttp* Http() {
    static eng::Engine* engine = [] {
        eng::Log::SetQuiet(true);
        return new eng::Engine();
    }();
    static MyHttp* http = eng::GameObject::Create("Net")->AddComponent<MyHttp>();
    (void)engine;
    return http;
}

void LoginReply(const std::string& text) {
    auto store = std::make_shared<eng::MemoryKeyValueStore>();
    eng::KeyValueStore::SetCurrent(store);
    eng::WallClock::SetFixed(1773223200000);
    store->SetString(DataMgr::kPrefGameData,
                     R"({"level":3,"registTimeMs":5,"userItemInfo":{"coins":80}})");
    store->SetInt(DontDestroy::kLocalDataVersionKey, 9);
    DataMgr::Init();
    bool reported = false;
    Http()->OnLoginReply(text, [&reported](bool) { reported = true; });
    if (!reported || DataMgr::GetLevel() < 1) __builtin_trap();
    DataMgr::Shutdown();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
        case 0:
            LoginReply(text);
            break;
        case 1:
            try {
                (void)MyHttp::ReadRankReply(text, MyHttp::Board::Weekly, MyHttp::SelfInfo{});
            } catch (const std::runtime_error&) {
                // its documented refusal
            }
            break;
        case 2:
            try {
                (void)MyHttp::ReadRankAward(text);
            } catch (const std::runtime_error&) {
                // its documented refusal
            }
            break;
        case 3:
            (void)MyHttp::ReadMailList(text);
            break;
        case 4: {
            OnlineConfig config;
            std::string error;
            (void)OnlineConfig::Parse(text, config, error);
            break;
        }
    }
    return 0;
}
