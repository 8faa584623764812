/*
 * Changes scenes behind a full-size cover. LoadScene builds a canvas with the cover and a
 * component holding the settings; Update then moves that component through fading out, an optional
 * loading scene and fading in, and finally destroys the object. One shared reference admits a
 * single transition at a time.
 */
#include "engine/ui/SceneTransition.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
Ref<SceneTransition>& Running() {
    static Ref<SceneTransition> running;
    return running;
}
}  // namespace

bool SceneTransition::IsRunning() { return static_cast<bool>(Running()); }

bool SceneTransition::LoadScene(const std::string& scene, float fadeSeconds, Color colour,
                                const std::string& loadingScene, float loadingSeconds) {
    Engine& e = Engine::Get();
    if (e.SceneIndex(scene) < 0) {
        Log::Error("SceneTransition: no scene named '" + scene + "'");
        return false;
    }
    if (Running()) return false;
    GameObject* g = GameObject::CreateUI("[SceneTransition]");
    // The object must outlive the scene loads it triggers, or Update could not go on to fade in.
    DontDestroyOnLoad(g);
    auto* canvas = g->AddComponent<Canvas>();
    canvas->SetSortingOrder(32767);
    GameObject* coverObject = GameObject::CreateUI("Cover", g->transform());
    auto* rect = static_cast<RectTransform*>(coverObject->transform());
    // Anchors at opposite corners with a zero sizeDelta make the cover match its parent at any
    // size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* image = coverObject->AddComponent<Image>();
    auto* t = g->AddComponent<SceneTransition>();
    t->target = scene;
    t->loadingScene = loadingScene;
    t->fadeSeconds = fadeSeconds;
    t->loadingSeconds = loadingSeconds;
    t->colour = colour;
    t->cover_ = image;
    t->SetCover(0);
    Running() = t;
    return true;
}

void SceneTransition::SetCover(float alpha) {
    if (Image* image = cover_.Get()) image->SetColor({colour.r, colour.g, colour.b, alpha});
}

void SceneTransition::Update() {
    Engine& e = Engine::Get();
    // Unscaled time keeps the fade moving while game time is slowed or paused.
    stageTime_ += e.unscaledDeltaTime();
    // A fade time of 0 or less counts as finished at once, which also avoids dividing by 0.
    float fraction = fadeSeconds > 0 ? Mathf::Clamp01(stageTime_ / fadeSeconds) : 1.0f;
    switch (stage_) {
        case Stage::FadeOut:
            SetCover(fraction);
            if (fraction < 1) return;
            e.LoadScene(loadingScene.empty() ? target : loadingScene);
            stage_ = loadingScene.empty() ? Stage::FadeIn : Stage::Loading;
            // Each stage measures time from its own start.
            stageTime_ = 0;
            return;
        case Stage::Loading:
            if (stageTime_ < loadingSeconds) return;
            e.LoadScene(target);
            stage_ = Stage::FadeIn;
            stageTime_ = 0;
            return;
        case Stage::FadeIn:
            // Runs the fade backwards: 0.2 seconds into a fade of 0.5 gives a fraction of 0.4 and
            // a cover alpha of 0.6.
            SetCover(1 - fraction);
            if (fraction < 1) return;
            Destroy(gameObject());
            return;
    }
}

}  // namespace engine
