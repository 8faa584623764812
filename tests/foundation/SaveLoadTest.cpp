// Placed objects, shown items and pictures that survive a restart: a restart is a new engine on the
// same app folder (the preference store and the persistent data folder of this test process).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Png.h"
#include "engine/io/Texture.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/saveload/DisplaySL.h"
#include "foundation/saveload/GameObjectInfo.h"
#include "foundation/saveload/GameObjectInfoJson.h"
#include "foundation/saveload/GameObjectSL.h"
#include "foundation/saveload/PicLoad.h"
#include "foundation/saveload/Texture2DSL.h"
#include "foundation/saveload/TxtHandle.h"
#include "interaction/reveal/ImageChange.h"

using namespace engine;

namespace {

// Counts the error-level lines in the log. Most callers take the count before an action and
// compare it afterwards, so a surplus line fails the test as surely as a missing one.
size_t Errors() {
    size_t n = 0;
    for (const LogLine& l : Log::Lines()) n += l.level == LogLevel::Error;
    return n;
}

// ---------------------------------------------------------------- placed objects

// A scene with a parent "Stickers" under which placed objects live, its GameObjectSL and the two
// templates "Star" and "Moon" (each marked with its own name as valueName).
struct Placed {
    // Declared first, so the engine is built before the pointers below are set and is destroyed
    // last. Those pointers own nothing; they are valid only while this engine lives.
    TestEngine t;
    Transform* stickers = nullptr;
    GameObjectSL* sl = nullptr;

