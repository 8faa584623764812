/*
 * Builds the settings sample's scene in code, registers it with its word and burst templates, and
 * holds the Start methods of its two components. BuildSettingsDemoScene stacks two full-screen
 * panels, a language bar, two transitions and the effect spawners under one canvas; later siblings
 * are drawn over earlier ones, so the order of creation matters. Button handlers change the coins
 * through SaveDataManager, which the counter and the log share. SettingsDemoScreen::Start then
 * seeds the coins on a first run and reports the state. The templates are found by path, so they
 * must be registered before the scene is built.
 */
#include "content/SettingsDemo.h"
#include "content/SettingsDemoComponents.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/language/MyAppLanguage.h"
#include "foundation/language/MyChangeLanguageButton.h"
#include "foundation/language/MyLocalizationItemBase.h"
#include "foundation/saves/SaveDataManager.h"
#include "foundation/ui/MyUGUI.h"
#include "supermarket/GoldCoinDisplay.h"
#include "ui/particles/ParticleManager.h"
#include "ui/transitions/BlackViewTransition.h"
#include "ui/words/WordFlowEffect.h"
#include "ui/words/WordFlowEffectManager.h"

namespace {
// Reads the manager's current total, so a handler has to call it after its change to log the new
// number.
void LogCoins() { engine::Log::Info("SettingsDemo: coins " + std::to_string(SaveDataManager::Instance()->golds)); }
}  // namespace

namespace content {

// Both tweens run for the same 0.6 s, so the burst is fully faded just as it reaches its largest
// size. The picture of 160 units starts at 80 and grows to 256.
void SettingsDemoBurst::Start() {
    transform()->SetLocalScale({0.5f, 0.5f, 1});
    engine::Tweens::Scale(transform(), engine::Vector3{1.6f, 1.6f, 1}, 0.6f);
    MyUGUI::Fade(transform(), 0, 0.6f);
}

void SettingsDemoScreen::Start() {
    SaveDataManager* saves = SaveDataManager::Instance();
    // A first run is told by the missing key, not by a total of 0, so a player who has spent
    // everything is not given 500 coins again. The seeding comes before the log and the counter
    // update below, which would otherwise show the unseeded total.
    if (!engine::PlayerPrefs::HasKey("golds")) {
        saves->golds = kFirstRunCoins;
        saves->Save();
    }
    engine::Log::Info(std::string("SettingsDemo: language ") +
                      (MyAppLanguage::Instance()->IsChinese() ? "Chinese" : "English"));
    LogCoins();
    // Looks for a counter in the scene first, so Instance() is not called when there is none.
    if (engine::FindObjectOfType<GoldCoinDisplay>()) GoldCoinDisplay::Instance()->UpdateValue(false);
}


namespace {
// The cast is unchecked: g must be a UI object, one that was made with CreateUI and so has a
// RectTransform.
engine::RectTransform* Rect(engine::GameObject* g) { return static_cast<engine::RectTransform*>(g->transform()); }

// The other helpers here place their objects through this one. Positions count from the parent's
// centre, so on the 1920 x 1080 canvas (-300, 20) is pixel 960 - 300 = 660, 540 + 20 = 560. Left
// at the default size of zero, a node serves as a bare position.
engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size = {}) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    Rect(g)->SetSizeDelta(size);
    return g;
}

// With the anchors on the parent's corners, the size delta is what is added to the parent's size,
// so zero means an exact fit. This replaces any size given earlier, which is why callers pass {0,
// 0}. The position is left alone and has to be zero already.
engine::GameObject* FullScreen(engine::GameObject* g) {
    Rect(g)->SetAnchors({0, 0}, {1, 1});
    Rect(g)->SetSizeDelta({0, 0});
    return g;
}

