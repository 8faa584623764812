/*
 * Spawns particle effects through a manager and checks where each copy lands, whether it plays and
 * when it is destroyed, with the clock driven by the test engine. Effects are registered as
 * resources under "Fx/" paths, and the manager turns a name, an index or one of its burst lists
 * into such a path, loads it and copies it under its canvas. A shared fixture builds that canvas
 * and manager, and tests that need another layout build their own scene. The later tests cover the
 * components that sort, move, start or turn an effect. Timed rules are checked just before and
 * just after their limit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Engine.h"
#include "engine/effects/MeshRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/objects/DestroyByTime.h"
#include "ui/particles/ParticleAutoStart.h"
#include "ui/particles/ParticleDisplay.h"
#include "ui/particles/ParticleGuide.h"
#include "ui/particles/ParticleManager.h"
#include "ui/particles/PL_RandomRotate.h"
#include "ui/particles/STypeParticle.h"
#include "ui/particles/STypeParticleArray.h"

using namespace engine;

namespace {

// Serves as a resource factory and as a maker of scene objects. The particle system is added
// before the object is switched off, so an inactive effect still carries one.
GameObject* Effect(const char* name, bool active = true) {
    GameObject* g = GameObject::CreateUI(name);
    g->AddComponent<ParticleSystem>();
    g->SetActive(active);
    return g;
}

// A canvas at (0, 0, 0) holding a manager whose named list starts with a path that loads nothing.
struct Bursts {
    // Owns the scene that the two pointers below point into, so they are borrowed and must not be
    // deleted here.
    TestEngine t;
    Canvas* canvas = nullptr;
    ParticleManager* manager = nullptr;

    Bursts() {
        Engine& e = t.engine();
        // The three effects differ in the one property the tests look at: Star is plain, StarBig
        // has a scale of 2 and Off is switched off.
        e.RegisterResource("Fx/Star", [] { return Effect("Star"); });
        e.RegisterResource("Fx/StarBig", [] {
            GameObject* g = Effect("StarBig");
            g->transform()->SetLocalScale({2, 2, 2});
            return g;
        });
        e.RegisterResource("Fx/Off", [] { return Effect("Off", false); });
        t.Build([&] {
            GameObject* root = GameObject::CreateUI("Canvas");
            canvas = root->AddComponent<Canvas>();
            manager = GameObject::CreateUI("Particles", root->transform())->AddComponent<ParticleManager>();
            // The order matters to the tests that show by index: 0 is the path that fails to load,
            // 3 is the switched off template, and 4 is the first index out of range.
            manager->particlePathArray = {"Fx/Missing", "Fx/Star", "Fx/StarBig", "Fx/Off"};
        });
        // Set after the build, so it overrides whatever position the canvas took while it was
        // being set up.
        root()->transform()->SetPosition({0, 0, 0});
    }
    GameObject* root() const { return canvas->gameObject(); }
};

TEST(ParticleManager, ShowByNameMatchesExactlyThenByContainmentThenStarForSmallSuccess) {
    Bursts b;
    EXPECT_EQ(b.manager->canvas.Get(), b.canvas);  // taken from above when not set
    // "star" also occurs inside "StarBig", so getting Star shows that a whole name wins over a
    // partial one. "big" equals no name and is found inside StarBig. "SmallSuccess" occurs in none
    // of the paths and falls back to Star. Case is ignored throughout.
    struct Case {
        const char* name;
        const char* spawned;
    } cases[] = {{"star", "Star(Clone)"}, {"big", "StarBig(Clone)"}, {"STARBIG", "StarBig(Clone)"},
                 {"SmallSuccess", "Star(Clone)"}, {"smallsuccess", "Star(Clone)"}};
    for (const Case& c : cases) {
        GameObject* copy = b.manager->Show({3, 4, 0}, c.name);
        ASSERT_NE(copy, nullptr) << c.name;
        EXPECT_EQ(copy->name, c.spawned) << c.name;
        EXPECT_EQ(copy->transform()->parent(), b.canvas->transform()) << c.name;
        // The position is compared in world space, so parenting the copy to the canvas must not
        // shift it.
        EXPECT_EQ(copy->transform()->position(), Vector3(3, 4, 0)) << c.name;
        EXPECT_TRUE(copy->GetComponent<ParticleSystem>()->isPlaying()) << c.name;
        EXPECT_EQ(copy->GetComponent<DestroyByTime>()->time, 10.0f) << c.name;
    }
    // The last argument resets the scale of the copy to 1. The next call leaves it out, and the
    // template's scale of 2 comes through, which also shows that the reset did not touch the
    // template.
    EXPECT_EQ(b.manager->Show({0, 0, 0}, "big", nullptr, true)->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(b.manager->Show({0, 0, 0}, "big")->transform()->localScale(), Vector3(2, 2, 2));

    // A template switched off is switched on, and one without a particle system gets one.
    GameObject* off = b.manager->Show({0, 0, 0}, "Off");
    EXPECT_TRUE(off->activeSelf());
    EXPECT_TRUE(off->GetComponent<ParticleSystem>()->isPlaying());
    // The template here is a plain object with no resource path behind it, and the particle system
    // is looked for on the copy.
    GameObject* bare = b.manager->ShowParticleWithPrefab({0, 0, 0}, GameObject::CreateUI("Bare"));
    EXPECT_TRUE(bare->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(b.manager->ShowParticleWithPrefab({0, 0, 0}, nullptr), nullptr);

    // Counted before the failing lookup, so that a stray object left under the canvas would show
    // up as a difference.
    const size_t children = b.canvas->transform()->Children().size();
    EXPECT_EQ(b.manager->Show({0, 0, 0}, "NoSuchEffect"), nullptr);
    EXPECT_TRUE(b.t.LogContains("don't have particle :NoSuchEffect"));
    EXPECT_EQ(b.canvas->transform()->Children().size(), children);
}

TEST(ParticleManager, ShowByIndexCopiesTheTemplateAsItIs) {
    Bursts b;
    // Index 3 is the switched off template. Unlike a lookup by name, a lookup by index neither
    // activates the copy nor starts it, yet the copy still gets its ten second lifetime and its
    // position.
    GameObject* off = b.manager->Show({1, 1, 0}, 3);
    ASSERT_NE(off, nullptr);
    EXPECT_FALSE(off->activeSelf());
    EXPECT_FALSE(off->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(off->GetComponent<DestroyByTime>()->time, 10.0f);
    EXPECT_EQ(off->transform()->position(), Vector3(1, 1, 0));

    // The list has four entries, so 4 is one past the last valid index and -1 is just below the
    // first.
    for (int index : {4, -1}) {
        // Cleared on each pass, so the count of 1 belongs to this index alone and not to the pass
        // before.
        Log::Clear();
        EXPECT_EQ(b.manager->Show({0, 0, 0}, index), nullptr);
        EXPECT_EQ(b.t.LogCount("OutOfRange", LogLevel::Error), 1u) << index;
    }
    Log::Clear();
    // Index 0 is within range, so this takes the other failing path: the entry exists but its
    // resource cannot be loaded, and the log names that path once.
    EXPECT_EQ(b.manager->Show({0, 0, 0}, 0), nullptr);
    EXPECT_EQ(b.t.LogCount("Fx/Missing"), 1u);
}

TEST(ParticleManager, CopiesLiveTenGameSeconds) {
    Bursts b;
    // Held through a Ref because it turns false once the object is destroyed, while a raw pointer
    // could not be tested after that.
    Ref<GameObject> copy = b.manager->Show({0, 0, 0}, "star");
    // The two advances end at 9.9 and 10.1 seconds, one on each side of the ten second lifetime.
    b.t.Advance(9.9f);
    EXPECT_TRUE(copy);
    b.t.Advance(0.2f);
    EXPECT_FALSE(copy);

    copy = b.manager->Show({0, 0, 0}, "star");
    // At this scale ten seconds of advance are worth about 0.01 game seconds, so a lifetime
    // counted in game time has hardly begun.
    Time::SetTimeScale(0.001f);
    b.t.Advance(10);
    EXPECT_TRUE(copy);
}

TEST(ParticleManager, SuccessBurstsPickFromTheirListsAndSkipEmptyOnes) {
    Bursts b;
    // The node and the manager stand at different points, so the position of a burst tells which
    // of the two it was placed by.
    GameObject* node = GameObject::CreateUI("Node", b.canvas->transform());
    node->transform()->SetPosition({5, 6, 0});
    b.manager->transform()->SetPosition({-2, 0, 0});

    struct Case {
        const char* name;
        // Lambdas without captures convert to plain function pointers, which gives the three
        // static calls one common shape. BigSuccess takes no node, so its lambda ignores the
        // argument.
        GameObject* (*burst)(Transform*);
    } cases[] = {{"SmallSuccess", [](Transform* n) { return ParticleManager::SmallSuccess(n); }},
                 {"Success", [](Transform* n) { return ParticleManager::Success(n); }},
                 {"BigSuccess", [](Transform*) { return ParticleManager::BigSuccess(); }}};
    for (const Case& c : cases) {
        Log::Clear();
        EXPECT_EQ(c.burst(node->transform()), nullptr) << c.name;
        EXPECT_EQ(Log::Count("ParticleManager: no " + std::string(c.name) + " burst"), 1u) << c.name;
        // An empty list has to be noticed before a random pick is tried. An error naming
        // GetRandomItem would mean that the pick ran on nothing.
        EXPECT_FALSE(b.t.LogContains("GetRandomItem", LogLevel::Error)) << c.name;
    }
    // A list with one entry makes the random pick certain. This one gets past the check for empty
    // lists and fails at loading instead, which has its own message.
    b.manager->SmallSuccessPathArray = {"Fx/Missing"};
    Log::Clear();
    EXPECT_EQ(ParticleManager::SmallSuccess(Vector3{0, 0, 0}), nullptr);
    EXPECT_EQ(b.t.LogCount("loads nothing"), 1u);

    // Each list gets a different single effect, so the name of a copy reveals the list it was
    // picked from.
    b.manager->SmallSuccessPathArray = {"Fx/Star"};
    b.manager->SuccessPathArray = {"Fx/StarBig"};
    b.manager->BigSuccessPathArray = {"Fx/Off"};
    EXPECT_EQ(ParticleManager::SmallSuccess(node)->transform()->position(), Vector3(5, 6, 0));
    EXPECT_EQ(ParticleManager::Success(node)->name, "StarBig(Clone)");
    // With no node given, the burst appears at the manager's own position of (-2, 0, 0) but is
    // still parented to the canvas. Success without an argument, further down, follows the same
    // rule.
    GameObject* big = ParticleManager::BigSuccess();
    EXPECT_EQ(big->transform()->position(), Vector3(-2, 0, 0));
    EXPECT_EQ(big->transform()->parent(), b.canvas->transform());
    EXPECT_EQ(ParticleManager::Success()->transform()->position(), Vector3(-2, 0, 0));
}

TEST(ParticleManager, AManagerMadeByTheLookupSpawnsAtTheSceneRoot) {
    TestEngine t;
    t.engine().RegisterResource("Fx/Star", [] { return Effect("Star"); });
    // No manager has been built in this scene, so the lookup creates one. It stands under no
    // canvas, its canvas reference stays empty, and copies therefore get no parent.
    ParticleManager* m = ParticleManager::Instance();
    EXPECT_FALSE(m->canvas);
    m->particlePathArray = {"Fx/Star"};
    GameObject* copy = m->Show({1, 2, 3}, "star");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
}

TEST(ParticleManager, SmallSuccessAtANodeSoundsAndFadesIt) {
    Bursts b;
    // Registered before the burst so that the sound can be found by its group name. With a single
    // clip in the group there is no choice left to chance.
    AudioMiddleware::Get().RegisterGroup("小成功", {1.0f, {AudioClip::Create("小成功", 0.5f)}});
    b.manager->SmallSuccessPathArray = {"Fx/Star"};
    GameObject* node = GameObject::CreateUI("Node", b.canvas->transform());
    auto* group = node->AddComponent<CanvasGroup>();
    // With the flags (true, false) the burst sounds and the node fades out. The later call with
    // (false, true) is silent and fades the node back in.
    ParticleManager::SmallSuccess(node->transform(), true, false);
    EXPECT_TRUE(Audio::recorder()->Played("小成功"));
    b.t.Advance(0.25f);
    // A quarter of a second in, alpha must lie clearly between its ends, so a jump straight to 0
    // would fail here. By 0.55 seconds the fade has to be complete.
    EXPECT_GT(group->alpha(), 0.05f);
    EXPECT_LT(group->alpha(), 0.95f);
    b.t.Advance(0.3f);
    EXPECT_EQ(group->alpha(), 0.0f);

    // Without this the sound of the first burst would still be on record, and the check for
    // silence below would fail.
    Audio::recorder()->Clear();
    ParticleManager::SmallSuccess(node->transform(), false, true);
    b.t.Advance(0.55f);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_FALSE(Audio::recorder()->Played("小成功"));
}

TEST(ParticleManager, PlayStartsAPlacedSystemAndStopsItAfterTheDuration) {
    TestEngine t;
    ParticleSystem* system = nullptr;
    // The system starts on an inactive object, so Play has to switch the object on as well as
    // start the particles.
    t.Build([&] { system = Effect("Placed", false)->GetComponent<ParticleSystem>(); });
    ParticleManager::Play(system, 2);
    EXPECT_TRUE(system->gameObject()->activeSelf());
    EXPECT_TRUE(system->isPlaying());
    // The checks fall at 1.9 and 2.1 seconds, around the duration of 2. At the end the system
    // stops, but its object stays active.
    t.Advance(1.9f);
    EXPECT_TRUE(system->isPlaying());
    t.Advance(0.2f);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(system->gameObject()->activeSelf());

    // A null system is accepted: it is reported once as an error and nothing is started.
    ParticleManager::Play(nullptr, 1);
    EXPECT_EQ(t.LogCount("缺失粒子", LogLevel::Error), 1u);
}

TEST(ParticleManager, CopyNameTurnsTemplatesIntoNamesOnlyWhenThePathsAreFewer) {
    TestEngine t;
    ParticleManager* m = ParticleManager::Instance();
    GameObject* a = GameObject::Create("A");
    GameObject* c = GameObject::Create("C");
    // Two templates against one path: the paths are fewer, so they are replaced by the template
    // names "A" and "C". The success list has one of each, which is not fewer, so "keep" stays.
    // The template lists are emptied in both cases.
    m->particleArray = {a, c};
    m->particlePathArray = {"old"};
    m->SuccessArray = {a};
    m->SuccessPathArray = {"keep"};
    m->CopyName();
    EXPECT_EQ(m->particlePathArray, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(m->SuccessPathArray, (std::vector<std::string>{"keep"}));
    EXPECT_TRUE(m->particleArray.empty());
    EXPECT_TRUE(m->SuccessArray.empty());
}

TEST(ParticleAutoStart, StartsAndReSortsWithItsCanvasOnlyWhenTheOrderChanges) {
    TestEngine t;
    Canvas* canvas = nullptr;
    GameObject* effect = nullptr;
    SpriteRenderer* deep = nullptr;
    t.Build([&] {
        GameObject* root = GameObject::CreateUI("Canvas");
        canvas = root->AddComponent<Canvas>();
        canvas->SetSortingOrder(5);
        effect = Effect("Effect");
        effect->transform()->SetParent(root->transform(), false);
        effect->AddComponent<SpriteRenderer>();
        effect->AddComponent<MeshRenderer>();
        // The child in between has no renderer of its own, so reaching the one below it shows that
        // the search goes deeper than direct children.
        GameObject* child = GameObject::CreateUI("Child", effect->transform());
        deep = GameObject::CreateUI("Deep", child->transform())->AddComponent<SpriteRenderer>();
        // Added last, when the particle system, both renderers and the nested child are already in
        // place.
        effect->AddComponent<ParticleAutoStart>();
    });
    t.Step();
    EXPECT_TRUE(effect->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(effect->GetComponent<ParticleSystem>()->sortingOrder(), 5);
    EXPECT_EQ(effect->GetComponent<MeshRenderer>()->sortingOrder(), 5);
    EXPECT_EQ(deep->sortingOrder(), 5);

    canvas->SetSortingOrder(88);
    t.Step();
    EXPECT_EQ(effect->GetComponent<SpriteRenderer>()->sortingOrder(), 88);
    EXPECT_EQ(deep->sortingOrder(), 88);
    // Sets a value that differs from the canvas order of 88, as a marker. If the component wrote
    // the order each frame, the marker would be gone after the steps below.
    deep->SetSortingOrder(3);
    t.StepFrames(3);
    EXPECT_EQ(deep->sortingOrder(), 3);  // the order stayed: nothing is rewritten

    // Taken out of every canvas, the effect skips its update quietly.
    effect->transform()->SetParent(nullptr, false);
    t.StepFrames(2);
    EXPECT_EQ(deep->sortingOrder(), 3);
    EXPECT_FALSE(t.LogContains("ParticleAutoStart", LogLevel::Warning));
}

TEST(STypeParticle, WeavesDownInHalfWavesAndStopsItsEmittersAtTwiceItsTime) {
    TestEngine t;
    STypeParticle* sparkle = nullptr;
    ParticleSystem* emitter = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("Sparkle");
        auto* slot = GameObject::CreateUI("Slot", g->transform());
        emitter = slot->AddComponent<ParticleSystem>();
        emitter->Play();
        auto* p1 = GameObject::CreateUI("P1", g->transform());
        auto* p2 = GameObject::CreateUI("P2", g->transform());
        // The x of the first point is the axis, and the x distance to the second, 4, is how far
        // the path swings to each side. The y values give a fall from 10 to 0.
        p1->transform()->SetPosition({0, 10, 0});
        p2->transform()->SetPosition({4, 0, 0});
        sparkle = g->AddComponent<STypeParticle>();
        sparkle->slot = static_cast<RectTransform*>(slot->transform());
        sparkle->pos1 = static_cast<RectTransform*>(p1->transform());
        sparkle->pos2 = static_cast<RectTransform*>(p2->transform());
        // Two waves make four half waves. Over the two seconds of the fall each half wave lasts
        // 0.5 seconds, with its extreme in the middle.
        sparkle->waveCount = 2;
    });
    EXPECT_FALSE(emitter->isPlaying());  // stopped when created
    sparkle->Play();
    Transform* slot = sparkle->slot.Get();
    // Play moves the slot to the first point at once, before a frame has run. The emitter is
    // checked after the first step.
    EXPECT_EQ(slot->position(), Vector3(0, 10, 0));
    // The sample times are multiples of this step, so each sample falls on a frame; 0.25 seconds,
    // for example, is five steps.
    const float dt = 0.05f;
    t.Step(dt);
    EXPECT_TRUE(emitter->isPlaying());
    // Right, left, right, left: the extremes at 0.25, 0.75, 1.25 and 1.75 s, back on the axis between.
    const struct {
        float time, x, y;
    } samples[] = {{0.25f, 4, 8.75f}, {0.5f, 0, 7.5f},  {0.75f, -4, 6.25f}, {1.0f, 0, 5},
                   {1.25f, 4, 3.75f}, {1.5f, 0, 2.5f},  {1.75f, -4, 1.25f}, {2.0f, 0, 0}};
    for (const auto& s : samples) {
        // Sample times are absolute, so the advance is what remains on the clock. This takes in
        // the step made above and keeps rounding from adding up over eight samples. The fall is 5
        // units a second: at 0.25 seconds y is 10 - 1.25 = 8.75.
        t.Advance(s.time - Time::time(), dt);
        EXPECT_NEAR(slot->position().x, s.x, 0.05f) << s.time;
        EXPECT_NEAR(slot->position().y, s.y, 0.05f) << s.time;
    }
    // The slot reached the end at 2 seconds, but the emitter runs on to 4, so it is checked at 3.9
    // and 4.1.
    t.Advance(3.9f - Time::time(), dt);
    EXPECT_TRUE(emitter->isPlaying());
    t.Advance(0.2f, dt);
    EXPECT_FALSE(emitter->isPlaying());
}

TEST(STypeParticleArray, PlacesItsPointsOnTheTargetAndRemovesItselfAfterFiveSeconds) {
    TestEngine t;
    STypeParticleArray* effect = nullptr;
    RectTransform* target = nullptr;
    t.Build([&] {
        effect = GameObject::CreateUI("S")->AddComponent<STypeParticleArray>();
        // Taking the addresses of the four references lets one loop give each of them its own
        // child object.
        for (auto* ref : {&effect->pos1_1, &effect->pos1_2, &effect->pos2_1, &effect->pos2_2})
            *ref = GameObject::CreateUI("P", effect->transform())->transform();
        target = static_cast<RectTransform*>(GameObject::CreateUI("Target")->transform());
        target->SetSizeDelta({200, 100});
        target->SetPosition({1, 2, 0});
    });
    // Taken before playing because the effect destroys its own object, after which the effect
    // pointer must not be used.
    Ref<GameObject> object = effect->gameObject();
    effect->Play(target);
    // The expected points put one target unit at 0.01 world units, so the half size of 100 by 50
    // becomes 1 by 0.5. Around (1, 2) the first pair meets at the top centre, (1, 2.5), and the
    // second pair takes the bottom corners, (0, 1.5) and (2, 1.5).
    EXPECT_EQ(effect->pos1_1->position(), Vector3(1, 2.5f, 0));
    EXPECT_EQ(effect->pos1_2->position(), Vector3(1, 2.5f, 0));
    EXPECT_EQ(effect->pos2_1->position(), Vector3(0, 1.5f, 0));
    EXPECT_EQ(effect->pos2_2->position(), Vector3(2, 1.5f, 0));
    t.Advance(4.9f);
    EXPECT_TRUE(object);
    t.Advance(0.2f);
    EXPECT_FALSE(object);
}

TEST(ParticleSmallParts, StepGuideAndRandomTurn) {
    TestEngine t;
    t.engine().RegisterResource("Fx/Star", [] { return Effect("Star"); });
    ParticleDisplay* step = nullptr;
    ParticleGuide* guide = nullptr;
    GameObject* sparkle = nullptr;
    PL_RandomRotate* turner = nullptr;
    t.Build([&] {
        GameObject* parent = GameObject::CreateUI("Parent");
        GameObject* item = GameObject::CreateUI("Item", parent->transform());
        item->transform()->SetPosition({7, 0, 0});
        step = item->AddComponent<ParticleDisplay>();
        // The item refers to itself, so the copy is expected beside it, under the same parent and
        // at its world position.
        step->InteractiveItem = item;
        step->prefab = Resources::Load("Fx/Star");
        sparkle = Effect("Sparkle", false);
        // A second system on a nested object, so that Play is seen to start the children too and
        // not just the top one.
        GameObject::CreateUI("Inner", sparkle->transform())->AddComponent<ParticleSystem>();
        guide = GameObject::Create("Guide")->AddComponent<ParticleGuide>();
        guide->liZi = sparkle;
        turner = GameObject::Create("Turner")->AddComponent<PL_RandomRotate>();
    });
    // Enabling the step is what spawns the copy, which is then found by the name the engine gives
    // to clones.
    step->SetEnable(true);
    GameObject* copy = GameObject::Find("Star(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent()->gameObject()->name, "Parent");
    EXPECT_EQ(copy->transform()->position(), Vector3(7, 0, 0));
    EXPECT_EQ(copy->GetComponent<DestroyByTime>()->time, 10.0f);

    guide->Play();
    EXPECT_TRUE(sparkle->activeSelf());
    for (auto* s : sparkle->GetComponentsInChildren<ParticleSystem>()) EXPECT_TRUE(s->isPlaying());
    guide->Stop();
    EXPECT_FALSE(sparkle->activeSelf());

    // One frame lets the turner choose its first target. The dot product of that target with
    // itself must be 1, which makes it a unit quaternion and so a valid rotation.
    t.Step();
    const Quaternion first = turner->rotTarget;
    EXPECT_NEAR(Quaternion::Dot(first, first), 1.0f, 1e-5f);
    // The absolute dot product measures how close two rotations are, with 1 meaning equal. The
    // sign is dropped because a quaternion and its negative describe the same rotation.
    const float before = std::fabs(Quaternion::Dot(turner->transform()->rotation(), first));
    t.Advance(0.5f);
    EXPECT_GT(std::fabs(Quaternion::Dot(turner->transform()->rotation(), first)), before);
    EXPECT_EQ(turner->rotTarget, first);
    // Together with the half second above this passes the one second mark, where the target is
    // replaced.
    t.Advance(0.6f);
    EXPECT_FALSE(turner->rotTarget == first);  // a new one each second
}

}  // namespace