    Placed() {
        // The factories must be registered before Build, whose callback loads both templates. The
        // inner lambda copies the pointer, which stays valid after the loop because it points to a
        // string literal.
        for (const char* name : {"Star", "Moon"})
            t.engine().RegisterResource(std::string("Saved/") + name, [name] {
                GameObject* g = GameObject::Create(name);
                g->AddComponent<GameObjectInfo>()->valueName = name;
                return g;
            });
        t.Build([&] {
            stickers = GameObject::Create("Stickers")->transform();
            sl = stickers->gameObject()->AddComponent<GameObjectSL>();
            sl->itemParent = stickers;
            sl->prefabs = {Ref<GameObject>(Resources::Load("Saved/Star")), Ref<GameObject>(Resources::Load("Saved/Moon"))};
        });
    }
    // Makes an object from a template the way a placed one would appear, as a child of "Stickers".
    // All three values are local to that parent, which is also the space the records store.
    GameObject* Add(const char* templateName, Vector3 pos, Vector3 angles, Vector3 scale) {
        GameObject* g = GameObjectTools::CreateEntity(Resources::Load(std::string("Saved/") + templateName), stickers);
        g->transform()->SetLocalScale(scale);
        g->transform()->SetLocalPosition(pos);
        g->transform()->SetLocalEulerAngles(angles);
        return g;
    }
    // A snapshot in child order, including children that carry no GameObjectInfo. It does not
    // follow later changes, so tests call it again after each load.
    std::vector<GameObject*> Children() const {
        std::vector<GameObject*> out;
        for (int i = 0; i < stickers->childCount(); ++i) out.push_back(stickers->GetChild(i)->gameObject());
        return out;
    }
};

// Serves both as the exact text expected from a save and as known good input for loads. Field
// order and number format (-3.0, not -3) therefore matter: a change in the writer breaks the
// comparison.
const char* kStarRecord =
    "{\"name\":\"Star\",\"localPos\":{\"x\":10.5,\"y\":-3.0,\"z\":0.0},\"localAngle\":{\"x\":0.0,\"y\":0.0,\"z\":0.0},"
    "\"localScale\":{\"x\":2.0,\"y\":2.0,\"z\":1.0}}";

TEST(GameObjectSL, ChildrenSaveInChildOrderUnderTheirValueNameAndComeBackAfterARestart) {
    // The preference store outlives each engine and is shared by the tests of this process, so a
    // test starts by emptying it.
    PlayerPrefs::DeleteAll();
    // Most of these decimals have no exact float form, so a writer that drops digits would fail
    // the exact comparisons after the restart.
    const Vector3 moonPos{-1.25f, 7.1f, 0.3f}, moonScale{0.3f, 0.7f, 1.1f}, moonAngles{10, 20, 33.3f};
    {
        // The inner braces end this first engine before the second one is built; what passes
        // between them is the text in PlayerPrefs.
        Placed s;
        GameObject* star = s.Add("Star", {10.5f, -3, 0}, {0, 0, 0}, {2, 2, 1});
        star->name = "Sticker A";  // saved under its valueName, not its object name
        GameObject::Create("Loose", s.stickers);  // no GameObjectInfo: left out
        s.Add("Moon", moonPos, moonAngles, moonScale);
        s.sl->Save();
        const std::string text = PlayerPrefs::GetString("GameObjectSLKey");
        // Index 2 because the children are the star (0), "Loose" (1) and the moon (2). The saved
        // text nevertheless holds two records, as "Loose" is left out.
        const std::string moon = GameObjectInfoJson::FromGameObject(s.Children()[2]).ToJson();
        EXPECT_EQ(text, std::string(kStarRecord) + "|$|" + moon + "|$|");
        // rfind with position 0 matches only at the very start, so this is a starts-with test. It
        // pins the moon's name and first field independently, since the expected text above comes
        // from the same ToJson.
        EXPECT_EQ(moon.rfind("{\"name\":\"Moon\",\"localPos\":{", 0), 0u) << moon;
        EXPECT_TRUE(s.t.LogContains("Loose has no GameObjectInfo and is not saved", LogLevel::Warning));
    }
    Placed s;  // the restart
    s.sl->Load();
    std::vector<GameObject*> made = s.Children();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->name, "Star");
    EXPECT_EQ(made[1]->name, "Moon");
    EXPECT_EQ(made[0]->transform()->localPosition(), (Vector3{10.5f, -3, 0}));
    EXPECT_EQ(made[0]->transform()->localScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(made[1]->transform()->localPosition(), moonPos);  // bit for bit
    EXPECT_EQ(made[1]->transform()->localScale(), moonScale);
    const Vector3 angles = made[1]->transform()->localEulerAngles();
    // Angles are compared with a tolerance of 0.001, unlike position and scale, which must return
    // exactly.
    EXPECT_NEAR(angles.x, moonAngles.x, 0.001f);
    EXPECT_NEAR(angles.y, moonAngles.y, 0.001f);
    EXPECT_NEAR(angles.z, moonAngles.z, 0.001f);
    EXPECT_EQ(made[1]->GetComponent<GameObjectInfo>()->valueName, "Moon");

    // Loading again adds the stored objects again, with a warning; nothing stored creates nothing.
    s.sl->Load();
    // Load does not clear the parent first: the 2 objects from the first load plus 2 new ones make
    // 4. With the key deleted below, the count stays at 4.
    EXPECT_EQ(s.Children().size(), 4u);
    EXPECT_TRUE(s.t.LogContains("already holds saved objects", LogLevel::Warning));
    PlayerPrefs::DeleteKey("GameObjectSLKey");
    s.sl->Load();
    EXPECT_EQ(s.Children().size(), 4u);
}

// Each damaged piece is skipped with a line naming the key and the piece; the good record still
// loads, at its place.
TEST(GameObjectSL, DamagedPiecesAreSkippedWithALineAndTheGoodOnesLoad) {
    // One damaged piece and a part of the error line it must cause. The piece is stored in front
    // of a good record, so a reader that stops at the first failure would be noticed.
    struct Row {
        const char* piece;
        const char* line;  // of the piece, error level
    };
    // Each row fails at a different stage: text that is no JSON, JSON of the wrong shape, numbers
    // out of range, and a well-formed record whose name matches no template. The count is "of 2"
    // because the closing separator does not start a third piece, and the single bar in "0|2" does
    // not split it, as the separator is "|$|".
    const std::vector<Row> rows = {
        {"garbage", "\"Stickers\": piece 1 of 2 is skipped: malformed JSON"},
        {"{\"name\":\"Star\",\"localPos\":{\"x\":\"a\"}}", "\"Stickers\": piece 1 of 2 is skipped: not a placed-object record"},
        // Beyond a float: the JSON reader already refuses the text.
        {"{\"name\":\"Star\",\"localPos\":{\"x\":1e39,\"y\":0,\"z\":0}}", "\"Stickers\": piece 1 of 2 is skipped"},
        {"{\"name\":\"Star\",\"localScale\":{\"x\":-1e39}}", "\"Stickers\": piece 1 of 2 is skipped"},
        {"[1,2]", "piece 1 of 2 is skipped: not a placed-object record"},
        {"0|2", "piece 1 of 2 is skipped"},  // a DisplaySL text under this key
        {"{\"name\":\"Comet\"}", "找不到预制件:Comet"},
    };
    for (const Row& r : rows) {
        PlayerPrefs::DeleteAll();
        Placed s;
        // A key other than the default, so the log line can be checked for naming the key actually
        // in use.
        s.sl->saveKey = "Stickers";
        PlayerPrefs::SetString("Stickers", std::string(r.piece) + "|$|" + kStarRecord + "|$|");
        s.sl->Load();
        std::vector<GameObject*> made = s.Children();
        // An assertion, not an expectation: made[0] below would be out of range if nothing had
        // loaded.
        ASSERT_EQ(made.size(), 1u) << r.piece;
        EXPECT_EQ(made[0]->transform()->localPosition(), (Vector3{10.5f, -3, 0})) << r.piece;
        EXPECT_TRUE(s.t.LogContains(r.line, LogLevel::Error)) << r.piece;
        // Loading only reads. The damaged piece stays in the store until something saves over it.
        EXPECT_EQ(PlayerPrefs::GetString("Stickers"), std::string(r.piece) + "|$|" + kStarRecord + "|$|");
    }
}

// Nothing good is overwritten by nothing: a save that cannot see its objects keeps the stored text.
TEST(GameObjectSL, ASaveWithoutItsParentOrSeparatorKeepsTheStoredText) {
    PlayerPrefs::DeleteAll();
    Placed s;
    // Placed at (1, 2, 0), while the stored record says (10.5, -3, 0). If a spoiled save did
    // write, the stored text would visibly change.
    s.Add("Star", {1, 2, 0}, {}, {1, 1, 1});
    PlayerPrefs::SetString("GameObjectSLKey", std::string(kStarRecord) + "|$|");
    for (const std::function<void()>& spoil :
         std::vector<std::function<void()>>{[&] { s.sl->itemParent = nullptr; }, [&] { s.sl->linkChar.clear(); }}) {
        // Both fields are put back before each spoiling, so every round breaks exactly one of them
        // and the second round does not inherit the null parent of the first.
        s.sl->itemParent = s.stickers;
        s.sl->linkChar = "|$|";
        spoil();
        const size_t before = Errors();
        s.sl->Save();
        s.sl->Load();
        // Save and Load are both expected to refuse and to log once, hence plus 2. The single
        // child left is the one placed by hand, so the refused load created nothing.
        EXPECT_EQ(Errors(), before + 2);  // one line each
        EXPECT_EQ(PlayerPrefs::GetString("GameObjectSLKey"), std::string(kStarRecord) + "|$|");
        EXPECT_EQ(s.Children().size(), 1u);
    }
}

TEST(GameObjectInfoJson, RecordsWriteCompactlyAndReadBackTheSameFloats) {
    GameObjectInfoJson r;
    // The quotes must be escaped on writing, or the record would end its name early and fail to
    // parse.
    r.name = "A \"quoted\" name";
    // Covers the ends of the range: 3.4028235e38 is the largest finite float, and 1e-8 needs an
    // exponent or many decimals. Equality below is exact, so the writer must give enough digits to
    // restore the same float.
    r.localPos = {0.1f, -7.000001f, 3.4028235e38f};
    r.localAngle = {359.99f, 0, 1e-8f};
    const std::optional<GameObjectInfoJson> back = GameObjectInfoJson::FromJson(r.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, r.name);
    EXPECT_EQ(back->localPos, r.localPos);
    EXPECT_EQ(back->localAngle, r.localAngle);
    EXPECT_EQ(back->localScale, Vector3::one());  // the default
    // An empty object is a valid record whose absent fields keep their defaults. A scale default
    // of zero would make such objects invisible.
    EXPECT_EQ(GameObjectInfoJson::FromJson("{}")->localScale, Vector3::one());
}

// ---------------------------------------------------------------- shown items

struct Shown {
    TestEngine t;
    DisplaySL* sl = nullptr;
    // The position here is the index that DisplaySL stores when it saves by index: A is 0, D is 3.
    std::vector<GameObject*> items;  // A, B, C, D

