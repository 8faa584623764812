// libFuzzer harness of the JSON reader: any bytes are parsed, the tree is walked by key and by
// position, read into a record, and written back. Besides the sanitizers it checks that the text
// the reader writes reads back to the same text (writing is a fixed point after one pass).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace {

struct Piece {
    std::string key;
    engine::Vector3 position;
    float angle = 0;
    static void Fields(engine::JsonFields<Piece>& f) {
        f.Field("key", &Piece::key).Field("position", &Piece::position).Field("angle", &Piece::angle);
    }
};

struct Save {
    std::string name;
    int level = 0;
    bool muted = false;
    engine::Color tint;
    std::vector<int> counts;
    std::vector<Piece> pieces;
    static void Fields(engine::JsonFields<Save>& f) {
        f.Field("name", &Save::name)
            .Field("level", &Save::level)
            .Field("muted", &Save::muted)
            .Field("tint", &Save::tint)
            .Field("counts", &Save::counts)
            .Field("pieces", &Save::pieces);
    }
};

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

size_t Walk(const engine::JsonNode& node) {
    size_t seen = 1;
    (void)node.AsInt(-1);
    (void)node.AsFloat(-1);
    (void)node.AsBool();
    const int count = node.Count();
    if (node.IsObject()) {
        const std::vector<std::string> keys = node.Keys();
        Check(keys.size() == static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            Check(node.HasKey(keys[static_cast<size_t>(i)]));
            Check(node[keys[static_cast<size_t>(i)]].exists());
            seen += Walk(node[i]);
        }
    } else if (node.IsArray()) {
        for (int i = 0; i < count; ++i) seen += Walk(node[i]);
        Check(!node[count].exists());
    } else {
        Check(count == 0);
    }
    Check(!node[-1].exists());
    return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::Clear();  // the log keeps its last lines; clearing keeps the run's memory flat
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::JsonNode root = engine::JsonNode::Parse(text);
    if (!root.exists()) return 0;
    Walk(root);
    Save save;
    engine::Json::FromJson(root, save);
    if (!root.IsString()) {  // a string's Text() is its own text, not JSON
        const std::string once = root.Text();
        const engine::JsonNode again = engine::JsonNode::Parse(once);
        Check(again.exists());
        Check(again.Text() == once);
    }
    return 0;
}
