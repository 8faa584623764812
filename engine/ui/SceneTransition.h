// The scene-transition package: loads a scene by name under a fade to a colour, optionally through
// a loading scene, in unscaled time. The cover is a kept full-screen overlay canvas at the top sorting
// order that blocks pointer hits while it shows; it removes itself at the end.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Image;

class SceneTransition : public Behaviour {
    ENGINE_COMPONENT(SceneTransition, Behaviour)
public:
    // Starts a transition unless one is running (then the request is ignored and false returned).
    // `loadingScene` empty: the target loads directly under the cover.
    static bool LoadScene(const std::string& scene, float fadeSeconds = 0.5f, Color colour = Color::black(),
                          const std::string& loadingScene = "", float loadingSeconds = 1.0f);
    static bool IsRunning();

    std::string target;
    std::string loadingScene;
    float fadeSeconds = 0.5f;
    float loadingSeconds = 1.0f;
    Color colour = Color::black();

protected:
    void Update() override;

private:
    enum class Stage { FadeOut, Loading, FadeIn };
    void SetCover(float alpha);
    Ref<Image> cover_;
    Stage stage_ = Stage::FadeOut;
    float stageTime_ = 0;
    int framesSinceLoad_ = 0;
};

}  // namespace engine