    // The callback runs after Init but still inside Build, which is early enough for AutoLoad to
    // take effect, as the reload test shows.
    explicit Shown(const std::function<void(DisplaySL*)>& configure = {}) {
        t.Build([&] {
            GameObject* list = GameObject::CreateUI("List");
            for (const char* name : {"A", "B", "C", "D"}) items.push_back(GameObject::CreateUI(name, list->transform()));
            // The starting state is A and C inactive, B active, and D active but half transparent.
            // That separates "active" from "shown", because D meets only the first condition.
            items[3]->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
            items[0]->SetActive(false);
            items[2]->SetActive(false);
            sl = list->AddComponent<DisplaySL>();
            sl->keyName = "Shown";
            sl->displayParents = {list->transform()};
            sl->Init();
            if (configure) configure(sl);
        });
    }
    // One character per item in index order, a dash for an inactive one, so the starting state
    // reads "-B-D". It looks at activeSelf only and ignores alpha.
    std::string Active() const {
        std::string out;
        for (GameObject* g : items) out += g->activeSelf() ? g->name : "-";
        return out;
    }
};

TEST(DisplaySL, ShownItemsSaveByIndexOrNameAndReloadAlone) {
    for (bool byIndex : {true, false}) {
        PlayerPrefs::DeleteAll();
        {
            Shown s([&](DisplaySL* sl) { sl->saveWithIndex = byIndex; });
            EXPECT_EQ(s.Active(), "-B-D");
            s.sl->Save();  // D is active but at alpha 0.5
            // B alone is stored, as index 1 or by name, with a bar after every entry including the
            // last.
            EXPECT_EQ(PlayerPrefs::GetString("Shown"), byIndex ? "1|" : "B|");
        }
        Shown s([&](DisplaySL* sl) {
            sl->saveWithIndex = byIndex;
            sl->AutoLoad = true;  // loads when created
        });
        // The new scene starts with D active again, so its dash proves that loading also hides
        // items the text does not list.
        EXPECT_EQ(s.Active(), "-B--");
        EXPECT_EQ(s.items[3]->GetComponent<CanvasGroup>()->alpha(), 0.5f);  // alphas are not touched
    }
}

TEST(DisplaySL, AlphaNinetyCountsAndEmptyOrForeignTextsChangeNothing) {
    PlayerPrefs::DeleteAll();
    Shown s;
    s.items[2]->SetActive(true);
    // An alpha of 0.9 is enough to be shown while D's 0.5 is not, so the limit lies between them.
    // B has no CanvasGroup and counts as shown, giving "1|2|".
    s.items[2]->AddComponent<CanvasGroup>()->SetAlpha(0.9f);
    s.sl->Save();
    EXPECT_EQ(PlayerPrefs::GetString("Shown"), "1|2|");

    // Every item hidden stores "", and loading "" leaves the items as they are.
    for (GameObject* g : s.items) g->SetActive(false);
    s.sl->Save();
    // GetString alone could not tell a stored empty text from an absent key, so the key itself is
    // checked first.
    EXPECT_TRUE(PlayerPrefs::HasKey("Shown"));
    EXPECT_EQ(PlayerPrefs::GetString("Shown"), "");
    s.items[0]->SetActive(true);
    s.sl->Load();
    EXPECT_EQ(s.Active(), "A---");

    // Entries that name no item: a warning, nothing changes.
    PlayerPrefs::SetString("Shown", std::string(kStarRecord) + "|$|");
    s.sl->Load();
    EXPECT_EQ(s.Active(), "A---");
    EXPECT_TRUE(s.t.LogContains("names none of the 4 items", LogLevel::Warning));

    // A destroyed item keeps its index.
    s.items[2]->SetActive(true);
    s.items[2]->GetComponent<CanvasGroup>()->SetAlpha(1);
    // items[1] now points to a destroyed object, so Active(), which reads every item, must not be
    // called from here on; the checks below read single items. C is still saved as 2, not moved
    // down to 1.
    DestroyImmediate(s.items[1]);
    s.sl->Save();
    EXPECT_EQ(PlayerPrefs::GetString("Shown"), "0|2|");
    // A was active and is not listed, so this load must hide it and keep C.
    PlayerPrefs::SetString("Shown", "2|");
    s.sl->Load();
    EXPECT_FALSE(s.items[0]->activeSelf());
    EXPECT_TRUE(s.items[2]->activeSelf());

    // Without a key: an error each, nothing stored or changed.
    s.sl->keyName.clear();
    const size_t before = Errors();
    s.sl->Save();
    s.sl->Load();
    EXPECT_EQ(Errors(), before + 2);
    EXPECT_FALSE(PlayerPrefs::HasKey(""));
    EXPECT_EQ(PlayerPrefs::GetString("Shown"), "2|");

    // Clear hides the items and works without a key. C is the one that changes here; D has been
    // inactive since all items were hidden above.
    s.sl->Clear();
    EXPECT_FALSE(s.items[2]->activeSelf());
    EXPECT_FALSE(s.items[3]->activeSelf());
}

// ---------------------------------------------------------------- pictures

// An overlay canvas of 1920 x 1080 with one image of the given rectangle and picture, and a
// Texture2DSL for "Pic" that does not load by itself unless asked.
struct Pictures {
    TestEngine t;
    Image* image = nullptr;
    Texture2DSL* sl = nullptr;

