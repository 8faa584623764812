/*
 * Ends tweens through the object they act on and checks what each kill or completion reaches. The
 * tests create tweens through the shortcuts, move engine time on with t.Step, then call
 * Tweens::Kill or Tweens::Complete on one target and compare the returned count, the written
 * values and the handles. Several cases start or kill tweens from inside completion callbacks, so
 * the order in which a kill handles what it finds matters. The last case checks the UI shortcuts
 * themselves.
 */
#include <gtest/gtest.h>

#include "TweenSupport.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

// The transform, group and image sit on one object but count as three separate targets. The base
// class is constructed first, so the engine is already there when these initialisers create the
// object.
class KillTargetTest : public TweenFixture {
protected:
    GameObject* ui = GameObject::CreateUI("panel");
    Transform* uiTr = ui->transform();
    CanvasGroup* group = ui->AddComponent<CanvasGroup>();
    Image* image = ui->AddComponent<Image>();
};

TEST_F(KillTargetTest, KillByTargetActsOnExactlyThatTarget) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        // The object outlives each round. The first round leaves alpha at 0 and green at 0.25, so
        // without this reset the second would start from the wrong values.
        uiTr->SetLocalPosition({});
        group->SetAlpha(1);
        image->SetColor(Color::white());
        Tween move = Tweens::LocalMoveX(uiTr, 10, 1).SetEase(Ease::Linear);
        Tween fade = Tweens::Fade(group, 0, 1).SetEase(Ease::Linear);
        Tween tint = Tweens::ColorTo(image, Color{1, 0, 0, 1}, 1).SetEase(Ease::Linear);
        t.Step(0.5f);
        EXPECT_EQ(Tweens::Kill(uiTr, complete), 1);
        EXPECT_EQ(uiTr->localPosition().x, complete ? 10 : 5);
        EXPECT_FALSE(move.IsActive());
        EXPECT_FALSE(Tweens::IsTweening(uiTr));
        // The group's fade and the image's colour are tweens of other targets: they go on.
        EXPECT_TRUE(Tweens::IsTweening(group));
        // Both run from 1 to 0, so at 0.75 s each stands at 0.25.
        t.Step(0.25f);
        EXPECT_NEAR(group->alpha(), 0.25f, 1e-4f);
        EXPECT_NEAR(image->color().g, 0.25f, 1e-4f);
        EXPECT_EQ(Tweens::Kill(image), 1);
        // This step goes past the end of both: the fade arrives at 0, while the killed tint must
        // hold its 0.25.
        t.Step(1);
        EXPECT_EQ(group->alpha(), 0);
        EXPECT_NEAR(image->color().g, 0.25f, 1e-4f);
        EXPECT_FALSE(fade.IsActive());
        EXPECT_FALSE(tint.IsActive());
    }
}

TEST_F(KillTargetTest, KillWithCompletionAlsoCompletesTweensItsCompletionsStart) {
    int second = 0;
    // The second OnComplete replaces the first, so "first;" is logged once, by the lambda.
    Tweens::LocalMoveX(tr, 10, 1).OnComplete(Note("first")).OnComplete([&] {
        events += "first;";
        Tweens::LocalMoveX(tr, 20, 1).OnComplete([&] {
            ++second;
            Tweens::Scale(tr, 3, 1);  // and a third, from the second's completion
        });
        Tweens::LocalMoveY(uiTr, 5, 1);  // another target: left running
    });
    t.Step(0.25f);
    // Completing the move to 10 starts the move to 20, whose completion starts the scale. The kill
    // goes on until nothing is left on tr, so x ends at 20 and the scale at 3 without another
    // frame.
    Tweens::Kill(tr, true);
    EXPECT_EQ(events, "first;");
    EXPECT_EQ(second, 1);
    EXPECT_EQ(tr->localPosition().x, 20);
    EXPECT_EQ(tr->localScale().x, 3);
    EXPECT_FALSE(Tweens::IsTweening(tr));
    EXPECT_TRUE(Tweens::IsTweening(uiTr));
}

