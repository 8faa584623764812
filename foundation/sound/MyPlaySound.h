// The game's front of sound effects: sound groups of the audio middleware played by name, once, at
// the group's full volume, after a delay the middleware holds in unscaled seconds (cancelling the
// game's delayed calls does not cancel it). A name that names no group (also "") plays nothing.
// Plays are not tracked: Stop is the only way to cut one short.
#pragma once

#include <string>

#include "foundation/sound/SoundName.h"

namespace engine {
class Component;
}

class MyPlaySound {
public:
    // Logs "play sound:" followed by the name, then plays the group once.
    static void Play(const std::string& musicName, float delay = 0);
    // Play of the preset's group ("" for a value outside the presets).
    static void PlayDef(SoundName soundName, float delay = 0);
    static void SmallSuccess() { PlayDef(SoundName::SmallSuccess, 0); }
    static void Success() { PlayDef(SoundName::Cheer, 0); }
    // Play at once, only when LimitExec allows (musicName, intervalTime) for the component.
    static void PlayWithInterval(const std::string& musicName, float intervalTime, const engine::Component* component);
    // Stops every playing voice of the group (and its pending delayed plays).
    static void Stop(const std::string& musicName);
};
