/*
 * Plays the settings scene's script through the game runner and checks the log and the on-screen
 * texts, then runs the scene again without presses. The two runs share only the stored prefs, so
 * the second shows what was kept. Both take their options from one helper, and the second shortens
 * and empties them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/GameRun.h"

#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

app::GameRunOptions Options() {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/content/scripts/settingsdemo.txt");
    std::vector<app::ScriptPress> script;
    std::string error;
    EXPECT_TRUE(app::ParseScript(file, script, error)) << error;
    app::GameRunOptions options;
    options.scene = "SettingsDemo";
    options.script = script;
    return options;
}

// The sample script: +100, Spend 50, Next (the swap), 中文 (the reload); a second run keeps the coins
// and the language.
TEST(SettingsDemoRun, TheScriptChangesCoinsSwapsThePanelAndReloadsInChinese) {
    {
        TestEngine t;
        // Must come before the run: coins or a language left by an earlier test would change the
        // expected start of 500 coins in English.
        PlayerPrefs::DeleteAll();
        Platform::Recorder()->SetSystemLanguage("English");
        EXPECT_EQ(app::RunGame(t.engine(), Options()), 0);
        // Checks presence only, not order. The coins go 500 + 100 = 600, then 600 - 50 = 550.
        for (const char* line : {"SettingsDemo: language English", "SettingsDemo: coins 500", "SettingsDemo: coins 600",
                                 "SettingsDemo: coins 550", "SettingsDemo: panels swapped", "SettingsDemo: swap done",
                                 "Scene loaded: Loading", "SettingsDemo: language Chinese"})
            EXPECT_TRUE(t.LogContains(line)) << line;
        // Once at the start and once for the reload after the language change.
        EXPECT_EQ(t.LogCount("Scene loaded: SettingsDemo"), 2u);
        EXPECT_EQ(t.LogCount("SettingsDemo: coins 550"), 2u);  // after the spend and after the reload
        EXPECT_EQ(GameObject::Find("Title")->GetComponent<Text>()->text(), "设置");
    }
    TestEngine t;
    app::GameRunOptions options = Options();
    options.seconds = 0.5f;
    // The prefs are not cleared here, so with no presses the 550 coins and Chinese must come from
    // storage.
    options.script->clear();
    EXPECT_EQ(app::RunGame(t.engine(), options), 0);
    EXPECT_TRUE(t.LogContains("SettingsDemo: coins 550"));
    EXPECT_TRUE(t.LogContains("SettingsDemo: language Chinese"));
    EXPECT_EQ(GameObject::Find("CoinText")->GetComponent<Text>()->text(), "550");
}

}  // namespace
