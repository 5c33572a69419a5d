/*
 * Brings up settings, HTTP client and store in one pass. A settings file that fails to load is
 * logged and the start goes on; only a store that cannot open makes the result false.
 */
#include "engine/platform/PlatformSetup.h"

#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SqliteKeyValueStore.h"

namespace eng {

bool PlatformSetup::Start(Engine& engine) const {
    Settings& settings = Settings::Instance();
    std::string error;
    if (!settings.LoadFile(shippedSettings, false, &error)) Log::Error("===>" + error);
    if (!settings.LoadFile(Settings::UserOverrideFile(), true, &error)) Log::Error("===>" + error);
    for (const auto& [key, value] : overrides)
        if (!value.empty()) settings.Set(key, value);

    HttpClient::Current().AttachTo(engine);

    // Resolved only after both files and the overrides are in, since each of them may set the
    // store's path or the data folder.
    const std::string file = settings.StoreFile();
    auto store = SqliteKeyValueStore::Open(file, &error);
    if (!store) {
        Log::Error("===>cannot open the store " + file + ": " + error + "; nothing will be saved");
        KeyValueStore::SetCurrent(nullptr);
        return false;
    }
    Log::Info("store: " + file);
    KeyValueStore::SetCurrent(std::move(store));
    return true;
}

}  // namespace eng
