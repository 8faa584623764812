// JSON text of plain records. A record lists its fields once, in the order they are written, and
// the same list serves both directions:
//
//     struct Placed {
//         std::string name;
//         Vector3 localPos;
//         static void Fields(JsonFields<Placed>& f) { f.Field("name", &Placed::name).Field("localPos", &Placed::localPos); }
//     };
//     std::string text = Json::ToJson(placed);      // {"name":"Cup","localPos":{"x":0.1,"y":0.0,"z":2.5}}
//     Json::FromJson(text, placed);                 // false (and a log line) when the text does not fit
//
// Field types: int, float, bool, std::string, Vector2, Vector3 ({"x","y","z"}), Quaternion
// ({"x","y","z","w"}), Color ({"r","g","b","a"}), records, and std::vector of any of these.
// Output is compact (no spaces). A float is written as the shortest text that reads back to the
// same float (-0.0 keeps its sign); NaN and infinities, which JSON cannot hold, are written as null.
// Reading: a field that is missing or null keeps its value (its default); unknown keys are ignored;
// a value of the wrong kind (text for a number, a fraction or out-of-range number for an int) or
// malformed text makes the read fail with an error line naming the field, and the record is left
// exactly as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/JsonNode.h"

namespace engine {

template <class T>
class JsonFields;

template <class T>
concept JsonRecord = requires(JsonFields<T>& f) { T::Fields(f); };

namespace detail {

// Writes compact JSON text value by value.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);
    void Int(long long v);
    void Unsigned(unsigned long long v);
    void Float(float v);
    void Bool(bool v);
    void String(std::string_view v);
    void Null();
    std::string& text() { return out_; }

private:
    void Separate();
    void Quoted(std::string_view s);
    std::string out_;
    std::vector<bool> first_;  // per open container: nothing written in it yet
    bool afterKey_ = false;
};

// Where a read failed: the field path, built while unwinding, and what was expected there.
struct JsonReadError {
    std::string path;
    const char* expected = nullptr;
    void Prepend(std::string_view part, bool index = false);
};

void WriteValue(JsonWriter& w, int v);
void WriteValue(JsonWriter& w, float v);
void WriteValue(JsonWriter& w, bool v);
void WriteValue(JsonWriter& w, const std::string& v);
void WriteValue(JsonWriter& w, const Vector2& v);
void WriteValue(JsonWriter& w, const Vector3& v);
void WriteValue(JsonWriter& w, const Quaternion& v);
void WriteValue(JsonWriter& w, const Color& v);
bool ReadValue(const JsonNode& n, int& v, JsonReadError& e);
bool ReadValue(const JsonNode& n, float& v, JsonReadError& e);
bool ReadValue(const JsonNode& n, bool& v, JsonReadError& e);
bool ReadValue(const JsonNode& n, std::string& v, JsonReadError& e);
bool ReadValue(const JsonNode& n, Vector2& v, JsonReadError& e);
bool ReadValue(const JsonNode& n, Vector3& v, JsonReadError& e);
bool ReadValue(const JsonNode& n, Quaternion& v, JsonReadError& e);
bool ReadValue(const JsonNode& n, Color& v, JsonReadError& e);
void LogReadError(const JsonReadError& e);

// Records, through their field lists.
struct RecordCodec {
    template <class R>
    static void Write(JsonWriter& w, const R& record);
    template <class R>
    static bool Read(const JsonNode& n, R& record, JsonReadError& e);
};
template <JsonRecord R>
void WriteValue(JsonWriter& w, const R& record) {
    RecordCodec::Write(w, record);
}
template <JsonRecord R>
bool ReadValue(const JsonNode& n, R& record, JsonReadError& e) {
    return RecordCodec::Read(n, record, e);
}

template <class E>
void WriteValue(JsonWriter& w, const std::vector<E>& list) {
    w.BeginArray();
    for (const E& e : list) WriteValue(w, e);
    w.EndArray();
}

template <class E>
bool ReadValue(const JsonNode& n, std::vector<E>& list, JsonReadError& e) {
    if (!n.IsArray()) {
        e.expected = "an array";
        return false;
    }
    std::vector<E> read;
    read.reserve(static_cast<size_t>(n.Count()));
    for (int i = 0; i < n.Count(); ++i) {
        E item{};
        JsonNode element = n[i];
        if (!element.IsNull() && !ReadValue(element, item, e)) {
            e.Prepend(std::to_string(i), true);
            return false;
        }
        read.push_back(std::move(item));
    }
    list = std::move(read);
    return true;
}

}  // namespace detail

// The field list of a record; see the top of this file.
template <class T>
class JsonFields {
public:
    template <class M>
    JsonFields& Field(const char* name, M T::*member) {
        if (writer_) {
            writer_->Key(name);
            detail::WriteValue(*writer_, in_->*member);
        } else if (ok_) {
            JsonNode child = (*node_)[name];
            if (child.exists() && !child.IsNull() && !detail::ReadValue(child, out_->*member, *error_)) {
                error_->Prepend(name);
                ok_ = false;
            }
        }
        return *this;
    }

private:
    friend struct detail::RecordCodec;
    JsonFields(const T& in, detail::JsonWriter& w) : in_(&in), writer_(&w) {}
    JsonFields(T& out, const JsonNode& node, detail::JsonReadError& e) : out_(&out), node_(&node), error_(&e) {}

    const T* in_ = nullptr;
    detail::JsonWriter* writer_ = nullptr;
    T* out_ = nullptr;
    const JsonNode* node_ = nullptr;
    detail::JsonReadError* error_ = nullptr;
    bool ok_ = true;
};

namespace detail {
template <class R>
void RecordCodec::Write(JsonWriter& w, const R& record) {
    w.BeginObject();
    JsonFields<R> fields(record, w);
    R::Fields(fields);
    w.EndObject();
}

template <class R>
bool RecordCodec::Read(const JsonNode& n, R& record, JsonReadError& e) {
    if (!n.IsObject()) {
        e.expected = "an object";
        return false;
    }
    JsonFields<R> fields(record, n, e);
    R::Fields(fields);
    return fields.ok_;
}
}  // namespace detail

struct Json {
    template <JsonRecord T>
    static std::string ToJson(const T& record) {
        detail::JsonWriter w;
        detail::WriteValue(w, record);
        return std::move(w.text());
    }
    // Reads the fields present in the text into `record`; false (with a log line, record unchanged)
    // when the text is malformed or a value does not fit its field.
    template <JsonRecord T>
    static bool FromJson(std::string_view text, T& record) {
        return FromJson(JsonNode::Parse(text), record);
    }
    template <JsonRecord T>
    static bool FromJson(const JsonNode& node, T& record) {
        if (!node.exists()) return false;  // malformed text, already logged
        T read = record;
        detail::JsonReadError error;
        if (!detail::ReadValue(node, read, error)) {
            detail::LogReadError(error);
            return false;
        }
        record = std::move(read);
        return true;
    }
    // A record with its defaults where the text has nothing (or the whole text is refused).
    template <JsonRecord T>
    static T FromJson(std::string_view text) {
        T record{};
        FromJson(text, record);
        return record;
    }
};

}  // namespace engine
