/*
 * Plays the WipeDemo scene for 9 seconds from a scripted list of presses and checks what is left
 * in it. The script is parsed before the engine is made, so an unreadable file ends the test
 * early. The checks look up objects by name after RunGame returns, which works because the engine
 * t is still in scope.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/GameRun.h"
#include "engine/audio/Audio.h"
#include "engine/io/Texture.h"
#include "engine/testing/TestEngine.h"
#include "interaction/reveal/ImageChange.h"
#include "ui/progress/ProgressBar.h"
#include "ui/steps/UIInteractiveManager.h"

using namespace engine;

namespace {

TEST(WipeDemoRun, TheSampleScriptWipesTheDirtAwayAndTheBarHides) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/content/scripts/wipedemo.txt");
    ASSERT_TRUE(file.good());
    std::vector<app::ScriptPress> script;
    std::string error;
    ASSERT_TRUE(app::ParseScript(file, script, error)) << error;
    TestEngine t;
    app::GameRunOptions options;
    options.scene = "WipeDemo";
    options.seconds = 9;
    options.script = script;
    ASSERT_EQ(app::RunGame(t.engine(), options), 0);

    GameObject* dirt = GameObject::Find("Dirt");
    ASSERT_TRUE(dirt);
    auto* reveal = dirt->GetComponent<ImageChange>();
    ASSERT_TRUE(reveal && reveal->map);
    EXPECT_EQ(reveal->completion, 1);
    EXPECT_TRUE(reveal->isFinish);
    int clean = 0;
    // 0.01 × 255 is 2.55, which rounds to 3, so a wiped pixel keeps a trace of alpha. The count
    // must then match the full pixel total.
    for (const Color32& p : reveal->map->Pixels()) clean += p.a == 3;  // 0.01 of 255
    EXPECT_EQ(clean, reveal->width * reveal->height);
    ASSERT_TRUE(ProgressBar::Instance);
    EXPECT_FALSE(ProgressBar::Instance->isShowing);  // its Hide ran
    EXPECT_EQ(Audio::recorder()->PlayCount("小成功") >= 1, true);
    auto* steps = GameObject::Find("SpongeSteps")->GetComponent<UIInteractiveManager>();
    EXPECT_TRUE(steps->isFinish);  // the finish moved the sponge's sequence to its end: the stars flew
    EXPECT_TRUE(t.LogContains("play sound:小成功"));
}

}  // namespace