    // A null picture leaves the image without a sprite. The callback can add components to the
    // image's object before the first step, so they start together with the Texture2DSL.
    explicit Pictures(Vector2 size, std::shared_ptr<Texture2D> picture, bool autoLoad = false,
                      const std::function<void(GameObject*)>& configure = {}) {
        // The screen has the same size as the scaler's reference resolution, which gives a scale
        // of 1: a rectangle of 300.4 units also measures 300.4 pixels.
        Screen::SetResolution(1920, 1080);
        t.Build([&] {
            GameObject* root = GameObject::CreateUI("Canvas");
            root->AddComponent<Canvas>();
            root->AddComponent<CanvasScaler>()->SetReferenceResolution({1920, 1080});
            GameObject* g = GameObject::CreateUI("Picture", root->transform());
            static_cast<RectTransform*>(g->transform())->SetSizeDelta(size);
            image = g->AddComponent<Image>();
            if (picture)
                image->SetSprite(Sprite::Create(picture, Rect(0, 0, static_cast<float>(picture->width()),
                                                              static_cast<float>(picture->height()))));
            sl = g->AddComponent<Texture2DSL>();
            sl->picName = "Pic";
            sl->autoLoad = autoLoad;
            if (configure) configure(g);
        });
        // One step lets the components start, so anything that loads on start has already done so
        // when the constructor returns.
        t.Step();
    }
    // Reached through the image, so it must not be used after the image has been destroyed, as one
    // of the rows below does.
    RectTransform* rect() const { return static_cast<RectTransform*>(image->transform()); }
};

// Red follows x and green follows y, so swapped or flipped axes show up. Alpha runs from 1 to 255
// and is never 0, which keeps each pixel distinct from an empty one. Pixel (3, 2) is {3, 2, 1, 6}:
// 3 ^ 2 is 1, and 1 + 5 is 6.
std::shared_ptr<Texture2D> Gradient(int w, int h) {
    auto tex = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tex->SetPixel32(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y),
                                   static_cast<uint8_t>(1 + (x + y) % 255)});
    return tex;
}

