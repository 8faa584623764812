// The fruit cereal played whole by the recipe player: the seeded fruit order on the card, stars and
// ticks per delivery, the blender after the last asked fruit, the six bowl ingredients, the finish;
// with three fruit kinds and with only two.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/tools/ArrayTools.h"
#include "progress/restaurant/cereal/Lv3ShuiGuoGame.h"
#include "progress/restaurant/cereal/Lv3ShuiGuoHunHeGame.h"
#include "progress/restaurant/cereal/Lv3ShuiGuoMaiPianGame.h"
#include "services/MyADManager.h"
#include "tests/minigames/PlayroomFixture.h"
#include "tests/support/RecipePlayer.h"

using namespace engine;

namespace {

// Builds the two cooking steps under one recipe object and keeps plain pointers to the parts the
// test watches. A test makes one Cereal per number of fruit kinds, since the constructor lays out
// everything from that number. The order step fills the card and the blender, the bowl step takes
// the six ingredients, and the recipe leads from the first to the second.
struct Cereal : PlayroomScene {
    MyADManager* ads = nullptr;
    Lv3ShuiGuoMaiPianGame* recipe = nullptr;
    Lv3ShuiGuoGame* order = nullptr;
    Lv3ShuiGuoHunHeGame* bowl = nullptr;
    std::vector<DragItem*> bowlItems;

    // The picture hangs under its own home node at x -700. The fruits are made without a view,
    // while the bowl items need one because the test reads ViewItemDisplay from each of them.
    DragItem* Item(const std::string& name, Transform* parent, bool withView) {
        GameObject* g = Pic(name, {0, 0}, Node(name + "Home", {-700, 0}, parent)->transform());
        g->AddComponent<ItemActionTrigger>();
        if (withView) View(g);
        return g->AddComponent<DragItem>();
    }

    explicit Cereal(int kinds) {
        Stars();
        t.Build([&] {
            Bar();
            ads = Node("ADManager", {0, 0})->AddComponent<MyADManager>();
            ads->targetADTime = 0;
            GameObject* root = Node("2水果麦片", {0, 0});
            recipe = root->AddComponent<Lv3ShuiGuoMaiPianGame>();
            GameObject* s1 = Node("ShuiGuo", {0, 0}, root->transform());
            order = s1->AddComponent<Lv3ShuiGuoGame>();
            GameObject* blender = Pic("Blender", {500, 0}, s1->transform());
            order->liaoLiJi = blender->transform();
            order->liaoLiJiHide = Pic("BlenderFruit", {0, 0}, blender->transform())->transform();
            order->liaoLiJiDisplay = Pic("Juice", {0, 0}, blender->transform())->transform();
            order->liZi = Node("Blending", {0, 0}, blender->transform())->AddComponent<ParticleSystem>();
            GameObject* card = Pic("Card", {0, 400}, s1->transform());
            // The card has three places and three ticks whatever the number of kinds, so with two
            // fruits the third place is left over. The places lie at x -200, 0 and 200.
            for (int i = 0; i < 3; ++i) {
                Transform* place = Node("Place" + std::to_string(i), {-200.0f + 200 * i, 0}, card->transform())->transform();
                order->displaySlotArray.emplace_back(place);
                order->marks.emplace_back(Pic("Tick" + std::to_string(i), {0, -50}, card->transform())->transform());
            }
            // The draggable fruit, its card picture and its picture in the blender share the index
            // k across three lists. The test relies on this when it looks up a drawn fruit by its
            // number.
            for (int k = 0; k < kinds; ++k) {
                const std::string name = "Fruit" + std::to_string(k);
                order->shuiGuoDragItems.emplace_back(Item(name, s1->transform(), false));
                order->displayArray.emplace_back(Pic(name, {0, -300}, s1->transform())->transform());
                Transform* content = Pic(name + "InBlender", {0, 0}, blender->transform())->transform();
                // Faded out here, so an alpha of 1 after Play() shows that the order step itself
                // made this fruit visible.
                MyUGUI::FadeImmediate(content, 0);
                order->liaoLiJiContents.emplace_back(content);
            }
            GameObject* s2 = Node("HunHe", {0, 0}, root->transform());
            bowl = s2->AddComponent<Lv3ShuiGuoHunHeGame>();
            // This order fixes which index goes to which field below, and the names list in the
            // test repeats it. Change one and the others must follow.
            for (const char* name : {"MaiPian", "NiuNai", "ShuGuo", "HeTao", "XingRen", "ZhiMa"})
                bowlItems.push_back(Item(name, s2->transform(), true));
            bowl->maiPian = bowlItems[0];
            bowl->niuNai = bowlItems[1];
            bowl->shuGuo = bowlItems[2];
            bowl->heTao = bowlItems[3];
            bowl->xingRen = bowlItems[4];
            bowl->zhiMa = bowlItems[5];
            recipe->game1 = order;
            recipe->game2 = bowl;
        });
        // One short frame passes before the test gets the scene.
        t.Step(0.004f);
    }
};

TEST(CerealRecipe, EveryAskedFruitIsDeliveredThenBlendedAndTheBowlFilledOneAtATime) {
    for (int kinds : {3, 2}) {
        SCOPED_TRACE(kinds);
        Cereal s(kinds);
        // At most three fruits are asked: three kinds give 3, two kinds give 2.
        const int asked = std::min(kinds, 3);
        std::vector<int> indexes;
        for (int k = 0; k < kinds; ++k) indexes.push_back(k);
        // The seed is set twice. The first time the test makes the draw itself to learn the
        // expected order; the second rewinds the generator so that the recipe makes the same draw.
        // A random number taken by anything else before the recipe's own draw would break the
        // match.
        Random::InitState(11);
        const std::vector<int> expected = ArrayTools::GetRandomItem(indexes, asked);
        Random::InitState(11);

        RecipePlayer player(s.t);
        player.watched = {"play sound:通关", "play sound:daojuchuxian"};
        float lastAd = s.ads->lastADTime;
        // A value of -1 means not seen yet, so each entry keeps only its first sighting. With two
        // kinds the third tick is never compared.
        std::vector<float> ticks(3, -1), offered(6, -1);
        float blendFrom = -1;
        player.onFrame = [&] {
            // A pacing call is recognised by the change of lastADTime from one frame to the next.
            if (s.ads->lastADTime != lastAd) {
                lastAd = s.ads->lastADTime;
                player.Note("pacing");
            }
            for (int i = 0; i < 3; ++i)
                if (ticks[i] < 0 && PlayroomScene::Alpha(s.order->marks[i].Get()) > 0) ticks[i] = player.Now();
            if (blendFrom < 0 && PlayroomScene::Alpha(s.order->liaoLiJiDisplay.Get()) > 0) blendFrom = player.Now();
            for (int i = 0; i < 6; ++i)
                if (offered[i] < 0 && s.bowlItems[i]->GetComponent<ViewItemDisplay>()->isShowing()) offered[i] = player.Now();
        };
        s.order->finEvent.AddListener(Action<>([&] { player.Note("order end"); }));
        s.recipe->Play();
        // The card shows the drawn fruits in drawn order; the blender shows them from the start.
        for (int i = 0; i < asked; ++i) {
            Transform* place = s.order->displaySlotArray[i].Get();
            // This must stop the test on failure, because the next line reads child 0.
            ASSERT_EQ(place->childCount(), 1) << i;
            EXPECT_EQ(place->GetChild(0)->gameObject()->name, "Fruit" + std::to_string(expected[i])) << i;
            // The card is indexed by place but the blender by fruit number. If the draw were 2, 0,
            // 1, place 0 would hold Fruit2 and entry 2 of the blender would be checked.
            EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.order->liaoLiJiContents[expected[i]].Get()), 1) << i;
        }
        EXPECT_EQ(s.t.LogCount("so 2 fruits are asked", LogLevel::Error), kinds == 2 ? 1u : 0u);
        player.Run(40);

