/*
 * Builds a small dress-up screen in a test engine and checks how choosing, clearing, fading,
 * saving and loading items behave. The Dress fixture pairs each item button with a piece of the
 * same type and item name, lets a callback alter the scene before the first frames, and records
 * the change events as "type:item" text. Most tests then call the screen directly and compare that
 * list, the shown pieces, the stored prefs text or the log. Engine time moves only when a test
 * advances it, so the time limits can be tested exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DressUpSystem/DressUpBtnClick.h"
#include "DressUpSystem/DressUpDataItem.h"
#include "DressUpSystem/DressUpEntityCtrl.h"
#include "DressUpSystem/DressUpFinishRules.h"
#include "DressUpSystem/DressUpSystemCreate2.h"
#include "DressUpSystem/DressUpSystemCreate3.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Texture.h"
#include "foundation/saveload/Texture2DSL.h"
#include "interaction/paint/ImageChange3.h"
#include "interaction/reveal/ImageChange.h"
#include "DressUpSystem/DressUpUseToolAnim.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "tests/support/TempFolder.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// A screen of types X (x1, x2, Clear) and Y (y1, y2) under parents "P_X" and "P_Y", with an item
// button per piece; X and Y exclude each other when `exclusive`.
template <class S>
struct Dress {
    // The first member is destroyed last, so the folder outlives the engine that writes into it.
    testsupport::TempFolder folder{"dress"};
    // Held by pointer because the engine may only be made after the data path is set, and must be
    // gone before the destructor resets that path.
    std::unique_ptr<TestEngine> t;
    S* screen = nullptr;
    std::vector<DressUpDataItem*> pieces, buttons;
    GameObject* finish = nullptr;
    std::vector<std::string> changes;

    // setUp runs inside the build, once the parents, pieces and buttons exist, so it can add
    // components or set fields before the first step. A non-empty data path replaces the fixture's
    // own folder, which lets two screens in turn share one store.
    explicit Dress(bool exclusive = false, const std::function<void(S*)>& setUp = {}, const std::string& data = "") {
        Paths::SetPersistentDataPath(data.empty() ? folder.path().string() : data);
        t = std::make_unique<TestEngine>();
        engine::Screen::SetResolution(1920, 1080);
        t->Build([&] {
            GameObject* root = GameObject::CreateUI("Dress");
            root->AddComponent<Canvas>();
            screen = root->template AddComponent<S>();
            finish = GameObject::CreateUI("Finish", root->transform());
            finish->AddComponent<Image>();
            finish->AddComponent<engine::Button>();
            finish->AddComponent<ViewItemDisplay>();
            screen->finishBtn = finish->transform();
            for (const char* type : {"X", "Y"}) {
                GameObject* parent = GameObject::CreateUI(std::string("P_") + type, root->transform());
                screen->entityParentList.emplace_back(parent->transform());
                // The loop variable is a const char*, so one side is made a std::string to compare
                // the text and not the addresses.
                std::vector<std::string> items = type == std::string("X") ? std::vector<std::string>{"x1", "x2", "Clear"}
                                                                          : std::vector<std::string>{"y1", "y2"};
                for (const std::string& item : items) {
                    GameObject* p = GameObject::CreateUI(item, parent->transform());
                    static_cast<RectTransform*>(p->transform())->SetSizeDelta({200, 200});
                    p->AddComponent<Image>();
                    auto* rec = p->AddComponent<DressUpDataItem>();
                    rec->dressUpLayer = DressUpLayer::Entity;
                    // Type and item name are the link between a button and its piece: the button
                    // below gets the same pair, and choosing it shows the piece that carries it.
                    rec->typeName = type;
                    rec->itemName = item;
                    p->AddComponent<DressUpEntityCtrl>()->modelManager = root;
                    // The list follows the building order, so index 0 is X x1; the twin test
                    // relies on that.
                    screen->entityDataList.emplace_back(rec);
                    pieces.push_back(rec);
                    GameObject* b = GameObject::CreateUI("btn_" + item, root->transform());
                    b->AddComponent<Image>();
                    auto* brec = b->AddComponent<DressUpDataItem>();
                    brec->dressUpLayer = DressUpLayer::Class2;
                    brec->typeName = type;
                    brec->itemName = item;
                    b->AddComponent<DressUpClass2BtnClick>()->modelManager = root;
                    screen->class2DataList.emplace_back(brec);
                    buttons.push_back(brec);
                }
            }
            // Each side of an exclusion is a list of type names; here one type stands against one.
            if (exclusive) screen->MEList.push_back({{"X"}, {"Y"}});
            if (setUp) setUp(screen);
        });
        // Listens before the two frames below, so a change raised during them would be recorded
        // too. A test that compares the whole list thereby also checks that starting raised none.
        screen->dressUpChangeEvent.AddListener(
            Action<std::string, std::string>([this](std::string ty, std::string it) { changes.push_back(ty + ":" + it); }));
        t->Step();
        t->Step();
    }
    ~Dress() {
        // The engine goes first, while the path still points at its folder; only then is the path
        // reset for the next test.
        t.reset();
        Paths::SetPersistentDataPath("");
    }
    // Searches by the current itemName among the pieces the fixture made. A piece added by setUp
    // is not found, and a name without a match gives null.
    DressUpDataItem* Piece(const std::string& item) {
        for (auto* p : pieces)
            if (p->itemName == item) return p;
        return nullptr;
    }
    DressUpDataItem* Btn(const std::string& item) {
        for (auto* b : buttons)
            if (b->itemName == item) return b;
        return nullptr;
    }
    // Uses the found piece without a null check, so the name must be one the fixture built.
    bool Shown(const std::string& item) { return Piece(item)->template GetComponent<DressUpEntityCtrl>()->IsShowing(); }
    void Seconds(float s) { t->Advance(s); }
};

TEST(DressUpDataItem, RecordTextAndTheClearItem) {
    TestEngine t;
    struct Case {
        const char* text;
        bool ok;
        const char* type;
        const char* item;
    };
    // A record needs an opening brace, a separator and a closing brace in that order. Text around
    // the braces is dropped, so "a{X|x1}b" reads as X and x1, and an empty item is allowed. A
    // separator before or after the braces does not count.
    const Case cases[] = {
        {"{X|x1}", true, "X", "x1"},   {"a{X|x1}b", true, "X", "x1"}, {"{X|}", true, "X", ""},
        {"{X|x1", false, "o", "o"},    {"X|x1}", false, "o", "o"},    {"{Xx1}", false, "o", "o"},
        {"|{X}x1", false, "o", "o"},   {"{X}|x1", false, "o", "o"},
    };
    for (const Case& c : cases) {
        // Both outputs start as "o", so the failing rows also prove that a refused text leaves
        // them untouched.
        std::string type = "o", item = "o";
        EXPECT_EQ(DressUpDataItem::Parse(c.text, type, item), c.ok) << c.text;
        EXPECT_EQ(type, c.type) << c.text;
        EXPECT_EQ(item, c.item) << c.text;
        EXPECT_EQ(t.LogContains(std::string("Data Error:") + c.text), !c.ok) << c.text;
    }
    EXPECT_EQ(DressUpDataItem::ToJsonData("X", "x1"), "{X|x1}");
    for (const char* name : {"clear", "Clear", "cLeAr", "CLEAR"}) EXPECT_TRUE(DressUpDataItem::IsClearName(name)) << name;
    // The whole name has to match: a longer or shorter word, or an empty name, is no clear item.
    for (const char* name : {"clears", "clea", ""}) EXPECT_FALSE(DressUpDataItem::IsClearName(name)) << name;
}

TEST(DressUpScreen, WearsClearsAndRaisesTheChangeEvent) {
    Dress<DressUpSystemCreate2> d;
    d.screen->ChangeItem(d.Btn("x2"), false);
    EXPECT_TRUE(d.Shown("x2"));
    EXPECT_FALSE(d.Shown("x1"));
    EXPECT_EQ(d.changes, (std::vector<std::string>{"X:x2"}));
    // "cLeAr" on an item button clears its type: the Clear piece shows, the others go.
    DressUpDataItem* clear = d.Btn("Clear");
    // Btn searches by itemName, so the button is fetched before this rename. The piece keeps the
    // spelling "Clear", which means the clear item must be found without regard to case.
    clear->itemName = "cLeAr";
    d.Seconds(0.2f);
    clear->GetComponent<DressUpClass2BtnClick>()->Click();
    EXPECT_FALSE(d.Piece("x2")->gameObject()->activeSelf());
    EXPECT_TRUE(d.Piece("Clear")->gameObject()->activeSelf());
    EXPECT_EQ(d.changes.size(), 1u);  // clearing raises nothing
    // Two item clicks 0.05 s apart: the first only.
    d.Seconds(0.2f);
    // The wait before this click keeps it clear of the Clear click; otherwise the limit on quick
    // clicks could swallow it and y1 would never be recorded.
    d.Btn("y1")->GetComponent<DressUpClass2BtnClick>()->Click();
    d.Seconds(0.05f);
    d.Btn("y2")->GetComponent<DressUpClass2BtnClick>()->Click();
    EXPECT_EQ(d.changes, (std::vector<std::string>{"X:x2", "Y:y1"}));
}

TEST(DressUpScreen, ParticlesAndSoundsAtMostOncePerQuarterSecond) {
    Dress<DressUpSystemCreate2> d;
    // Building the screen may already have logged the sound, so the test counts from here and not
    // from zero.
    const size_t before = d.t->LogCount("play sound:换装小件");
    d.screen->ChangeItem(d.Btn("x1"), false);
    d.screen->ChangeItem(d.Btn("y1"), false);
    d.Seconds(0.1f);
    d.screen->ChangeItem(d.Btn("x2"), false);
    // Three changes within 0.1 s, on two types, share one sound: the limit belongs to the screen
    // and not to a type or item.
    EXPECT_EQ(d.t->LogCount("play sound:换装小件"), before + 1);
    // Now 0.4 s after the sound that played, which is past the quarter second, so the next change
    // is heard.
    d.Seconds(0.3f);
    d.screen->ChangeItem(d.Btn("y2"), false);
    EXPECT_EQ(d.t->LogCount("play sound:换装小件"), before + 2);
}

TEST(DressUpScreen, ExclusiveGroupsFadeTheOtherSide) {
    Dress<DressUpSystemCreate2> d(true);
    auto alpha = [&](const char* parent) {
        auto* g = d.screen->gameObject()->transform()->Find(parent)->gameObject()->GetComponent<CanvasGroup>();
        // A parent without a CanvasGroup counts as fully visible.
        return g ? g->alpha() : 1.0f;
    };
    d.screen->ChangeItem(d.Btn("x1"), false);
    EXPECT_EQ(alpha("P_X"), 1.0f);
    EXPECT_EQ(alpha("P_Y"), 0.0f);
    // The second choice must do both halves: hide X and bring Y back from 0. No time passes
    // between the calls, so the alphas have to change at once.
    d.screen->ChangeItem(d.Btn("y1"), false);
    EXPECT_EQ(alpha("P_X"), 0.0f);
    EXPECT_EQ(alpha("P_Y"), 1.0f);
}

TEST(DressUpScreen, CategoriesToolsAndMenus) {
    Dress<DressUpSystemCreate2> d;
    // Marks X as a tool category, one that puts on an item as soon as it is chosen.
    d.screen->specialTypeNames = {"X"};
    d.screen->ChangeClass1("X");  // a tool category: its first item that is not "Clear"
    EXPECT_EQ(d.changes, (std::vector<std::string>{"X:x1"}));
    d.screen->ChangeClass1("X");  // a repeat changes nothing more
    EXPECT_EQ(d.changes.size(), 1u);
    // Leaves X, since choosing it again while it is current would be ignored as a repeat.
    d.screen->ChangeClass1("Y");
    d.screen->ChangeItem(d.Btn("x2"), false);
    d.screen->ChangeClass1("X");  // after one of its own items: kept
    EXPECT_EQ(d.changes.back(), "X:x2");
    // The last item worn decides what X does on return. After x2 it stayed with x2; now y2 comes
    // between, so X falls back to x1.
    d.screen->ChangeClass1("Y");
    d.screen->ChangeItem(d.Btn("y2"), false);
    d.screen->ChangeClass1("X");  // after another category's item: its first item again
    EXPECT_EQ(d.changes.back(), "X:x1");


    // Background taps under 1 s apart hide once.
    d.Seconds(1.2f);
    // Engine time stands still between calls, so the accepted tap must store exactly this value.
    const float first = Time::time();
    d.screen->HideClassAll();
    d.Seconds(0.5f);
    d.screen->HideClassAll();
    // The ignored tap must not move the stored time. The third tap comes 1.1 s after the first but
    // only 0.6 s after the second, so it passes only when the second counted elsewhere as nothing.
    EXPECT_EQ(d.screen->lastClickTime, first);
    d.Seconds(0.6f);
    d.screen->HideClassAll();
    EXPECT_GT(d.screen->lastClickTime, first);
}

TEST(DressUpScreen, Create3AppliesARepeatedCategoryAgain) {
    Dress<DressUpSystemCreate3> d3;
    d3.screen->specialTypeNames = {"X"};
    d3.screen->ChangeClass1("X");
    // Wears an item of Y without choosing the category Y, so the current category is still X and
    // the next call is a true repeat.
    d3.screen->ChangeItem(d3.Btn("y1"), false);
    d3.screen->ChangeClass1("X");  // no repeat check: applies again
    EXPECT_EQ(d3.changes, (std::vector<std::string>{"X:x1", "Y:y1", "X:x1"}));
}

TEST(DressUpScreen, FinishShowsTheButtonOnceAndSavesBeforeItsEvent) {
    Dress<DressUpSystemCreate2> d;
    d.screen->ShowFinishBtn();
    d.screen->ShowFinishBtn();
    EXPECT_TRUE(d.screen->isfinishBtnShow);
    d.screen->ChangeItem(d.Btn("x2"), false);
    d.screen->ChangeItem(d.Btn("y1"), false);
    // Two different fallbacks tell failures apart: "unset" means the event never came, "none" that
    // it came before anything was stored.
    std::string storedAtEvent = "unset";
    d.screen->finEvent.AddListener(Action<>([&] { storedAtEvent = PlayerPrefs::GetString("DressUpData", "none"); }));
    d.screen->Finish();
    // Every record is closed by "&", the last one too.
    EXPECT_EQ(storedAtEvent, "{X|x2}&{Y|y1}&");
    // After Finish the whole screen stops taking clicks.
    EXPECT_FALSE(d.screen->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts());
}

TEST(DressUpScreen, SavedOutfitsLoadAndSave) {
    struct Case {
        const char* stored;
        std::vector<std::string> loadTypes;
        const char* shownX;
        const char* shownY;
        bool dataError;
    };
    // The default outfit is each type's first button: x1 and y1.
    const Case cases[] = {
        {"{X|x1}&{X|x2}&", {}, "x2", "y1", false},
        {"{X|x2&{Y|y2}&", {}, "x1", "y2", true},  // the bad part is skipped, the next one loads
        {"{X|x2}&{Y|y2", {}, "x2", "y1", true},
        {"&&{Y|y2}&&", {}, "x1", "y2", false},
        {"{X|x2}&{Y|y2}&", {"X"}, "x2", "y1", false},
    };
    // Records are split at "&" and applied in order, so of two X records the later one wins. A
    // part without its closing brace is logged and its type keeps the default, as Y does in
    // "{X|x2}&{Y|y2". Empty parts are passed over without an error, and loadTypes {"X"} leaves the
    // stored Y unread.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Dress<DressUpSystemCreate2> d(false, [&](DressUpSystemCreate2* s) {
            // Stored inside setUp, so the text is there before the screen starts and loads it.
            PlayerPrefs::SetString("DressUpData", c.stored);
            s->loadTypes = c.loadTypes;
            s->autoLoad = true;
        });
        for (const char* item : {"x1", "x2", "y1", "y2"}) {
            const bool want = std::string(item) == c.shownX || std::string(item) == c.shownY;
            // Checks all four pieces, so a default left showing beside the loaded item fails as
            // well.
            EXPECT_EQ(d.Shown(item), want) << item << " in " << c.stored;
        }
        EXPECT_EQ(d.t->LogContains("Data Error:"), c.dataError);
    }

    // Saving: a piece under a faded parent is not saved; saveTypes keeps the other types' records.
    Dress<DressUpSystemCreate2> d(true);
    d.screen->ChangeItem(d.Btn("y2"), false);  // fades the parent of X
    d.screen->SaveData();
    EXPECT_EQ(PlayerPrefs::GetString("DressUpData"), "{Y|y2}&");
    // No piece is named z1 or x9, so these records can only survive by being copied from the old
    // text. The Y record is then added after them.
    PlayerPrefs::SetString("DressUpData", "{Z|z1}&{X|x9}&");
    d.screen->saveTypes = {"Y"};
    d.screen->SaveData();
    EXPECT_EQ(PlayerPrefs::GetString("DressUpData"), "{Z|z1}&{X|x9}&{Y|y2}&");
}

TEST(DressUpScreen, TheBurstFollowsThePieceSize) {
    struct Case {
        float w, h;
        const char* burst;
    };
    // The limit is 200 on each side: 200 x 200 is still small, and one unit more in either
    // direction asks for the larger burst. "no Success burst" is not contained in "no SmallSuccess
    // burst", so the log lines cannot be mixed up.
    for (const Case& c : {Case{200, 200, "no SmallSuccess burst"}, Case{201, 200, "no Success burst"},
                          Case{200, 201, "no Success burst"}}) {
        Dress<DressUpSystemCreate2> d;
        static_cast<RectTransform*>(d.Piece("x2")->transform())->SetSizeDelta({c.w, c.h});
        // Lets the quarter second pass after anything the start set off, so this change may play
        // its burst.
        d.Seconds(0.3f);
        d.screen->ChangeItem(d.Btn("x2"), false);
        EXPECT_TRUE(d.t->LogContains(c.burst)) << c.w << " x " << c.h;
    }
}

TEST(DressUpScreen, APieceWithARevealCountsWhenChosenAndWhenRevealed) {
    Dress<DressUpSystemCreate2> d(false, [](DressUpSystemCreate2* s) {
        for (const auto& p : s->entityDataList)
            if (p->itemName == "x1") {
                // The reveal is added during the build, so it is already on the piece when the
                // first frames run.
                auto* reveal = p->gameObject()->template AddComponent<ImageChange>();
                reveal->width = reveal->height = 8;
            }
    });
    auto* reveal = d.Piece("x1")->GetComponent<ImageChange>();
    d.screen->ChangeItem(d.Btn("x1"), false);
    // Choosing the item counts as a change at once, before any of it is painted.
    EXPECT_EQ(d.changes, (std::vector<std::string>{"X:x1"}));
    reveal->completion = 0.5f;  // half revealed: not saved
    EXPECT_EQ(d.screen->OutfitText().find("{X|x1}"), std::string::npos);
    // The reveal completes: its finish message re-applies the item.
    reveal->completion = 1;
    // Sends the message by hand, as no painting takes place here. Completion is set to 1 first, so
    // whatever answers the message finds a finished reveal.
    reveal->finishMessage.SendMessage();
    EXPECT_EQ(d.changes, (std::vector<std::string>{"X:x1", "X:x1"}));
    EXPECT_NE(d.screen->OutfitText().find("{X|x1}"), std::string::npos);
}

TEST(DressUpScreen, TwinPiecesWithAndWithoutARevealDoNotReapplyEachOtherWithoutEnd) {
    Dress<DressUpSystemCreate2> d(false, [](DressUpSystemCreate2* s) {
        DressUpDataItem* first = s->entityDataList[0].Get();  // X x1
        auto* reveal = first->gameObject()->template AddComponent<ImageChange>();
        reveal->width = reveal->height = 8;
        // The twin has the same type and item name and the same parent, so one choice concerns
        // both pieces, one with a reveal and one without.
        GameObject* twin = GameObject::CreateUI("x1twin", first->transform()->parent());
        twin->AddComponent<Image>();
        auto* rec = twin->AddComponent<DressUpDataItem>();
        rec->typeName = "X";
        rec->itemName = "x1";
        twin->AddComponent<DressUpEntityCtrl>()->modelManager = s->gameObject();
        s->entityDataList.emplace_back(rec);
    });
    // A finished piece applies its item again, which reaches its twin as well. The call must still
    // return and raise a single event.
    d.screen->ChangeItem(d.Btn("x1"), false);
    EXPECT_EQ(d.changes, (std::vector<std::string>{"X:x1"}));
}

TEST(DressUpScreen, PicturesAreSavedUnderTheKeyAndTheOutfitComesBackInANewEngine) {
    // Made outside both fixtures, so the folder survives the first engine and serves the second.
    testsupport::TempFolder data{"dress-data"};
    auto addPictures = [](DressUpSystemCreate2* s) {
        // One name lacks the save key and the other begins with it, which gives the two ways a
        // file name is formed.
        for (const char* name : {"Face", "DressUpDataBack"}) {
            GameObject* g = GameObject::CreateUI(name, s->transform());
            g->AddComponent<Image>()->SetSprite(Sprite::Solid(4, 4, {10, 20, 30, 255}));
            auto* pic = g->AddComponent<Texture2DSL>();
            pic->picName = name;
            // Keeps the pictures from loading by themselves, so that it is left to the screen.
            pic->autoLoad = false;
        }
    };
    {
        // The inner scope ends this fixture and its engine before the next one is built, so the
        // outfit can only come back from the folder.
        Dress<DressUpSystemCreate2> d(false, addPictures, data.path().string());
        d.screen->ChangeItem(d.Btn("x2"), false);
        d.screen->ChangeItem(d.Btn("y2"), false);
        d.screen->SaveData();
        // The file name is the key, "_" and the picture name: "Face" becomes "DressUpData_Face".
        EXPECT_TRUE(std::filesystem::exists(data / "DressUpData_Face.png"));
        EXPECT_TRUE(std::filesystem::exists(data / "DressUpDataBack.png"));  // already named by the key
    }
    Dress<DressUpSystemCreate2> again(false, [&](DressUpSystemCreate2* s) {
        addPictures(s);
        s->autoLoad = true;
    }, data.path().string());
    // x2 and y2 differ from the default outfit x1 and y1, so seeing them proves a real load.
    for (const char* item : {"x2", "y2"}) EXPECT_TRUE(again.Shown(item)) << item;
    for (const char* item : {"x1", "y1"}) EXPECT_FALSE(again.Shown(item)) << item;
    // The scene's "Face" finds no file: the picture saved under the key's name is loaded.
    EXPECT_EQ(again.screen->transform()->Find("Face")->gameObject()->GetComponent<Texture2DSL>()->picName,
              "DressUpData_Face");
}

TEST(DressUpScreen, ABrushItemOnlySwitchesTheBrush) {
    Dress<DressUpSystemCreate3> d(false, [](DressUpSystemCreate3* s) {
        // The brush is found by the name of its layer object, "yanying", which the type names
        // below are matched with.
        GameObject* layer = GameObject::CreateUI("yanying", s->transform());
        s->brushChangeList.emplace_back(layer->template AddComponent<ImageChange3>());
    });
    // A type with a number after the layer's name leads to the same brush, so several types can
    // share one layer.
    EXPECT_EQ(d.screen->GetBrushType("yanying2"), d.screen->GetBrushType("yanying"));
    EXPECT_EQ(d.screen->GetBrushType("X"), nullptr);
    DressUpDataItem* item = d.Btn("x1");
    // Changing the type turns an ordinary button into a brush item, though its item name x1 still
    // matches a piece.
    item->typeName = "yanying2";
    d.screen->ChangeItem(item, false);
    // The choice ends at the brush: no piece is worn and no change event raised. The tool
    // animation is still looked up by the full type name, and its absence is logged.
    EXPECT_TRUE(d.changes.empty());
    EXPECT_TRUE(d.t->LogContains("DressUpUseToolAnim 不存在:yanying2", LogLevel::Error));
}

TEST(DressUpScreen, TheShownItemOfATypeNeedsAlphaAboveThreeTenths) {
    Dress<DressUpSystemCreate3> d;
    d.screen->ChangeItem(d.Btn("x2"), false);
    // Hides the other X pieces by hand, so x2 is the only one left that could be reported.
    d.Piece("x1")->gameObject()->SetActive(false);
    d.Piece("Clear")->gameObject()->SetActive(false);
    EXPECT_EQ(d.screen->GetDisplayItemName("X"), "x2");
    // Exactly 0.3 is already too faint, as the alpha has to be greater. The piece is still active,
    // so alpha alone decides here.
    d.Piece("x2")->gameObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(0.3f);
    EXPECT_EQ(d.screen->GetDisplayItemName("X"), "");
    // A type without pieces gives the same empty text as a type with nothing visible.
    EXPECT_EQ(d.screen->GetDisplayItemName("Q"), "");
}

TEST(DressUpFinishRules, CountChangesByTheirRules) {
    struct Case {
        bool oneTypeOneTime;
        std::vector<std::string> changes;
        bool shown;
    };
    // Three counts are needed. With oneTypeOneTime a type counts once, so X three times makes one;
    // without it every change counts and makes three. Q is not among the targets, so X, X, Q stops
    // at two.
    const Case cases[] = {
        {true, {"X", "X", "X"}, false},
        {true, {"X", "Y", "Z"}, true},
        {false, {"X", "X", "X"}, true},
        {false, {"X", "X", "Q"}, false},
    };
    for (const Case& c : cases) {
        Dress<DressUpSystemCreate3> d(false, [&](DressUpSystemCreate3* s) {
            auto* check = s->gameObject()->template AddComponent<DressUpFinishCheck>();
            check->targetTypeNames = {"X", "Y", "Z"};
            check->oneTypeOneTime = c.oneTypeOneTime;
        });
        // Raises the event directly, so types such as Z and Q need no pieces or buttons.
        for (const std::string& type : c.changes) d.screen->dressUpChangeEvent.Invoke(type, "i");
        EXPECT_EQ(d.screen->isfinishBtnShow, c.shown);
    }
    // The finish button of a Create2 screen shows at the third change of any type.
    Dress<DressUpSystemCreate2> d(false, [](DressUpSystemCreate2* s) {
        s->finishBtn->gameObject()->template AddComponent<DressUpFinishBtn>();
    });
    auto* btn = d.finish->GetComponent<DressUpFinishBtn>();
    d.screen->dressUpChangeEvent.Invoke("X", "a");
    d.screen->dressUpChangeEvent.Invoke("X", "a");
    // Two changes are not enough. The same type and item is sent each time, so this button counts
    // repeats and does not ask for different types.
    EXPECT_FALSE(btn->isShow);
    d.screen->dressUpChangeEvent.Invoke("X", "a");
    EXPECT_TRUE(btn->isShow);
}

}  // namespace