// Must agree with the picName "Pic" set in Pictures. The tests share this one file, so each
// deletes or writes it before relying on its content.
std::string PicFile() { return Paths::persistentDataPath() + "/Pic.png"; }

TEST(Texture2DSL, ARectangleOf300Point4By199Point6SavesAt300By200AndReadsBackAfterARestart) {
    Files::Delete(PicFile());
    const std::shared_ptr<Texture2D> picture = Gradient(300, 200);
    {
        Pictures p({300.4f, 199.6f}, picture);
        // Sizes go to the nearest whole pixel: 300.4 becomes 300 and 199.6 becomes 200. Cutting
        // off the fraction would give 199, rounding up 301.
        EXPECT_TRUE(p.sl->SaveTexture());
        EXPECT_EQ(p.sl->width, 300);
        EXPECT_EQ(p.sl->height, 200);
        EXPECT_TRUE(p.t.LogContains(Paths::persistentDataPath() + "/Pic"));
        EXPECT_FALSE(p.t.LogContains("", LogLevel::Warning));
    }
    // The rectangle is 10 x 10 and there is no picture, so the 300 x 200 checked below can only
    // have come from the file.
    Pictures p({10, 10}, nullptr, true);  // the restart: loads when it starts
    ASSERT_TRUE(p.image->sprite());
    EXPECT_EQ(p.image->sprite()->texture()->Pixels(), picture->Pixels());
    EXPECT_EQ(p.image->sprite()->pivot(), (Vector2{0, 0}));
    EXPECT_EQ(p.image->sprite()->rect(), Rect(0, 0, 300, 200));
    EXPECT_EQ(p.sl->width, 300);
    EXPECT_EQ(p.sl->height, 200);
}

