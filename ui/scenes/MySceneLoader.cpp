/*
 * Runs a scene change as one coroutine, InnerLoad, which the static LoadScene calls reach through
 * Instance and Load. The coroutine starts fades with the Begin methods and waits on their flags;
 * Update advances the running fade each frame, and the End methods clear the flags, which lets the
 * coroutine go on. Loading keeps a second change out, and loadingSceneDue_ passes control to
 * OnSceneLoaded and back while the loading scene comes in. setFadeColor and SetFadersEnabled hide
 * whether the fade is a full-screen image or a material shared by camera components.
 */
#include "ui/scenes/MySceneLoader.h"

#include <stdexcept>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/ui/Camera.h"
#include "services/MyADManager.h"

engine::Ref<MySceneLoader> MySceneLoader::SceneLoaderInstance;

void MySceneLoader::Reflect(engine::TypeBuilder<MySceneLoader>& t) {
    t.Method("BeginFadeOut", &MySceneLoader::BeginFadeOut)
        .Method("BeginFadeIn", &MySceneLoader::BeginFadeIn)
        .Method("EndFadeIn", &MySceneLoader::EndFadeIn)
        .Method("EndFadeOut", &MySceneLoader::EndFadeOut)
        .Method("SetFadersEnabled", &MySceneLoader::SetFadersEnabled);
}

// ---------------------------------------------------------------- requests

void MySceneLoader::LoadScene(const std::string& name) {
    // This runs before Load looks at Loading, so a request that is then ignored has still
    // cancelled the pending calls.
    engine::DelayedCalls::KillAll();
    if (MySceneLoader* loader = Instance()) loader->Load(name);
}

void MySceneLoader::LoadScene(int buildIndex) {
    engine::DelayedCalls::KillAll();
    if (MySceneLoader* loader = Instance()) loader->Load(buildIndex);
}

void MySceneLoader::ReStart() { LoadScene(engine::SceneManager::GetActiveScene().buildIndex); }

MySceneLoader* MySceneLoader::Instance() {
    if (MySceneLoader* live = SceneLoaderInstance.Get()) return live;
    MySceneLoader* found = engine::FindObjectOfType<MySceneLoader>();
    if (!found) {
        engine::GameObject* copy = engine::Instantiate(engine::Resources::Load("MySceneLoader"));
        found = copy ? copy->GetComponent<MySceneLoader>() : nullptr;
        if (!found) {
            engine::Log::Error("MySceneLoader: no loader and no template \"MySceneLoader\"; the scene cannot change");
            return nullptr;
        }
    }
    SceneLoaderInstance = found;
    return found;
}

void MySceneLoader::Load(const std::string& name) {
    if (Loading) return;
    if (name.empty()) {
        engine::Log::Error("MySceneLoader: a request without a scene name or index");
        return;
    }
    // Rejected here, before InnerLoad covers the screen and notifies the ad manager for a change
    // that cannot happen.
    if (engine::Engine::Get().SceneIndex(name) < 0) {
        engine::Log::Error("MySceneLoader: no scene named " + name);
        return;
    }
    StartCoroutine(InnerLoad(name, -1));  // sets Loading at once: a second request is ignored
}

void MySceneLoader::Load(int buildIndex) {
    if (Loading) return;
    if (buildIndex < 0 || buildIndex >= engine::SceneManager::sceneCountInBuildSettings()) {
        engine::Log::Error("MySceneLoader: no scene with build index " + std::to_string(buildIndex));
        return;
    }
    // The empty name makes InnerLoad use the index. An empty name coming from the other overload
    // would therefore load index -1, so that overload refuses it.
    StartCoroutine(InnerLoad("", buildIndex));
}

// ---------------------------------------------------------------- lifecycle

void MySceneLoader::Awake() {
    MySceneLoader* older = SceneLoaderInstance.Get();
    if (older && older != this) {
        if (older->Loading) {
            // Replacing the loader in the middle of its change would cut the change off before its end.
            retiring_ = true;
            // Until the object is gone, Start and Update may still run on this copy; retiring_
            // keeps them from beginning a fade of their own during the running change.
            engine::Destroy(gameObject());
            return;
        }
        engine::Destroy(older->gameObject());
    }
    engine::DontDestroyOnLoad(gameObject());
    SceneLoaderInstance = this;
    engine::Engine::Get().sceneLoaded.AddListener(
        engine::Action<const engine::SceneInfo&>::Method(this, &MySceneLoader::OnSceneLoaded));
    if (VRMode && !FadeMaterial) throw std::runtime_error("Fade Material is required for VR Support!");
    if (!VRMode && !FadeImage) throw std::runtime_error("Fade Image is required!");
}

void MySceneLoader::Start() {
    if (retiring_) return;
    SetFadersEnabled(true);
    if (engine::GameObject* screen = LoadingScreen.Get()) screen->SetActive(false);
    // A loader created by Instance can get its Load call before its own Start; a fade-in begun
    // here would then reverse the fade-out InnerLoad is waiting for.
    if (!Loading) BeginFadeIn();
}

