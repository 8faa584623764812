/*
 * Drives the effect components through their public calls and checks both their present state and
 * the counts and histories they record. Time moves just when a test calls Step, StepFrames or
 * Advance, so durations can be checked to either side of their end. Copies made with Instantiate
 * must carry over settings, but a particle system's play count starts afresh. Bad input is
 * expected to leave an error in the log and the state intact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/effects/Animator.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

TEST(ParticleSystem, PlayStopClearAreRecorded) {
    TestEngine t;
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    EXPECT_FALSE(ps->isPlaying());  // nothing plays by itself
    ps->Play();
    ps->Play();  // already playing: not a new start
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->playCount(), 1);
    // Clearing counts as a call of its own and must not end playback.
    ps->Clear();
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop();
    EXPECT_TRUE(ps->isStopped());
    // After a stop, Play counts as a new start, unlike the repeated call above, so the count goes
    // from 1 to 2.
    ps->Play();
    EXPECT_EQ(ps->playCount(), 2);
    EXPECT_EQ(ps->stopCount(), 1);
    EXPECT_EQ(ps->clearCount(), 1);
}

TEST(ParticleSystem, ANonLoopingSystemStopsAfterItsDurationInScaledTime) {
    TestEngine t;
    auto* once = GameObject::Create("once")->AddComponent<ParticleSystem>();
    once->main().loop = false;
    once->main().duration = 1.0f;
    auto* looping = GameObject::Create("loop")->AddComponent<ParticleSystem>();
    // Only the duration is set here, so this also pins looping as the default.
    looping->main().duration = 1.0f;
    t.Step();  // starts run
    once->Play();
    looping->Play();
    t.engine().SetTimeScale(0.5f);
    // At half speed 1.9 s gives 0.95 s, just short of the 1 s duration; the next 0.2 s brings it
    // to 1.05 s, just past it.
    t.Advance(1.9f, 0.1f);
    EXPECT_TRUE(once->isPlaying());  // 0.95 s of game time
    t.Advance(0.2f, 0.1f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->stopCount(), 0);  // stopped by itself, not by a call
    EXPECT_TRUE(looping->isPlaying());
    // A system that ran out can be started again, and its clock goes back to 0 instead of going on
    // from the old end.
    once->Play();
    EXPECT_TRUE(once->isPlaying());
    EXPECT_EQ(once->time(), 0);
}

TEST(ParticleSystem, ChildrenFollowUnlessInactiveOrLeftOut) {
    TestEngine t;
    GameObject* root = GameObject::Create("root");
    auto* parent = root->AddComponent<ParticleSystem>();
    auto* child = GameObject::Create("child", root->transform())->AddComponent<ParticleSystem>();
    GameObject* off = GameObject::Create("off", root->transform());
    auto* hidden = off->AddComponent<ParticleSystem>();
    off->SetActive(false);

    // Play, Stop and Clear reach child systems by default, but pass over those on inactive
    // objects.
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FALSE(hidden->isPlaying());
    // With false the call stays on this system, so the child plays on.
    parent->Stop(false);
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    // The parent has already stopped, yet the call must still be passed on to the child.
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    parent->Clear();
    EXPECT_EQ(child->clearCount(), 1);
    EXPECT_EQ(hidden->clearCount(), 0);
}

TEST(ParticleSystem, PlayOnAwakeStartsAtEachActivationAndCopiesStartFresh) {
    TestEngine t;
    // The resource is a factory whose object serves as a template; the settings made here must
    // reach the copies.
    t.engine().RegisterResource("Burst", [] {
        GameObject* g = GameObject::Create("Burst");
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->main().playOnAwake = true;
        ps->main().startColor = Color::red();
        ps->SetSortingOrder(7);
        return g;
    });
    GameObject* tpl = Resources::Load("Burst");
    EXPECT_FALSE(tpl->GetComponent<ParticleSystem>()->isPlaying());  // templates never wake
    GameObject* copy = Instantiate(tpl);
    auto* ps = copy->GetComponent<ParticleSystem>();
    // No Step is needed: Instantiate wakes the copy at once, and that starts it.
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->playCount(), 1);
    EXPECT_EQ(ps->main().startColor, Color::red());
    EXPECT_EQ(ps->sortingOrder(), 7);
    ps->Stop();
    // Switching the object off and on is a fresh activation, so the system starts again although
    // Stop was called before.
    copy->SetActive(false);
    copy->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->playCount(), 2);
    GameObject* second = Instantiate(copy);  // a copy of a used system does not inherit its counts
    EXPECT_EQ(second->GetComponent<ParticleSystem>()->playCount(), 1);
}

TEST(Animator, KeepsParametersTriggersAndState) {
    TestEngine t;
    auto* a = GameObject::Create("hero")->AddComponent<Animator>();
    // Two frames of 0.25 s put the clock at 0.5 for the first trigger; the Step after it makes it
    // 0.75 for the other two.
    t.StepFrames(2, 0.25f);
    a->SetTrigger("jump");
    t.Step(0.25f);
    a->SetTrigger("wave");
    a->SetTrigger("jump");
    EXPECT_TRUE(a->GetTrigger("jump"));
    // A trigger is one flag however often it is set, so a single reset clears it. The history is
    // separate: it keeps both \"jump\" entries, which is why TriggerCount still gives 2.
    a->ResetTrigger("jump");
    EXPECT_FALSE(a->GetTrigger("jump"));
    EXPECT_TRUE(a->GetTrigger("wave"));
    EXPECT_FALSE(a->GetTrigger("never"));
    // ASSERT rather than EXPECT, because the lines below index into the history and must not run
    // if it is shorter.
    ASSERT_EQ(a->triggerHistory().size(), 3u);
    EXPECT_EQ(a->triggerHistory()[0].name, "jump");
    EXPECT_FLOAT_EQ(a->triggerHistory()[0].time, 0.5f);
    EXPECT_FLOAT_EQ(a->triggerHistory()[2].time, 0.75f);
    EXPECT_EQ(a->TriggerCount("jump"), 2);

    a->SetBool("happy", true);
    a->SetInteger("mood", 3);
    a->SetFloat("blend", 0.25f);
    EXPECT_TRUE(a->GetBool("happy"));
    EXPECT_EQ(a->GetInteger("mood"), 3);
    EXPECT_EQ(a->GetFloat("blend"), 0.25f);
    // Parameters that were never set read as false or 0 instead of failing.
    EXPECT_FALSE(a->GetBool("unknown"));
    EXPECT_EQ(a->GetInteger("unknown"), 0);

    // A disabled animator still records what it is told.
    a->SetEnabled(false);
    a->Play("Idle");
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_TRUE(a->IsInState("Idle"));
    // The last argument is the start point within the clip, kept in the history as normalizedTime.
    a->Play("Run", 0, 0.5f);
    ASSERT_EQ(a->playHistory().size(), 2u);
    EXPECT_EQ(a->playHistory()[1].normalizedTime, 0.5f);
}

TEST(LineRenderer, PositionsAndBadIndices) {
    TestEngine t;
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    EXPECT_TRUE(line->useWorldSpace());
    line->SetPositionCount(2);
    line->SetPosition(0, {1, 2, 0});
    line->SetPosition(1, {3, 4, 0});
    EXPECT_EQ(line->GetPosition(1), (Vector3{3, 4, 0}));
    // With two positions the valid indices are 0 and 1. Writing to 2 is logged and dropped; it
    // must not grow the line. Reading a bad index gives a zero vector.
    line->SetPosition(2, {9, 9, 9});
    EXPECT_TRUE(t.LogContains("LineRenderer.SetPosition: index 2 is out of bounds (2 positions)", LogLevel::Error));
    EXPECT_EQ(line->GetPosition(-1), (Vector3{}));
    EXPECT_EQ(line->positionCount(), 2);
    // Growing keeps the existing points and fills the new ones with zero.
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(2), (Vector3{}));
    EXPECT_EQ(line->GetPosition(0), (Vector3{1, 2, 0}));
    // Setting the whole list also sets the count, here from 3 to 4.
    line->SetPositions({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}});
    EXPECT_EQ(line->positionCount(), 4);
    // A negative count is taken as 0.
    line->SetPositionCount(-1);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST(Renderers, CopiesKeepTheirState) {
    TestEngine t;
    GameObject* g = GameObject::Create("thing");
    auto* sr = g->AddComponent<SpriteRenderer>();
    auto sprite = Sprite::Solid(4, 4, {255, 0, 0, 255}, "red");
    sr->SetSprite(sprite);
    sr->SetColor({1, 1, 1, 0.5f});
    sr->SetFlipX(true);
    sr->SetSortingOrder(3);
    auto* line = g->AddComponent<LineRenderer>();
    line->SetPositions({{1, 0, 0}, {2, 0, 0}});
    line->SetStartColor(Color::red());
    // World space is the default, so false shows that the copy took over the value and did not
    // just start with its own.
    line->SetUseWorldSpace(false);

    GameObject* copy = Instantiate(g);
    auto* sr2 = copy->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sr2->sprite(), sprite);  // the picture is shared, not copied
    EXPECT_EQ(sr2->color().a, 0.5f);
    EXPECT_TRUE(sr2->flipX());
    // flipX is set and flipY is not, so mixing up the two while copying would show.
    EXPECT_FALSE(sr2->flipY());
    EXPECT_EQ(sr2->sortingOrder(), 3);
    auto* line2 = copy->GetComponent<LineRenderer>();
    EXPECT_EQ(line2->GetPositions(), line->GetPositions());
    EXPECT_EQ(line2->startColor(), Color::red());
    EXPECT_FALSE(line2->useWorldSpace());
}

TEST(SkeletonAnimation, AClipPlayedOnceCompletesOnceAfterItsDuration) {
    TestEngine t;
    auto* arm = GameObject::Create("arm")->AddComponent<SkeletonAnimation>();
    arm->SetClipDuration("cut", 0.5f);
    std::vector<std::string> done;
    arm->complete.AddListener([&](const std::string& c) { done.push_back(c); });
    t.Step();
    arm->PlayOnce("cut");
    EXPECT_TRUE(arm->isPlaying());
    EXPECT_EQ(arm->currentClip(), "cut");
    EXPECT_FALSE(arm->loop());
    // 0.45 s is short of the 0.5 s clip; the next 0.1 s passes its end, and the listener must hear
    // of it exactly once.
    t.Advance(0.45f, 0.05f);
    EXPECT_TRUE(done.empty());
    t.Advance(0.1f, 0.05f);
    EXPECT_EQ(done, (std::vector<std::string>{"cut"}));
    EXPECT_FALSE(arm->isPlaying());
    // The name of the last clip stays readable after it ends, so currentClip alone does not tell
    // whether something is playing.
    EXPECT_EQ(arm->currentClip(), "cut");
    t.Advance(2.0f);
    EXPECT_EQ(done.size(), 1u);
}

TEST(SkeletonAnimation, LoopsStopAndChains) {
    TestEngine t;
    auto* arm = GameObject::Create("arm")->AddComponent<SkeletonAnimation>();
    // \"idle\" gets no duration of its own and so uses this default; \"intro\" has its own.
    arm->defaultClipDuration = 0.25f;
    arm->SetClipDuration("intro", 0.1f);
    std::vector<std::string> done;
    arm->complete.AddListener([&](const std::string& c) {
        done.push_back(c);
        // Play is called from inside the complete event, so the component must not overwrite the
        // new clip's state once the listeners return.
        if (c == "intro") arm->Play("idle", true);  // chain into a looping clip
    });
    t.Step();
    arm->PlayOnce("intro");
    t.Advance(1.0f, 0.05f);  // intro ends at 0.1, then idle rounds end at 0.35, 0.6, 0.85
    EXPECT_EQ(done, (std::vector<std::string>{"intro", "idle", "idle", "idle"}));
    EXPECT_TRUE(arm->isPlaying());
    EXPECT_TRUE(arm->loop());
    // Stopping is not completing: the list stays at four entries however much time passes.
    arm->Stop();
    EXPECT_FALSE(arm->isPlaying());
    t.Advance(1.0f);
    EXPECT_EQ(done.size(), 4u);
    // Two entries, not four: the rounds of a loop are not recorded as new plays.
    ASSERT_EQ(arm->playHistory().size(), 2u);
    EXPECT_EQ(arm->playHistory()[1].clip, "idle");
    EXPECT_TRUE(arm->playHistory()[1].loop);
    EXPECT_EQ(arm->stopCount(), 1);

    // A rejected name is logged and adds nothing to the history.
    arm->Play("", false);
    EXPECT_TRUE(t.LogContains("empty clip name", LogLevel::Error));
    EXPECT_EQ(arm->playHistory().size(), 2u);
}

TEST(SkeletonAnimation, AListenerMayDestroyTheArmature) {
    TestEngine t;
    GameObject* g = GameObject::Create("arm");
    // A Ref turns false when its object is destroyed, so it can be tested afterwards, whereas the
    // raw pointer g would dangle.
    Ref<GameObject> handle(g);
    auto* arm = g->AddComponent<SkeletonAnimation>();
    arm->SetClipDuration("boom", 0.05f);
    // The component is destroyed while it is still raising its own event, so after the listeners
    // return it must not touch its members.
    arm->complete.AddListener([g](const std::string&) { DestroyImmediate(g); });
    t.Step();
    arm->PlayOnce("boom");
    t.StepFrames(5);
    EXPECT_FALSE(handle);
}

TEST(SkeletonAnimation, TheDefaultClipPlaysWithItsOwnRepeatAndCopiesKeepIt) {
    TestEngine t;
    struct Row {
        const char* clip;
        bool loop;
    };
    // Both values of loop are tried, on the original and on a copy made before anything was
    // played, so a repeat flag that is ignored or lost in copying fails in one of the rows.
    for (Row r : {Row{"idle", true}, Row{"eat", false}}) {
        auto* arm = GameObject::Create("arm")->AddComponent<SkeletonAnimation>();
        arm->defaultClip = r.clip;
        arm->defaultLoop = r.loop;
        GameObject* copy = Instantiate(arm->gameObject());
        for (SkeletonAnimation* a : {arm, copy->GetComponent<SkeletonAnimation>()}) {
            a->PlayDefault();
            EXPECT_TRUE(a->isPlaying()) << r.clip;
            EXPECT_EQ(a->currentClip(), r.clip);
            EXPECT_EQ(a->loop(), r.loop) << r.clip;
        }
    }
    // Without a default clip nothing starts, and the error names the object so that it can be
    // found in the scene.
    auto* bare = GameObject::Create("bare")->AddComponent<SkeletonAnimation>();
    bare->PlayDefault();
    EXPECT_FALSE(bare->isPlaying());
    EXPECT_TRUE(t.LogContains("no default clip on 'bare'", LogLevel::Error));
}

TEST(SkeletonAnimation, ABoneIsFoundByNameAtAnyDepth) {
    TestEngine t;
    GameObject* g = GameObject::Create("arm");
    auto* arm = g->AddComponent<SkeletonAnimation>();
    Transform* body = GameObject::Create("body", g->transform())->transform();
    // Three levels down: arm, body, hip, zhuo_0. A breadth-first search would return the shallower
    // namesake created next instead.
    Transform* deep = GameObject::Create("zhuo_0", GameObject::Create("hip", body)->transform())->transform();
    GameObject::Create("zhuo_0", g->transform());  // a later sibling branch: the depth-first search finds `deep` first
    EXPECT_EQ(arm->FindBone("zhuo_0"), deep);
    EXPECT_EQ(arm->FindBone("body"), body);
    EXPECT_EQ(arm->FindBone("arm"), nullptr);  // the armature itself is no bone
    EXPECT_EQ(arm->FindBone("tail"), nullptr);
}
