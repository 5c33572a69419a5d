#pragma once
// The persistent key-value store the game saves into. The game reaches it
// only through its platform layer; tests use the in-memory store.
#include <map>
#include <memory>
#include <string>

namespace eng {

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key,
                                  const std::string& fallback = "") const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // The store of the running game (an in-memory one until one is set).
    static KeyValueStore& Current();
    static void SetCurrent(std::shared_ptr<KeyValueStore> store);
};

// Values kept in memory only: tests, and a fallback when no file opens.
class MemoryKeyValueStore : public KeyValueStore {
  public:
    void SetInt(const std::string& key, int value) override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    void SetFloat(const std::string& key, float value) override;
    float GetFloat(const std::string& key, float fallback = 0) const override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

  private:
    struct Value {
        enum class Kind { Int, Float, String } kind;
        int i = 0;
        float f = 0;
        std::string s;
    };
    std::map<std::string, Value> values_;
};

}  // namespace eng
