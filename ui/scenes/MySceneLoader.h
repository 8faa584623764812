// The game's only scene loader, kept across scene loads. A change fades the screen to FadeColor,
// tells the ad manager it starts, shows the loading scene, loads the target asynchronously, keeps
// the loading screen for a minimum time, fades out, waits for the target and fades back in, telling
// the ad manager as the last fade-in begins. Fades and the minimum time run in unscaled seconds, so
// a change completes at any time scale. Requests during a change are ignored; every request first
// cancels all pending delayed calls.
//
// The loading scene is loaded in the frame's scene-change pass; its fade-in begins there, once it is
// active, so that in VR mode the fade reaches the cameras that scene brings.
//
// Copies: the newest loader replaces the stored one, except while the stored one is changing scene
// (then the newer removes itself, so the running change reaches its end).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "ui/scenes/ScreenFadeControl.h"

class MySceneLoader : public engine::Behaviour {
    ENGINE_COMPONENT(MySceneLoader, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> LoadingScreen;  // shown when no loading scene is used
    engine::Ref<engine::Image> FadeImage;           // full-screen image whose colour makes the fade
    std::shared_ptr<ScreenFadeMaterial> FadeMaterial;  // VR mode: the colour of every camera's fade
    bool VRMode = false;
    bool UseSceneForLoadingScreen = true;
    std::string LoadingSceneName = "Loading";
    bool FadeInLoadingScreen = true;
    bool FadeOutLoadingScreen = true;
    float FadeSeconds = 1;
    float MinimumLoadingScreenSeconds = 1;
    engine::Color FadeColor{0, 0, 0, 1};
    float Progress = 0;  // 0 at start, then the load's progress, 1 once it reaches 0.9
    std::shared_ptr<engine::AsyncOperation> SceneLoadingOperation;
    bool FadingIn = true;
    bool FadingOut = false;
    float FadeTime = 0;
    engine::Color FadeClearColor{0, 0, 0, 0};
    bool Loading = false;

    static engine::Ref<MySceneLoader> SceneLoaderInstance;

    // Cancel every pending delayed call, then ask the loader to change to the scene.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // Reloads the active scene with the full transition.
    static void ReStart();
    // The stored loader, else the first one on an active object, else a copy of the template at the
    // resource path "MySceneLoader" (nullptr, logged, when there is none).
    static MySceneLoader* Instance();

    // Starts a change unless one is running. An unknown scene is logged and ignored.
    void Load(const std::string& name);
    void Load(int buildIndex);

    void BeginFadeOut();
    void BeginFadeIn();
    void UpdateFadeOut();
    void UpdateFadeIn();
    void EndFadeIn();
    void EndFadeOut();
    void SetFadersEnabled(bool value);
    void setFadeColor(engine::Color color);
    void UpdateCamera();

    static void Reflect(engine::TypeBuilder<MySceneLoader>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Coroutine InnerLoad(std::string sceneName, int buildIndex);
    bool UsesLoadingScreen() const { return UseSceneForLoadingScreen || !VRMode; }
    // The loading screen's fade-in, or its absence: shown at once.
    void BeginLoadingScreenFade();
    // After every scene load: the loading scene asked for starts its fade-in; in VR mode the
    // cameras of a scene that arrives while the faders are on are covered at once.
    void OnSceneLoaded(const engine::SceneInfo& scene);
    bool fadeRunning_ = false;  // a fade begun by Begin* has not reached its end
    bool retiring_ = false;     // a newer copy that gives way to a running change
    bool fadersOn_ = false;     // the last SetFadersEnabled
    int loadingSceneDue_ = -1;  // build index of the loading scene asked for and not yet loaded
};
