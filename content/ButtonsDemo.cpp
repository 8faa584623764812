/*
 * Hands the engine one scene builder and three template builders, then constructs the button demo
 * entirely in code. The scene builder puts the samples on one camera canvas, while the notch strip
 * gets a root canvas of its own. Bursts, floating words and the highlight are templates known by
 * resource path, and the scene builder loads the word template while it runs, so registration has
 * to come first. Later siblings are drawn over earlier ones, which is why the background is made
 * first and the burst and word layers near the end. The gift is shown by a timer that the canvas's
 * screen component starts.
 */
#include "content/ButtonsDemo.h"

#include <string>

#include "content/ButtonsDemoScreen.h"
#include "content/SceneAnnouncer.h"
#include "content/SceneParts.h"
#include "content/SettingsDemoComponents.h"
#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/timing/MySuperInvoke.h"
#include "ui/buttons/ButtonItem.h"
#include "ui/buttons/ButtonPackage.h"
#include "ui/buttons/GroupBtn.h"
#include "ui/buttons/MyButtonClickAnim.h"
#include "ui/items/ItemDisplayAnim.h"
#include "ui/items/ItemSelectEffectBG.h"
#include "ui/items/ItemSelectEffectBtn.h"
#include "ui/layout/BangScreenView.h"
#include "ui/particles/ParticleManager.h"
#include "ui/scenes/SceneChangeCtrl.h"
#include "ui/views/ViewItemDisplay.h"
#include "ui/words/WordFlowEffect.h"
#include "ui/words/WordFlowEffectManager.h"

