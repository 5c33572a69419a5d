// Fuzz target: the save as the store hands it over at boot. Whatever the
// text, loading ends with a record the managers can run on (a readable player,
// or a marked stand-in), and saving and reading it back agrees.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/DataMgr.h"
#include "data/SaveCheck.h"
#include "data/TempLocalData.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::Log::SetQuiet(true);
    auto store = std::make_shared<eng::MemoryKeyValueStore>();
    eng::KeyValueStore::SetCurrent(store);
    eng::WallClock::SetFixed(1773223200000);  // 2026-03-11
    store->SetString(DataMgr::kPrefGameData, text);
    TempLocalData::SetLocalDataVersion(7);
    DataMgr::Init();
    DataMgr* mgr = DataMgr::Instance();
    if (DataMgr::GetLevel() < 1) __builtin_trap();
    mgr->Save();
    if (!ReadPlayerSave(mgr->GetGameDataString()).readable) __builtin_trap();
    DataMgr::Shutdown();
    return 0;
}
