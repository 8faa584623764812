// The mini-games' shared progress bar, reached through the static `Instance` (the last bar woken with
// `IsInstance`; it reads empty once that bar is gone). A game shows it at 0 when it starts, tweens
// the value (0..1) as it advances and hides it at its end. The bar's object carries a
// ViewItemDisplay for its show and hide; its particle systems play while it shows.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
class Slider;
}  // namespace engine

class ProgressBar : public engine::Behaviour {
    ENGINE_COMPONENT(ProgressBar, engine::Behaviour)
public:
    ProgressBar() = default;
    ProgressBar(const ProgressBar&) = default;

    static inline engine::Ref<ProgressBar> Instance;
    engine::Ref<engine::Slider> slider;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;  // collected when first enabled
    bool IsInstance = false;
    bool isShowing = false;
    engine::Tween tweener;

    // False when already showing; otherwise shows the bar and its particles.
    virtual bool Show();
    // Value 0 at once, then Show().
    virtual void ShowWithZero();
    // Stops the slider's tweens where they stand.
    virtual void Stop();
    // A linear tween of the value over `duration` (an earlier one is not stopped).
    virtual void UpdateValue(float value, float duration);
    // Stops the value tween; when showing, hides the view (`check` as ViewItemDisplay::Hide takes it)
    // and stops the particles.
    virtual void Hide(bool check);
    // Fills from 0 to 1 over `time`, then hides.
    virtual void Show(float time);

    static void Reflect(engine::TypeBuilder<ProgressBar>& t);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowView(bool show, bool check);
    bool particlesCollected_ = false;
};
