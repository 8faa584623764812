// The sample scenes as built: what shows at their start and how their reward stars spring out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/SampleContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Screen.h"
#include "interaction/guide/Guide.h"
#include "ui/effects/MarkDisplayEffect.h"

using namespace engine;

namespace {

// The live copies of a template by name.
std::vector<Transform*> Copies(TestEngine& t, const std::string& name) {
    std::vector<Transform*> out;
    for (GameObject* g : t.engine().AllObjects())
        if (!g->IsTemplate() && !g->destroyed() && g->name == name) out.push_back(g->transform());
    return out;
}

TEST(SampleScenes, RewardStarsSpringOutToFullSizeBeforeTheyFly) {
    struct Row {
        const char* scene;
        const char* star;
    };
    for (Row r : {Row{"DragDemo", "DragDemoStar"}, Row{"StepsDemo", "StepsDemoStar"}}) {
        TestEngine t;
        Screen::SetResolution(1920, 1080);
        content::RegisterSampleContent();
        t.engine().LoadSceneNow(r.scene);
        t.Step();
        MarkDisplayEffect* effect = MarkDisplayEffect::Instance();
        ASSERT_TRUE(effect) << r.scene;
        const Vector3 centre = effect->screenCenterPos->position();
        effect->Create(effect->pos2.Get(), 3);
        t.Advance(0.3f);  // the spring-out takes 0.15 s, the flight starts at 0.4 s
        const std::vector<Transform*> stars = Copies(t, r.star);
        ASSERT_EQ(stars.size(), 3u) << r.scene;
        for (Transform* star : stars) {
            EXPECT_NEAR(star->localScale().x, 1, 1e-3f) << r.scene;
            // Out at its offset: 100 canvas units (1 world unit) to the side or up.
            const float away = Vector3::Distance(star->position(), centre);
            EXPECT_GT(away, 0.99f) << r.scene;
            EXPECT_LT(away, 1.12f) << r.scene;
        }
    }
}

TEST(SampleScenes, TheDragDemoStartsWithNoHintShowing) {
    TestEngine t;
    Screen::SetResolution(1920, 1080);
    content::RegisterSampleContent();
    t.engine().LoadSceneNow("DragDemo");
    t.Step();
    Guide* guide = Guide::instance.Get();
    ASSERT_TRUE(guide);
    for (Transform* hint : {guide->hand.Get(), guide->circle.Get(), guide->arrow.Get(), guide->arrowLeft.Get()}) {
        ASSERT_TRUE(hint);
        EXPECT_FALSE(hint->gameObject()->activeInHierarchy()) << hint->gameObject()->name;
    }
}

// The map's controls (the places, the level plate, "Plan" and "超市") lie side by side on the screen:
// none covers another, so the level number and every button can be seen and tapped.
TEST(SampleScenes, TheMapsControlsCoverNoneOfEachOther) {
    TestEngine t;
    Screen::SetResolution(1920, 1080);
    content::RegisterSampleContent();
    t.engine().LoadSceneNow("Map");
    t.Step();
    struct Box {
        std::string name;
        float x0, y0, x1, y1;
    };
    std::vector<Box> boxes;
    for (GameObject* g : t.engine().AllObjects()) {
        if (g->IsTemplate() || g->destroyed() || !g->transform()->parent() || g->transform()->parent()->gameObject()->name != "GamePack")
            continue;
        auto* rect = dynamic_cast<RectTransform*>(g->transform());
        ASSERT_TRUE(rect) << g->name;
        Vector3 c[4];
        rect->GetWorldCorners(c);
        boxes.push_back({g->name, c[0].x, c[0].y, c[2].x, c[2].y});
    }
    ASSERT_EQ(boxes.size(), 9u);  // six places, the plate, "Plan" and "超市"
    for (const Box& b : boxes) {
        EXPECT_GE(b.x0, 0) << b.name;
        EXPECT_GE(b.y0, 0) << b.name;
        EXPECT_LE(b.x1, 1920) << b.name;
        EXPECT_LE(b.y1, 1080) << b.name;
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            const bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
            EXPECT_TRUE(apart) << a.name << " and " << b.name << " overlap";
        }
}

}  // namespace
