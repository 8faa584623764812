/*
 * Checks how the game's language is chosen, stored and shown. MyAppLanguage keeps it as an integer
 * preference, 0 for English and 1 for Chinese, and derives it from the device when no usable value
 * is stored. The localised items read it at start and again when MyLanguageEvent::UpdateValue is
 * broadcast, so storing a language and showing it are separate steps. The change button does both
 * and restarts through the loader, while the select pack stores a derived language at start and
 * opens and closes its panel.
 */
#include <gtest/gtest.h>

#include "engine/core/EventBus.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/language/MyAppLanguage.h"
#include "foundation/language/MyChangeLanguageButton.h"
#include "foundation/language/MyLanguageSelectPack.h"
#include "foundation/language/MyLocalizationItemBase.h"
#include "tests/ui/LoaderFixture.h"

using namespace engine;

namespace {

// One item of each localised kind (text, image and object pair) with the objects it drives. Make
// has to run inside a Build call, before either of the Shows checks is used, because the pointers
// are null until then.
struct Items {
    Text* text = nullptr;
    MyLocalizationTextItem* textItem = nullptr;
    Image* image = nullptr;
    GameObject* englishGO = nullptr;
    GameObject* chineseGO = nullptr;
    std::shared_ptr<Sprite> englishImg = Sprite::Solid(2, 2, {0, 0, 255, 255}, "en");
    std::shared_ptr<Sprite> chineseImg = Sprite::Solid(2, 2, {255, 0, 0, 255}, "zh");

