/*
 * Builds sequences from moves, scales, intervals and callbacks, and checks when each part runs on
 * the shared timeline. Children are created as ordinary tweens and handed over before their first
 * step; from then on the sequence alone advances them. The tests step the engine by chosen amounts
 * and compare positions with the order of names that callbacks append to the log. Later cases
 * cover loops, nesting, early completion, kills and targets destroyed while a sequence runs.
 */
#include <gtest/gtest.h>

#include "TweenSupport.h"

namespace engine {
namespace {

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksRunInTimelineOrder) {
    Tween m1 = Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).OnComplete(Note("m1"));
    Tween m2 = Tweens::LocalMoveX(tr, 20, 1).SetEase(Ease::Linear).OnStart(Note("m2start")).OnComplete(Note("m2"));
    Tween s1 = Tweens::Scale(tr, 2, 1).SetEase(Ease::Linear);
    // The timeline is m1 from 0 to 1, A at 1, m2 and s1 from 1 to 2, then an interval to 2.5 with
    // C at its end. B is inserted at 0.5 and doesn't lengthen anything, so the duration is 2.5.
    Sequence seq = Tweens::NewSequence()
                       .Append(m1)
                       .AppendCallback(Note("A"))
                       .Append(m2)
                       .Join(s1)
                       .InsertCallback(0.5f, Note("B"))
                       .AppendInterval(0.5f)
                       .AppendCallback(Note("C"))
                       .OnComplete(Note("seq"));
    EXPECT_EQ(seq.Duration(), 2.5f);
    EXPECT_TRUE(m1.IsNested());
    t.Step(0.5f);
    EXPECT_NEAR(tr->localPosition().x, 5, 1e-4f);
    EXPECT_EQ(tr->localScale().x, 1);  // the joined scale waits for its slot
    EXPECT_EQ(events, "B;");
    t.Step(0.5f);
    // Everything due at 1 s runs in this one step: m1 ends, A follows, and m2 already starts
    // although none of its own time has passed.
    EXPECT_EQ(events, "B;m1;A;m2start;");
    t.Step(0.5f);
    EXPECT_NEAR(tr->localPosition().x, 15, 1e-4f);  // the second move starts where the first ended
    EXPECT_NEAR(tr->localScale().x, 1.5f, 1e-4f);
    t.Step(0.5f);
    EXPECT_EQ(tr->localPosition().x, 20);
    EXPECT_EQ(tr->localScale().x, 2);
    EXPECT_EQ(events, "B;m1;A;m2start;m2;");
    EXPECT_TRUE(seq.IsActive());  // the trailing interval
    t.Step(0.5f);
    // The callback at the very end of the timeline still runs before the completion of the
    // sequence.
    EXPECT_EQ(events, "B;m1;A;m2start;m2;C;seq;");
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(m1.IsActive());
}

TEST_F(SequenceTest, InsertAtATimeAndPrependInterval) {
    GameObject* other = GameObject::Create("other");
    // PrependInterval comes last and shifts what is already placed: "zero" to 0.5, the move of
    // other to 0.5 to 1, and the move of tr to 1.5 to 2.5.
    Sequence seq = Tweens::NewSequence()
                       .Insert(1, Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear))
                       .Insert(0, Tweens::LocalMoveX(other->transform(), 10, 0.5f).SetEase(Ease::Linear))
                       .InsertCallback(0, Note("zero"))
                       .PrependInterval(0.5f);
    EXPECT_EQ(seq.Duration(), 2.5f);
    t.Step(0.4f);
    EXPECT_EQ(events, "");  // everything moved later by the interval
    EXPECT_EQ(other->transform()->localPosition().x, 0);
    // At 0.75 s the move of other is 0.25 s into its 0.5 s, so x is 5.
    t.Step(0.35f);
    EXPECT_EQ(events, "zero;");
    EXPECT_NEAR(other->transform()->localPosition().x, 5, 1e-4f);
    t.Step(1.25f);
    EXPECT_NEAR(tr->localPosition().x, 5, 1e-3f);
}

TEST_F(SequenceTest, CallbackAtTimeZeroRunsOnTheFirstPass) {
    Tweens::NewSequence().AppendCallback(Note("now")).AppendInterval(1);
    // The first pass covers 0 to 0.01 and has to include time zero itself. The long step
    // afterwards shows that the callback isn't run a second time.
    t.Step(0.01f);
    EXPECT_EQ(events, "now;");
    t.Step(2);
    EXPECT_EQ(events, "now;");
}

