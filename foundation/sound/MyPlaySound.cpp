/*
 * Every play here ends in Play, which is the one place that logs the name and calls the
 * middleware.
 */
#include "foundation/sound/MyPlaySound.h"

#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Log.h"
#include "foundation/timing/LimitExec.h"

void MyPlaySound::Play(const std::string& musicName, float delay) {
    engine::Log::Info("play sound:" + musicName);
    engine::AudioMiddleware::Get().PlaySound(musicName, 1.0f, delay);
}

void MyPlaySound::PlayDef(SoundName soundName, float delay) { Play(SoundGroupName(soundName), delay); }

void MyPlaySound::PlayWithInterval(const std::string& musicName, float intervalTime,
                                   const engine::Component* component) {
    // IsUsable records the time when it allows a call, so asking it uses up the interval.
    // Different sounds on one component have separate intervals.
    if (LimitExec::Instance()->IsUsable(musicName, intervalTime, component)) Play(musicName, 0);
}

void MyPlaySound::Stop(const std::string& musicName) { engine::AudioMiddleware::Get().StopAllOfSound(musicName); }
