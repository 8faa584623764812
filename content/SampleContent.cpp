#include "content/SampleContent.h"

#include <string>

#include "content/AppsDemo.h"
#include "content/ArrowOrbitTemplates.h"
#include "content/DotsDemo.h"
#include "content/CraftDemo.h"
#include "content/DressRoomDemo.h"
#include "content/ButtonsDemo.h"
#include "content/DragDemo.h"
#include "content/KnobDemo.h"
#include "content/MicDemo.h"
#include "content/PaintSave.h"
#include "content/PlayroomDemo.h"
#include "content/ProgressScenes.h"
#include "content/SupermarketScenes.h"
#include "content/SceneAnnouncer.h"
#include "content/ScrollDemo.h"
#include "content/SettingsDemo.h"
#include "content/WipeDemo.h"
#include "content/StepsDemo.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/io/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/objects/DestroyByTime.h"
#include "engine/ui/CanvasScaler.h"
#include "services/MyADManager.h"
#include "services/ads/LoadingAnim.h"
#include "ui/progress/ProgressBarDisplay.h"
#include "ui/scenes/BackBtnAction.h"
#include "ui/scenes/MySceneLoader.h"
#include "ui/start/StartSceneTemplate.h"
#include "ui/start/TitleDisplay.h"
#include "ui/start/TitleDisplay2.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

namespace {
// Stretches the object's rectangle over its parent.
engine::RectTransform* FullScreen(engine::GameObject* g) {
    auto* rect = static_cast<engine::RectTransform*>(g->transform());
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

// The scene loader's template: its own canvas above every other one, and a black full-screen image
// that makes the fade (it also takes the pointer while it shows, so nothing is pressed mid-change).
engine::GameObject* BuildSceneLoaderTemplate() {
    engine::GameObject* root = engine::GameObject::CreateUI("MySceneLoader");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(1000);
    engine::GameObject* fade = engine::GameObject::CreateUI("FadeImage", root->transform());
    FullScreen(fade);
    auto* image = fade->AddComponent<engine::Image>();
    image->SetColor(engine::Color::black());
    root->AddComponent<MySceneLoader>()->FadeImage = image;
    return root;
}

// The loading scene shown between two scenes.
void BuildLoadingScene() {
    engine::GameObject* root = engine::GameObject::CreateUI("LoadingCanvas");
    root->AddComponent<engine::Canvas>();
    engine::GameObject* bg = engine::GameObject::CreateUI("Background", root->transform());
    FullScreen(bg);
    bg->AddComponent<engine::Image>()->SetColor({0.95f, 0.75f, 0.85f, 1});
    engine::GameObject* label = engine::GameObject::CreateUI("LoadingText", root->transform());
    label->AddComponent<engine::Text>()->SetText("Loading...");
}

// ---- the start screen ----

// A placeholder picture: a rectangle of one colour at an anchored position (canvas units from the
// parent's centre).
engine::GameObject* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                            engine::Vector2 size, engine::Color32 colour) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(g->transform());
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    g->AddComponent<engine::Image>()->SetSprite(engine::Sprite::Solid(8, 8, colour, name));
    return g;
}

// An empty node marking a place.
engine::Transform* Marker(const std::string& name, engine::Transform* parent, engine::Vector2 at) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    static_cast<engine::RectTransform*>(g->transform())->SetAnchoredPosition(at);
    return g->transform();
}

// The burst left on the start button by a tap; it removes itself.
engine::GameObject* BuildStartButtonEffect() {
    engine::GameObject* g = engine::GameObject::CreateUI("StartBtnEffect");
    static_cast<engine::RectTransform*>(g->transform())->SetSizeDelta({420, 200});
    auto* image = g->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::Solid(8, 8, {255, 240, 120, 160}, "StartBtnEffect"));
    image->SetRaycastTarget(false);
    g->AddComponent<engine::ParticleSystem>()->main().playOnAwake = true;
    g->AddComponent<DestroyByTime>()->time = 1.5f;
    return g;
}

