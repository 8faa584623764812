/*
 * Writes JSON text piece by piece and reads parsed JSON values into engine types. On the way out,
 * the WriteValue overloads call JsonWriter, which places the commas itself from a stack of open
 * containers. On the way in, each ReadValue overload checks the JSON type before it assigns, and
 * on a mismatch returns false with the expected kind in the error. Enclosing readers then prepend
 * their field names, so LogReadError can print the full path.
 */
#include "engine/io/Json.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/JsonObjectMap.h"

namespace engine::detail {

// ---- writer ----

void JsonWriter::Separate() {
    // Runs before every key and value. For {"a":1,"b":2} the key a finds first_ true and adds no
    // comma, the value 1 only clears afterKey_, and the key b adds the comma. At the top level
    // first_ is empty and nothing is added.
    if (afterKey_) {
        afterKey_ = false;
    } else if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

void JsonWriter::BeginObject() {
    Separate();
    out_ += '{';
    // Pushed after Separate, which must still see the enclosing container's flag.
    first_.push_back(true);
}
void JsonWriter::EndObject() {
    out_ += '}';
    // Needs a matching BeginObject, since popping an empty stack is undefined.
    first_.pop_back();
}
void JsonWriter::BeginArray() {
    Separate();
    out_ += '[';
    first_.push_back(true);
}
void JsonWriter::EndArray() {
    out_ += ']';
    first_.pop_back();
}

void JsonWriter::Key(std::string_view key) {
    Separate();
    Quoted(key);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::Int(long long v) {
    Separate();
    // Room enough: the longest value, -9223372036854775808, has 20 characters. to_chars writes no
    // terminator, so the returned end pointer sets the length.
    char buf[24];
    out_.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

void JsonWriter::Unsigned(unsigned long long v) {
    Separate();
    char buf[24];
    out_.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

void JsonWriter::Float(float v) {
    // JSON has no NaN or infinity. This returns before Separate because Null calls it itself;
    // calling it twice would put an extra comma in an array.
    if (!std::isfinite(v)) return Null();
    Separate();
    // std::to_chars gives the shortest text that reads back to the same float (nlohmann's own
    // printer does not always: it prints 1.077e9f as 1.0769999e+09). A ".0" keeps whole values, and
    // the sign of -0, from reading back as integers.
    char buf[32];
    char* end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    out_.append(buf, end);
    if (std::string_view(buf, end).find_first_of(".e") == std::string_view::npos) out_ += ".0";
}

void JsonWriter::Bool(bool v) {
    Separate();
    out_ += v ? "true" : "false";
}

void JsonWriter::String(std::string_view v) {
    Separate();
    Quoted(v);
}

void JsonWriter::Null() {
    Separate();
    out_ += "null";
}

void JsonWriter::Quoted(std::string_view s) {
    // Printable ASCII without quotes or backslashes is copied as it stands; other text takes the
    // slower route through a JSON value.
    bool plain = true;
    for (unsigned char c : s)
        if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') plain = false;
    if (plain) {
        out_ += '"';
        out_ += s;
        out_ += '"';
        return;
    }
    // Escapes and UTF-8 checks by nlohmann; invalid UTF-8 becomes U+FFFD rather than an error.
    out_ += JsonValue(std::string(s)).dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

// The path grows from the inside out. A failure at "x", then index 2, then "items" gives "x",
// "[2].x" and "items[2].x"; no dot is put before a bracket.
void JsonReadError::Prepend(std::string_view part, bool index) {
    std::string head;
    if (index) head += '[';
    head.append(part);
    if (index) head += ']';
    if (!path.empty() && path[0] != '[') head += '.';
    path.insert(0, head);
}

void LogReadError(const JsonReadError& e) {
    // An empty path means that no enclosing reader added a name, so the outermost value itself had
    // the wrong type.
    std::string where = e.path.empty() ? "the text" : "field \"" + e.path + "\"";
    Log::Error("JSON: " + where + " should hold " + (e.expected ? e.expected : "another value"));
}

// ---- leaf values ----

void WriteValue(JsonWriter& w, int v) { w.Int(v); }
void WriteValue(JsonWriter& w, float v) { w.Float(v); }
void WriteValue(JsonWriter& w, bool v) { w.Bool(v); }
void WriteValue(JsonWriter& w, const std::string& v) { w.String(v); }

struct JsonLeaf {
    // The pointer is not checked, so the node must exist; ReadFloats tests exists() before it
    // reads a field.
    static const JsonValue& Of(const JsonNode& n) { return *n.value_; }
};

bool ReadValue(const JsonNode& n, int& v, JsonReadError& e) {
    const JsonValue& j = JsonLeaf::Of(n);
    // Set up front because several paths below fail; it stays set on success, so the return value
    // is what tells the outcome.
    e.expected = "a whole number in the int range";
    if (j.is_number_integer()) {  // signed or unsigned
        // Unsigned values are compared as uint64_t, since one above the int64_t range could turn
        // negative in a signed read and pass the check.
        if (j.is_number_unsigned() ? j.get<uint64_t>() > static_cast<uint64_t>(INT_MAX)
                                   : j.get<int64_t>() < INT_MIN || j.get<int64_t>() > INT_MAX)
            return false;
        v = static_cast<int>(j.get<int64_t>());
        return true;
    }
    if (j.is_number_float()) {
        float f = j.get<float>();
        // 3.0 is accepted as 3 and 3.5 is refused. The upper bound is exclusive because INT_MAX
        // has no exact float; the nearest one is 2147483648, already out of range.
        if (f != std::trunc(f) || f < -2147483648.0f || f >= 2147483648.0f) return false;
        v = static_cast<int>(f);
        return true;
    }
    return false;
}

bool ReadValue(const JsonNode& n, float& v, JsonReadError& e) {
    const JsonValue& j = JsonLeaf::Of(n);
    if (!j.is_number()) {
        e.expected = "a number";
        return false;
    }
    // Whole numbers are accepted too, so 1 and 1.0 read the same.
    v = j.get<float>();
    return true;
}

bool ReadValue(const JsonNode& n, bool& v, JsonReadError& e) {
    const JsonValue& j = JsonLeaf::Of(n);
    if (!j.is_boolean()) {
        e.expected = "true or false";
        return false;
    }
    v = j.get<bool>();
    return true;
}

bool ReadValue(const JsonNode& n, std::string& v, JsonReadError& e) {
    const JsonValue& j = JsonLeaf::Of(n);
    if (!j.is_string()) {
        e.expected = "a string";
        return false;
    }
    v = j.get_ref<const std::string&>();
    return true;
}

namespace {
// N is deduced from both arrays, so a call with three names and two values does not compile.
template <size_t N>
void WriteFloats(JsonWriter& w, const char* const (&names)[N], const float* (&&values)[N]) {
    w.BeginObject();
    for (size_t i = 0; i < N; ++i) {
        w.Key(names[i]);
        w.Float(*values[i]);
    }
    w.EndObject();
}

template <size_t N>
bool ReadFloats(const JsonNode& n, JsonReadError& e, const char* const (&names)[N], float* (&&values)[N]) {
    if (!n.IsObject()) {
        e.expected = "an object";
        return false;
    }
    // Values are collected here and stored only when all fields are good, so a failure leaves the
    // target unchanged. Reading {"x":5} into (1, 2) gives (5, 2); {"x":5,"y":"a"} fails at "y" and
    // keeps (1, 2).
    float read[N];
    for (size_t i = 0; i < N; ++i) {
        read[i] = *values[i];
        JsonNode c = n[names[i]];
        // An absent or null field keeps its current value. Float writes null for a NaN, so such a
        // field reads back as whatever the target held.
        if (c.exists() && !c.IsNull() && !ReadValue(c, read[i], e)) {
            e.Prepend(names[i]);
            return false;
        }
    }
    for (size_t i = 0; i < N; ++i) *values[i] = read[i];
    return true;
}

// The names pair by position with the member pointers passed below, so both lists must keep the
// same order.
constexpr const char* kXY[] = {"x", "y"};
constexpr const char* kXYZ[] = {"x", "y", "z"};
constexpr const char* kXYZW[] = {"x", "y", "z", "w"};
constexpr const char* kRGBA[] = {"r", "g", "b", "a"};
}  // namespace

void WriteValue(JsonWriter& w, const Vector2& v) { WriteFloats(w, kXY, {&v.x, &v.y}); }
void WriteValue(JsonWriter& w, const Vector3& v) { WriteFloats(w, kXYZ, {&v.x, &v.y, &v.z}); }
void WriteValue(JsonWriter& w, const Quaternion& v) { WriteFloats(w, kXYZW, {&v.x, &v.y, &v.z, &v.w}); }
void WriteValue(JsonWriter& w, const Color& v) { WriteFloats(w, kRGBA, {&v.r, &v.g, &v.b, &v.a}); }
bool ReadValue(const JsonNode& n, Vector2& v, JsonReadError& e) { return ReadFloats(n, e, kXY, {&v.x, &v.y}); }
bool ReadValue(const JsonNode& n, Vector3& v, JsonReadError& e) { return ReadFloats(n, e, kXYZ, {&v.x, &v.y, &v.z}); }
bool ReadValue(const JsonNode& n, Quaternion& v, JsonReadError& e) {
    return ReadFloats(n, e, kXYZW, {&v.x, &v.y, &v.z, &v.w});
}
bool ReadValue(const JsonNode& n, Color& v, JsonReadError& e) { return ReadFloats(n, e, kRGBA, {&v.r, &v.g, &v.b, &v.a}); }

}  // namespace engine::detail
