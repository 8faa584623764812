#include "content/SampleContent.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/MySceneLoader.h"

namespace content {

namespace {
// Announces the start scene in the log.
class StartAnnouncer : public engine::Behaviour {
    ENGINE_COMPONENT(StartAnnouncer, engine::Behaviour)
protected:
    void Start() override { engine::Log::Info("Start scene running"); }
};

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
}  // namespace

void RegisterSampleContent() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterScene("Start", [] { engine::GameObject::Create("StartScreen")->AddComponent<StartAnnouncer>(); });
    e.RegisterScene("Loading", BuildLoadingScene);
    e.RegisterResource("MySceneLoader", BuildSceneLoaderTemplate);
}

}  // namespace content