namespace content {

void ButtonsDemoScreen::Start() {
    // The action is created with this component as its owner, and the gift is read when the timer
    // fires, not when it is set. That is why the builder may fill in `gift` after adding the
    // component.
    MySuperInvoke::Run(kGiftTime, engine::Action<>::Owned(this, [this] {
                           // The gift may have been destroyed during the wait, so the reference is
                           // resolved here and an empty one is skipped.
                           if (ItemDisplayAnim* g = gift.Get()) g->Show();
                       }));
}

namespace {
// These paths join registration to use: the same constants go to RegisterResource and to the
// managers in the scene, so changing the text here keeps both ends in step.
const char* const kBurst = "ButtonsDemo/StarBurst";
const char* const kWord = "ButtonsDemo/Word";

const engine::Color kInk{0.25f, 0.2f, 0.35f, 1};

// The label is stretched over its parent, so the parent's size decides the text box and the text
// stays centred in it. It takes no presses itself and leaves them to the picture it lies on.
engine::Text* Label(engine::Transform* parent, const std::string& text, int fontSize, engine::Color colour = kInk) {
    engine::GameObject* g = engine::GameObject::CreateUI("Label", parent);
    FillParent(g);
    auto* label = g->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(colour);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// Returns the object, not the Button, because callers go on to add their own behaviour to it or
// fetch the Button themselves. The Button sits on the same object as the picture.
engine::GameObject* ButtonAt(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                             engine::Vector2 size, const std::string& text, engine::Color32 colour) {
    engine::GameObject* g = Picture(name, parent, at, size, colour);
    g->AddComponent<engine::Button>();
    Label(g->transform(), text, 44, engine::Color::white());
    return g;
}

// The burst of bursts: a pale star that swells and fades (its name holds "star", so effects asked
// for by the name "SmallSuccess" find it too).
engine::GameObject* BuildStarBurst() {
    engine::GameObject* g = Picture("StarBurst", nullptr, {0, 0}, {150, 150}, {255, 240, 140, 220});
    // Bursts are drawn over the controls, so the picture must not catch presses meant for a button
    // beneath it.
    g->GetComponent<engine::Image>()->SetRaycastTarget(false);
    g->AddComponent<engine::ParticleSystem>();
    g->AddComponent<SettingsDemoBurst>();
    return g;
}

// The floating success word: "Great!" flies 160 units up from just above where it is placed.
engine::GameObject* BuildWord() {
    engine::GameObject* root = engine::GameObject::CreateUI("GreatWord");
    Rect(root)->SetSizeDelta({300, 90});
    // The two markers are siblings of "Move", not its children, so they stay in place while the
    // word travels from y 90 to y 250.
    engine::Transform* start = Marker("Start", root->transform(), {0, 90});  // just above the button
    engine::Transform* end = Marker("End", root->transform(), {0, 250});
    engine::GameObject* move = engine::GameObject::CreateUI("Move", root->transform());
    Rect(move)->SetSizeDelta({300, 90});
    Label(move->transform(), "Great!", 64, {1, 0.5f, 0.1f, 1});
    // The group sits on the moving object, so one alpha value covers the label inside it.
    move->AddComponent<engine::CanvasGroup>();
    auto* word = root->AddComponent<WordFlowEffect>();
    word->MoveItem = move->transform();
    word->startPos = start;
    word->endPos = end;
    return root;
}

// The highlight behind the chosen list button: a warm glow a little larger than a button.
engine::GameObject* BuildHighlight() {
    // List buttons are 200 x 130, so when centred behind one this picture shows 25 units at the
    // left and right and 20 above and below. Enlarging the buttons means enlarging this too.
    engine::GameObject* g = Picture("Highlight", nullptr, {0, 0}, {250, 170}, {255, 210, 60, 255});
    g->AddComponent<ItemSelectEffectBG>();
    return g;
}

// A choice button with its two pictures: a bright frame while chosen, a grey one otherwise.
void ChoiceButton(engine::Transform* parent, const std::string& name, engine::Vector2 at, bool chosen) {
    engine::GameObject* frame = engine::GameObject::CreateUI(name, parent);
    Rect(frame)->SetAnchoredPosition(at);
    Rect(frame)->SetSizeDelta({200, 130});
    frame->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});  // takes the presses
    // Both pictures have the same place and size, so swapping them does not shift the button. The
    // label is added after them and so is drawn over whichever one shows.
    engine::GameObject* selected = Picture("Selected", frame->transform(), {0, 0}, {200, 130}, {250, 170, 40, 255});
    engine::GameObject* unselected =
        Picture("Unselected", frame->transform(), {0, 0}, {200, 130}, {170, 170, 185, 255});
    // Presses have to reach the transparent image on the frame, where GroupBtn sits, whichever
    // picture is showing.
    for (engine::GameObject* g : {selected, unselected}) g->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Label(frame->transform(), name, 56, engine::Color::white());
    auto* choice = frame->AddComponent<GroupBtn>();
    choice->selectedDisplay = selected->transform();
    choice->unselectedDisplay = unselected->transform();
    // The scene passes true for one button of the three, "B", so the group starts with a single
    // choice.
    choice->defSelected = chosen;
}

// The folding menu at (650, 350): the settings button at its origin; Map, Home and Cancel open 1, 2
// and 3 places below it and fold back under it; its background column takes the presses that keep it
// open.
void BuildMenu(engine::Transform* canvas) {
    engine::GameObject* node = engine::GameObject::CreateUI("Menu", canvas);
    Rect(node)->SetAnchoredPosition({650, 350});
    node->AddComponent<SceneChangeCtrl>();
    node->AddComponent<ViewItemDisplay>()->HideAtStart = false;  // hiding would switch the column's collider off

    // The column reaches from 100 above the menu's origin to 700 below it. Cancel, three places of
    // 200 down, ends at -600 - 60 = -660 and so still lies inside; a fourth entry would need a
    // taller column.
    engine::GameObject* column = Picture("MenuColumn", node->transform(), {0, -300}, {320, 800}, {200, 185, 240, 110});
    column->GetComponent<engine::Image>()->SetRaycastTarget(false);
    // The collider, not the picture, is what the menu receives as its background. Its size repeats
    // the picture's, so change the two together.
    auto* bg = column->AddComponent<engine::BoxCollider2D>();
    bg->SetSize({320, 800});

    // Every entry is created at the menu's origin. The first info describes the folded state, at
    // place 0 with the flag false; the second the open state, at place `index` with the flag true.
    auto item = [&](const std::string& name, const std::string& text, int index, engine::Color32 colour) {
        engine::GameObject* g = ButtonAt(name, node->transform(), {0, 0}, {200, 120}, text, colour);
        auto* b = g->AddComponent<ButtonItem>();
        b->displayInfo1 = {ButtonItem::Direction::vertical, 0, false};
        b->displayInfo2 = {ButtonItem::Direction::vertical, index, true};
        return g->GetComponent<engine::Button>();
    };
    engine::Button* map = item("MapBtn", "Map", 1, {110, 170, 120, 255});
    engine::Button* home = item("HomeBtn", "Home", 2, {110, 150, 220, 255});
    engine::Button* cancel = item("CancelBtn", "Cancel", 3, {220, 110, 120, 255});
    // Created after the three entries, so it is drawn over them while they are folded at the same
    // spot. Both of its infos are equal, so it looks the same folded and open.
    engine::GameObject* settings =
        ButtonAt("SettingsBtn", node->transform(), {0, 0}, {220, 130}, "Settings", {140, 110, 200, 255});
    auto* settingsItem = settings->AddComponent<ButtonItem>();
    settingsItem->displayInfo1 = {ButtonItem::Direction::vertical, 0, true};
    settingsItem->displayInfo2 = {ButtonItem::Direction::vertical, 0, true};

    auto* menu = node->AddComponent<ButtonPackage>();
    menu->bg = bg;
    menu->settingBtn = settings->GetComponent<engine::Button>();
    menu->cancelBtn = cancel;
    // The Home button fills the slot called `startBtn`.
    menu->startBtn = home;
    menu->mapBtn = map;
}

// The notch strip on a canvas of its own (it keeps its whole root across scenes), scaled for portrait
// phones: a 20-unit line under a 64-unit filler that shows on long portrait screens only.
void BuildNotchStrip() {
    engine::GameObject* root = engine::GameObject::CreateUI("NotchCanvas");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(500);
    root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
    engine::GameObject* strip = Picture("NotchStrip", root->transform(), {0, 0}, {0, 20}, {250, 200, 90, 255});
    strip->GetComponent<engine::Image>()->SetRaycastTarget(false);
    engine::GameObject* fill = Picture("NotchFill", strip->transform(), {0, 0}, {0, 0}, {60, 45, 90, 255});
    fill->GetComponent<engine::Image>()->SetRaycastTarget(false);
    // Anchored from the left to the right edge at the strip's middle height, so the filler takes
    // the strip's width, and its own height starts at 0.
    Rect(fill)->SetAnchors({0, 0.5f}, {1, 0.5f});
    Label(fill->transform(), "notch strip", 32, {1, 1, 1, 0.8f});
    auto* view = strip->AddComponent<BangScreenView>();
    view->BGImg = Rect(fill);
    // Repeats the strip's height of 20 given above; keep the two equal.
    view->lineHeight = 20;
}

void BuildButtonsDemoScene() {
    engine::Transform* canvas = CameraCanvas("ButtonsDemoCanvas");
    engine::GameObject* background = Picture("Background", canvas, {0, 0}, {0, 0}, {245, 240, 230, 255});
    FillParent(background);
    background->GetComponent<engine::Image>()->SetRaycastTarget(false);
    engine::GameObject* title = engine::GameObject::CreateUI("Title", canvas);
    Rect(title)->SetAnchoredPosition({-150, -470});
    Rect(title)->SetSizeDelta({1200, 90});
    Label(title->transform(), "Buttons, choices and pop-ins", 56);

    // The press feel, with a floating word on every click.
    engine::GameObject* ok = ButtonAt("OkBtn", canvas, {-600, 300}, {260, 140}, "Ok", {90, 190, 110, 255});
    ok->AddComponent<MyButtonClickAnim>();
    // The click handler keeps a checked reference instead of a raw pointer, so a click after the
    // button is gone does nothing.
    engine::Ref<engine::Transform> okNode = ok->transform();
    ok->GetComponent<engine::Button>()->onClick.AddPersistentListener(engine::Action<>([okNode] {
        if (engine::Transform* n = okNode.Get()) WordFlowEffectManager::Instance()->ShowSuccess(n);
    }));

    // One choice of three.
    ChoiceButton(canvas, "A", {-150, 300}, false);
    ChoiceButton(canvas, "B", {100, 300}, true);
    ChoiceButton(canvas, "C", {350, 300}, false);

    // A list whose chosen entry stands on the highlight.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* cell = engine::GameObject::CreateUI("Cell" + std::to_string(i + 1), canvas);
        // The cells stand at x -600, -350 and -100. Each button is centred in a cell of its own,
        // so its position comes from the cell.
        Rect(cell)->SetAnchoredPosition({-600.0f + 250.0f * i, 0});
        engine::GameObject* b = ButtonAt("ListBtn" + std::to_string(i + 1), cell->transform(), {0, 0}, {200, 130},
                                         "List " + std::to_string(i + 1), {90, 140, 200, 255});
        b->AddComponent<ItemSelectEffectBtn>();
    }

