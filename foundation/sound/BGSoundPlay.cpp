/*
 * Keeps no playback state of its own: stop, pause and resume act on the shared BackgroundMusic
 * instance, whichever component started the music.
 */
#include "foundation/sound/BGSoundPlay.h"

#include "engine/audio/BackgroundMusic.h"

void BGSoundPlay::Reflect(engine::TypeBuilder<BGSoundPlay>& t) {
    t.Method("Play", &BGSoundPlay::Play)
        .Method("Stop", &BGSoundPlay::Stop)
        .Method("Pause", &BGSoundPlay::Pause)
        .Method("Resume", &BGSoundPlay::Resume);
}

void BGSoundPlay::Awake() {
    if (BGMusic) Play();
}

void BGSoundPlay::Play() { PlaySound(BGMusic); }

void BGSoundPlay::Stop() { engine::BackgroundMusic::Instance().StopMusic(); }

void BGSoundPlay::Pause() { engine::BackgroundMusic::Instance().PauseMusic(); }

void BGSoundPlay::Resume() { engine::BackgroundMusic::Instance().ResumeMusic(); }

void BGSoundPlay::PlaySound(std::shared_ptr<engine::AudioClip> clip) {
    // The parameter is already a copy of the pointer, so moving it leaves BGMusic set for a later
    // Play.
    engine::BackgroundMusic::Instance().PlayMusic(std::move(clip));
}
