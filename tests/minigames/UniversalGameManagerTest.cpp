// The four-part sequence: the swap under the cover, the next part after it, the victory at the end
// and a missing part counted as done.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "minigames/universal/UniversalGameManager.h"
#include "progress/fruit/Lv2QieShuiGuoCtrl.h"
#include "progress/places/VictoryView.h"
#include "ui/views/ViewDisplay.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.01f;

TEST(UniversalGameManager, PartsSwapUnderTheCoverAndThePlayEndsWithTheVictory) {
    for (bool withPart3 : {true, false}) {
        SCOPED_TRACE(withPart3);
        TestEngine t;
        UniversalGameManager* game = nullptr;
        Lv2QieShuiGuoCtrl* parts[4] = {};
        t.Build([&] {
            game = GameObject::CreateUI("Game")->AddComponent<UniversalGameManager>();
            for (int i = 0; i < 4; ++i) parts[i] = GameObject::CreateUI("Part")->AddComponent<Lv2QieShuiGuoCtrl>();
            GameObject* v = GameObject::CreateUI("Victory");
            v->AddComponent<ViewDisplay>();
            v->AddComponent<VictoryView>();
            game->part1Ctrl = parts[0];
            game->part2Ctrl = parts[1];
            if (withPart3) game->part3Ctrl = parts[2];
            game->part4Ctrl = parts[3];
        });
        int finished = 0;
        game->finEvent.AddListener([&] { ++finished; });
        t.Step(kFrame);
        EXPECT_TRUE(parts[0]->gameObject()->activeSelf());
        EXPECT_FALSE(parts[1]->gameObject()->activeSelf());
        game->Play();  // parts without items end at once: part 1 is done, the cover comes
        t.Advance(0.45f, kFrame);
        EXPECT_TRUE(parts[0]->gameObject()->activeSelf());
        t.Advance(0.1f, kFrame);
        EXPECT_FALSE(parts[0]->gameObject()->activeSelf());  // swapped under the full cover
        EXPECT_TRUE(parts[1]->gameObject()->activeSelf());
        t.Advance(0.5f, kFrame);  // part 2 played and ended at 1 s: the next cover
        t.Advance(2.0f, kFrame);
        if (withPart3) t.Advance(1.0f, kFrame);
        EXPECT_TRUE(parts[3]->gameObject()->activeSelf());
        EXPECT_FALSE(parts[1]->gameObject()->activeSelf());
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(t.LogCount("play sound:成功通关"), 1u);
        EXPECT_EQ(t.LogContains("part 3 is missing", LogLevel::Warning), !withPart3);
    }
}

}  // namespace
