#include "app/GameRun.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>

#include "content/SampleContent.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScreenCapture.h"

namespace content {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kDefaultPressTime = 2.0f;
const char* const kStartButton = "StartBtn";

// Keeps the records as the default back end does and writes the music it is asked to play into the
// log (sound groups are logged by the game's sound front already).
class MusicLoggingAudioBackend : public engine::RecordingAudioBackend {
public:
    void Play(const engine::VoiceInfo& voice, float time) override {
        RecordingAudioBackend::Play(voice, time);
        if (voice.channel == engine::AudioChannel::Music) engine::Log::Info("Music playing: " + voice.name);
    }
    void Stop(const engine::VoiceInfo& voice, float time) override {
        RecordingAudioBackend::Stop(voice, time);
        if (voice.channel == engine::AudioChannel::Music) engine::Log::Info("Music stopped: " + voice.name);
    }
};

std::string Point(engine::Vector2 p) {
    std::ostringstream s;
    s << p.x << "," << p.y;
    return s.str();
}

// The screen point at the centre of the named object's rectangle.
bool ScreenPointOf(const std::string& name, engine::Vector2& out) {
    engine::GameObject* g = engine::GameObject::Find(name);
    if (!g) return false;
    auto* rect = dynamic_cast<engine::RectTransform*>(g->transform());
    if (!rect) return false;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::Canvas* canvas = nullptr;
    if (auto* graphic = g->GetComponent<engine::Graphic>()) canvas = graphic->canvas();
    out = engine::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, centre);
    return true;
}

struct PendingPress {
    float time;
    engine::Vector2 point;
    bool onStartButton;  // the point is found when the press is made
    ScriptPress::Kind kind = ScriptPress::Kind::Tap;
};
}  // namespace

bool ParseScript(std::istream& in, std::vector<ScriptPress>& out, std::string& error) {
    out.clear();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        ScriptPress press;
        std::string word, rest;
        bool ok = static_cast<bool>(fields >> press.time >> word);
        if (ok && (word == "down" || word == "move")) {
            press.kind = word == "down" ? ScriptPress::Kind::Down : ScriptPress::Kind::Move;
            ok = static_cast<bool>(fields >> press.point.x >> press.point.y);
        } else if (ok && word == "up") {
            press.kind = ScriptPress::Kind::Up;
        } else if (ok) {
            std::istringstream x(word);
            ok = (x >> press.point.x) && x.eof() && static_cast<bool>(fields >> press.point.y);
        }
        if (!ok || (fields >> rest)) {
            error = "line " + std::to_string(number) +
                    ": expected \"<seconds> <x> <y>\", \"<seconds> down|move <x> <y>\" or \"<seconds> up\"";
            return false;
        }
        if (!std::isfinite(press.time) || press.time < 0 || !std::isfinite(press.point.x) ||
            !std::isfinite(press.point.y)) {
            error = "line " + std::to_string(number) + ": the time must be 0 or more and every number finite";
            return false;
        }
        out.push_back(press);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptPress& a, const ScriptPress& b) { return a.time < b.time; });
    return true;
}

int RunGame(engine::Engine& e, const GameRunOptions& options) {
    engine::Audio::SetBackend(std::make_unique<MusicLoggingAudioBackend>());
    e.sceneLoaded.AddListener([](const engine::SceneInfo& scene) { engine::Log::Info("Scene loaded: " + scene.name); });
    RegisterSampleContent();
    e.LoadSceneNow(options.scene);
    if (e.activeScene().name != options.scene) return 1;

    std::vector<PendingPress> presses;
    if (options.script) {
        for (const ScriptPress& p : *options.script) presses.push_back({p.time, p.point, false, p.kind});
    } else {
        presses.push_back({kDefaultPressTime, {}, true});
    }
    std::vector<ScreenShot> shots = options.shots;
    std::stable_sort(shots.begin(), shots.end(),
                     [](const ScreenShot& a, const ScreenShot& b) { return a.time < b.time; });

    engine::InputSystem& input = engine::Input::System();
    size_t nextPress = 0;
    size_t nextShot = 0;
    bool released = true;
    int failures = 0;
    while (e.unscaledTime() < options.seconds) {
        if (!released) {
            input.SetButton(0, false);
            released = true;
        } else if (nextPress < presses.size() && e.unscaledTime() >= presses[nextPress].time) {
            PendingPress p = presses[nextPress++];
            if (p.kind == ScriptPress::Kind::Down) {
                engine::Log::Info("Pointer down at " + Point(p.point));
                input.SetPointer(p.point);
                input.SetButton(0, true);
            } else if (p.kind == ScriptPress::Kind::Move) {
                input.SetPointer(p.point);
            } else if (p.kind == ScriptPress::Kind::Up) {
                engine::Log::Info("Pointer up");
                input.SetButton(0, false);
            } else if (p.onStartButton && !ScreenPointOf(kStartButton, p.point)) {
                engine::Log::Info(std::string("Press skipped: no ") + kStartButton);
            } else {
                engine::Log::Info("Press at " + Point(p.point));
                input.SetPointer(p.point);
                input.SetButton(0, true);
                released = false;
            }
        }
        while (nextShot < shots.size() && e.unscaledTime() >= shots[nextShot].time) {
            const ScreenShot& shot = shots[nextShot++];
            const std::string path = std::filesystem::absolute(shot.path).string();
            if (engine::ScreenCapture::CaptureScreenshot(path)) {
                engine::Log::Info("Screen captured: " + path);
            } else {
                engine::Log::Error("Screen capture failed: " + path);
                ++failures;
            }
        }
        e.Step(kFrame);
    }
    for (; nextShot < shots.size(); ++nextShot) {
        engine::Log::Error("Screen capture not taken (after the end of the run): " + shots[nextShot].path);
        ++failures;
    }
    for (; nextPress < presses.size(); ++nextPress) {
        if (presses[nextPress].onStartButton) continue;  // the default tap of a short run
        std::ostringstream at;
        at << presses[nextPress].time;
        engine::Log::Warning("Press not made (after the end of the run) at " + at.str() + " s");
    }
    engine::Log::Info("Stopped after " + std::to_string(e.frameCount()) + " frames");
    return failures == 0 ? 0 : 1;
}

}  // namespace content
