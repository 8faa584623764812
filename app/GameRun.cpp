/*
 * Runs the game from scripted input, with recording audio and platform back ends, in a loop that
 * steps the engine a fixed time per frame. RunGame checks the options, turns presses into
 * frame-numbered actions and gives them to ActionPlayer, which makes them inside the engine's
 * Platform phase. Between frames the loop takes the due screenshots and posts the due Android
 * calls. A scripts folder adds a listener that swaps the player's actions when a scene loads. The
 * run ends at its frame count or at a quit request.
 */
#include "app/GameRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "content/SampleContent.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/Screen.h"
#include "services/apps/ServerSettings.h"

namespace app {

namespace {
// Seconds into the run of the single tap made when neither a script nor a scripts folder is given.
constexpr float kDefaultPressTime = 8.0f;
const char* const kStartButton = "StartBtn";
const char* const kBackKey = "Escape";  // the device back key
constexpr float kMicHertz = 440;  // the tone the fake microphone hears

// Keeps the records as the default back end does and writes into the log the music it is asked to
// play, the clips audio sources play (sound groups are logged by the game's sound front already) and
// the microphone's recordings. Its one capture device is the fake "Sample mic".
class MusicLoggingAudioBackend : public engine::RecordingAudioBackend {
public:
    MusicLoggingAudioBackend() { SetCaptureDevices({kSampleMicrophone}); }
    void Play(const engine::VoiceInfo& voice, float time) override {
        RecordingAudioBackend::Play(voice, time);
        if (voice.channel == engine::AudioChannel::Music) engine::Log::Info("Music playing: " + voice.name);
        if (voice.channel == engine::AudioChannel::Source)
            engine::Log::Info("Clip playing: " + voice.clip + " (source on " + voice.owner + ")");
    }
    void Stop(const engine::VoiceInfo& voice, float time) override {
        RecordingAudioBackend::Stop(voice, time);
        if (voice.channel == engine::AudioChannel::Music) engine::Log::Info("Music stopped: " + voice.name);
    }
    void StartCapture(const std::string& device, int frequency, bool loop, float time) override {
        RecordingAudioBackend::StartCapture(device, frequency, loop, time);
        engine::Log::Info("Microphone recording: " + device + " (" + std::to_string(frequency) + " Hz" +
                          (loop ? ", looping)" : ")"));
    }
    void EndCapture(const std::string& device, float time) override {
        RecordingAudioBackend::EndCapture(device, time);
        engine::Log::Info("Microphone ended: " + device);
    }
};

// Keeps the records as the default back end does and writes each call to the Android side into the
// log ("Android: ShowBanner", a text argument after a blank).
class CallLoggingPlatformBackend : public engine::RecordingPlatformBackend {
public:
    void CallStatic(const std::string& className, const std::string& method, const std::vector<std::string>& args) override {
        Log(method, args);
        RecordingPlatformBackend::CallStatic(className, method, args);
    }
    // A quit request ends the run after the frame that made it.
    void Quit() override {
        engine::Log::Info("Quit requested");
        quitRequested = true;
        RecordingPlatformBackend::Quit();
    }
    bool quitRequested = false;

    std::string CallStaticString(const std::string& className, const std::string& method,
                                 const std::vector<std::string>& args) override {
        Log(method, args);
        return RecordingPlatformBackend::CallStaticString(className, method, args);
    }
    int CallStaticInt(const std::string& className, const std::string& method, const std::vector<std::string>& args) override {
        Log(method, args);
        return RecordingPlatformBackend::CallStaticInt(className, method, args);
    }
    bool CallStaticBool(const std::string& className, const std::string& method,
                        const std::vector<std::string>& args) override {
        Log(method, args);
        return RecordingPlatformBackend::CallStaticBool(className, method, args);
    }

private:
    static void Log(const std::string& method, const std::vector<std::string>& args) {
        // The class name is left out and arguments are not quoted: ShowAd with a and b logs
        // "Android: ShowAd a b".
        std::string line = "Android: " + method;
        for (const std::string& a : args) line += " " + a;
        engine::Log::Info(line);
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
    // Corners 0 and 2 are taken as diagonal opposites, so (100,50) and (300,150) give (200,100).
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::Canvas* canvas = nullptr;
    // Only a Graphic on the object itself supplies the canvas; without one the point is converted
    // with no camera.
    if (auto* graphic = g->GetComponent<engine::Graphic>()) canvas = graphic->canvas();
    out = engine::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, centre);
    return true;
}

// The runner's actions, made in the Platform phase of their frame: before the frame reads input, and
// inside the frame so that their log lines carry its number.
class ActionPlayer : public engine::System {
public:
    struct Action {
        int64_t frame;
        ScriptPress press;
        bool onStartButton;  // the default tap: the point is found when the tap is made
    };

