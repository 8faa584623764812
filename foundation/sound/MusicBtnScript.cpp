/*
 * Keeps a button's picture in step with the shared music switch. Awake schedules Init, Init wires
 * OnClick, and both Init and OnClick end in DisplayUpdate, which reads the switch afresh instead
 * of remembering it here.
 */
#include "foundation/sound/MusicBtnScript.h"

#include "engine/audio/BackgroundMusic.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/sound/MyPlaySound.h"

void MusicBtnScript::Reflect(engine::TypeBuilder<MusicBtnScript>& t) {
    t.Method("Init", &MusicBtnScript::Init)
        .Method("DisplayUpdate", &MusicBtnScript::DisplayUpdate)
        .Method("ToggleBGMusic", &MusicBtnScript::ToggleBGMusic)
        .Method("ToggleSoundFx", &MusicBtnScript::ToggleSoundFx);
}

// The call is made by name, so this text has to follow any renaming of Init.
void MusicBtnScript::Awake() { Invoke("Init", 0.5f); }

void MusicBtnScript::Init() {
    engine::Button* button = btn.Get();
    if (!button) {
        engine::Log::Error("MusicBtnScript.Init: btn is empty on " + gameObject()->name);
        return;
    }
    button->onClick.AddListener(engine::Action<>::Method(this, &MusicBtnScript::OnClick));
    DisplayUpdate();
}

void MusicBtnScript::OnClick() {
    MyPlaySound::PlayDef(SoundName::MusicBtn, 0);
    engine::BackgroundMusic& music = engine::BackgroundMusic::Instance();
    // The switch must change before DisplayUpdate reads it, or the button would show the previous
    // state.
    music.SetMusicOn(!music.IsMusicOn());
    DisplayUpdate();
}

void MusicBtnScript::DisplayUpdate() {
    engine::Button* button = btn.Get();
    // A missing button and a button without an image both end as a null image, so one check covers
    // both.
    engine::Image* image = button ? button->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::Log::Error("MusicBtnScript.DisplayUpdate: no image on btn of " + gameObject()->name);
        return;
    }
    image->SetSprite(engine::BackgroundMusic::Instance().IsMusicOn() ? openSprite : closeSprite);
}

void MusicBtnScript::ToggleBGMusic(bool flag) { engine::BackgroundMusic::Instance().SetMusicOn(flag); }

void MusicBtnScript::ToggleSoundFx(bool flag) { engine::BackgroundMusic::Instance().SetSoundOn(flag); }
