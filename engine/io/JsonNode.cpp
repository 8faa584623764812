/*
 * Parses JSON text into a read-only tree and reads values out of it. Parse checks the depth,
 * builds the tree once and returns a node for its top; the indexing operators and Elements return
 * further nodes that point into the same tree and share its ownership, so the tree lives as long
 * as some node still refers to it. The As methods convert when asked and fall back to the caller's
 * default, while Text prints through JsonWriter.
 */
#include "engine/io/JsonNode.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/JsonObjectMap.h"

namespace engine {

using detail::JsonValue;

namespace {
// The parser keeps its own stack, but printing and freeing a tree recurse: refuse deep nesting first.
bool NestingWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Brackets inside a string do not count, and an escaped quote does not end it: in
        // {"a":"\"["} the depth never passes 1.
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 256, the 257th bracket open at once is refused.
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            // A stray closing bracket can take the depth below zero; the parser rejects such text
            // itself.
            --depth;
        }
    }
    return true;
}

// Recurses once per nesting level, so its stack use is bounded by the depth check in Parse.
void Print(detail::JsonWriter& w, const JsonValue& j) {
    switch (j.type()) {
        case JsonValue::value_t::object:
            w.BeginObject();
            for (const auto& [key, value] : j.items()) {
                w.Key(key);
                Print(w, value);
            }
            w.EndObject();
            break;
        case JsonValue::value_t::array:
            w.BeginArray();
            for (const auto& value : j) Print(w, value);
            w.EndArray();
            break;
        case JsonValue::value_t::string: w.String(j.get_ref<const std::string&>()); break;
        case JsonValue::value_t::boolean: w.Bool(j.get<bool>()); break;
        case JsonValue::value_t::number_integer: w.Int(j.get<int64_t>()); break;
        case JsonValue::value_t::number_unsigned: w.Unsigned(j.get<uint64_t>()); break;
        case JsonValue::value_t::number_float: w.Float(j.get<float>()); break;
        default: w.Null(); break;
    }
}

// A number held in a string, read whole ("12", "-3.5"); nothing otherwise.
std::optional<double> NumberInText(const std::string& s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars takes no leading space or plus sign and stops at the first character it cannot
    // use, so " 12" fails at once and "12abc" fails because the end was not reached.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::optional<double> AsNumber(const JsonValue& j) {
    if (j.is_number_float()) return static_cast<double>(j.get<float>());
    // Must come before the is_number_integer test, which is also true for unsigned values:
    // 18446744073709551615 would otherwise be read as -1.
    if (j.is_number_unsigned()) return static_cast<double>(j.get<uint64_t>());
    if (j.is_number_integer()) return static_cast<double>(j.get<int64_t>());
    if (j.is_boolean()) return j.get<bool>() ? 1.0 : 0.0;
    if (j.is_string()) return NumberInText(j.get_ref<const std::string&>());
    return std::nullopt;
}
}  // namespace

