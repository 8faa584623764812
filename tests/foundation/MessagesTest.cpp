/*
 * Checks that a message calls a method by name on the components of a target object, and that a
 * start component sends such a message once after a delay. The small behaviours at the top record
 * their calls, and two of them register a method as "Play", the name under which the messages find
 * it. Each test makes its TestEngine before any object, then sends or advances time and compares
 * the counters.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "foundation/messages/MyGameStart.h"
#include "foundation/messages/MyMessage.h"

using namespace engine;

namespace {

class PlainPlay : public Behaviour {
    ENGINE_COMPONENT(PlainPlay, Behaviour)
public:
    int plays = 0;
    std::vector<float> playTimes;
    void Play() {
        ++plays;
        playTimes.push_back(Time::time());
    }
    static void Reflect(TypeBuilder<PlainPlay>& t) { t.Method("Play", &PlainPlay::Play); }
};

// Takes the sent object as a parameter where PlainPlay takes none, so one message to a target
// holding both shows that either signature is reached.
class ObjectPlay : public Behaviour {
    ENGINE_COMPONENT(ObjectPlay, Behaviour)
public:
    // Overwritten by each call, so a later message with a null value leaves it empty again.
    Ref<GameObject> got;
    int plays = 0;
    void Play(GameObject* g) {
        ++plays;
        got = g;
    }
    static void Reflect(TypeBuilder<ObjectPlay>& t) { t.Method("Play", &ObjectPlay::Play); }
};

// Registers no method: a send has to pass over it, yet its name still counts as a component the
// target holds.
class NoPlay : public Behaviour {
    ENGINE_COMPONENT(NoPlay, Behaviour)
};

TEST(MyMessage, ReachesEveryComponentWithTheMethodAndPassesTheValue) {
    TestEngine t;
    GameObject* target = GameObject::Create("target");
    auto* plain = target->AddComponent<PlainPlay>();
    auto* withObject = target->AddComponent<ObjectPlay>();
    target->AddComponent<NoPlay>();
    GameObject* item = GameObject::Create("item");

    MyMessage m;
    EXPECT_EQ(m.MessageName, "Play");
    EXPECT_EQ(m.ComponentName, "");
    EXPECT_FALSE(m.SendMessage());  // no target

    m.TargetGO = target;
    m.value = item;
    // Sending from the copy shows that target and value both travel with the copy constructor.
    MyMessage copy(m);
    EXPECT_EQ(copy.value.Get(), item);
    EXPECT_TRUE(copy.SendMessage());
    EXPECT_EQ(plain->plays, 1);
    EXPECT_EQ(withObject->plays, 1);
    EXPECT_EQ(withObject->got.Get(), item);

    // Through a component name: the target must hold it; the call still reaches every component.
    MyMessage through(target, "Play", "NoPlay", nullptr);
    EXPECT_TRUE(through.SendMessage());
    EXPECT_EQ(plain->plays, 2);
    EXPECT_EQ(withObject->plays, 2);
    EXPECT_EQ(withObject->got.Get(), nullptr);
    MyMessage missing(target, "Play", "DragItem", nullptr);
    EXPECT_TRUE(missing.SendMessage());
    // With the same arguments the member form above returned true, while this one reports the
    // missing component as false. The count stays at 2, so neither of them called anything.
    EXPECT_FALSE(MyMessage::SendMessageOneTime(target, "Play", "DragItem", {}));
    EXPECT_EQ(plain->plays, 2);
    EXPECT_TRUE(t.LogContains("has no component DragItem", LogLevel::Warning));

    // The node form reaches the node's object.
    MyMessage::SendMessageOneTime(target->transform(), "Play", "", {});
    EXPECT_EQ(plain->plays, 3);
}

TEST(MyMessage, TargetsWithoutTheMethodOrGone) {
    TestEngine t;
    GameObject* bare = GameObject::Create("bare");
    bare->AddComponent<NoPlay>();
    MyMessage m(bare, "Play", "", nullptr);
    EXPECT_TRUE(m.SendMessage());
    EXPECT_FALSE(t.LogContains("", LogLevel::Warning));  // silently nothing
    DestroyImmediate(bare);
    // Once its target is destroyed, the message returns false, as it does when no target was ever
    // set.
    EXPECT_FALSE(m.SendMessage());
}

TEST(MyGameStart, SendsAfterTheDelayInScaledTime) {
    TestEngine t;
    GameObject* target = GameObject::Create("target");
    auto* plain = target->AddComponent<PlainPlay>();
    t.Build([&] {
        auto* start = GameObject::Create("start")->AddComponent<MyGameStart>();
        start->delayTime = 1.5f;
        start->myMessage.TargetGO = target;
    });
    // The two advances bracket the delay: 1.45 s is still short of 1.5 s, and 1.55 s is past it.
    t.Advance(1.45f);
    EXPECT_EQ(plain->plays, 0);
    t.Advance(0.1f);
    // An assertion that ends the test, because the next check reads playTimes[0], which does not
    // exist without a call.
    ASSERT_EQ(plain->plays, 1);
    // 1.5 s after its start, which ran in the first frame.
    EXPECT_NEAR(plain->playTimes[0], TestEngine::kFrame + 1.5f, TestEngine::kFrame + 1e-4f);
    t.Advance(3);
    EXPECT_EQ(plain->plays, 1);  // once

    // Time scale 0: it waits until time runs again.
    t.Build([&] {
        auto* start = GameObject::Create("start2")->AddComponent<MyGameStart>();
        start->delayTime = 1.5f;
        start->myMessage.TargetGO = target;
    });
    t.engine().SetTimeScale(0);
    t.Advance(5);
    EXPECT_EQ(plain->plays, 1);
    t.engine().SetTimeScale(1);
    // None of the 5 s at scale 0 may count towards the delay; 1.6 s covers the full 1.5 s with a
    // little to spare.
    t.Advance(1.6f);
    EXPECT_EQ(plain->plays, 2);

    // A sender destroyed before the delay sends nothing.
    t.Build([&] {
        auto* start = GameObject::Create("start3")->AddComponent<MyGameStart>();
        start->delayTime = 0.5f;
        start->myMessage.TargetGO = target;
    });
    // One frame runs before the sender is destroyed, and the 1 s that follows would cover its 0.5
    // s delay.
    t.Step();
    DestroyImmediate(GameObject::Find("start3"));
    t.Advance(1);
    EXPECT_EQ(plain->plays, 2);
}

}  // namespace