TEST(Texture2DSL, SizesComeFromTheRevealOrTheFieldsAndALargerSourceKeepsItsOverlap) {
    Files::Delete(PicFile());
    const std::shared_ptr<Texture2D> source = Gradient(400, 300);
    {
        // The rectangle says 50 x 50 and the source is 400 x 300, so a saved size of 120 x 80
        // shows that the ImageChange on the same object takes precedence over the rectangle.
        Pictures p({50, 50}, source, false, [](GameObject* g) {
            auto* reveal = g->AddComponent<ImageChange>();
            reveal->width = 120;
            reveal->height = 80;
            reveal->AutoConnect = false;
        });
        EXPECT_TRUE(p.sl->SaveTexture());
        EXPECT_EQ(p.sl->width, 120);
        EXPECT_EQ(p.sl->height, 80);
    }
    Pictures p({50, 50}, source);
    // Without an ImageChange, sizes set in the fields win over the 50 x 50 rectangle.
    p.sl->width = 300;
    p.sl->height = 200;
    EXPECT_TRUE(p.sl->SaveTexture());
    EXPECT_EQ(p.t.LogCount("only the overlap, 300 x 200, is kept", LogLevel::Warning), 1u);
    const Png::DecodeResult saved = Png::Load(PicFile());
    ASSERT_TRUE(saved.ok()) << saved.error;
    ASSERT_EQ(saved.texture->width(), 300);
    ASSERT_EQ(saved.texture->height(), 200);
    // The saved pixels equal the source block that starts at (0, 0), so the picture is cropped at
    // that corner and not scaled down.
    EXPECT_EQ(saved.texture->GetPixels32(0, 0, 300, 200), source->GetPixels32(0, 0, 300, 200));

    // A smaller source leaves the rest transparent.
    const std::shared_ptr<Texture2D> small = Texture2DSL::TextureToTexture2D(*Gradient(4, 3), 6, 5);
    // The 4 x 3 source ends at (3, 2), which is copied. (4, 2) is just past its width and (0, 3)
    // just past its height, so both must be fully transparent.
    EXPECT_EQ(small->GetPixel32(3, 2), Gradient(4, 3)->GetPixel32(3, 2));
    EXPECT_EQ(small->GetPixel32(4, 2), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(small->GetPixel32(0, 3), (Color32{0, 0, 0, 0}));
}

// A save that has nothing good to write keeps the file: one error line each.
TEST(Texture2DSL, ASaveWithoutAnImageAPictureOrASizeKeepsTheFile) {
    Files::Delete(PicFile());
    {
        Pictures p({8, 8}, Gradient(8, 8));
        // A good file has to exist first; without it the byte comparisons below would have nothing
        // to protect.
        ASSERT_TRUE(p.sl->SaveTexture());
    }
    const std::optional<std::vector<uint8_t>> kept = Files::ReadAllBytes(PicFile());
    struct Row {
        const char* what;
        std::function<void(Pictures&)> spoil;
        const char* line;
    };
    const std::vector<Row> rows = {
        {"no image", [](Pictures& p) { DestroyImmediate(p.image); }, "there is no image"},
        {"no picture", [](Pictures& p) { p.image->SetSprite(nullptr); }, "the image shows no picture"},
        {"negative size", [](Pictures& p) {
             // Only the width is invalid. The save must refuse it instead of falling back to the
             // valid 8 x 8 rectangle.
             p.sl->width = -3;
             p.sl->height = 8;
         }, "is not above 0"},
        {"unsafe name", [](Pictures& p) { p.sl->picName = "../Pic"; }, "is refused"},
        {"empty name", [](Pictures& p) { p.sl->picName = ""; }, "is refused"},
    };
    for (const Row& r : rows) {
        // A new scene for each row, since the first one destroys its image and the others change
        // fields or the sprite.
        Pictures p({8, 8}, Gradient(8, 8));
        r.spoil(p);
        const size_t before = Errors();
        EXPECT_FALSE(p.sl->SaveTexture()) << r.what;
        EXPECT_EQ(Errors(), before + 1) << r.what;
        EXPECT_TRUE(p.t.LogContains(r.line, LogLevel::Error)) << r.what;
        EXPECT_EQ(Files::ReadAllBytes(PicFile()), kept) << r.what;
    }
}

// A file that is not a picture: one error line with the path and the reason, the image and the
// rectangle as they were, the file where it was.
TEST(Texture2DSL, AnUnreadableFileGivesOneErrorAndLeavesImageAndFileAsTheyWere) {
    // Half of a real PNG still begins with a valid signature, so it gets past a check of the first
    // bytes and fails only in decoding. The text file fails at once.
    const std::vector<uint8_t> png = Png::Encode(*Gradient(20, 216)).bytes;
    const std::vector<std::vector<uint8_t>> files = {
        {'h', 'e', 'l', 'l', 'o', '\n'},                                        // a text file
        std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)),  // a cut PNG
    };
    for (const std::vector<uint8_t>& bytes : files) {
        ASSERT_TRUE(Files::WriteAllBytes(PicFile(), bytes));
        std::shared_ptr<Sprite> before;
        Pictures p({30, 40}, Gradient(3, 3), false, [&](GameObject* g) { g->AddComponent<PicLoad>()->imageTran = static_cast<RectTransform*>(g->transform()); });
        before = p.image->sprite();
        // An absolute count, taken right after construction: it covers the load that PicLoad
        // starts, and relies on the log beginning empty with each new engine.
        EXPECT_EQ(Errors(), 1u);
        EXPECT_TRUE(p.t.LogContains("cannot read the picture " + PicFile() + ": ", LogLevel::Error));
        EXPECT_EQ(p.image->sprite(), before);
        EXPECT_EQ(p.rect()->sizeDelta(), (Vector2{30, 40}));  // PicLoad changed nothing
        EXPECT_EQ(p.rect()->localScale(), Vector3::one());
        // A direct second load reports failure through its result: not missing, but with an error
        // text. This is how a caller tells a damaged file from an absent one, which sets missing
        // and logs nothing.
        const Texture2DSL::Outcome again = p.sl->LoadTexture();
        EXPECT_FALSE(again);
        EXPECT_FALSE(again.missing);
        EXPECT_FALSE(again.error.empty());
        EXPECT_EQ(Files::ReadAllBytes(PicFile()), bytes);
    }
    // No file at all: nothing, and no line.
    Files::Delete(PicFile());
    Pictures p({30, 40}, nullptr);
    const Texture2DSL::Outcome none = p.sl->LoadTexture();
    EXPECT_FALSE(none);
    EXPECT_TRUE(none.missing);
    EXPECT_EQ(Errors(), 0u);
}

