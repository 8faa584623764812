/*
 * Drives a record and playback panel: Start wires the buttons and picks the first listed device,
 * and isHaveMicrophone then gates the later work. PressStart and PressPlay add the background
 * music handling around the public OnClickStartBtn and OnClickPlayBtn, while the End button goes
 * straight to OnClickEndBtn. Whether a recording is running is asked of the engine on each call
 * instead of being kept in a field.
 */
#include "foundation/scene/UseMicrophone.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/Microphone.h"
#include "engine/core/Log.h"

void UseMicrophone::Start() {
    aud = GetComponent<engine::AudioSource>();
    if (!aud) engine::Log::Warning("UseMicrophone: no audio source on " + gameObject()->name);
    Wire(Startbtn.Get(), "Startbtn", &UseMicrophone::PressStart);
    Wire(Endbtn.Get(), "Endbtn", &UseMicrophone::OnClickEndBtn);
    Wire(Playbtn.Get(), "Playbtn", &UseMicrophone::PressPlay);
    devices = engine::Microphone::devices();
    isHaveMicrophone = !devices.empty();
    std::string shown = "设备没有麦克风";
    if (isHaveMicrophone) {
        device = devices.front();
        shown = "设备有麦克风:" + device;
    }
    if (engine::Text* t = txt.Get()) t->SetText(shown);
}

// The handler comes in as a member pointer so that one routine serves the three buttons; a missing
// button is logged and the others are still wired.
void UseMicrophone::Wire(engine::Button* button, const char* which, void (UseMicrophone::*press)()) {
    if (!button) {
        engine::Log::Warning(std::string("UseMicrophone: ") + which + " is not set; not wired");
        return;
    }
    button->onClick.AddListener(engine::Action<>::Method(this, press));
}

void UseMicrophone::PressStart() {
    if (!isHaveMicrophone) return;
    if (engine::AudioSource* a = aud.Get()) a->Stop();
    if (BGSoundPlay* music = bGSoundPlay.Get()) music->Play();
    OnClickStartBtn();
}

void UseMicrophone::PressPlay() {
    if (!isHaveMicrophone) return;
    if (BGSoundPlay* music = bGSoundPlay.Get()) music->Stop();
    OnClickPlayBtn();
}

bool UseMicrophone::Recording() const { return engine::Microphone::IsRecording(device); }

void UseMicrophone::OnClickStartBtn() {
    // A second start during a recording is ignored, so the clip already being filled stays on the
    // source.
    if (!isHaveMicrophone || Recording()) return;
    std::shared_ptr<engine::AudioClip> clip = engine::Microphone::Start(device, true, kClipSeconds, kFrequency);
    // The clip is attached while it is still being recorded, which lets GetMaxVolume read its
    // samples through the source.
    if (engine::AudioSource* a = aud.Get()) a->SetClip(std::move(clip));
}

void UseMicrophone::OnClickEndBtn() {
    if (isHaveMicrophone && Recording()) engine::Microphone::End(device);
}

void UseMicrophone::OnClickPlayBtn() {
    engine::AudioSource* a = aud.Get();
    if (isHaveMicrophone && !Recording() && a && a->clip()) a->Play();
}

float UseMicrophone::GetMaxVolume() {
    engine::AudioSource* a = aud.Get();
    if (!isHaveMicrophone || !Recording() || !a || !a->clip()) return 0;
    const int position = engine::Microphone::GetPosition(device);
    // The window must not begin before sample 0: position 128 gives offset 0, while position 100
    // would give -28. The early returns leave maxVolume at its last measured value.
    if (position < kLevelSamples) return 0;
    levelSamples_.resize(kLevelSamples);
    if (!a->clip()->GetData(levelSamples_, position - kLevelSamples)) return 0;
    float peak = 0;
    // Samples swing both ways around zero, so the absolute value counts: -0.4 outweighs 0.3.
    for (float v : levelSamples_) peak = std::max(peak, std::fabs(v));
    maxVolume = peak;
    if (engine::Text* t = soundPowerTxt.Get()) {
        char shown[32] = "0";
        if (maxVolume > 0.01f) std::snprintf(shown, sizeof shown, "%.2f", static_cast<double>(maxVolume));
        t->SetText(shown);
    }
    return maxVolume;
}
