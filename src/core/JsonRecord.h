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
// Reading is strict about types (a wrong type throws JsonRecordError naming
// the field); a missing key or a null keeps the default; unknown keys are
// ignored. Writing keeps the field order.
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

class JsonRecordError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace jsonrec {

using Json = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T>
struct IsStringMap<std::map<std::string, T>> : std::true_type {};

template <class T>
void Read(const Json& j, T& out, const std::string& path);
template <class T>
Json Write(const T& value);

struct Reader {
    const Json& j;
    const std::string& path;
    template <class T>
    void operator()(const char* name, T& field) {
        auto it = j.find(name);
        if (it == j.end() || it->is_null()) return;
        Read(*it, field, path.empty() ? std::string(name) : path + "." + name);
    }
};

struct Writer {
    Json& j;
    template <class T>
    void operator()(const char* name, const T& field) {
        j[name] = Write(field);
    }
};

[[noreturn]] inline void Fail(const std::string& path, const char* expected) {
    throw JsonRecordError("json field '" + path + "' is not " + expected);
}

template <class T>
void Read(const Json& j, T& out, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Fail(path, "a bool");
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        Read(j, raw, path);
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) Fail(path, "an integer");
        if (j.is_number_unsigned()) {
            const auto v = j.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) Fail(path, "in range");
            out = static_cast<T>(v);
        } else {
            const auto v = j.get<int64_t>();
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
                Fail(path, "in range");
            out = static_cast<T>(v);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) Fail(path, "a number");
        out = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) Fail(path, "a string");
        out = j.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) Fail(path, "an array");
        T list;
        list.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            Read(j[i], item, path + "[" + std::to_string(i) + "]");
            list.push_back(std::move(item));
        }
        out = std::move(list);
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) Fail(path, "an object");
        T map;
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::mapped_type item{};
            Read(it.value(), item, path + "." + it.key());
            map[it.key()] = std::move(item);
        }
        out = std::move(map);
    } else {
        if (!j.is_object()) Fail(path, "an object");
        Reader reader{j, path};
        out.Fields(reader);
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
        Writer writer{obj};
        const_cast<T&>(value).Fields(writer);
        return obj;
    }
}

// Parses text into a record or a list of records; throws on malformed JSON
// (nlohmann's parse_error) or a wrong field type (JsonRecordError).
template <class T>
T Parse(const std::string& text) {
    const Json j = Json::parse(text);
    T out{};
    Read(j, out, "");
    return out;
}

template <class T>
std::string Dump(const T& value) {
    return Write(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace jsonrec