struct SequenceLoopCase {
    const char* name;
    LoopType type;
    float at25;  // x after 2.5 s of a 2-loop sequence: move 0 -> 10 in 1 s, then 10 -> 20 in 1 s
};

TEST_F(SequenceTest, SequenceLoopsRestartAndYoyo) {
    // At 2.5 s both are half a second into the second loop. Restart is moving from 0 to 10 again
    // and stands at 5; yoyo is coming back from 20 and stands at 15.
    for (const SequenceLoopCase& c : {SequenceLoopCase{"restart", LoopType::Restart, 5},
                                      SequenceLoopCase{"yoyo", LoopType::Yoyo, 15}}) {
        SCOPED_TRACE(c.name);
        GameObject* g = GameObject::Create(c.name);
        std::string log;
        Tweens::NewSequence()
            .Append(Tweens::LocalMoveX(g->transform(), 10, 1).SetEase(Ease::Linear))
            .Append(Tweens::LocalMoveX(g->transform(), 20, 1).SetEase(Ease::Linear))
            .InsertCallback(0, [&] { log += "zero;"; })
            .SetLoops(2, c.type)
            .OnStepComplete([&] { log += "step;"; })
            .OnComplete([&] { log += "done;"; });
        t.Step(1.5f);
        EXPECT_NEAR(g->transform()->localPosition().x, 15, 1e-4f);
        t.Step(1);
        EXPECT_NEAR(g->transform()->localPosition().x, c.at25, 1e-4f);
        t.Step(1.5f);
        EXPECT_NEAR(g->transform()->localPosition().x, c.type == LoopType::Yoyo ? 0 : 20, 1e-4f);
        // Both loop types give the same log: the callback at time zero runs once per loop, ahead
        // of that loop's step. For yoyo, zero is the far end of the backward loop.
        EXPECT_EQ(log, "zero;step;zero;step;done;");
    }
}

TEST_F(SequenceTest, CompleteRunsTheRestOfTheTimelineAndKillStopsIt) {
    GameObject* other = GameObject::Create("other");
    Sequence a = Tweens::NewSequence()
                     .Append(Tweens::LocalMoveX(tr, 10, 1).OnComplete(Note("m1")))
                     .AppendCallback(Note("cb"))
                     .Append(Tweens::LocalMoveX(tr, 30, 1))
                     .OnComplete(Note("seq"));
    Sequence b = Tweens::NewSequence()
                     .Append(Tweens::LocalMoveX(other->transform(), 10, 1))
                     .AppendCallback(Note("never"))
                     .OnKill(Note("killed"));
    t.Step(0.5f);
    // Completing at 0.5 s passes through the rest of the timeline in order, so the first move's
    // completion and the callback run before the second move lands on 30.
    a.Complete();
    EXPECT_EQ(tr->localPosition().x, 30);
    EXPECT_EQ(events, "m1;cb;seq;");
    // Remembered rather than calculated, so the check doesn't depend on the default ease.
    float x = other->transform()->localPosition().x;
    // The callback of b is due at 1 s and the kill comes at 0.5 s, so "never" must not reach the
    // log.
    b.Kill();
    t.Step(2);
    EXPECT_EQ(other->transform()->localPosition().x, x);
    EXPECT_EQ(events, "m1;cb;seq;killed;");
}

TEST_F(SequenceTest, NestedTweensAreDrivenByTheirSequence) {
    Tween inner = Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear);
    Sequence seq = Tweens::NewSequence().Append(inner);
    EXPECT_TRUE(seq.IsPlaying());
    inner.Kill();  // ignored: the sequence drives it
    inner.Pause();
    EXPECT_TRUE(t.LogContains("ignored on a tween inside a sequence", LogLevel::Warning));
    EXPECT_EQ(Tweens::TotalPlaying(), 1);  // the sequence, not what it holds
    // Had the pause or the kill on the child worked, x would still be 0 here.
    t.Step(0.5f);
    EXPECT_NEAR(tr->localPosition().x, 5, 1e-4f);
    // A tween that has started, or one already in a sequence, cannot be added.
    Tween running = Tweens::LocalMoveY(tr, 10, 1);
    // One step is enough to make the tween a started one, which a sequence refuses.
    t.Step(0.1f);
    Tweens::NewSequence().Append(running).Append(inner);
    // One warning for the started tween and one for the tween that already belongs to seq. The
    // refused tween keeps running on its own.
    EXPECT_EQ(Log::Count("only a new tween", LogLevel::Warning), 2u);
    EXPECT_TRUE(running.IsActive());
    EXPECT_FALSE(running.IsNested());
    // Nested sequences.
    GameObject* g = GameObject::Create("g");
    Sequence innerSeq = Tweens::NewSequence()
                            .Append(Tweens::LocalMoveX(g->transform(), 1, 1).SetEase(Ease::Linear))
                            .AppendCallback(Note("inner"));
    // The nested sequence occupies 1 to 2 on the outer timeline, so at 1.5 s its move is half
    // done. At 2 s its own callback comes before the outer one.
    Tweens::NewSequence().AppendInterval(1).Append(innerSeq).AppendCallback(Note("outer"));
    t.Step(1.5f);
    EXPECT_NEAR(g->transform()->localPosition().x, 0.5f, 1e-4f);
    t.Step(0.5f);
    EXPECT_EQ(events, "inner;outer;");
}

