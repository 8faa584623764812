// A game timer: `timeTxt` shows the remaining whole seconds of `gameTime`. Each frame while playing the
// remaining time is rounded to the nearest whole number (halves to even) and held to 0..999; when it
// differs from the number shown, and at most once per 0.5 s (rate key "remainingTime"), the text
// shrinks away in 0.2 s, shows the new number 0.3 s later while growing back in 0.1 s, and "3倒数"
// plays. At 0 the timer finishes at once (the "0" still comes 0.3 s later): `finishMessage`, then
// `finishEvent`. Stop only halts it. The timer runs on scaled game time.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/messages/MyMessage.h"

class CountDown2 : public engine::Behaviour {
    ENGINE_COMPONENT(CountDown2, engine::Behaviour)
public:
    CountDown2() = default;
    CountDown2(const CountDown2&) = default;

    float gameTime = 60;  // a whole number of seconds
    float gameStartTime = 0;
    engine::Ref<engine::Text> timeTxt;
    MyMessage finishMessage;
    engine::Event<> finishEvent;
    bool isPlaying = false;

    void Play();
    void Stop() { isPlaying = false; }
    void Finish();

    static void Reflect(engine::TypeBuilder<CountDown2>& t);

protected:
    void Update() override;

private:
    // The whole number the text shows; -1 when it shows none.
    int Shown() const;
};
