// The sample painting scene played from its script, then run again over the same app folder.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "engine/core/Transform.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Texture.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenCapture.h"

using namespace engine;

namespace {

// Parses the sample script afresh. The checks here are EXPECT, not ASSERT, because a gtest ASSERT
// returns without a value and so can't stand in a function that returns one. A failed parse is
// reported and the caller still gets the vector.
std::vector<app::ScriptPress> Script() {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/content/scripts/paintsave.txt");
    EXPECT_TRUE(file.good());
    std::vector<app::ScriptPress> script;
    std::string error;
    EXPECT_TRUE(app::ParseScript(file, script, error)) << error;
    return script;
}

// True when the texts appear in the log in this order.
bool InOrder(const std::vector<std::string>& texts) {
    // Index of the next log line to look at; it carries over from one text to the next, which is
    // what enforces the order.
    size_t at = 0;
    for (const std::string& text : texts) {
        while (at < Log::Lines().size() && Log::Lines()[at].text.find(text) == std::string::npos) ++at;
        // Stepping past the matched line means one line can't serve two texts: "play sound:shua"
        // listed twice needs two separate lines. Reaching the end of the log without a match
        // fails.
        if (at++ >= Log::Lines().size()) return false;
    }
    return true;
}

TEST(PaintSaveRun, TheScriptPaintsStampsFramesAndSavesAndASecondRunShowsTheSamePicture) {
    // Saved data outlives a run, so both the prefs and the picture go first; otherwise the
    // expected failed read and "0 stickers" would not come.
    PlayerPrefs::DeleteAll();
    Files::Delete(Paths::persistentDataPath() + "/PaintSave.png");
    // Declared outside the block so that the first run's screenshot outlives its engine.
    std::shared_ptr<Texture2D> first;
    {
        TestEngine t;
        app::GameRunOptions options;
        options.scene = "PaintSave";
        options.seconds = 8;
        options.script = Script();
        ASSERT_EQ(app::RunGame(t.engine(), options), 0);
        EXPECT_TRUE(InOrder({"读取失败", "PaintSave: 0 stickers, frame hidden", "play sound:shua", "PaintSave: brush Blue",
                             "play sound:shua", "PaintSave: star 1 placed", "PaintSave: star 2 placed",
                             "PaintSave: frame shown", "保存成功", "PaintSave: saved"}));
        EXPECT_FALSE(t.LogContains("", LogLevel::Warning));
        // Both colours are in the saved picture: red in the upper half, blue in the lower.
        const Texture2D& paper = *GameObject::Find("Paper")->GetComponent<Image>()->sprite()->texture();
        int red = 0, blue = 0;
        for (int y = 0; y < paper.height(); ++y)
            for (int x = 0; x < paper.width(); ++x) {
                const Color32 c = paper.GetPixel32(x, y);
                // Each comparison adds 0 or 1. A pixel of r 200, b 50 at y 250 counts as red; at y
                // 150 it counts as neither.
                red += c.r > 150 && c.b < 100 && y >= 200;
                blue += c.b > 150 && c.r < 100 && y < 200;
            }
        EXPECT_GT(red, 20000);
        EXPECT_GT(blue, 20000);
        first = ScreenCapture::CaptureScreenshotAsTexture();
    }
    TestEngine t;
    app::GameRunOptions options;
    options.scene = "PaintSave";
    options.seconds = 2;
    // An empty script presses nothing, so the stickers and frame seen below come from what the
    // first run stored.
    options.script = std::vector<app::ScriptPress>{};
    ASSERT_EQ(app::RunGame(t.engine(), options), 0);
    EXPECT_TRUE(InOrder({"读取成功", "PaintSave: 2 stickers, frame shown"}));
    EXPECT_FALSE(t.LogContains("", LogLevel::Warning));
    Transform* stickers = GameObject::Find("Stickers")->transform();
    ASSERT_EQ(stickers->childCount(), 2);
    EXPECT_EQ(stickers->GetChild(1)->gameObject()->name, "Star");
    EXPECT_EQ(stickers->GetChild(1)->localScale(), (Vector3{1.25f, 1.25f, 1}));
    // Compares the whole screen pixel by pixel with the first run's last view.
    EXPECT_EQ(ScreenCapture::CaptureScreenshotAsTexture()->Pixels(), first->Pixels());
}

}  // namespace