TEST_F(SequenceTest, AChildWhoseTargetIsDestroyedIsSkipped) {
    GameObject* doomed = GameObject::Create("doomed");
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(doomed->transform(), 10, 1).OnComplete(Note("doomed")))
        .Join(Tweens::LocalMoveX(tr, 10, 1))
        .OnComplete(Note("seq"));
    // Destroying the target halfway removes only that child. Its completion never runs, but the
    // sequence still reaches its end at 1 s.
    t.Step(0.5f);
    DestroyImmediate(doomed);
    t.Step(1);
    EXPECT_EQ(events, "seq;");
    EXPECT_EQ(tr->localPosition().x, 10);
}

TEST_F(SequenceTest, ChildrenAndSequencesReportTheirEndHoweverTheyEnd) {
    // A child whose target is destroyed reports its end when the sequence finds it gone; the
    // sequence goes on and reports its own end after its completion.
    GameObject* doomed = GameObject::Create("doomed");
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(doomed->transform(), 10, 1).OnEnd(Note("doomed end")))
        .Join(Tweens::LocalMoveX(tr, 10, 1).OnEnd(Note("child end")))
        .OnComplete(Note("seq complete"))
        .OnEnd(Note("seq end"));
    t.Step(0.5f);
    DestroyImmediate(doomed);
    t.Step(0.25f);
    EXPECT_EQ(events, "doomed end;");
    t.Step(0.5f);
    // The surviving child reaches its target value at 1 s but reports its end only when the
    // sequence ends, which is after the completion of the sequence and before its own end
    // callback.
    EXPECT_EQ(events, "doomed end;seq complete;child end;seq end;");

    // Killing a sequence ends its children without their completion, but they report the end.
    events.clear();
    Sequence killed = Tweens::NewSequence()
                          .Append(Tweens::LocalMoveX(tr, 0, 1).OnComplete(Note("child complete")).OnEnd(Note("child end")))
                          .OnKill(Note("seq kill"))
                          .OnEnd(Note("seq end"));
    t.Step(0.5f);
    killed.Kill();
    // Children report first, then the kill and the end of the sequence. No "child complete"
    // appears, because the move was cut off at 0.5 s.
    EXPECT_EQ(events, "child end;seq kill;seq end;");

    // A sequence whose own target is destroyed ends silently but for its end and its children's.
    events.clear();
    GameObject* holder = GameObject::Create("holder");
    // The child moves tr, which stays alive; only the holder set as the target of the sequence
    // goes. That alone must end the sequence and its child, with neither completion nor kill
    // callback.
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(tr, 5, 1).OnEnd(Note("child end")))
        .SetTarget(holder)
        .OnComplete(Note("seq complete"))
        .OnEnd(Note("seq end"));
    t.Step(0.5f);
    DestroyImmediate(holder);
    t.StepFrames(3);
    EXPECT_EQ(events, "child end;seq end;");
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(SequenceTest, ASequenceWithATargetIsKilledByItsTarget) {
    Sequence seq = Tweens::NewSequence().Append(Tweens::LocalMoveX(tr, 10, 1)).SetTarget(tr);
    EXPECT_TRUE(Tweens::IsTweening(tr));
    // The sequence and its child both act on tr, but the count is 1: the nested move is not
    // counted separately. Completion carries the child to 10.
    EXPECT_EQ(Tweens::Kill(tr, true), 1);
    EXPECT_EQ(tr->localPosition().x, 10);
    EXPECT_FALSE(seq.IsActive());
}

}  // namespace
}  // namespace engine