void MySceneLoader::OnDestroy() {
    // At shutdown the engine may be gone before this component, and there is then no listener list
    // to leave.
    if (engine::Engine::Exists())
        engine::Engine::Get().sceneLoaded.RemoveListener(
            engine::Action<const engine::SceneInfo&>::Method(this, &MySceneLoader::OnSceneLoaded));
}

void MySceneLoader::OnSceneLoaded(const engine::SceneInfo& scene) {
    if (loadingSceneDue_ >= 0 && scene.buildIndex == loadingSceneDue_) {
        // Going negative releases InnerLoad's wait. The fade-in begins within this same call, so
        // FadingIn is already set when the coroutine reaches its next wait.
        loadingSceneDue_ = -1;
        BeginLoadingScreenFade();  // covers the new cameras too
        return;
    }
    if (VRMode && fadersOn_) {
        // The order matters: a new camera gets its fade component here, and SetFadersEnabled
        // reaches only cameras that have one.
        UpdateCamera();
        SetFadersEnabled(true);
    }
}

void MySceneLoader::Update() {
    if (retiring_) return;
    if (FadingIn)
        UpdateFadeIn();
    else if (FadingOut)
        UpdateFadeOut();
}

// ---------------------------------------------------------------- the change

engine::Coroutine MySceneLoader::InnerLoad(std::string sceneName, int buildIndex) {
    Loading = true;
    Progress = 0;
    BeginFadeOut();
    // The screen must be fully covered before the old scene is replaced or the loading screen
    // appears.
    co_await engine::Wait::Until([this] { return !FadingOut; });

    MyADManager::OnSceneLoadStart();

    bool awaitLoadingScene = false;
    if (UseSceneForLoadingScreen) {
        // Takes effect in this frame's scene-change pass, where OnSceneLoaded begins the fade-in.
        // An unknown name is logged by the scene manager; the old scene then stays as the screen.
        const int index = engine::Engine::Get().SceneIndex(LoadingSceneName);
        awaitLoadingScene = index >= 0;
        // Set before the load is requested, so OnSceneLoaded can recognise the scene when it
        // arrives. An unknown name gives a negative index, and awaitLoadingScene then skips the
        // wait.
        loadingSceneDue_ = index;
        engine::SceneManager::LoadScene(LoadingSceneName);
    } else if (!VRMode) {
        if (engine::GameObject* screen = LoadingScreen.Get()) screen->SetActive(true);
    }

    // False only in VR mode without a loading scene: the view then stays in the fade colour from
    // the first fade-out to the final fade-in.
    if (UsesLoadingScreen()) {
        if (awaitLoadingScene)
            co_await engine::Wait::Until([this] { return loadingSceneDue_ < 0; });
        else
            BeginLoadingScreenFade();
        if (FadeInLoadingScreen) co_await engine::Wait::Until([this] { return !FadingIn; });
    }

    // Taken after the loading screen's fade-in, so that fade does not count towards the minimum
    // time, but the load does: with a minimum of 1 second, a load of 0.4 seconds is followed by a
    // wait of about 0.6.
    const float start = engine::Time::unscaledTime();
    SceneLoadingOperation = sceneName.empty() ? engine::SceneManager::LoadSceneAsync(buildIndex)
                                              : engine::SceneManager::LoadSceneAsync(sceneName);
    std::shared_ptr<engine::AsyncOperation> op = SceneLoadingOperation;
    if (op) op->allowSceneActivation = true;
    // Progress from 0.9 upwards is reported as 1; full completion is awaited separately through
    // isDone below.
    while (op && op->progress() < 0.9f) {
        Progress = op->progress();
        co_await engine::Wait::NextFrame();
    }
    Progress = 1;

    if (UsesLoadingScreen()) {
        co_await engine::Wait::Until(
            [this, start] { return engine::Time::unscaledTime() - start >= MinimumLoadingScreenSeconds; });
    }

    // The loading screen's fade-in switched the faders off in EndFadeIn, so they must be on again
    // before the screen can be covered.
    SetFadersEnabled(true);
    if (UsesLoadingScreen()) {
        if (FadeOutLoadingScreen) {
            BeginFadeOut();
            co_await engine::Wait::Until([this] { return !FadingOut; });
        } else {
            // Without a fade-out the cover goes on at once, so the final fade-in still starts from
            // the full colour.
            setFadeColor(FadeColor);
            FadingOut = false;
        }
    }

    // A raw pointer, kept alive by `op`: GCC 12 destroys a lambda temporary in a co_await operand
    // twice, which would release a captured shared pointer once too often.
    engine::AsyncOperation* operation = op.get();
    co_await engine::Wait::Until([operation] { return !operation || operation->isDone(); });

    // Hidden while the faders still cover the screen, so its disappearance is not seen.
    if (engine::GameObject* screen = LoadingScreen.Get()) screen->SetActive(false);
    BeginFadeIn();
    // Cleared when the fade-in begins, not when it ends. A request during the fade-in is therefore
    // accepted, and its BeginFadeOut turns the fade around from the colour shown.
    Loading = false;
    MyADManager::OnSceneLoadEnd();
}