// The ad manager of the run ("ADManager", the object the Android side calls, kept across loads) on a
// canvas of its own above the start screen, with the start-up loading screen as its child: a later
// visit of Start makes a second manager, which removes its object and so its loading screen with it.
void BuildAdManager() {
    engine::GameObject* root = engine::GameObject::CreateUI("ADManager");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(900);
    root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1920, 1080});
    engine::DontDestroyOnLoad(root);
    root->AddComponent<MyADManager>()->aDType = MyADManager::ADType::Google;

    engine::GameObject* screen = Picture("LoadingScreen", root->transform(), {0, 0}, {0, 0}, {120, 90, 170, 255});
    FullScreen(screen);
    auto* loading = screen->AddComponent<LoadingAnim>();
    engine::GameObject* barObject = Picture("LoadingBar", screen->transform(), {0, -300}, {900, 40}, {70, 60, 100, 255});
    barObject->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* bar = barObject->AddComponent<ProgressBar2>();
    engine::GameObject* fill = Picture("LoadingFill", barObject->transform(), {0, 0}, {0, 0}, {250, 210, 90, 255});
    FullScreen(fill);
    auto* fillImage = fill->GetComponent<engine::Image>();
    fillImage->SetRaycastTarget(false);
    fillImage->SetType(engine::Image::ImageType::Filled);
    fillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fillImage->SetFillAmount(0);
    auto* display = fill->AddComponent<ProgressBarDisplay>();
    display->fill = fillImage;
    bar->display = display;
    engine::GameObject* text = engine::GameObject::CreateUI("LoadingPercent", screen->transform());
    static_cast<engine::RectTransform*>(text->transform())->SetAnchoredPosition({0, -230});
    auto* percent = text->AddComponent<engine::Text>();
    percent->SetText("0%");
    loading->progressBar = bar;
    loading->valueTxt = percent;
}

