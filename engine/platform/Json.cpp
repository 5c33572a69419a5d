/*
 * Writes JSON values as compact ASCII text and reads them with strict type checks. Write walks a
 * value recursively and sends keys and strings through JsonWriteString, which decodes UTF-8 and
 * escapes it. On the reading side, Opt and Req find a member through Member and hand it to the
 * Convert overload for the target type. Readers made by Child and Items share one State with their
 * parent, so a failure anywhere stops later reads everywhere, and callers can check ok() once at
 * the end.
 */
#include "engine/platform/Json.h"

#include <cmath>
#include <limits>

namespace eng {

namespace {

// The library calls both integers and floats "number"; telling them apart makes a message such as
// "expected int, got number" meaningful for 1.5.
const char* TypeName(const Json& v) {
    if (v.is_number_integer()) return "int";
    if (v.is_number_float()) return "number";
    return v.type_name();
}

// Takes four bits at a time from the top, so value must fit in 16 bits: 0x20AC gives the digits 2,
// 0, A, C. Larger code points must be split by the caller.
void WriteHex4(unsigned value, std::string& out) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 15];
}

// Decodes one UTF-8 sequence at s[i]; a malformed one reads as U+FFFD.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length; 0 marks a stray continuation byte or an impossible
    // lead. Such input, or a sequence cut off by the end, advances one byte so that decoding
    // resumes at the next one.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 82 AC
    // starts as 2, becomes 0x82 and ends as 0x20AC.
    char32_t cp = len == 1 ? b0 : b0 & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest code point allowed for each length. It rejects overlong forms: C0 80 decodes to 0,
    // below 0x80, and reads as U+FFFD. Here the whole sequence has been consumed.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    i += len;
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

// Containers are walked by hand because dump() on them would write nested strings by the library's
// escaping rules instead of JsonWriteString's.
void Write(const Json& v, std::string& out) {
    switch (v.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out += ',';
                first = false;
                JsonWriteString(it.key(), out);
                out += ':';
                Write(it.value(), out);
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            for (size_t i = 0; i < v.size(); ++i) {
                if (i) out += ',';
                Write(v[i], out);
            }
            out += ']';
            break;
        }
        case Json::value_t::string:
            JsonWriteString(v.get_ref<const std::string&>(), out);
            break;
        // A NaN or infinite float comes out as null, as JSON has no form for it.
        default:
            // Numbers, booleans and null: the library's own compact form.
            out += v.dump();
            break;
    }
}

}  // namespace

void JsonWriteString(std::string_view s, std::string& out) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        char32_t cp = NextCodePoint(s, i);
        // In these cases continue goes on to the next character of the for loop, skipping the
        // general output below.
        switch (cp) {
            case '"':
                out += "\\\"";
                continue;
            case '\\':
                out += "\\\\";
                continue;
            case '\b':
                out += "\\b";
                continue;
            case '\t':
                out += "\\t";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\f':
                out += "\\f";
                continue;
            case '\r':
                out += "\\r";
                continue;
            default:
                break;
        }
        if (cp >= 32 && cp <= 126) {
            out += static_cast<char>(cp);
        } else if (cp < 0x10000) {
            WriteHex4(cp, out);
        } else {
            // Splits the value into a surrogate pair. U+1F600 leaves 0xF600, whose upper ten bits
            // are 0x3D and lower ten 0x200, giving D83D and DE00.
            cp -= 0x10000;
            WriteHex4(0xD800 + (cp >> 10), out);
            WriteHex4(0xDC00 + (cp & 0x3FF), out);
        }
    }
    out += '"';
}

std::string JsonWrite(const Json& value) {
    std::string out;
    Write(value, out);
    return out;
}

JsonReader JsonReader::Parse(std::string_view text) {
    auto state = std::make_shared<State>();
    // The final false turns exceptions off, so bad text yields a discarded value. It is replaced
    // by null so that value() still returns an ordinary JSON value.
    state->root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (state->root.is_discarded()) {
        state->root = nullptr;
        state->error = "not a JSON text";
    }
    // Taken before state is moved from. The State is on the heap, so the address stays valid as
    // long as some reader shares it.
    const Json* root = &state->root;
    return JsonReader(std::move(state), root);
}

JsonReader JsonReader::Of(const Json& value) {
    // This State carries only the error; its root stays unused, since the node belongs to the
    // caller.
    return JsonReader(std::make_shared<State>(), &value);
}

// Const because the error lives in the shared State, not in the reader. The message must not be
// empty, as ok() tests the text itself.
void JsonReader::Fail(std::string message) const {
    if (state_->error.empty()) state_->error = std::move(message);
}

const Json& JsonReader::value() const {
    static const Json kNull;
    return node_ ? *node_ : kNull;
}

bool JsonReader::Has(std::string_view key) const {
    const Json& v = value();
    return v.is_object() && v.find(key) != v.end();
}