    // `frameBefore`: the engine's frame count when the run starts (0 for a new engine).
    ActionPlayer(std::vector<Action> actions, int64_t frameBefore)
        : actions_(std::move(actions)), frameBefore_(frameBefore) {}

    void Tick(engine::Phase) override {
        engine::InputSystem& input = engine::Input::System();
        // With frameBefore_ at 100, an engine count of 103 is frame 3 of the run.
        const int64_t frame = engine::Time::frameCount() - frameBefore_;  // of the run, from 1
        // A tap and a back-key press last one frame: released before this frame's own actions.
        if (releaseButton_) input.SetButton(0, false);
        if (releaseBack_) input.SetKey(kBackKey, false);
        for (const std::string& k : releaseKeys_) input.SetKey(k, false);
        releaseKeys_.clear();
        releaseButton_ = releaseBack_ = false;
        // Overdue actions are made too. The loop stops at the first action of a later frame, so
        // actions_ must be in frame order.
        for (; next_ < actions_.size() && actions_[next_].frame <= frame; ++next_) Make(actions_[next_], input);
    }

    // Drops the actions not yet made and plays these instead (frames of the run).
    void Replace(std::vector<Action> actions) {
        // Releases still owed for the last frame stay pending, so a key pressed just before the
        // swap is let go in the next Tick.
        actions_ = std::move(actions);
        next_ = 0;
    }
    size_t LeftCount() const { return actions_.size() - next_; }
    int64_t RunFrame() const { return engine::Time::frameCount() - frameBefore_; }

    // The actions left when the run ends.
    std::vector<Action> Left() const { return {actions_.begin() + static_cast<std::ptrdiff_t>(next_), actions_.end()}; }

private:
    // The action is taken by reference because the default tap stores the point it finds, which
    // the log line and the pointer then use.
    void Make(Action& a, engine::InputSystem& input) {
        ScriptPress& p = a.press;
        switch (p.kind) {
            // Down holds the button until an Up action; only Tap arranges its own release.
            case ScriptPress::Kind::Down:
                engine::Log::Info("Pointer down at " + Point(p.point));
                input.SetPointer(p.point);
                input.SetButton(0, true);
                return;
            case ScriptPress::Kind::Move: input.SetPointer(p.point); return;
            case ScriptPress::Kind::Up:
                engine::Log::Info("Pointer up");
                input.SetButton(0, false);
                return;
            // The signal stays as set until the next Mic action; an amplitude of 0 stands for
            // silence.
            case ScriptPress::Kind::Mic: {
                std::ostringstream heard;
                heard << p.amplitude;
                engine::Log::Info(std::string("Microphone hears ") +
                                  (p.amplitude > 0 ? "a " + heard.str() + " sine" : std::string("silence")));
                if (engine::RecordingAudioBackend* recorder = engine::Audio::recorder())
                    recorder->SetCaptureSignal(kSampleMicrophone, p.amplitude, kMicHertz);
                return;
            }
            case ScriptPress::Kind::Key:
                engine::Log::Info("Key pressed: " + p.key);
                input.SetKey(p.key, true);
                releaseKeys_.push_back(p.key);
                return;
            case ScriptPress::Kind::Back:
                engine::Log::Info("Back key pressed");
                input.SetKey(kBackKey, true);
                releaseBack_ = true;
                return;
            case ScriptPress::Kind::Tap:
                // Looked up now because the button may not exist when the action is queued;
                // without it nothing is pressed and no release is owed.
                if (a.onStartButton && !ScreenPointOf(kStartButton, p.point)) {
                    engine::Log::Info(std::string("Press skipped: no ") + kStartButton);
                    return;
                }
                engine::Log::Info("Press at " + Point(p.point));
                input.SetPointer(p.point);
                input.SetButton(0, true);
                releaseButton_ = true;
                return;
        }
    }