// The first scene: the title pictures revealed by TitleDisplay and TitleDisplay2, the pulsing start
// button, two grouped detail views and a glow behind the button, run by StartSceneTemplate, and the
// back key's handler.
void BuildStartScene() {
    engine::GameObject* root = engine::GameObject::CreateUI("StartCanvas");
    root->AddComponent<engine::Canvas>();
    engine::Transform* canvas = root->transform();
    FullScreen(Picture("Background", canvas, {0, 0}, {0, 0}, {140, 200, 255, 255}));

    // Title: a picture filling in from the left while a sparkle sweeps along it.
    engine::GameObject* titlePicture = Picture("Title", canvas, {0, 330}, {900, 180}, {255, 120, 170, 255});
    auto* titleImage = titlePicture->GetComponent<engine::Image>();
    titleImage->SetType(engine::Image::ImageType::Filled);
    titleImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    engine::GameObject* sparkle = Picture("TitleSparkle", canvas, {-480, 330}, {60, 60}, {255, 255, 255, 255});
    auto* title = root->AddComponent<TitleDisplay>();
    title->title = titleImage;
    title->effect = sparkle;
    title->movePos = Marker("TitleEnd", canvas, {480, 330});

    // Subtitle: a mask sliding over a picture that stays in place, with a sparkle of its own.
    engine::GameObject* mask = engine::GameObject::CreateUI("SubtitleMask", canvas);
    auto* maskRect = static_cast<engine::RectTransform*>(mask->transform());
    maskRect->SetAnchoredPosition({-700, 170});
    maskRect->SetSizeDelta({700, 110});
    engine::GameObject* subtitle = Picture("Subtitle", canvas, {0, 170}, {700, 110}, {255, 200, 90, 255});
    engine::GameObject* subtitleSparkle =
        Picture("SubtitleSparkle", canvas, {-380, 170}, {50, 50}, {255, 255, 255, 255});
    auto* title2 = root->AddComponent<TitleDisplay2>();
    title2->mask = mask->transform();
    title2->title = subtitle->transform();
    title2->movePos = Marker("SubtitleEnd", canvas, {0, 170});
    title2->effect = subtitleSparkle;
    title2->effectMovePos = Marker("SubtitleSparkleEnd", canvas, {380, 170});

    // The glow behind the start button, shown with the detail views.
    engine::GameObject* glow = Picture("StartGlow", canvas, {0, -250}, {460, 220}, {255, 255, 200, 200});
    glow->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* glowView = glow->AddComponent<ViewItemDisplay>();

    engine::GameObject* startBtn = Picture("StartBtn", canvas, {0, -250}, {360, 160}, {90, 200, 110, 255});

    // Detail views: corner buttons popping in and clouds fading in; the heroine sliding in.
    engine::GameObject* details = engine::GameObject::CreateUI("DetailView", canvas);
    FullScreen(details);
    engine::GameObject* corner = engine::GameObject::CreateUI("group_Corner", details->transform());
    FullScreen(corner);
    Picture("MusicBtn", corner->transform(), {820, 430}, {120, 120}, {250, 250, 250, 255});
    Picture("PrivacyBtn", corner->transform(), {680, 430}, {120, 120}, {250, 250, 250, 255});
    engine::GameObject* clouds = engine::GameObject::CreateUI("group_Clouds_fade", details->transform());
    FullScreen(clouds);
    Picture("Cloud1", clouds->transform(), {-650, 420}, {260, 110}, {255, 255, 255, 255});
    Picture("Cloud2", clouds->transform(), {600, 250}, {220, 90}, {255, 255, 255, 255});
    engine::GameObject* details2 = engine::GameObject::CreateUI("DetailView2", canvas);
    FullScreen(details2);
    engine::GameObject* heroine = engine::GameObject::CreateUI("group_Heroine_move", details2->transform());
    FullScreen(heroine);
    Picture("Heroine", heroine->transform(), {-650, -180}, {300, 520}, {250, 170, 200, 255});

    auto* screen = engine::GameObject::Create("StartScreen")->AddComponent<StartSceneTemplate>();
    screen->title = title;
    screen->title2 = title2;
    screen->detailView = details->AddComponent<ViewDisplay>();
    screen->detailView2 = details2->AddComponent<ViewDisplay>();
    screen->startBtn = startBtn->transform();
    screen->BGMusic = engine::AudioClip::Create("StartBGM", 60);
    screen->EffectPrefab = engine::Resources::Load("Effect/StartBtnEffect");
    screen->EffectAfterShow = glowView;
    screen->gameObject()->AddComponent<SceneAnnouncer>();
    // The back key takes the channel's exit path (with no ad manager: the Android side's common page
    // at the first press of the run, its exit page afterwards).
    engine::GameObject::Create("BackKey")->AddComponent<BackBtnAction>()->backActionType = BackActionType::ExitGame;
    BuildAdManager();
}

// The sound groups the sample scenes play, each with one placeholder clip.
void RegisterSoundGroups() {
    engine::AudioMiddleware& audio = engine::AudioMiddleware::Get();
    for (const char* name : {"琴", "开屏按钮", "chuxian", "daojuchuxian", "弹出"})
        audio.RegisterGroup(name, {1.0f, {engine::AudioClip::Create(name, 1.0f)}});
}
}  // namespace

void RegisterSampleContent() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterScene("Start", BuildStartScene);
    e.RegisterScene("Loading", BuildLoadingScene);
    RegisterMapScene();  // the hub, third in the build order
    e.RegisterResource("MySceneLoader", BuildSceneLoaderTemplate);
    e.RegisterResource("Effect/StartBtnEffect", BuildStartButtonEffect);
    RegisterSoundGroups();
    RegisterDragDemo();
    e.RegisterResource("SaveDataManager", BuildSaveDataManagerTemplate);
    RegisterSettingsDemo();
    RegisterWipeDemo();
    RegisterStepsDemo();
    RegisterKnobDemo();
    RegisterArrowOrbitTemplates();
    RegisterDotsDemo();
    RegisterMicDemo();
    RegisterPaintSave();
    RegisterButtonsDemo();
    RegisterPlayroomDemo();
    RegisterScrollDemo();
    RegisterPlaceScenes();
    RegisterSupermarketScenes();
    RegisterAppsDemo();
    RegisterDressRoomDemo();
    RegisterCraftDemo();
}

}  // namespace content
