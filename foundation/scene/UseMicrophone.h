// The microphone test panel (sample content and tests only: no real scene records sound). At its
// start it reads the device list and shows "设备有麦克风:<first device>" or "设备没有麦克风" in `txt`;
// then, with a microphone, its Start button stops `aud`, plays the background music and records
// the first device into a looping 10 s clip at 44100 Hz given to `aud`; End stops the recording;
// Play stops the background music and plays the recorded clip. Without a microphone the buttons
// do nothing. GetMaxVolume gives the level of the last 128 samples recorded and shows it.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/sound/BGSoundPlay.h"

class UseMicrophone : public engine::Behaviour {
    ENGINE_COMPONENT(UseMicrophone, engine::Behaviour)
public:
    UseMicrophone() = default;
    UseMicrophone(const UseMicrophone& o) = default;

    static constexpr int kClipSeconds = 10;
    static constexpr int kFrequency = 44100;
    static constexpr int kLevelSamples = 128;

    engine::Ref<engine::AudioSource> aud;  // its own object's, taken when it starts
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Button> Startbtn;
    engine::Ref<engine::Button> Endbtn;
    engine::Ref<engine::Button> Playbtn;
    bool isHaveMicrophone = false;
    std::vector<std::string> devices;
    std::string device;
    engine::Ref<BGSoundPlay> bGSoundPlay;
    float maxVolume = 0;
    engine::Ref<engine::Text> soundPowerTxt;

    void OnClickStartBtn();
    void OnClickEndBtn();
    void OnClickPlayBtn();
    // The largest absolute value of the 128 samples ending at the recording position, shown in
    // `soundPowerTxt` with two decimals ("0" when not above 0.01). 0 (and nothing shown) before
    // position 128, without a recording or without a clip.
    float GetMaxVolume();

    static void Reflect(engine::TypeBuilder<UseMicrophone>& t) {
        t.Method("OnClickStartBtn", &UseMicrophone::OnClickStartBtn)
            .Method("OnClickEndBtn", &UseMicrophone::OnClickEndBtn)
            .Method("OnClickPlayBtn", &UseMicrophone::OnClickPlayBtn);
    }

protected:
    void Start() override;

private:
    void Wire(engine::Button* button, const char* which, void (UseMicrophone::*press)());
    void PressStart();
    void PressPlay();
    bool Recording() const;
    std::vector<float> levelSamples_;
};
