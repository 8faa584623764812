// The built game program itself, as a new user runs it: exit statuses, its help, the log it prints
// and where its files go. Each run gets a folder of its own as its working folder.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "content/SampleContent.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/testing/TestEngine.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

// Status also stays -1 when the fork or the wait fails, so a run that never happened cannot match
// an expected 0, 1 or 2.
struct Outcome {
    int status = -1;  // the exit status, or -1 when the program did not exit normally
    std::string out, err;
};

// Gives the whole file as bytes, which also suits the PNG captures. A file that cannot be opened
// gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the game program with `args` in `folder` (standard output and error go to files there). The
// environment is the test's, less GAME_APPDATA_DIR, plus `extraEnv` ("NAME=value").
Outcome RunGameProgram(const std::filesystem::path& folder, const std::vector<std::string>& args,
                       const std::vector<std::string>& extraEnv = {}) {
    std::vector<std::string> envText;
    // The 17 characters compared include the equals sign, so only that exact name is dropped. A
    // value left in from the test's own environment would move the app folder out of `folder`.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "GAME_APPDATA_DIR=", 17) != 0) envText.push_back(*e);
    envText.insert(envText.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp, argv;
    // The pointers lead into the strings of envText, which must not grow from here to execve: a
    // reallocation would leave them dangling. The same holds for argText and argv. Both arrays
    // need the null pointer at their end.
    for (std::string& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
    // The program's path doubles as argv[0]. execve searches no PATH, and the child has changed
    // folder by then, so a relative path would be looked up from `folder`.
    std::vector<std::string> argText = {GAME_BINARY};
    argText.insert(argText.end(), args.begin(), args.end());
    for (std::string& a : argText) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Built before the fork because making strings allocates memory, which the child must not do.
    const std::string outPath = (folder / "stdout.txt").string(), errPath = (folder / "stderr.txt").string();
    const std::string dir = folder.string();

    // Only async-signal-safe calls between fork and exec.
    const pid_t child = fork();
    if (child == 0) {
        // Opened before chdir, so a relative `folder` still resolves from the test's own working
        // folder. O_TRUNC clears the output of an earlier run in the same folder.
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // 126 marks a failed set-up and 127 a failed exec, apart from the 0, 1 and 2 the tests
        // expect. _exit skips the exit handlers and stream buffers copied from the test process.
        if (out < 0 || err < 0 || chdir(dir.c_str()) != 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    Outcome o;
    int status = 0;
    // The child > 0 check comes first because waitpid(-1) would wait for any child. Waiting also
    // means the output files are complete when read below. A child killed by a signal fails
    // WIFEXITED and leaves -1.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) o.status = WEXITSTATUS(status);
    o.out = ReadFile(outPath);
    o.err = ReadFile(errPath);
    return o;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The scenes of the sample content, as the program lists them.
std::string SceneList() {
    engine::TestEngine t;
    content::RegisterSampleContent();
    std::string list;
    for (const std::string& s : app::SceneNames(t.engine())) list += (list.empty() ? "" : ", ") + s;
    return list;
}

TEST(GameProgram, HelpTellsTheScriptFormsScenesLogFilesAndStatuses) {
    testsupport::TempFolder folder("game-program");
    const Outcome o = RunGameProgram(folder.path(), {"--help"});
    EXPECT_EQ(o.status, 0);
    const std::string list = SceneList();
    // Prevents an empty pass: with no scenes registered, the first text looked for would shrink to
    // its heading.
    ASSERT_TRUE(Has(list, "Start, ")) << list;
    for (const std::string& part :
         {"the scenes: " + list, std::string("<seconds> <x> <y>"), std::string("<seconds> down <x> <y>"),
          std::string("<seconds> move <x> <y>"), std::string("<seconds> up"), std::string("<seconds> back"),
          std::string("\"[<frame> <level>] <text>\""), std::string("./appdata"), std::string("GAME_APPDATA_DIR"),
          std::string("Exit status: 0"), std::string("; 1 "), std::string("; 2 ")})
        EXPECT_TRUE(Has(o.out, part)) << part << "\n" << o.out;
}

TEST(GameProgram, ListPrintsTheScenesItCanPlayOneALine) {
    testsupport::TempFolder folder("game-program");
    const Outcome o = RunGameProgram(folder.path(), {"--list"});
    EXPECT_EQ(o.status, 0);
    std::string expected;
    engine::TestEngine t;
    content::RegisterSampleContent();
    for (const std::string& s : app::SceneNames(t.engine())) expected += s + "\n";
    // Shows that the expected list is not empty, since two empty texts would compare equal.
    EXPECT_TRUE(Has(expected, "StepsDemo\n")) << expected;
    EXPECT_EQ(o.out, expected);
    EXPECT_EQ(o.err, "");  // no run: no log
    EXPECT_TRUE(Has(RunGameProgram(folder.path(), {"--help"}).out, "--list"));
}

TEST(GameProgram, ARunPrintsItsFramesAndKeepsItsFilesInItsAppFolder) {
    testsupport::TempFolder folder("game-program");
    // Eight seconds: the default tap on the start button in the last frame, 480.
    Outcome o = RunGameProgram(folder.path(), {"--seconds", "8", "--shot", "8", "end.png"});
    EXPECT_EQ(o.status, 0) << o.err;
    // Frames last 1/60 s, so 8 s is 480 frames, and the tap due at 8 s still falls inside the run.
    // The log goes to standard error.
    for (const char* line : {"[0 info] Scene loaded: Start\n", "[480 info] Press at 960,290\n",
                             "[480 info] Stopped after 480 frames\n"})
        EXPECT_TRUE(Has(o.err, line)) << line << "\n" << o.err;
    EXPECT_TRUE(Has(o.err, "[480 info] Screen captured: " + (folder / "end.png").string())) << o.err;
    EXPECT_TRUE(std::filesystem::exists(folder / "end.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "appdata" / "data" / "PlayerPrefs.sqlite"));

    // GAME_APPDATA_DIR moves the app folder.
    o = RunGameProgram(folder.path(), {"--seconds", "0.5"}, {"GAME_APPDATA_DIR=" + (folder / "elsewhere").string()});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(std::filesystem::exists(folder / "elsewhere" / "data" / "PlayerPrefs.sqlite"));
}

// --data names the data folder itself: the preferences go there (made when missing), not under the
// app folder, and a second run on it reads what the first stored.
TEST(GameProgram, AScriptsFolderPlaysTheScriptOfEachSceneLoadFromThatLoad) {
    testsupport::TempFolder folder("game-program");
    std::filesystem::create_directories(folder / "road");
    // The start screen's script taps the button; its late tap is left over when the map loads.
    std::ofstream(folder / "road" / "Start.txt") << "7.6 960 290\n30 5 5\n";
    // The map's script for level 1 is taken before the plain one.
    std::ofstream(folder / "road" / "Map-1.txt") << "0.5 key W\n";
    // Each of these temporary streams closes at the end of its statement, so the files are fully
    // written before the program starts.
    std::ofstream(folder / "road" / "Map.txt") << "0.5 key S\n";
    // The tap at 7.6 s leads through Loading to the map, whose script counts its 0.5 s from the
    // map's own load, so the run must last beyond that.
    Outcome o = RunGameProgram(folder.path(), {"--data", (folder / "d").string(), "--scripts", "road", "--seconds", "14"});
    EXPECT_EQ(o.status, 0) << o.err;
    size_t at = 0;
    for (const std::string line : {"[0 info] Scene script: road/Start.txt", "Press at 960,290", "Scene loaded: Loading",
                                   "Script actions dropped: 1 left at the load of Loading", "Scene loaded: Map",
                                   "Scene script: road/Map-1.txt",
                                   "Key pressed: W"}) {
        // Searching from the last match makes the order count. A missing line must stop the test,
        // since a search from npos would fail every later line too.
        const size_t found = o.err.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << o.err;
        at = found;
    }
    // Key S stands only in Map.txt, so its absence shows that Map-1.txt replaced that script and
    // was not added to it.
    EXPECT_FALSE(Has(o.err, "Key pressed: S"));
    EXPECT_EQ(o.err.find("Press at"), o.err.rfind("Press at"));  // no default tap besides the script's
}

TEST(GameProgram, DataNamesTheFolderOfThePreferences) {
    testsupport::TempFolder folder("game-program");
    // Neither level of this path exists yet, so the run has to create both.
    const std::filesystem::path saves = folder / "saves" / "run1";
    Outcome o = RunGameProgram(folder.path(), {"--data", saves.string(), "--seconds", "0.5"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(std::filesystem::exists(saves / "PlayerPrefs.sqlite"));
    EXPECT_FALSE(std::filesystem::exists(folder / "appdata" / "data" / "PlayerPrefs.sqlite"));
    EXPECT_TRUE(Has(RunGameProgram(folder.path(), {"--help"}).out, "--data DIR"));
}

TEST(GameProgram, PrefSetsIntegerPreferencesBeforeTheFirstScene) {
    testsupport::TempFolder folder("game-program");
    const std::filesystem::path saves = folder / "saves";
    Outcome o = RunGameProgram(folder.path(), {"--data", saves.string(), "--pref", "levelKey=4", "--pref", "stepKey=2",
                                               "--scene", "LV3", "--seconds", "0.5"});
    EXPECT_EQ(o.status, 0) << o.err;
    // Positions in the log stand for order in time: the preference must be set before the scene
    // that may read it is loaded.
    const size_t set = o.err.find("Preference levelKey = 4");
    EXPECT_NE(set, std::string::npos) << o.err;
    EXPECT_LT(set, o.err.find("Scene loaded: LV3"));
    EXPECT_TRUE(Has(o.err, "Preference stepKey = 2"));
    EXPECT_TRUE(Has(RunGameProgram(folder.path(), {"--help"}).out, "--pref KEY=N"));
}

TEST(GameProgram, LabelsWriteTheSpriteNamesOnCapturesOnlyWhenAsked) {
    testsupport::TempFolder folder("game-program");
    for (const char* name : {"a.png", "b.png"})
        ASSERT_EQ(RunGameProgram(folder.path(), {"--seconds", "0", "--shot", "0", name}).status, 0);
    ASSERT_EQ(RunGameProgram(folder.path(), {"--seconds", "0", "--labels", "--shot", "0", "c.png"}).status, 0);
    const std::string a = ReadFile(folder / "a.png"), b = ReadFile(folder / "b.png"), c = ReadFile(folder / "c.png");
    // ReadFile gives an empty string for a missing file, so without this check two missing
    // captures would count as equal.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);  // captures are repeatable
    EXPECT_NE(a, c);  // the labels change the picture
}

TEST(GameProgram, ACaptureNotWrittenExitsWith1) {
    testsupport::TempFolder folder("game-program");
    struct Row {
        std::vector<std::string> args;
        const char* line;
    };
    // The first capture is due at 2 s in a run of 1 s, so its time never comes. The second is due
    // in time, but its folder is missing and the write fails. The texts start at the log level,
    // leaving out the frame number.
    for (const Row& r : {Row{{"--seconds", "1", "--shot", "2", "late.png"},
                             "error] Screen capture not taken (after the end of the run): late.png"},
                         Row{{"--seconds", "1", "--shot", "0.5", "no-such-folder/x.png"},
                             "error] Screen capture failed: "}}) {
        const Outcome o = RunGameProgram(folder.path(), r.args);
        EXPECT_EQ(o.status, 1) << r.line;
        EXPECT_TRUE(Has(o.err, r.line)) << r.line << "\n" << o.err;
    }
}

TEST(GameProgram, AWrongCommandLineOrScriptExitsWith2NamingTheProblem) {
    testsupport::TempFolder folder("game-program");
    // Comments and blank lines count in the line numbers: comment 1, down 2, up 3, blank 4, move
    // 5, as the expected message says. The up has released the pointer, so the move has nothing to
    // drag.
    std::ofstream(folder / "order.txt") << "# drag without a press\n1 down 100 100\n2 up\n\n3 move 4 4\n";
    std::ofstream(folder / "bad.txt") << "1 jump\n";
    std::ofstream(folder / "nokey.txt") << "1 key\n";
    struct Row {
        std::vector<std::string> args;
        std::string line;
    };
    const std::string scenes = SceneList();
    // Numbers must fill the whole argument and lie in range: "2340x" fails for its last letter, 0
    // for being under 1. A missing value and an empty one get different messages, as the two
    // --data rows show.
    for (const Row& r :
         {Row{{"--scene", ""}, "game: --scene needs a scene name; the scenes are: " + scenes},
          Row{{"--scene", "Nowhere"}, "error] Unknown first scene \"Nowhere\"; the scenes are: " + scenes},
          Row{{"--script", "order.txt"}, "game: order.txt: line 5: \"move\" with no pointer down before it"},
          Row{{"--script", "bad.txt"}, "game: bad.txt: line 1: expected"},
          Row{{"--script", "missing.txt"}, "game: cannot read the script missing.txt"},
          Row{{"--script", "nokey.txt"}, "game: nokey.txt: line 1: expected"},
          Row{{"--scripts", "nowhere"}, "game: --scripts needs a folder that exists: nowhere"},
          Row{{"--seconds", "-1"}, "game: --seconds needs a number of seconds, 0 or more"},
          Row{{"--seconds"}, "game: --seconds needs a value"},
          Row{{"--shot", "1"}, "game: --shot needs a time and a file"},
          Row{{"--data"}, "game: --data needs a value"},
          Row{{"--data", ""}, "game: --data needs a folder"},
          Row{{"--frames", "3"}, "game: unknown option --frames"},
          Row{{"--pref"}, "game: --pref needs a value"},
          Row{{"--pref", "levelKey"}, "game: --pref needs KEY=N, N a whole number"},
          Row{{"--pref", "=4"}, "game: --pref needs KEY=N, N a whole number"},
          Row{{"--pref", "levelKey=four"}, "game: --pref needs KEY=N, N a whole number"},
          Row{{"--screen", "1080"}, "game: --screen needs a width and a height"},
          Row{{"--screen", "0", "1920"}, "game: --screen needs a width and a height in pixels, 1 to 4096"},
          Row{{"--screen", "1080", "2340x"}, "game: --screen needs a width and a height in pixels, 1 to 4096"}}) {
        const Outcome o = RunGameProgram(folder.path(), r.args);
        EXPECT_EQ(o.status, 2) << r.line;
        EXPECT_TRUE(Has(o.err, r.line)) << r.line << "\n" << o.err;
        // A run logs this line when it ends, so its absence shows that the command was refused
        // before any run was played.
        EXPECT_FALSE(Has(o.err, "Stopped after")) << r.line;
    }
}

}  // namespace

namespace {
// Asks the platform to quit once 0.51 s of the run have passed.
class QuitSoon : public engine::Behaviour {
    ENGINE_COMPONENT(QuitSoon, engine::Behaviour)
public:
    // Keeps the request to one if Update is called again; the test counts a single log line.
    bool asked = false;
    static void Reflect(engine::TypeBuilder<QuitSoon>&) {}

protected:
    void Update() override {
        // At 60 frames a second, frame 30 is at 0.500 s and frame 31 at 0.517 s, so the request
        // comes in frame 31. The limit lies between two frames, so float rounding cannot shift it.
        if (asked || engine::Time::time() < 0.51f) return;
        asked = true;
        engine::Platform::Quit();
    }
};
}  // namespace

TEST(GameProgram, AQuitRequestEndsTheRunAfterItsFrame) {
    engine::TestEngine t;
    t.engine().RegisterScene("QuitSoon", [] { engine::GameObject::Create("Quitter")->AddComponent<QuitSoon>(); });
    app::GameRunOptions options;
    options.scene = "QuitSoon";
    options.seconds = 5;
    // An empty script is not the same as none: it means no presses at all, where an unset one
    // brings the default tap.
    options.script = std::vector<app::ScriptPress>{};
    // A quit is a normal end, so the status is 0 although the run stops far short of its 300
    // frames.
    EXPECT_EQ(app::RunGame(t.engine(), options), 0);
    EXPECT_EQ(t.LogCount("Quit requested"), 1u);
    EXPECT_TRUE(t.LogContains("Stopped after 31 frames"));
    EXPECT_EQ(t.engine().frameCount(), 31);
}