    BuildMenu(canvas);

    // The gift that pops in at 1 s.
    engine::GameObject* gift = Picture("Gift", canvas, {-350, -300}, {220, 220}, {230, 90, 150, 255});
    Label(gift->transform(), "Gift", 56, engine::Color::white());
    auto* giftAnim = gift->AddComponent<ItemDisplayAnim>();

    // Bursts and floating words above the rest.
    engine::GameObject* particles = engine::GameObject::CreateUI("ParticleManager", canvas);
    FillParent(particles);
    auto* bursts = particles->AddComponent<ParticleManager>();
    // Both lists hold the same path, so a small success and a burst asked for by name can draw on
    // the one template.
    bursts->SmallSuccessPathArray = {kBurst};
    bursts->particlePathArray = {kBurst};
    engine::GameObject* words = engine::GameObject::CreateUI("WordFlowEffectManager", canvas);
    FillParent(words);
    // The manager is given the component on the template itself. The result of Load is used at
    // once, so kWord must already be registered when this scene is built.
    words->AddComponent<WordFlowEffectManager>()->successItems = {
        engine::Resources::Load(kWord)->GetComponent<WordFlowEffect>()};

    auto* screen = canvas->gameObject()->AddComponent<ButtonsDemoScreen>();
    screen->gift = giftAnim;
    canvas->gameObject()->AddComponent<SceneAnnouncer>();
    BuildNotchStrip();
}
}  // namespace

// Passes functions and builds nothing itself; the objects come into being when the engine calls
// the builders.
void RegisterButtonsDemo() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterScene("ButtonsDemo", BuildButtonsDemoScene);
    e.RegisterResource(kBurst, BuildStarBurst);
    e.RegisterResource(kWord, BuildWord);
    // This path belongs to ItemSelectEffectBG, so the template is registered under the class's own
    // constant and not under a copy of its text.
    e.RegisterResource(ItemSelectEffectBG::kTemplate, BuildHighlight);
    RegisterSoundGroups({"ok", "click_btn", "huanyifu", "小成功", "呼啦圈成功", "good"});
}

}  // namespace content
