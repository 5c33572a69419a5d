#pragma once
// Records whose JSON keys are their field names. A record lists its fields
// once, in key order:
//
//   struct PowerInfo {
//       int power = 5;
//       bool isInfinite = false;
//       template <class V> void Fields(V& v) { v("power", power); v("isInfinite", isInfinite); }
//   };
//
// Reading goes through the strict eng::JsonReader: a wrong type fails the
// whole read (Parse throws JsonRecordError naming the member); a missing key
// keeps the default; unknown keys are ignored. Writing keeps the field order.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/Json.h"

class JsonRecordError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace jsonrec {

using Json = eng::Json;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T>
struct IsStringMap<std::map<std::string, T>> : std::true_type {};

// What eng::JsonReader converts by itself.
template <class T>
constexpr bool kPlain =
    std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, int64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<std::string>>;

template <class T>
void ReadMember(const eng::JsonReader& r, const std::string& key, T& out);

// One value that is itself the reader's node (an array element, the top level).
template <class T>
void ReadValue(const eng::JsonReader& r, T& out) {
    if constexpr (kPlain<T>) {
        r.As(out);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (r.As(raw)) out = static_cast<T>(raw);
    } else if constexpr (IsVector<T>::value) {
        T list;
        for (const eng::JsonReader& item : r.Items()) {
            typename T::value_type v{};
            ReadValue(item, v);
            list.push_back(std::move(v));
        }
        if (r.ok()) out = std::move(list);
    } else {
        if (!r.IsObject()) return r.Fail("expected an object");
        auto visit = [&r](const char* name, auto& field) { ReadMember(r, name, field); };
        out.Fields(visit);
    }
}

// The member `key` of the reader's object, when it is there.
template <class T>
void ReadMember(const eng::JsonReader& r, const std::string& key, T& out) {
    if (!r.ok() || !r.Has(key)) return;
    if constexpr (kPlain<T>) {
        r.Opt(key, out);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        r.Opt(key, raw);
        if (r.ok()) out = static_cast<T>(raw);
    } else if constexpr (IsVector<T>::value) {
        T list;
        for (const eng::JsonReader& item : r.Items(key)) {
            typename T::value_type v{};
            ReadValue(item, v);
            list.push_back(std::move(v));
        }
        if (r.ok()) out = std::move(list);
    } else if constexpr (IsStringMap<T>::value) {
        const eng::JsonReader map = r.Child(key);
        T result;
        if (map.ok())
            for (auto it = map.value().begin(); it != map.value().end(); ++it)
                ReadMember(map, it.key(), result[it.key()]);
        if (r.ok()) out = std::move(result);
    } else {
        const eng::JsonReader child = r.Child(key);
        auto visit = [&child](const char* name, auto& field) { ReadMember(child, name, field); };
        if (child.ok()) out.Fields(visit);
    }
}

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsVector<T>::value) {
        Json arr = Json::array();
        for (const auto& item : value) arr.push_back(Write(item));
        return arr;
    } else if constexpr (IsStringMap<T>::value) {
        Json obj = Json::object();
        for (const auto& [k, v] : value) obj[k] = Write(v);
        return obj;
    } else {
        Json obj = Json::object();
        auto visit = [&obj](const char* name, const auto& field) { obj[name] = Write(field); };
        const_cast<T&>(value).Fields(visit);
        return obj;
    }
}

// Text into a record or a list of records; throws JsonRecordError when the
// text is not JSON or a member has the wrong type.
template <class T>
T Parse(const std::string& text) {
    const eng::JsonReader r = eng::JsonReader::Parse(text);
    T out{};
    if (r.ok()) ReadValue(r, out);
    if (!r.ok()) throw JsonRecordError(r.error());
    return out;
}

// In field order, as the wire wants it (see eng::JsonWrite).
template <class T>
std::string Dump(const T& value) {
    return eng::JsonWrite(Write(value));
}

}  // namespace jsonrec