// The picture stays a raycast target; callers turn that off for decoration, so that only buttons
// take presses.
engine::GameObject* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                            engine::Vector2 size, engine::Color32 colour) {
    engine::GameObject* g = Node(name, parent, at, size);
    g->AddComponent<engine::Image>()->SetSprite(engine::Sprite::Solid(8, 8, colour, name));
    return g;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                    const std::string& text, int fontSize, engine::Color colour) {
    engine::GameObject* g = Node(name, parent, at, size);
    auto* label = g->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(colour);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// The caption ignores raycasts, so the coloured picture takes the press over the whole 400 x 140
// area.
engine::Button* ButtonAt(const std::string& name, engine::Transform* parent, engine::Vector2 at, const std::string& text,
                         engine::Color32 colour) {
    engine::GameObject* g = Picture(name, parent, at, {400, 140}, colour);
    Label("Label", g->transform(), {0, 0}, {400, 140}, text, 56, engine::Color::white());
    return g->AddComponent<engine::Button>();
}

MyLocalizationTextItem* Localise(engine::Text* text, const std::string& english, const std::string& chinese) {
    auto* item = text->gameObject()->AddComponent<MyLocalizationTextItem>();
    item->englishValue = english;
    item->chineseValue = chinese;
    return item;
}

// The word floated from the counter: its text flies 160 canvas units up from where it is placed.
engine::GameObject* BuildCoinWord() {
    engine::GameObject* root = Node("CoinWord", nullptr, {0, 0}, {240, 80});
    // Start and End are siblings of the moving text, not its children, so both ends of the flight
    // stay fixed while the text travels.
    engine::GameObject* start = Node("Start", root->transform(), {0, 0});
    engine::GameObject* end = Node("End", root->transform(), {0, 160});
    engine::Text* text = Label("Move", root->transform(), {0, 0}, {240, 80}, "+0", 64, {1, 0.55f, 0.1f, 1});
    text->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* word = root->AddComponent<WordFlowEffect>();
    word->MoveItem = text->transform();
    word->startPos = start->transform();
    word->endPos = end->transform();
    return root;
}

engine::GameObject* BuildBurst() {
    engine::GameObject* g = Picture("CoinBurst", nullptr, {0, 0}, {160, 160}, {255, 230, 90, 255});
    // The burst appears at the pressed button and would otherwise cover it and catch the next
    // presses.
    g->GetComponent<engine::Image>()->SetRaycastTarget(false);
    g->AddComponent<engine::ParticleSystem>();
    g->AddComponent<SettingsDemoBurst>();
    return g;
}

void BuildSettingsDemoScene() {
    engine::GameObject* root = engine::GameObject::CreateUI("SettingsCanvas");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1920, 1080});
    engine::Transform* top = root->transform();
    FullScreen(Picture("Background", top, {0, 0}, {0, 0}, {250, 236, 210, 255}))
        ->GetComponent<engine::Image>()
        ->SetRaycastTarget(false);

    // The settings panel.
    engine::GameObject* panel = FullScreen(Node("SettingsPanel", top, {0, 0}));
    Localise(Label("Title", panel->transform(), {0, 400}, {900, 110}, "Settings", 96, {0.35f, 0.2f, 0.45f, 1}),
             "Settings", "设置");
    Picture("CoinIcon", panel->transform(), {-170, 220}, {90, 90}, {255, 200, 40, 255})
        ->GetComponent<engine::Image>()
        ->SetRaycastTarget(false);
    engine::Text* coins = Label("CoinText", panel->transform(), {60, 220}, {300, 100}, "0", 84, {0.45f, 0.3f, 0.05f, 1});
    coins->gameObject()->AddComponent<GoldCoinDisplay>()->valueTxt = coins;

    engine::Button* add = ButtonAt("AddCoinsBtn", panel->transform(), {-300, 20}, "+100", {90, 190, 110, 255});
    // The handler keeps a Ref instead of a raw pointer, since it is run long after this function
    // has returned.
    engine::Ref<engine::Transform> addNode = add->transform();
    add->onClick.AddPersistentListener(engine::Action<>([addNode] {
        SaveDataManager::Instance()->GoldAdd(100);
        ParticleManager::SmallSuccess(addNode.Get());
        LogCoins();
    }));
    engine::Button* spend = ButtonAt("SpendCoinsBtn", panel->transform(), {300, 20}, "Spend 50", {230, 130, 90, 255});
    spend->onClick.AddPersistentListener(engine::Action<>([] {
        SaveDataManager::Instance()->GoldReduce(50);
        LogCoins();
    }));
    engine::Button* next = ButtonAt("NextBtn", panel->transform(), {0, -400}, "Next", {150, 110, 200, 255});

    // The second panel, shown by "Next".
    engine::GameObject* second = FullScreen(Node("NextPanel", top, {0, 0}));
    FullScreen(Picture("NextBackground", second->transform(), {0, 0}, {0, 0}, {200, 235, 215, 255}))
        ->GetComponent<engine::Image>()
        ->SetRaycastTarget(false);
    Localise(Label("NextTitle", second->transform(), {0, 250}, {1100, 110}, "Next screen", 96, {0.1f, 0.35f, 0.25f, 1}),
             "Next screen", "下一屏");
    engine::Button* back = ButtonAt("BackBtn", second->transform(), {0, -400}, "Back", {90, 160, 130, 255});
    // Only the first panel shows at the start; the forward transition holds this one as its
    // canvasNew.
    second->SetActive(false);

    // The language buttons stay over both panels.
    engine::GameObject* languages = FullScreen(Node("LanguageBar", top, {0, 0}));
    ButtonAt("EnglishBtn", languages->transform(), {-300, -200}, "English", {110, 150, 230, 255})
        ->gameObject()
        ->AddComponent<MyChangeLanguageButton>()
        ->languageType = MyLanguageType::English;
    ButtonAt("ChineseBtn", languages->transform(), {300, -200}, "中文", {220, 100, 120, 255})
        ->gameObject()
        ->AddComponent<MyChangeLanguageButton>()
        ->languageType = MyLanguageType::Chinese;

    // The swaps, one each way, under the black cover.
    auto* forward = Node("ForwardTransition", top, {0, 0})->AddComponent<BlackViewTransition>();
    forward->canvasOld = panel->transform();
    forward->canvasNew = second->transform();
    auto* backward = Node("BackTransition", top, {0, 0})->AddComponent<BlackViewTransition>();
    backward->canvasOld = second->transform();
    backward->canvasNew = panel->transform();
    // Captures the reference by value, as the parameters are gone by the time of a click, and does
    // nothing if the transition no longer exists.
    auto swapOn = [](engine::Button* button, BlackViewTransition* transition) {
        engine::Ref<BlackViewTransition> ref = transition;
        button->onClick.AddPersistentListener(engine::Action<>([ref] {
            if (BlackViewTransition* t = ref.Get())
                t->Play([] { engine::Log::Info("SettingsDemo: panels swapped"); },
                        [] { engine::Log::Info("SettingsDemo: swap done"); });
        }));
    };
    swapOn(next, forward);
    swapOn(back, backward);

    // The spawners of words and bursts, above the panels.
    auto* words = FullScreen(Node("WordFlowEffectManager", top, {0, 0}))->AddComponent<WordFlowEffectManager>();
    // The word template is loaded while the scene is built, whereas the burst is passed on as a
    // path; both strings must match the names given in RegisterSettingsDemo.
    words->wordFlowEffects = {engine::Resources::Load("SettingsDemo/CoinWord")->GetComponent<WordFlowEffect>()};
    auto* bursts = FullScreen(Node("ParticleManager", top, {0, 0}))->AddComponent<ParticleManager>();
    bursts->SmallSuccessPathArray = {"SettingsDemo/Burst"};

    root->AddComponent<SettingsDemoScreen>();
}

void RegisterSoundGroups() {
    engine::AudioMiddleware& audio = engine::AudioMiddleware::Get();
    // Names that already have a group are skipped, so a group registered earlier is kept and a
    // repeated call changes nothing.
    for (const char* name : {"小成功", "呼啦圈成功", "good"})
        if (!audio.HasGroup(name)) audio.RegisterGroup(name, {1.0f, {engine::AudioClip::Create(name, 0.5f)}});
}
}  // namespace

// A plain object, not a UI one, as it needs no place on a canvas. RegisterSettingsDemo does not
// register this template.
engine::GameObject* BuildSaveDataManagerTemplate() {
    engine::GameObject* g = engine::GameObject::Create("SaveDataManager");
    g->AddComponent<SaveDataManager>();
    return g;
}

void RegisterSettingsDemo() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterScene("SettingsDemo", BuildSettingsDemoScene);
    e.RegisterResource("SettingsDemo/CoinWord", BuildCoinWord);
    e.RegisterResource("SettingsDemo/Burst", BuildBurst);
    RegisterSoundGroups();
}

}  // namespace content
