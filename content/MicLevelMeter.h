// The MicDemo scene's level meter: while the panel's microphone records, it refreshes the level text
// with GetMaxVolume each frame. It writes the panel's texts into the log when they change
// ("MicDemo device: ...", "MicDemo level: ..."), so a run shows what the panel shows.
#pragma once

#include <string>

#include "engine/audio/Microphone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/scene/UseMicrophone.h"

namespace content {

class MicLevelMeter : public engine::Behaviour {
    ENGINE_COMPONENT(MicLevelMeter, engine::Behaviour)
public:
    MicLevelMeter() = default;
    MicLevelMeter(const MicLevelMeter&) = default;

    engine::Ref<UseMicrophone> panel;

protected:
    void Update() override {
        UseMicrophone* p = panel.Get();
        if (p && p->isHaveMicrophone && engine::Microphone::IsRecording(p->device)) p->GetMaxVolume();
    }
    void LateUpdate() override {
        UseMicrophone* p = panel.Get();
        if (!p) return;
        Report(p->txt.Get(), device_, "MicDemo device: ");
        Report(p->soundPowerTxt.Get(), level_, "MicDemo level: ");
    }

private:
    static void Report(const engine::Text* text, std::string& last, const char* what) {
        if (!text || text->text() == last) return;
        last = text->text();
        engine::Log::Info(what + last);
    }
    std::string device_, level_ = "0";  // the level text starts at "0"
};

}  // namespace content
