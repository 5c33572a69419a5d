#pragma once
// JSON for bodies we send and replies we receive.
//
// Writing: JsonWrite gives compact text in member order, plain ASCII: quote
// and backslash escaped, \b \t \n \f \r by name, every other character outside
// 32..126 as \uXXXX with upper-case digits (pairs beyond the basic plane).
//
//   eng::Json body;
//   body["openid"] = openId;
//   body["platform"] = platformKey;
//   std::string text = eng::JsonWrite(body);
//
// Reading: JsonReader is strict and never throws. A missing optional member
// keeps the caller's default; a member of another JSON type, a missing
// required member or text that is not JSON fails the whole read.
//
//   auto r = eng::JsonReader::Parse(text);
//   int code = 0;
//   r.Req("code", code);
//   auto data = r.Child("dbData");
//   data.Req("dataVersion", version).Opt("nickName", nick);
//   if (!r.ok()) Log::Error(r.error());
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

using Json = nlohmann::ordered_json;

std::string JsonWrite(const Json& value);
// One string value as JsonWrite writes it, quotes included.
void JsonWriteString(std::string_view utf8, std::string& out);

class JsonReader {
  public:
    // The whole text as one JSON value; anything else fails the reader.
    static JsonReader Parse(std::string_view text);
    // Reads a value the caller already holds (it must outlive the reader).
    static JsonReader Of(const Json& value);

    bool ok() const { return state_->error.empty(); }
    const std::string& error() const { return state_->error; }
    // Marks the whole read failed (the first failure's message is kept).
    void Fail(std::string message) const;

    // The value itself; null when the read failed before reaching it.
    const Json& value() const;
    bool IsObject() const { return value().is_object(); }
    bool IsArray() const { return value().is_array(); }
    bool Has(std::string_view key) const;

    // Member readers; chainable. `out` changes only on success.
    template <class T>
    const JsonReader& Opt(std::string_view key, T& out) const {
        if (const Json* m = Member(key, false)) Convert(*m, key, out);
        return *this;
    }
    template <class T>
    const JsonReader& Req(std::string_view key, T& out) const {
        if (const Json* m = Member(key, true)) Convert(*m, key, out);
        return *this;
    }
    // This value itself as T.
    template <class T>
    bool As(T& out) const {
        if (ok()) Convert(value(), "value", out);
        return ok();
    }

    // A required member that must be an object; its failures fail this read.
    JsonReader Child(std::string_view key) const;
    // A required member that must be an array: one reader per element.
    std::vector<JsonReader> Items(std::string_view key) const;
    // This value's elements (it must be an array).
    std::vector<JsonReader> Items() const;

  private:
    struct State {
        Json root;
        std::string error;
    };
    JsonReader(std::shared_ptr<State> state, const Json* node)
        : state_(std::move(state)), node_(node) {}
    const Json* Member(std::string_view key, bool required) const;

    void Convert(const Json& v, std::string_view key, int& out) const;
    void Convert(const Json& v, std::string_view key, int64_t& out) const;
    void Convert(const Json& v, std::string_view key, bool& out) const;
    void Convert(const Json& v, std::string_view key, float& out) const;
    void Convert(const Json& v, std::string_view key, double& out) const;
    void Convert(const Json& v, std::string_view key, std::string& out) const;
    void Convert(const Json& v, std::string_view key, std::vector<int>& out) const;
    void Convert(const Json& v, std::string_view key, std::vector<std::string>& out) const;
    void Convert(const Json& v, std::string_view key, Json& out) const;

    std::shared_ptr<State> state_;
    const Json* node_ = nullptr;
};

}  // namespace eng