// Returns null after an earlier failure, which turns the remaining calls of a chain into no-ops. A
// member that is present but null is returned like any other, so Opt into a string fails on it
// instead of keeping the default.
const Json* JsonReader::Member(std::string_view key, bool required) const {
    if (!ok()) return nullptr;
    const Json& v = value();
    if (!v.is_object()) {
        Fail("expected an object around '" + std::string(key) + "', got " + TypeName(v));
        return nullptr;
    }
    auto it = v.find(key);
    if (it == v.end()) {
        if (required) Fail("missing member '" + std::string(key) + "'");
        return nullptr;
    }
    return &*it;
}

namespace {
std::string Mismatch(std::string_view key, const char* want, const Json& got) {
    return "member '" + std::string(key) + "': expected " + want + ", got " + TypeName(got);
}
}  // namespace

void JsonReader::Convert(const Json& v, std::string_view key, int64_t& out) const {
    if (v.is_number_integer()) {
        // The library stores parsed non-negative integers as unsigned, so 9223372036854775808
        // would turn negative in the conversion. A value written as 1.0 is a float and is refused.
        if (v.is_number_unsigned() &&
            v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return Fail(Mismatch(key, "int", v) + " out of range");
        out = v.get<int64_t>();
        return;
    }
    Fail(Mismatch(key, "int", v));
}

void JsonReader::Convert(const Json& v, std::string_view key, int& out) const {
    int64_t wide = 0;
    if (!v.is_number_integer()) return Fail(Mismatch(key, "int", v));
    // The range is checked at full width because get<int>() would cut the value silently:
    // 2147483648 must fail, not wrap. The variable wide is set only on the signed path.
    if (v.is_number_unsigned() ? v.get<uint64_t>() > std::numeric_limits<int>::max()
                               : (wide = v.get<int64_t>()) < std::numeric_limits<int>::min() ||
                                     wide > std::numeric_limits<int>::max())
        return Fail("member '" + std::string(key) + "': int out of range");
    out = v.get<int>();
}

void JsonReader::Convert(const Json& v, std::string_view key, bool& out) const {
    if (!v.is_boolean()) return Fail(Mismatch(key, "bool", v));
    out = v.get<bool>();
}

void JsonReader::Convert(const Json& v, std::string_view key, double& out) const {
    // Integers are accepted too, so 3 reads as 3.0.
    if (!v.is_number()) return Fail(Mismatch(key, "number", v));
    out = v.get<double>();
}

void JsonReader::Convert(const Json& v, std::string_view key, float& out) const {
    if (!v.is_number()) return Fail(Mismatch(key, "number", v));
    out = static_cast<float>(v.get<double>());
}

void JsonReader::Convert(const Json& v, std::string_view key, std::string& out) const {
    if (!v.is_string()) return Fail(Mismatch(key, "string", v));
    out = v.get<std::string>();
}

void JsonReader::Convert(const Json& v, std::string_view key, std::vector<int>& out) const {
    if (!v.is_array()) return Fail(Mismatch(key, "array", v));
    // Filled in a temporary, so out stays untouched if an element fails; the loop stops at that
    // element. Messages carry the array's key, not the index.
    std::vector<int> items(v.size());
    for (size_t i = 0; i < v.size() && ok(); ++i) Convert(v[i], key, items[i]);
    if (ok()) out = std::move(items);
}

void JsonReader::Convert(const Json& v, std::string_view key, std::vector<std::string>& out) const {
    if (!v.is_array()) return Fail(Mismatch(key, "array", v));
    std::vector<std::string> items(v.size());
    for (size_t i = 0; i < v.size() && ok(); ++i) Convert(v[i], key, items[i]);
    if (ok()) out = std::move(items);
}

// Takes a value of whatever type, null included, and has no failure of its own.
void JsonReader::Convert(const Json& v, std::string_view, Json& out) const {
    out = v;
}

JsonReader JsonReader::Child(std::string_view key) const {
    const Json* m = Member(key, true);
    if (m && !m->is_object()) {
        Fail(Mismatch(key, "object", *m));
        m = nullptr;
    }
    // After a failure the child has no node but shares the failed state, so reads chained on it do
    // nothing and the first message survives.
    return JsonReader(state_, m);
}

std::vector<JsonReader> JsonReader::Items(std::string_view key) const {
    const Json* m = Member(key, true);
    if (!m) return {};
    return JsonReader(state_, m).Items();
}

// An empty result means either an empty array or a failure; ok() tells them apart.
std::vector<JsonReader> JsonReader::Items() const {
    std::vector<JsonReader> items;
    if (!ok()) return items;
    const Json& v = value();
    if (!v.is_array()) {
        Fail(std::string("expected an array, got ") + TypeName(v));
        return items;
    }
    for (const Json& e : v) items.push_back(JsonReader(state_, &e));
    return items;
}

}  // namespace eng
