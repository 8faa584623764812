// The start scene's loading screen: a bar and a percent text counting from 0 % to 100 % over
// `animTime` while the Android side prepares an opening ad. The ad manager starts it and flags it
// when an opening ad is ready; on its first frame past 30 % with the flag set it stops and asks the
// ad manager to show the ad. Without the flag it finishes at 100 %, fades out and raises `finEvent`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "ui/progress/ProgressBar2.h"

class LoadingAnim : public engine::Behaviour {
    ENGINE_COMPONENT(LoadingAnim, engine::Behaviour)
public:
    // The last loading screen created.
    static inline engine::Ref<LoadingAnim> Instance;

    engine::Ref<ProgressBar2> progressBar;
    engine::Ref<engine::Text> valueTxt;
    float animTime = 7;
    float animStartTime = 0;
    bool isPlaying = false;
    bool isStandbyShowAD = false;  // never cleared
    engine::Event<> finEvent;

    void Play();
    void StandbyShowAD() { isStandbyShowAD = true; }
    // Bar and text out at once; the count stops.
    void Stop();
    // Logs, fades the screen out over 0.5 s (pointer blocking following) and raises finEvent.
    void Finish();
    void Hide();
    void HideImmediately();

    static void Reflect(engine::TypeBuilder<LoadingAnim>& t);

protected:
    void Awake() override;
    void Update() override;
};