        // Gives the first time of an event, or -1 if it never came.
        auto at = [&](const std::string& what) {
            std::vector<float> times = player.TimesOf(what);
            return times.empty() ? -1.0f : times.front();
        };
        // One frame at 60 per second plus a millisecond, about 0.0177 s. Most checks allow two of
        // these, about 0.035 s, because both ends of an interval are only seen on frame borders.
        constexpr float kFrame = 1.0f / 60 + 1e-3f;
        const std::vector<float> fruits = player.TimesOf("item Fruit");
        // Stops here on a wrong count, since fruits.back() below needs at least one entry.
        ASSERT_EQ(static_cast<int>(fruits.size()), asked);
        EXPECT_EQ(static_cast<int>(player.TimesOf("play sound:daojuchuxian").size()), asked);  // stars per delivery
        for (int i = 0; i < asked; ++i) {
            // The tick belongs to the place on the card, the delivery to the fruit drawn for that
            // place, whichever order the player delivers in.
            const float delivered = at("item Fruit" + std::to_string(expected[i]));
            EXPECT_NEAR(ticks[i] - delivered, 2, 2 * kFrame) << i;
        }
        // The blender 3 s after the last asked fruit; the step's end 1.5 s after its 3 s.
        EXPECT_NEAR(blendFrom - fruits.back(), 3, 2 * kFrame);
        // The step ends 4.5 s after the juice first shows.
        EXPECT_NEAR(at("order end") - blendFrom, 3 + 1.5f, 2 * kFrame);
        // Six bowl items one at a time, each 0.5 s after the one before landed, each hidden at its end.
        const char* names[] = {"MaiPian", "NiuNai", "ShuGuo", "HeTao", "XingRen", "ZhiMa"};
        // Starts at 1 because the first ingredient has no earlier landing to measure from.
        for (int i = 1; i < 6; ++i)
            EXPECT_NEAR(offered[i] - at(std::string("item ") + names[i - 1]), 0.5f, 2 * kFrame) << names[i];
        for (DragItem* item : s.bowlItems) EXPECT_FALSE(item->GetComponent<ViewItemDisplay>()->isShowing());
        // The kitchen's finish 0.5 + 0.5 s after the last one; one transition's paced call.
        EXPECT_NEAR(at("play sound:通关") - at("item ZhiMa"), 1, 2 * kFrame);
        EXPECT_EQ(player.TimesOf("play sound:通关").size(), 1u);
        EXPECT_EQ(player.TimesOf("pacing").size(), 2u);
        // HasFailure() covers the whole test, so a failure with three kinds also prints the table
        // of the run with two.
        if (HasFailure())
            for (const auto& e : player.table) std::printf("%6.2f %s\n", e.time, e.what.c_str());
    }
}

}  // namespace
