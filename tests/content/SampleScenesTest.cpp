// The sample scenes as built: what shows at their start and how their reward stars spring out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/SampleContent.h"
#include "engine/core/Engine.h"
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

}  // namespace
