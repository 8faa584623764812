/*
 * Checks the two ways JSON is used: records that list their members in a static Fields function
 * and are converted whole by ToJson and FromJson, and JsonNode trees that are walked step by step.
 * The record tests pin the exact text, bit-exact floats, kept defaults and the rule that a refused
 * text changes nothing. The node tests pin lookups by key and position, conversions with a
 * fallback, and empty nodes for steps that lead nowhere. Refusals are also read from the shared
 * log, which is cleared before each counted case.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "engine/io/Json.h"

using namespace engine;

namespace {

// Compares bit patterns, because == calls -0.0 and 0.0 equal and would hide a lost sign.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The order of the Field calls is the order of the keys in the written text, and each name given
// there is the key itself.
struct Placed {
    std::string name;
    Vector3 localPos;
    Vector3 localAngle;
    Vector3 localScale{1, 1, 1};
    static void Fields(JsonFields<Placed>& f) {
        f.Field("name", &Placed::name)
            .Field("localPos", &Placed::localPos)
            .Field("localAngle", &Placed::localAngle)
            .Field("localScale", &Placed::localScale);
    }
};

// Used on its own, as a single member and as an array element. The default key "none" differs from
// an empty string, so a piece left at its defaults can be recognised.
struct Piece {
    std::string key = "none";
    Vector2 position;
    float angle = 0;
    static void Fields(JsonFields<Piece>& f) {
        f.Field("key", &Piece::key).Field("position", &Piece::position).Field("angle", &Piece::angle);
    }
};

// Every supported field type, declared in an order that is neither alphabetical nor by type.
struct Everything {
    // The defaults 3, "default" and 1.5 are not zero or empty, so a test can tell a field that was
    // left alone from one that was cleared.
    int zCount = 3;
    std::string title = "default";
    std::vector<float> floats;
    bool flag = false;
    Quaternion rotation;
    Color tint;
    std::vector<int> ids;
    Piece main;
    std::vector<Piece> pieces;
    std::vector<Vector3> path;
    std::vector<std::string> tags;
    float speed = 1.5f;
    // Members that are records, such as main and pieces, are converted through their own Fields
    // function, which is how nested keys arise.
    static void Fields(JsonFields<Everything>& f) {
        f.Field("zCount", &Everything::zCount)
            .Field("title", &Everything::title)
            .Field("floats", &Everything::floats)
            .Field("flag", &Everything::flag)
            .Field("rotation", &Everything::rotation)
            .Field("tint", &Everything::tint)
            .Field("ids", &Everything::ids)
            .Field("main", &Everything::main)
            .Field("pieces", &Everything::pieces)
            .Field("path", &Everything::path)
            .Field("tags", &Everything::tags)
            .Field("speed", &Everything::speed);
    }
};

TEST(Json, RecordTextIsCompactOrderedAndShortest) {
    Placed p{"Cup", {0.1f, 1e-7f, 123456.789f}, {-0.0f, 90, 359.5f}, {1, 1, 1}};
    // Floats get the shortest digits that read back to the same value: 123456.789f is stored as
    // 123456.7890625, and 123456.79 is enough to find it again. Whole floats keep a ".0", and
    // negative zero keeps its sign.
    EXPECT_EQ(Json::ToJson(p),
              R"({"name":"Cup","localPos":{"x":0.1,"y":1e-07,"z":123456.79},"localAngle":{"x":-0.0,"y":90.0,)"
              R"("z":359.5},"localScale":{"x":1.0,"y":1.0,"z":1.0}})");
    Placed back;
    // Starts away from the default of 1, so the final check passes only if localScale was really
    // read from the text.
    back.localScale = {5, 5, 5};
    ASSERT_TRUE(Json::FromJson(Json::ToJson(p), back));
    EXPECT_EQ(back.name, "Cup");
    const float written[] = {p.localPos.x, p.localPos.y, p.localPos.z, p.localAngle.x, p.localAngle.y, p.localAngle.z};
    const float read[] = {back.localPos.x, back.localPos.y, back.localPos.z, back.localAngle.x, back.localAngle.y, back.localAngle.z};
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(SameBits(written[i], read[i])) << i << ": " << read[i];
    EXPECT_EQ(back.localScale, Vector3(1, 1, 1));
}

TEST(Json, EveryFieldTypeRoundTripsExactly) {
    Everything e;
    e.zCount = INT_MIN;
    // The zero byte is added as a separate string, since a literal converted to std::string would
    // end at it.
    e.title = "quote \" backslash \\ newline \n tab \t 汉字 nul " + std::string(1, '\0') + " end";
    // Edge values: FLT_MIN is the smallest normal float, 1e-45f becomes the smallest subnormal
    // one, and 16777216 is 2^24, above which floats no longer hold every whole number.
    e.floats = {0.1f, 1e-7f, 123456.789f, -0.0f, FLT_MIN, 1e-45f, FLT_MAX, -FLT_MAX, 1.077e9f, 16777216.0f, 1.0f / 3.0f};
    e.flag = true;
    e.rotation = Quaternion(0.1f, -0.2f, 0.3f, 0.9273618f);
    e.tint = Color(1, 0.5f, 0.25f, 0.1f);
    e.ids = {0, -1, INT_MAX};
    e.main = {"centre", {2.5f, -3.75f}, 45.1f};
    e.pieces = {{"a", {1, 2}, 0.3f}, {"b", {-0.0f, 1e30f}, 359.99f}};
    e.path = {{1, 2, 3}, {0.7f, 0.8f, 0.9f}};
    e.tags = {"", "x"};
    e.speed = 2.2f;

    const std::string text = Json::ToJson(e);
    Everything back;
    // Longer than the three ids in the text, so an array that was overwritten in place or appended
    // to would end with the wrong size.
    back.ids = {9, 9, 9, 9};
    ASSERT_TRUE(Json::FromJson(text, back)) << text;
    EXPECT_EQ(back.zCount, INT_MIN);
    EXPECT_EQ(back.title, e.title);
    ASSERT_EQ(back.floats.size(), e.floats.size());
    for (size_t i = 0; i < e.floats.size(); ++i) EXPECT_TRUE(SameBits(back.floats[i], e.floats[i])) << e.floats[i];
    EXPECT_TRUE(back.flag);
    EXPECT_EQ(back.rotation, e.rotation);
    EXPECT_EQ(back.tint, e.tint);
    EXPECT_EQ(back.ids, e.ids);
    EXPECT_EQ(back.main.key, "centre");
    EXPECT_EQ(back.main.position, e.main.position);
    EXPECT_EQ(back.main.angle, 45.1f);
    ASSERT_EQ(back.pieces.size(), 2u);
    EXPECT_EQ(back.pieces[1].key, "b");
    EXPECT_TRUE(SameBits(back.pieces[1].position.x, -0.0f));
    EXPECT_EQ(back.pieces[1].position.y, 1e30f);
    EXPECT_EQ(back.path, e.path);
    EXPECT_EQ(back.tags, e.tags);
    EXPECT_EQ(back.speed, 2.2f);

    // Keys come out in the declared order, at every level; colours and quaternions keep their names.
    JsonNode tree = JsonNode::Parse(text);
    // Parsing the text again gives the keys as written, which reading into a record could not
    // show, since fields are found by name there.
    EXPECT_EQ(tree.Keys(), (std::vector<std::string>{"zCount", "title", "floats", "flag", "rotation", "tint", "ids",
                                                     "main", "pieces", "path", "tags", "speed"}));
    EXPECT_EQ(tree["rotation"].Keys(), (std::vector<std::string>{"x", "y", "z", "w"}));
    EXPECT_EQ(tree["tint"].Keys(), (std::vector<std::string>{"r", "g", "b", "a"}));
    EXPECT_EQ(tree["pieces"][0].Keys(), (std::vector<std::string>{"key", "position", "angle"}));
    // The first space in the text follows the five letters of "quote". A space after an earlier
    // comma or colon would be found before it.
    EXPECT_EQ(text.find(' '), text.find("quote") + 5);  // the only spaces are inside the title
}

TEST(Json, MissingNullAndUnknownFieldsKeepDefaults) {
    Everything e;
    // The record's present values act as the defaults: ids is not in the text below, so the 4 has
    // to survive.
    e.ids = {4};
    ASSERT_TRUE(Json::FromJson(R"({"title":"t","unknown":{"deep":[1,2]},"speed":null,"main":{"angle":7},)"
                               R"("pieces":[{"key":"p"},null]})",
                               e));
    EXPECT_EQ(e.title, "t");
    EXPECT_EQ(e.zCount, 3);
    EXPECT_EQ(e.speed, 1.5f);
    EXPECT_EQ(e.ids, std::vector<int>{4});
    EXPECT_EQ(e.main.key, "none");
    EXPECT_EQ(e.main.angle, 7.0f);
    ASSERT_EQ(e.pieces.size(), 2u);
    EXPECT_EQ(e.pieces[0].key, "p");
    // A null inside an array still counts as an element and becomes a Piece with its default
    // values.
    EXPECT_EQ(e.pieces[1].key, "none");
    EXPECT_EQ(Json::FromJson<Piece>("{}").key, "none");

    // Floats JSON cannot hold are written as null and so read back as the default.
    Piece nan{"n", {std::numeric_limits<float>::infinity(), 1}, std::numeric_limits<float>::quiet_NaN()};
    EXPECT_EQ(Json::ToJson(nan), R"({"key":"n","position":{"x":null,"y":1.0},"angle":null})");
    Piece back;
    ASSERT_TRUE(Json::FromJson(Json::ToJson(nan), back));
    // The infinite x was written as null, so back keeps the 0 it started with, while y is read as
    // 1.
    EXPECT_EQ(back.position, Vector2(0, 1));
    EXPECT_EQ(back.angle, 0.0f);
}

TEST(Json, RefusedTextIsLoggedAndLeavesTheRecordAlone) {
    struct Case {
        std::string text;
        std::string logPart;
    };
    // The early cases are broken as JSON; from "[1,2]" on the text is valid but has the wrong
    // shape. For those the message must name the full path to the value, such as pieces[1].angle.
    // 3000000000 is a whole number but lies above INT_MAX, 2147483647, so it gets the same message
    // as 1.5.
    const Case cases[] = {
        {"", "malformed"},
        {"{", "malformed"},
        {R"({"zCount":})", "malformed"},
        {R"({"zCount":1,})", "malformed"},
        {"nul", "malformed"},
        {R"({"title":"bad utf8 )" + std::string("\xff\xfe") + "\"}", "malformed"},
        {std::string(100000, '[') + std::string(100000, ']'), "nested deeper than"},
        {"[1,2]", "JSON: the text should hold an object"},
        {R"({"zCount":"5"})", "\"zCount\" should hold a whole number"},
        {R"({"zCount":1.5})", "\"zCount\" should hold a whole number"},
        {R"({"zCount":3000000000})", "\"zCount\" should hold a whole number"},
        {R"({"flag":1})", "\"flag\" should hold true or false"},
        {R"({"title":7})", "\"title\" should hold a string"},
        {R"({"main":{"position":{"x":"1"}}})", "\"main.position.x\" should hold a number"},
        {R"({"pieces":[{"key":"a"},{"angle":[]}]})", "\"pieces[1].angle\" should hold a number"},
        {R"({"ids":{"0":1}})", "\"ids\" should hold an array"},
        {R"({"tint":[1,1,1,1]})", "\"tint\" should hold an object"},
    };
    for (const Case& c : cases) {
        // Cut to 60 characters, because the nesting case alone is 200000 characters long.
        SCOPED_TRACE(c.text.substr(0, 60));
        Log::Clear();
        Everything e;
        // Values that differ from the defaults, so both a partial update and a reset to a fresh
        // record would be noticed.
        e.title = "kept";
        e.ids = {1, 2};
        EXPECT_FALSE(Json::FromJson(c.text, e));
        EXPECT_EQ(e.title, "kept");
        EXPECT_EQ(e.ids, (std::vector<int>{1, 2}));
        EXPECT_EQ(e.zCount, 3);
        // Exactly one error line for each refusal, whichever stage found the fault.
        EXPECT_EQ(Log::Count("JSON", LogLevel::Error), 1u);
        EXPECT_TRUE(Log::Contains(c.logPart, LogLevel::Error)) << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    }
    // Partly read before the fault: still nothing changes.
    Everything e;
    EXPECT_FALSE(Json::FromJson(R"({"title":"changed","zCount":7,"flag":"yes"})", e));
    // title and zCount are fine by themselves and stand before the bad flag in the text, so
    // storing each field as soon as it was read would have left "changed" and 7 here.
    EXPECT_EQ(e.title, "default");
    EXPECT_EQ(e.zCount, 3);
    // Integral numbers written as floats are whole numbers.
    EXPECT_TRUE(Json::FromJson(R"({"zCount":-4.0})", e));
    // The value decides, not the spelling: -4.0 has no fraction and is accepted, while 1.5 was
    // refused above.
    EXPECT_EQ(e.zCount, -4);
}

TEST(JsonNode, NavigatesNestedData) {
    JsonNode reply = JsonNode::Parse(R"({
        "status": "success",
        "data": {
            "zeta": 1, "alpha": 2.5, "ok": true, "none": null,
            "list": [ {"id": 7, "name": "Puzzle", "url": "https://x/y?a=1"}, {"id": "8", "name": "Cook"} ],
            "big": 3000000000, "neg": -12.75, "text": "true", "numText": "41.9", "empty": {}
        }
    })");
    ASSERT_TRUE(reply.IsObject());
    EXPECT_EQ(reply["status"].Text(), "success");
    JsonNode data = reply["data"];
    EXPECT_EQ(data.Count(), 10);
    EXPECT_EQ(data.Keys(), (std::vector<std::string>{"zeta", "alpha", "ok", "none", "list", "big", "neg", "text",
                                                     "numText", "empty"}));  // text order, not sorted
    // An index into an object counts members in text order, so 1 is the second one, "alpha".
    EXPECT_EQ(data[1].AsFloat(), 2.5f);  // by position in an object
    JsonNode list = data["list"];
    ASSERT_TRUE(list.IsArray());
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Elements().size(), 2u);
    EXPECT_EQ(list[0]["name"].Text(), "Puzzle");
    EXPECT_EQ(list[0]["url"].Text(), "https://x/y?a=1");
    EXPECT_EQ(list[1]["id"].AsInt(), 8);  // a number held in text
    EXPECT_EQ(list[0]["id"].AsInt(), 7);

    // Text of non-strings is their compact JSON.
    EXPECT_EQ(data["zeta"].Text(), "1");
    EXPECT_EQ(data["alpha"].Text(), "2.5");
    EXPECT_EQ(data["ok"].Text(), "true");
    EXPECT_EQ(data["none"].Text(), "null");
    EXPECT_EQ(data["empty"].Text(), "{}");
    EXPECT_EQ(list[1].Text(), R"({"id":"8","name":"Cook"})");

    // Helpers.
    EXPECT_EQ(data["neg"].AsInt(), -12);
    EXPECT_EQ(data["neg"].AsFloat(), -12.75f);
    EXPECT_EQ(data["big"].AsInt(-1), -1);  // outside int
    EXPECT_EQ(data["big"].AsFloat(), 3e9f);
    EXPECT_TRUE(data["ok"].AsBool());
    EXPECT_EQ(data["ok"].AsInt(), 1);
    EXPECT_TRUE(data["text"].AsBool());
    EXPECT_TRUE(data["zeta"].AsBool());
    EXPECT_EQ(data["numText"].AsFloat(), 41.9f);
    EXPECT_EQ(data["numText"].AsInt(), 41);
    // "success" does not hold a number, so the caller's fallback comes back. The numeric strings
    // "8" and "41.9" do convert.
    EXPECT_EQ(reply["status"].AsInt(5), 5);
    EXPECT_EQ(data["none"].AsFloat(2), 2.0f);
    EXPECT_TRUE(data["none"].IsNull());
    // A null in the text is a node that exists, unlike a missing key, although both give the
    // fallback when a number is asked for.
    EXPECT_TRUE(data["none"].exists());

    // Missing steps give empty nodes, all the way down.
    JsonNode missing = reply["nope"]["deeper"][3]["x"];
    EXPECT_FALSE(missing.exists());
    EXPECT_EQ(missing.kind(), JsonNode::Kind::Empty);
    EXPECT_EQ(missing.Text(), "");
    EXPECT_EQ(missing.Count(), 0);
    EXPECT_EQ(missing.AsInt(9), 9);
    EXPECT_FALSE(list[2].exists());
    EXPECT_FALSE(list[-1].exists());
    EXPECT_FALSE(list["name"].exists());  // a key into an array
    EXPECT_FALSE(data["zeta"][0].exists());
    EXPECT_TRUE(data.HasKey("none"));
    EXPECT_FALSE(data.HasKey("nope"));

    // A node keeps its tree alive after the root handle is gone.
    JsonNode kept = JsonNode::Parse(R"({"a":{"b":"c"}})")["a"];
    EXPECT_EQ(kept["b"].Text(), "c");
}

// Large objects go through the key index: lookups, positions, repeated keys and the written order
// must be those of the text, as for small objects.
TEST(JsonNode, LargeObjectsKeepTheirOrderAndFindEveryKey) {
    const int n = 80000;
    std::string text = "{";
    for (int i = 0; i < n; ++i) {
        // Keys out of any sorted order, so a map that sorted them would show.
        const int k = (i * 7919) % n;
        if (i) text += ',';
        // The value is the member's position, which lets one number check lookup by key and lookup
        // by index alike.
        text += "\"key" + std::to_string(k) + "\":" + std::to_string(i);
    }
    text += "}";
    JsonNode root = JsonNode::Parse(text);
    ASSERT_TRUE(root.IsObject());
    EXPECT_EQ(root.Count(), n);
    EXPECT_EQ(root.Text(), text) << "written back in the order of the text";
    const auto keys = root.Keys();
    ASSERT_EQ(keys.size(), static_cast<size_t>(n));
    for (int i : {0, 1, 7, 8, 9, 4095, 65536, n - 1}) {
        SCOPED_TRACE(i);
        const std::string key = "key" + std::to_string((i * 7919) % n);
        EXPECT_EQ(keys[static_cast<size_t>(i)], key);
        // For i = 8 the key is "key63352", and both root["key63352"] and root[8] must give 8.
        EXPECT_EQ(root[key].AsInt(-1), i);
        EXPECT_EQ(root[i].AsInt(-1), i);
        EXPECT_TRUE(root.HasKey(key));
    }
    // The numbers stop at 79999, so this key is just past the end. The bare "key" below is a
    // prefix of every member but not one itself.
    EXPECT_FALSE(root.HasKey("key80000"));
    EXPECT_FALSE(root["key"].exists());

    // A repeated key keeps its first place and its last value, below and above the index size.
    for (int members : {3, 40}) {
        SCOPED_TRACE(members);
        std::string dup = "{";
        for (int i = 0; i < members; ++i) dup += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        dup += "\"k1\":\"again\",\"last\":true}";
        JsonNode d = JsonNode::Parse(dup);
        // With 3 members the text holds k0, k1, k2, k1 again and last. The repeat adds nothing and
        // last adds one, so the count is 4, with k1 still at position 1.
        EXPECT_EQ(d.Count(), members + 1);
        EXPECT_EQ(d["k1"].Text(), "again");
        EXPECT_EQ(d[1].Text(), "again");
        EXPECT_EQ(d.Keys()[1], "k1");
        EXPECT_EQ(d.Keys().back(), "last");
    }
}

TEST(JsonNode, MalformedTextGivesAnEmptyTreeAndALogLine) {
    for (const char* text : {"", "{\"a\":1", "[1,,2]", "{'a':1}", "tru", "{\"a\":1} trailing"}) {
        SCOPED_TRACE(text);
        Log::Clear();
        JsonNode n = JsonNode::Parse(text);
        EXPECT_FALSE(n.exists());
        EXPECT_EQ(n.Count(), 0);
        // Some of these texts hold a good "a" before the fault, yet nothing of it may be
        // reachable.
        EXPECT_EQ(n["a"].Text(), "");
        EXPECT_EQ(Log::Count("JSON: malformed text", LogLevel::Error), 1u);
    }
    Log::Clear();
    // A tree may have an array or a bare string at its top, and blanks around it are skipped.
    // Reading into a record is stricter and wants an object.
    EXPECT_TRUE(JsonNode::Parse("  [ ]  ").IsArray());
    EXPECT_TRUE(JsonNode::Parse("\"just text\"").IsString());
    EXPECT_TRUE(Log::Lines().empty());
}

}  // namespace