TEST_F(KillTargetTest, CompletionsThatAlwaysStartAnotherTweenStopAfterTheGuard) {
    std::function<void()> again;
    int rounds = 0;
    again = [&] {
        ++rounds;
        Tweens::LocalMoveX(tr, static_cast<float>(rounds), 1).OnComplete(again);
    };
    again();
    Tweens::Kill(tr, true);
    EXPECT_FALSE(Tweens::IsTweening(tr));
    // The direct call counts one, and each permitted round completes one tween and so counts one
    // more. The tween started by the last round is ended without its completion, or the count
    // would be higher.
    EXPECT_EQ(rounds, tween_detail::TweenManager::kMaxCompleteRounds + 1);
    EXPECT_TRUE(t.LogContains("completions kept starting tweens", LogLevel::Warning));
    t.StepFrames(5);
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(KillTargetTest, AKillWithCompletionFromInsideACompletionOfTheSameTarget) {
    // A hint's move ends the hint, and ending the hint completes the tweens of the hand.
    int ends = 0;
    // Runs inside the move's own completion, so the kill meets the move again while it is
    // completing. A count of 1 shows that the move is not completed twice.
    std::function<void()> end = [&] {
        ++ends;
        Tweens::Kill(tr, true);
    };
    Tweens::LocalMoveX(tr, 10, 0.5f).OnComplete(end);
    Tweens::Scale(tr, 2, 5);
    // Only a tenth of the 5 s scale has passed here, so a scale of 2 can't come from time alone.
    t.Step(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(tr->localScale().x, 2);  // completed by the inner kill
    end();  // ending again with nothing running
    EXPECT_EQ(ends, 2);
}

TEST_F(KillTargetTest, CompleteByTargetKeepsKeptTweensAndKillIgnoresOthers) {
    Tween kept = Tweens::LocalMoveX(tr, 10, 1).SetAutoKill(false).OnComplete(Note("kept"));
    // The count covers tweens actually completed: 1 now, and 0 on the second call because the kept
    // tween already stands at its end.
    EXPECT_EQ(Tweens::Complete(tr), 1);
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_EQ(Tweens::Complete(tr), 0);
    EXPECT_FALSE(Tweens::IsTweening(tr));
    // A kept, finished tween no longer counts as tweening, yet the kill still finds it. Its
    // completion doesn't run again, so the log holds a single "kept;".
    EXPECT_EQ(Tweens::Kill(tr, true), 1);
    EXPECT_FALSE(kept.IsActive());
    EXPECT_EQ(events, "kept;");
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST_F(KillTargetTest, UiShortcutsFadeTintFillAndSlide) {
    image->SetColor(Color{0.2f, 0.4f, 0.6f, 1});
    image->SetFillAmount(0);
    GameObject* s = GameObject::CreateUI("slider");
    auto* slider = s->AddComponent<Slider>();
    // Starts at a value the tween never sends, so a listener that is never called shows up.
    float heard = -1;
    slider->onValueChanged.AddListener([&](float v) { heard = v; });
    Tweens::Fade(image, 0, 1).SetEase(Ease::Linear);
    Tweens::FillAmount(image, 1, 1).SetEase(Ease::Linear);
    Tweens::Value(slider, 1, 1).SetEase(Ease::Linear);
    t.Step(0.5f);
    image->SetColor(Color{1, 1, 1, image->color().a});  // the fade only moves the alpha
    t.Step(0.25f);
    EXPECT_NEAR(image->color().a, 0.25f, 1e-4f);
    EXPECT_EQ(image->color().r, 1);
    EXPECT_NEAR(image->fillAmount(), 0.75f, 1e-4f);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    EXPECT_NEAR(heard, 0.75f, 1e-4f);
    // The cast selects the CanvasGroup overload of Fade. A null target gives back an inactive
    // handle.
    EXPECT_FALSE(Tweens::Fade(static_cast<CanvasGroup*>(nullptr), 0, 1).IsActive());
    EXPECT_FALSE(Tweens::LocalMove(nullptr, {}, 1).IsActive());
}

}  // namespace
}  // namespace engine