void MySceneLoader::BeginLoadingScreenFade() {
    if (FadeInLoadingScreen)
        BeginFadeIn();
    else
        EndFadeIn();
}

// ---------------------------------------------------------------- fades

// A fade begun while the opposite one runs starts from the colour shown at that moment and takes
// the part of FadeSeconds that is left of the way.

void MySceneLoader::BeginFadeOut() {
    UpdateCamera();
    // FadingIn is true from construction, before a fade has begun. Without fadeRunning_, a fresh
    // loader with FadeTime 0 would get from = 1 and its first fade-out would start fully covered.
    bool reverse = FadingIn && fadeRunning_;
    // Example: a fade-in at FadeTime 0.3 still shows 0.7 of the cover, so the fade-out starts at
    // 0.7 and needs only 0.3 of FadeSeconds.
    float from = reverse ? 1 - engine::Mathf::Clamp01(FadeTime) : 0;
    // Same red, green and blue as FadeColor with alpha 0, so the interpolation changes the opacity
    // and not the tint.
    FadeClearColor = {FadeColor.r, FadeColor.g, FadeColor.b, 0};
    FadeTime = from;
    setFadeColor(reverse ? engine::Color::Lerp(FadeClearColor, FadeColor, from) : engine::Color(0, 0, 0, 0));
    SetFadersEnabled(true);
    FadingIn = false;
    FadingOut = true;
    fadeRunning_ = true;
}

void MySceneLoader::BeginFadeIn() {
    UpdateCamera();
    // After a finished fade-out both flags are false, so the fade-in starts at 0 with the full
    // FadeColor.
    bool reverse = FadingOut && fadeRunning_;
    float from = reverse ? 1 - engine::Mathf::Clamp01(FadeTime) : 0;
    FadeClearColor = {FadeColor.r, FadeColor.g, FadeColor.b, 0};
    FadeTime = from;
    setFadeColor(reverse ? engine::Color::Lerp(FadeColor, FadeClearColor, from) : FadeColor);
    SetFadersEnabled(true);
    FadingIn = true;
    FadingOut = false;
    fadeRunning_ = true;
}

namespace {
// Progress of one frame of a fade; a length of 0 or less ends the fade at once.
float FadeStep(float seconds) {
    // Adding 2 takes FadeTime past the "> 1" test from any start between 0 and 1. The negated
    // comparison sends a NaN length the same way.
    if (!(seconds > 0)) return 2;
    return engine::Time::unscaledDeltaTime() / seconds;
}
}  // namespace

void MySceneLoader::UpdateFadeOut() {
    FadeTime += FadeStep(FadeSeconds);
    setFadeColor(engine::Color::Lerp(FadeClearColor, FadeColor, FadeTime));
    // The last step can overshoot 1; EndFadeOut then sets the exact FadeColor.
    if (FadeTime > 1) EndFadeOut();
}

void MySceneLoader::UpdateFadeIn() {
    FadeTime += FadeStep(FadeSeconds);
    setFadeColor(engine::Color::Lerp(FadeColor, FadeClearColor, FadeTime));
    if (FadeTime > 1) EndFadeIn();
}

void MySceneLoader::EndFadeIn() {
    setFadeColor({0, 0, 0, 0});
    SetFadersEnabled(false);
    FadingIn = false;
    fadeRunning_ = false;
}

void MySceneLoader::EndFadeOut() {
    // Unlike EndFadeIn, this leaves the faders enabled: they have to cover the screen while the
    // scenes change.
    setFadeColor(FadeColor);
    FadingOut = false;
    fadeRunning_ = false;
}

void MySceneLoader::setFadeColor(engine::Color color) {
    if (VRMode) {
        if (FadeMaterial) FadeMaterial->color = color;
    } else if (engine::Image* image = FadeImage.Get()) {
        image->SetColor(color);
    }
}

void MySceneLoader::SetFadersEnabled(bool value) {
    // Remembered so that OnSceneLoaded knows whether cameras arriving later must be covered.
    fadersOn_ = value;
    if (VRMode) {
        for (engine::Camera* cam : engine::FindObjectsOfType<engine::Camera>())
            if (auto* fade = cam->GetComponent<ScreenFadeControl>()) fade->SetEnabled(value);
    } else if (engine::Image* image = FadeImage.Get()) {
        image->gameObject()->SetActive(value);
    }
}

void MySceneLoader::UpdateCamera() {
    if (!VRMode || !FadeMaterial) return;
    // Cameras that already have the component are skipped, so calling this at the start of every
    // fade adds no duplicates.
    for (engine::Camera* cam : engine::FindObjectsOfType<engine::Camera>())
        if (!cam->GetComponent<ScreenFadeControl>())
            cam->gameObject()->AddComponent<ScreenFadeControl>()->fadeMaterial = FadeMaterial;
}
