// Plays the steps (UIInteractiveItem) found under its panel one after another. When it starts it
// collects the steps on its object and its active descendants (hierarchy order, nested managers'
// steps included) and calls their Init. Play starts at the first step; each step ends itself with
// NextStep, which plays the next one; after the last comes the finish: optionally "xiaochenggong"
// with the "Particle/Star" burst (removed after 5 s), reward stars flying to `mark`, and a fade-in of
// the panel. A press on the panel while no step runs shakes it with "错误音".
//
// States: idle (currentIndex -1), running step k, finished (currentIndex = step count, isFinish).
// Only the running step is switched on. The finish runs once per run; a missing "Particle/Star" or
// `mark` is logged and the finish goes on with its other parts.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class UIInteractiveItem;

class UIInteractiveManager : public engine::Behaviour {
    ENGINE_COMPONENT(UIInteractiveManager, engine::Behaviour)
public:
    UIInteractiveManager() = default;
    UIInteractiveManager(const UIInteractiveManager&) = default;

    bool AutoPlayFirst = true;      // Play as soon as the manager starts
    bool HideWhenStart = false;     // panel alpha 0 when the manager starts
    bool effectWhenFinish = false;  // success sound and star burst at the finish
    bool MarkWhenFinish = false;    // reward stars to `mark` at the finish
    bool MarkWhenCall = false;      // `mark` is used by ShowMark calls
    engine::Ref<engine::Transform> mark;
    bool ShowWhenFinish = false;                        // fade the panel in at the finish
    bool ShakeWhenDisable2 = true;                      // shake and error sound on a press while no step runs
    std::vector<engine::Ref<UIInteractiveItem>> items;  // the steps in play order (filled at start)
    int currentIndex = -1;
    engine::Tween tweener;  // the running shake
    bool isFinish = false;

    bool isPlaying() const { return currentIndex != -1 && currentIndex < static_cast<int>(items.size()); }
    bool UseMark() const { return MarkWhenFinish || MarkWhenCall; }
    // The step is the one running.
    bool IsRunning(const UIInteractiveItem* step) const;

    // (Re)starts the sequence at its first step.
    void Play();
    // Switches the running step off and plays the next one, or finishes after the last.
    void PlayNext();
    void Finish();
    // Reward stars to `mark`'s parent; 2 s later `mark` is shown (faded in over 0.25 s).
    void ShowMark();
    // The same from a world position; 2 s later `mark` is activated.
    void ShowMark(engine::Vector3 startPos);
    // The shake with the error sound (the argument is not used).
    void Punch(float delay);
    // Ends the shake at once.
    void Stop();

    static void Reflect(engine::TypeBuilder<UIInteractiveManager>& t);

protected:
    void Start() override;

private:
    void OnPanelPressed();
    void FinishEffects();
};