TEST(PicLoad, ASavedPicture216PixelsTallIsShown108UnitsTall) {
    // Written straight through Png, so this test does not depend on SaveTexture.
    ASSERT_TRUE(Png::Save(*Gradient(90, 216), PicFile()).ok());
    // autoLoad is off, so it is PicLoad that brings the picture in during the first step.
    Pictures p({30, 40}, nullptr, false,
               [](GameObject* g) { g->AddComponent<PicLoad>()->imageTran = static_cast<RectTransform*>(g->transform()); });
    // The rectangle takes the pixel size, and the scale halves it: 216 x 0.5 is 108 units tall and
    // 90 x 0.5 is 45 wide. The z scale is expected to be exactly 0.
    EXPECT_EQ(p.rect()->sizeDelta(), (Vector2{90, 216}));
    EXPECT_EQ(p.rect()->localScale(), (Vector3{0.5f, 0.5f, 0}));
    ASSERT_TRUE(p.image->sprite());
    EXPECT_EQ(p.image->sprite()->texture()->height(), 216);
}

// ---------------------------------------------------------------- configuration look-ups

TEST(TxtHandle, AKeysValueIsTheLineAfterItsTrimmedLine) {
    const std::string folder = Paths::temporaryCachePath() + "/streaming";
    std::filesystem::create_directories(folder);
    Paths::SetStreamingAssetsPath(folder);
    // The list and the streaming path are static and outlast a test, so the list is emptied here
    // and both are reset at the end.
    TxtHandle::configAry.clear();
    // A failed read must not be remembered, because the same key has to be found once the file
    // exists.
    EXPECT_EQ(TxtHandle::TxtReadStr("appKey"), std::nullopt);  // no file yet
    // Mixes a byte order mark, both kinds of line ending and a last line without one. The literal
    // is split after \xBF because the "a" of appKey is a hex digit and would otherwise be read as
    // part of the escape.
    ASSERT_TRUE(Files::WriteAllText(folder + "/configuration.txt",
                                    "\xEF\xBB\xBF" "appKey\r\n value one \r\n  Other\t\r\nv2\nkey\nlast"));
    struct Row {
        const char* key;
        std::optional<std::string> value;
    };
    // Lines are not fixed key and value pairs: whichever line matches after trimming yields the
    // next line with its blanks kept. So "value one", itself a value, also works as a key and
    // returns "  Other\t". Only the carriage return is dropped from a value.
    for (const Row& r : std::vector<Row>{{"appKey", " value one "},
                                         {"Other", "v2"},
                                         {"value one", "  Other\t"},
                                         {"key", "last"},
                                         {"last", std::nullopt},  // the last entry has no value
                                         {"appkey", std::nullopt},  // case counts
                                         {" Other", std::nullopt},  // the key is not trimmed
                                         {"missing", std::nullopt}})
        EXPECT_EQ(TxtHandle::TxtReadStr(r.key), r.value) << r.key;
    EXPECT_EQ(TxtHandle::configAry.size(), 6u);
    // Kept for the run: a changed file is not read again.
    ASSERT_TRUE(Files::WriteAllText(folder + "/configuration.txt", "appKey\nchanged"));
    EXPECT_EQ(TxtHandle::TxtReadStr("appKey"), " value one ");
    TxtHandle::configAry.clear();
    Paths::SetStreamingAssetsPath("");
}

}  // namespace
