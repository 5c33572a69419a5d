#pragma once
// Anything the asset catalog hands out. Concrete kinds (sprites, text,
// prefabs, sounds) derive from it; callers cast with AssetCast.
#include <memory>
#include <string>

namespace eng {

class Asset {
  public:
    virtual ~Asset() = default;
    const std::string& key() const { return key_; }
    void SetKey(std::string key) { key_ = std::move(key); }

  private:
    std::string key_;
};

using AssetPtr = std::shared_ptr<Asset>;

template <class T>
std::shared_ptr<T> AssetCast(const AssetPtr& a) {
    return std::dynamic_pointer_cast<T>(a);
}

// A file read as text (config tables, levels).
class TextAsset : public Asset {
  public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace eng
