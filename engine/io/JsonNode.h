// A read-only JSON tree: parse text, then walk it by key and by position. Never throws: malformed
// text gives an empty tree (with an error log line), and a missing key, an index out of range or any
// step from an empty node gives an empty node, so `reply["data"]["list"][0]["name"].Text()` is safe.
//
// Object members keep the order of the text (a repeated key keeps its first place and its last value);
// a key is found through a hash index and a member by position directly, so parsing and walking are
// linear in the text.
// Numbers with a fraction or an exponent are held as 32-bit floats, whole numbers as 64-bit integers.
// Text nested deeper than JsonNode::kMaxDepth levels is refused as malformed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

namespace detail {
template <class Key, class T, class IgnoredLess, class Allocator>
struct JsonObjectMap;  // JsonObjectMap.h: members in text order, found through a hash index
using JsonValue = nlohmann::basic_json<JsonObjectMap, std::vector, std::string, bool, std::int64_t,
                                       std::uint64_t, float>;
struct JsonLeaf;
}  // namespace detail

class JsonNode {
public:
    enum class Kind { Empty, Null, Bool, Number, String, Array, Object };
    static constexpr int kMaxDepth = 256;

    JsonNode() = default;  // empty
    static JsonNode Parse(std::string_view text);

    Kind kind() const;
    bool exists() const { return value_ != nullptr; }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsBool() const { return kind() == Kind::Bool; }
    bool IsNumber() const { return kind() == Kind::Number; }
    bool IsString() const { return kind() == Kind::String; }
    bool IsArray() const { return kind() == Kind::Array; }
    bool IsObject() const { return kind() == Kind::Object; }

    // The member of an object with this key.
    JsonNode operator[](std::string_view key) const;
    // The element of an array, or the member value of an object, at this position (from 0).
    JsonNode operator[](int index) const;
    bool HasKey(std::string_view key) const;
    // Elements of an array or members of an object; 0 for anything else.
    int Count() const;
    std::vector<std::string> Keys() const;      // an object's keys in order
    std::vector<JsonNode> Elements() const;     // an array's elements, or an object's member values

    // A string's own text; the compact JSON text of any other value ("12", "true", "null",
    // "{\"a\":1}"); "" for an empty node.
    std::string Text() const;
    // Numbers (a fraction is cut toward zero), strings holding a number, and booleans (1 or 0); the
    // default for anything else and for values outside the int range.
    int AsInt(int defaultValue = 0) const;
    // Numbers and strings holding a number; the default for anything else.
    float AsFloat(float defaultValue = 0.0f) const;
    // Booleans, numbers (not 0), strings "true"/"false" (any case) or holding a number.
    bool AsBool(bool defaultValue = false) const;

private:
    friend struct detail::JsonLeaf;
    JsonNode(std::shared_ptr<const detail::JsonValue> root, const detail::JsonValue* value)
        : root_(std::move(root)), value_(value) {}
    JsonNode Child(const detail::JsonValue* value) const { return value ? JsonNode(root_, value) : JsonNode(); }

    std::shared_ptr<const detail::JsonValue> root_;
    const detail::JsonValue* value_ = nullptr;
};

}  // namespace engine