JsonNode JsonNode::Parse(std::string_view text) {
    if (!NestingWithin(text, kMaxDepth)) {
        Log::Error("JSON: malformed text: nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return {};
    }
    try {
        auto root = std::make_shared<const JsonValue>(JsonValue::parse(text.begin(), text.end()));
        // Taken before root is moved from, since the node needs both the owner and the address of
        // the top value.
        const JsonValue* top = root.get();
        return JsonNode(std::move(root), top);
    } catch (const std::exception& e) {
        Log::Error(std::string("JSON: malformed text: ") + e.what());
        return {};
    }
}

JsonNode::Kind JsonNode::kind() const {
    if (!value_) return Kind::Empty;
    switch (value_->type()) {
        case JsonValue::value_t::object: return Kind::Object;
        case JsonValue::value_t::array: return Kind::Array;
        case JsonValue::value_t::string: return Kind::String;
        case JsonValue::value_t::boolean: return Kind::Bool;
        case JsonValue::value_t::number_integer:
        case JsonValue::value_t::number_unsigned:
        case JsonValue::value_t::number_float: return Kind::Number;
        default: return Kind::Null;
    }
}

JsonNode JsonNode::operator[](std::string_view key) const {
    if (!value_ || !value_->is_object()) return {};
    // The iterator's address points into the const tree, which does not change after parsing, so
    // it stays valid while the child shares the root.
    auto it = value_->find(key);
    return it == value_->end() ? JsonNode() : Child(&*it);
}

JsonNode JsonNode::operator[](int index) const {
    if (!value_ || index < 0 || index >= Count()) return {};
    if (value_->is_array()) return Child(&(*value_)[static_cast<size_t>(index)]);
    // Count is 0 for scalars, so what gets here is an object. Going through begin() reaches the
    // member by position; the map's own operator[] looks up keys.
    const auto& members = value_->get_ref<const JsonValue::object_t&>();
    return Child(&members.begin()[index].second);
}

bool JsonNode::HasKey(std::string_view key) const { return value_ && value_->is_object() && value_->contains(key); }

int JsonNode::Count() const {
    // The type test matters because the library's size() is 1 for a string, number or boolean.
    return value_ && (value_->is_array() || value_->is_object()) ? static_cast<int>(value_->size()) : 0;
}

std::vector<std::string> JsonNode::Keys() const {
    std::vector<std::string> keys;
    // items() on an array would yield its positions as keys, hence the object test.
    if (value_ && value_->is_object())
        for (const auto& item : value_->items()) keys.push_back(item.key());
    return keys;
}

std::vector<JsonNode> JsonNode::Elements() const {
    std::vector<JsonNode> out;
    // Iterating a scalar in this library yields the scalar itself, so without the test "x" would
    // look like a list of one.
    if (value_ && (value_->is_array() || value_->is_object()))
        for (const auto& v : *value_) out.push_back(Child(&v));
    return out;
}

std::string JsonNode::Text() const {
    if (!value_) return {};
    // Only a string at this node loses its quotes; strings nested in an array or object are
    // printed quoted.
    if (value_->is_string()) return value_->get<std::string>();
    detail::JsonWriter w;
    Print(w, *value_);
    return std::move(w.text());
}

int JsonNode::AsInt(int defaultValue) const {
    auto v = value_ ? AsNumber(*value_) : std::nullopt;
    // from_chars also accepts "inf" and "nan", so a string can give a value that is not finite.
    if (!v || !std::isfinite(*v)) return defaultValue;
    // Cut before the range test, so the string "2147483647.5" gives 2147483647, while "2147483648"
    // gives the default.
    double whole = std::trunc(*v);
    return whole >= INT_MIN && whole <= INT_MAX ? static_cast<int>(whole) : defaultValue;
}

float JsonNode::AsFloat(float defaultValue) const {
    // Booleans are turned away here because AsNumber would make them 1 or 0.
    if (!value_ || value_->is_boolean()) return defaultValue;
    if (value_->is_number_float()) return value_->get<float>();  // exactly as parsed
    if (value_->is_string()) {  // read straight to float: no double rounding on the way
        const std::string& s = value_->get_ref<const std::string&>();
        float f = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), f);
        return ec == std::errc() && end == s.data() + s.size() && !s.empty() ? f : defaultValue;
    }
    auto v = AsNumber(*value_);
    return v ? static_cast<float>(*v) : defaultValue;
}

bool JsonNode::AsBool(bool defaultValue) const {
    if (!value_) return defaultValue;
    if (value_->is_string()) {
        std::string s = value_->get<std::string>();
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (s == "true") return true;
        if (s == "false") return false;
    }
    // Other strings count as numbers: "0" gives false, "2" gives true and "yes" gives the default.
    auto v = AsNumber(*value_);
    return v ? *v != 0 : defaultValue;
}

}  // namespace engine