    std::vector<Action> actions_;
    int64_t frameBefore_;
    size_t next_ = 0;
    bool releaseButton_ = false;
    bool releaseBack_ = false;
    std::vector<std::string> releaseKeys_;
};

// The script of a scene in the scripts folder: <scene>-<level>.txt, else <scene>.txt; "" when neither.
std::string SceneScript(const std::string& folder, const std::string& scene) {
    // The level is read at each call, so a level change during the run picks another file: for a
    // scene Dress at level 3, Dress-3.txt is tried before Dress.txt.
    const int level = engine::PlayerPrefs::GetInt("levelKey", 1);
    for (const std::string& name : {scene + "-" + std::to_string(level) + ".txt", scene + ".txt"}) {
        const std::filesystem::path file = std::filesystem::path(folder) / name;
        std::error_code ec;
        // The error_code form reports a missing folder as no file instead of throwing.
        if (std::filesystem::is_regular_file(file, ec)) return file.string();
    }
    return "";
}

std::string Seconds(float t) {
    std::ostringstream s;
    s << t;
    return s.str();
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}
}  // namespace

std::vector<std::string> SceneNames(const engine::Engine& e) {
    std::vector<std::string> names;
    for (int i = 0; i < e.sceneCountInBuildSettings(); ++i) names.push_back(e.SceneName(i));
    return names;
}

int RunGame(engine::Engine& e, const GameRunOptions& options) {
    if (!options.dataFolder.empty()) engine::Paths::SetPersistentDataPath(options.dataFolder);
    // Both back ends and the load listener are in place before the first scene loads, so its
    // music, calls and name reach the log.
    engine::Audio::SetBackend(std::make_unique<MusicLoggingAudioBackend>());
    engine::Platform::SetBackend(std::make_unique<CallLoggingPlatformBackend>());
    e.sceneLoaded.AddListener([](const engine::SceneInfo& scene) { engine::Log::Info("Scene loaded: " + scene.name); });
    content::RegisterSampleContent();
    if (options.scene.empty() || e.SceneIndex(options.scene) < 0) {
        engine::Log::Error((options.scene.empty() ? std::string("No first scene given")
                                                  : "Unknown first scene \"" + options.scene + "\"") +
                           "; the scenes are: " + Joined(SceneNames(e)));
        return kRunBadRequest;
    }

    if (options.screenWidth < 1 || options.screenHeight < 1 || options.screenWidth > kMaxScreenSide ||
        options.screenHeight > kMaxScreenSide) {
        engine::Log::Error("Screen of " + std::to_string(options.screenWidth) + " x " +
                           std::to_string(options.screenHeight) + " pixels refused: each side must be 1 to " +
                           std::to_string(kMaxScreenSide));
        return kRunBadRequest;
    }

    std::vector<ScriptPress> script;
    // Three cases: a given script is used even when it is empty, a scripts folder alone starts
    // with no actions, and with neither the default tap is queued.
    if (options.script) {
        script = *options.script;
        SortByFrame(script);
        std::string error;
        if (!CheckPointerOrder(script, error)) {
            engine::Log::Error("Press script refused: " + error);
            return kRunBadRequest;
        }
    } else if (options.scriptsFolder.empty()) {
        script.push_back({kDefaultPressTime, {}, ScriptPress::Kind::Tap});
    }
    std::vector<ActionPlayer::Action> actions;
    // Frames of the run start at 1, so a press at 0 s is raised to frame 1. Without a given script
    // the flag marks the tap as the one that looks for the start button.
    for (const ScriptPress& p : script)
        actions.push_back({std::max<int64_t>(1, FrameAt(p.time)), p, !options.script.has_value()});
    engine::ScreenCapture::settings().labels = options.labels;
    std::vector<ScreenShot> shots = options.shots;
    // Sorted on frames, not seconds, so shots falling in the same frame keep the order given; the
    // loop below relies on this order.
    std::stable_sort(shots.begin(), shots.end(),
                     [](const ScreenShot& a, const ScreenShot& b) { return FrameAt(a.time) < FrameAt(b.time); });

    engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
    // A square screen counts as landscape.
    engine::Screen::SetOrientation(options.screenHeight > options.screenWidth ? engine::ScreenOrientation::Portrait
                                                                               : engine::ScreenOrientation::LandscapeLeft);
    ServerSettings::domesticBase = options.domesticServer;
    ServerSettings::overseasBase = options.overseasServer;
    // A server answers in real time, so naming one turns on pacing even when it was not asked for.
    const bool paced = options.paceToWallClock || !options.domesticServer.empty() || !options.overseasServer.empty();
    // Taken before the first scene loads, so loading time counts against the first frames'
    // deadlines.
    const auto runStart = std::chrono::steady_clock::now();
    // Stored before the first load so that the scene and SceneScript see them; levelKey = 3
    // selects the level 3 script.
    for (const auto& [key, value] : options.prefs) {
        engine::PlayerPrefs::SetInt(key, value);
        engine::Log::Info("Preference " + key + " = " + std::to_string(value));
    }
    ActionPlayer player(std::move(actions), e.frameCount());
    // The scene-load listener outlives the run; it finds the player through this, cleared at the end.
    auto running = std::make_shared<ActionPlayer*>(&player);
    if (!options.scriptsFolder.empty()) {
        const std::string folder = options.scriptsFolder;
        // Captures by value, because the listener stays on the engine after these locals are gone.
        e.sceneLoaded.AddListener([running, folder](const engine::SceneInfo& scene) {
            if (!*running) return;
            ActionPlayer& player = **running;
            if (const size_t left = player.LeftCount()) {
                engine::Log::Info("Script actions dropped: " + std::to_string(left) + " left at the load of " + scene.name);
                player.Replace({});
            }
            const std::string path = SceneScript(folder, scene.name);
            if (path.empty()) return;
            std::ifstream in(path);
            std::vector<ScriptPress> presses;
            std::string error;
            // A file that cannot be opened is reported without a reason; one that does not parse
            // adds it. Either way the scene runs with no actions.
            if (!in || !ParseScript(in, presses, error)) {
                engine::Log::Error("Scene script refused: " + path + (error.empty() ? "" : ": " + error));
                return;
            }
            engine::Log::Info("Scene script: " + path);
            // Times count from the load; an action at 0 is made in the next frame.
            const int64_t base = player.RunFrame();
            std::vector<ActionPlayer::Action> next;
            for (const ScriptPress& p : presses) next.push_back({base + std::max<int64_t>(1, FrameAt(p.time)), p, false});
            player.Replace(std::move(next));
        });
    }
    // The script listener must already be added for this load to find its script. No frame of the
    // loop has been stepped yet, so that script counts from the start of the run.
    e.LoadSceneNow(options.scene);
    e.AddSystem(engine::Phase::Platform, &player);

    const int64_t frames = FrameAt(options.seconds);
    size_t nextShot = 0;
    size_t nextCall = 0;
    int failures = 0;
    // `frame` is the number of frames already stepped. Shots are taken before the end test, so one
    // at 0 s shows the state before the first step and one at the full length is still taken.
    for (int64_t frame = 0;; ++frame) {
        for (; nextShot < shots.size() && FrameAt(shots[nextShot].time) <= frame; ++nextShot) {
            const std::string path = std::filesystem::absolute(shots[nextShot].path).string();
            if (engine::ScreenCapture::CaptureScreenshot(path)) {
                engine::Log::Info("Screen captured: " + path);
            } else {
                engine::Log::Error("Screen capture failed: " + path);
                ++failures;
            }
        }
        if (frame == frames) break;
        // Calls in due in the next frame are posted before it, so its Platform phase delivers them.
        for (; nextCall < options.android.size() &&
               std::max<int64_t>(1, FrameAt(options.android[nextCall].time)) <= frame + 1;
             ++nextCall) {
            // Posted one frame ahead: a call due in frame 5 goes out after four steps. The list
            // must be in time order, as ParseAndroidScript leaves it.
            const AndroidCallIn& c = options.android[nextCall];
            engine::Platform::PostCallIn(kAndroidObject, c.method, c.text);
        }
        // Deadlines count from runStart, not from the frame before, so rounding does not add up
        // and a late frame is caught up without sleeping.
        if (paced)
            std::this_thread::sleep_until(runStart + std::chrono::microseconds((frame + 1) * 1000000 / kFramesPerSecond));
        // The step is the same with or without pacing, so the time passed to the game does not
        // depend on the machine's speed.
        e.Step(1.0f / kFramesPerSecond);
        auto* platform = dynamic_cast<CallLoggingPlatformBackend*>(&engine::Platform::Backend());
        if (platform && platform->quitRequested) break;
    }
    // The player is a local object, so the engine must let go of it before the return; clearing
    // `running` silences the load listener likewise.
    e.RemoveSystem(&player);
    *running = nullptr;

    // Reached by shots timed after the end or cut off by a quit.
    for (; nextShot < shots.size(); ++nextShot) {
        engine::Log::Error("Screen capture not taken (after the end of the run): " + shots[nextShot].path);
        ++failures;
    }
    for (const ActionPlayer::Action& a : player.Left()) {
        // A 5 s run never reaches the tap at 8 s, which the options did not ask for, so it gives
        // no warning.
        if (a.onStartButton) continue;  // the default tap of a short run
        engine::Log::Warning("Press not made (after the end of the run) at " + Seconds(a.press.time) + " s");
    }
    engine::Log::Info("Stopped after " + std::to_string(e.frameCount()) + " frames");
    // From here only captures decide the result; presses left over and refused scene scripts are
    // just logged.
    return failures == 0 ? kRunOk : kRunCaptureFailed;
}

}  // namespace app