    void Make() {
        GameObject* g = GameObject::CreateUI("Title");
        text = g->AddComponent<Text>();
        // A placeholder that belongs to neither language, so a test can tell an item that was not
        // updated from one that was.
        text->SetText("?");
        text->SetFontSize(20);
        textItem = g->AddComponent<MyLocalizationTextItem>();
        textItem->englishValue = "Settings";
        textItem->englishFontSize = 30;
        textItem->chineseValue = "设置";
        GameObject* pic = GameObject::CreateUI("Picture");
        image = pic->AddComponent<Image>();
        auto* imageItem = pic->AddComponent<MyLocalizationImageItem>();
        imageItem->englishImg = englishImg;
        imageItem->chineseImg = chineseImg;
        englishGO = GameObject::Create("EN");
        chineseGO = GameObject::Create("ZH");
        auto* goItem = GameObject::Create("Switch")->AddComponent<MyLocalizationGOItem>();
        goItem->englishGO = englishGO;
        goItem->chineseGO = chineseGO;
    }
    bool ShowsChinese() const {
        // True only when the three items agree. A mixture makes both this and ShowsEnglish false,
        // so a partial switch cannot pass for either language. Sprites are compared by identity,
        // not by pixels.
        return text->text() == "设置" && image->sprite() == chineseImg && chineseGO->activeSelf() && !englishGO->activeSelf();
    }
    bool ShowsEnglish() const {
        return text->text() == "Settings" && image->sprite() == englishImg && englishGO->activeSelf() && !chineseGO->activeSelf();
    }
};

TEST(MyAppLanguage, FirstGetDerivesFromTheSystemLanguageAndStoresIt) {
    // The odd entry CHInook shows that the name need not be a whole language name, nor match the
    // case of the others, to count as Chinese.
    struct Case {
        const char* system;
        MyAppLanguageType expected;
    } cases[] = {{"ChineseSimplified", MyAppLanguageType::Chinese}, {"ChineseTraditional", MyAppLanguageType::Chinese},
                 {"Chinese", MyAppLanguageType::Chinese},           {"CHInook", MyAppLanguageType::Chinese},
                 {"French", MyAppLanguageType::English},            {"English", MyAppLanguageType::English},
                 {"", MyAppLanguageType::English}};
    for (const Case& c : cases) {
        {
            // The inner scope destroys this engine before the next one is created, so the later
            // read can only succeed through the stored preference.
            TestEngine t;
            PlayerPrefs::DeleteAll();
            Platform::Recorder()->SetSystemLanguage(c.system);
            MyAppLanguage* language = MyAppLanguage::Instance();
            EXPECT_FALSE(language->HasKey());
            EXPECT_EQ(language->Get(), c.expected) << c.system;
            EXPECT_EQ(language->Get(), c.expected) << c.system;
            // Get ran twice but the derivation is logged once: the second call found the stored
            // value.
            EXPECT_EQ(t.LogCount("MyLanguage system langu" + std::string(c.system)), 1u) << c.system;
            // The fallback -5 is neither language's number, so a missing key cannot pass as a
            // stored one.
            EXPECT_EQ(PlayerPrefs::GetInt("MyAppLanguage", -5), static_cast<int>(c.expected)) << c.system;
        }
        // A new engine reads the stored value, whatever the device says now.
        TestEngine t;
        // The device now reports the opposite language, so deriving again would give a wrong
        // result and not just a repeated log line.
        Platform::Recorder()->SetSystemLanguage(c.expected == MyAppLanguageType::Chinese ? "English" : "Chinese");
        EXPECT_EQ(MyAppLanguage::Instance()->Get(), c.expected) << c.system;
        EXPECT_FALSE(t.LogContains("MyLanguage system langu")) << c.system;
    }
}

TEST(MyAppLanguage, AStoredValueOfAnotherKindIsDerivedAgainAndRewritten) {
    TestEngine t;
    // The text "1" would mean Chinese if it were converted. The device says French, so the
    // expected English shows that the string is ignored and then replaced by the integer 0.
    PlayerPrefs::SetString("MyAppLanguage", "1");
    Platform::Recorder()->SetSystemLanguage("French");
    MyAppLanguage* language = MyAppLanguage::Instance();
    EXPECT_FALSE(language->HasKey());
    EXPECT_EQ(language->Get(), MyAppLanguageType::English);
    EXPECT_EQ(PlayerPrefs::GetInt("MyAppLanguage", -5), 0);
    EXPECT_TRUE(t.LogContains("\"MyAppLanguage\"", LogLevel::Warning));
    EXPECT_TRUE(language->HasKey());
}

TEST(LocalisedItems, ShowTheLanguageAtStartAndOnUpdateValueOnly) {
    TestEngine t;
    PlayerPrefs::SetInt("MyAppLanguage", 1);
    Items items;
    t.Build([&] { items.Make(); });
    t.Step();
    EXPECT_TRUE(items.ShowsChinese());
    EXPECT_EQ(items.text->fontSize(), 20);  // chineseFontSize -1 keeps the size

    // Set only stores the value. The items still show Chinese after an unrelated message, which
    // the three of them receive and log but do not act on.
    MyAppLanguage::Instance()->Set(MyAppLanguageType::English);
    MyLanguageEvent::Trigger("Other");
    EXPECT_TRUE(items.ShowsChinese());
    EXPECT_EQ(t.LogCount(" Receive message: Other"), 3u);
    MyLanguageEvent::UpdateValue();
    EXPECT_TRUE(items.ShowsEnglish());
    EXPECT_EQ(items.text->fontSize(), 30);
    EXPECT_EQ(t.LogCount(" Receive message: UpdateValue"), 3u);

    // A disabled item no longer listens.
    items.textItem->SetEnabled(false);
    MyAppLanguage::Instance()->Set(MyAppLanguageType::Chinese);
    // Of the two items checked, the enabled image item follows the change to Chinese, while the
    // disabled text item keeps its English text.
    MyLanguageEvent::UpdateValue();
    EXPECT_EQ(items.text->text(), "Settings");
    EXPECT_EQ(items.image->sprite(), items.chineseImg);
}

TEST(LocalisedItems, AStoredValueOutsideTheTwoLanguagesChangesNoItem) {
    TestEngine t;
    PlayerPrefs::SetInt("MyAppLanguage", 7);
    Items items;
    t.Build([&] { items.Make(); });
    t.Step();
    // Get returns the stored number unchanged, without falling back to a language. The items match
    // neither case, so text, sprite and both objects stay as they were built.
    EXPECT_EQ(MyAppLanguage::Instance()->Get(), static_cast<MyAppLanguageType>(7));
    EXPECT_EQ(items.text->text(), "?");
    EXPECT_EQ(items.image->sprite(), nullptr);
    EXPECT_TRUE(items.englishGO->activeSelf());
    EXPECT_TRUE(items.chineseGO->activeSelf());
}

TEST(MyChangeLanguageButton, StoresByNameSwitchesEnabledItemsAndRestartsThroughTheLoader) {
    struct Case {
        MyLanguageType button;
        int stored;
    } cases[] = {{MyLanguageType::English, 0}, {MyLanguageType::Chinese, 1}};
    for (const Case& c : cases) {
        LoaderFixture f;
        // Starts from the other language (1 - 0 = 1, 1 - 1 = 0), so both the stored number and the
        // items must change for the checks to pass.
        PlayerPrefs::SetInt("MyAppLanguage", 1 - c.stored);
        Items items;
        Button* button = nullptr;
        f.t.Build([&] {
            items.Make();
            GameObject* g = GameObject::CreateUI("LanguageBtn");
            button = g->AddComponent<Button>();
            g->AddComponent<MyChangeLanguageButton>()->languageType = c.button;
        });
        f.t.Step();
        button->onClick.Invoke();
        EXPECT_EQ(PlayerPrefs::GetInt("MyAppLanguage", -5), c.stored);
        EXPECT_TRUE(c.stored == 0 ? items.ShowsEnglish() : items.ShowsChinese());
        // The click stores, switches the items and starts the loader within the same call; no time
        // has passed yet. The six seconds below let the restart run to its end.
        EXPECT_TRUE(f.loader()->Loading);
        f.t.Advance(6);
        EXPECT_EQ(f.loads["Loading"], 1);
        EXPECT_EQ(f.loads["Start"], 2);
        EXPECT_FALSE(f.loader()->Loading);
    }
}

TEST(MyLanguageSelectPack, StoresTheDerivedLanguageUnlessOnHonorOverseasOrAlreadyStored) {
    struct Case {
        const char* name;
        bool adManager;
        MyADManager::ADType channel;
        bool stored;
        bool expectStore;
    } cases[] = {{"no ad manager", false, MyADManager::ADType::Google, false, true},
                 {"Google", true, MyADManager::ADType::Google, false, true},
                 {"HonorHaiWai", true, MyADManager::ADType::HonorHaiWai, false, false},
                 {"already stored", false, MyADManager::ADType::Google, true, false}};
    for (const Case& c : cases) {
        LoaderFixture f;
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetInt("MyAppLanguage", 0);
        if (c.adManager) f.AddAdManager(c.channel);
        // The ad manager stores a language of its own on HonorHaiWai; what is checked here is the pack's.
        if (!c.stored) PlayerPrefs::DeleteKey("MyAppLanguage");
        Platform::Recorder()->SetSystemLanguage("ChineseSimplified");
        GameObject* view = nullptr;
        Button *show = nullptr, *close = nullptr;
        int broadcasts = 0;
        // Subscribed before the pack is built, so a broadcast sent while it starts up is counted.
        EventBus::AddListener<MyLanguageEvent>([&broadcasts](const MyLanguageEvent&) { ++broadcasts; });
        f.t.Build([&] {
            view = GameObject::CreateUI("Panel");
            show = GameObject::CreateUI("Show")->AddComponent<Button>();
            close = GameObject::CreateUI("Close")->AddComponent<Button>();
            auto* pack = GameObject::CreateUI("Pack")->AddComponent<MyLanguageSelectPack>();
            pack->view = view;
            pack->showBtn = show;
            pack->closeBtn = close;
        });
        // The pack gets its fields after AddComponent, yet the panel is already hidden when Build
        // returns, before any frame is stepped.
        EXPECT_FALSE(view->activeSelf()) << c.name;
        f.t.Step();
        // A key is expected either because the pack wrote it or because the case put it there. On
        // HonorHaiWai neither happens, so the preference stays absent.
        EXPECT_EQ(PlayerPrefs::HasKey("MyAppLanguage"), c.expectStore || c.stored) << c.name;
        if (c.expectStore) {
            EXPECT_EQ(PlayerPrefs::GetInt("MyAppLanguage"), 1) << c.name;
            // Storing the derived language is announced once so that visible items can follow; the
            // cases that store nothing stay silent.
            EXPECT_EQ(broadcasts, 1) << c.name;
        } else {
            EXPECT_EQ(broadcasts, 0) << c.name;
        }
        show->onClick.Invoke();
        EXPECT_TRUE(view->activeSelf()) << c.name;
        close->onClick.Invoke();
        EXPECT_FALSE(view->activeSelf()) << c.name;
    }
}

}  // namespace
