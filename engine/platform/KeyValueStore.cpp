/*
 * Holds the process-wide current store and implements the in-memory one. Each value is stored with
 * its kind, and a getter answers only for the kind that was written.
 */
#include "engine/platform/KeyValueStore.h"

namespace eng {

namespace {
// Built on first use, so Current() has a store to return even before SetCurrent.
std::shared_ptr<KeyValueStore>& Slot() {
    static std::shared_ptr<KeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
    return store;
}
}  // namespace

KeyValueStore& KeyValueStore::Current() {
    return *Slot();
}
void KeyValueStore::SetCurrent(std::shared_ptr<KeyValueStore> store) {
    // Null installs a new, empty memory store, so the slot is not left null. A reference taken
    // earlier from Current() does not keep the old store alive.
    Slot() = store ? std::move(store) : std::make_shared<MemoryKeyValueStore>();
}

void MemoryKeyValueStore::SetInt(const std::string& key, int value) {
    values_[key] = {Value::Kind::Int, value, 0, {}};
}

int MemoryKeyValueStore::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    // No conversion between kinds: after SetInt("a", 5), GetFloat("a", 1) returns 1, although
    // HasKey("a") is true.
    return it != values_.end() && it->second.kind == Value::Kind::Int ? it->second.i : fallback;
}

void MemoryKeyValueStore::SetFloat(const std::string& key, float value) {
    values_[key] = {Value::Kind::Float, 0, value, {}};
}

float MemoryKeyValueStore::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == Value::Kind::Float ? it->second.f : fallback;
}

void MemoryKeyValueStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = {Value::Kind::String, 0, 0, value};
}

std::string MemoryKeyValueStore::GetString(const std::string& key,
                                           const std::string& fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == Value::Kind::String ? it->second.s : fallback;
}

bool MemoryKeyValueStore::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}
void MemoryKeyValueStore::DeleteKey(const std::string& key) {
    values_.erase(key);
}
void MemoryKeyValueStore::DeleteAll() {
    values_.clear();
}

}  // namespace eng
