// Sequences: tweens and callbacks one after another or together, loops and endings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.hpp"
#include "tween_fixture.hpp"

namespace hexisle {
namespace {

using TweenSequences = TweenTest;

// Builds sequences by chained calls, then steps the world and checks what each step has written
// and which callbacks have run, in order. Steps and callbacks take places on one timeline:
// appended ones after its end so far, others beside a step or at a given time. Looping, nesting,
// killing and completing act on that timeline as a whole, and a tween taken in by a sequence can
// no longer be killed alone. Durations are whole numbers of 1/16 s frames, so step boundaries are
// hit exactly.
TEST_F(TweenSequences, StepsRunInOrderWithTheirCallbacks) {
    // A resource tab leaving: pulse up, pulse back, slide out, then switch off.
    std::vector<std::string> events;
    auto sequence =
        tweens.Sequence()
            .Append(tweens.Scale(transform, 2.f, 0.5f).OnComplete([&] { events.push_back("up"); }))
            .Append(tweens.Scale(transform, 1.f, 0.5f))
            .AppendCallback([&] { events.push_back("callback"); })
            .Append(tweens.LocalMoveX(transform, 300.f, 0.5f).OnComplete([&] {
                events.push_back("out");
                object.SetActive(false);
            }))
            .OnComplete([&] { events.push_back("done"); });
    // Three steps of 0.5 s; the callback between them takes no time.
    EXPECT_FLOAT_EQ(sequence.duration(), 1.5f);

    Frames(4);
    EXPECT_EQ(transform.localPosition().x, 0.f);
    EXPECT_GT(transform.localScale().x, 1.f);
    Frames(4);
    EXPECT_EQ(transform.localScale(), glm::vec3(2.f));
    EXPECT_EQ(events, (std::vector<std::string>{"up"}));
    Frames(8);
    EXPECT_EQ(transform.localScale(), glm::vec3(1.f));  // the second step started from 2
    EXPECT_EQ(events, (std::vector<std::string>{"up", "callback"}));
    Frames(8);
    EXPECT_EQ(transform.localPosition().x, 300.f);
    // The last step's own completion runs before the sequence's, and switching the object off
    // inside it does not keep the sequence from finishing.
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"up", "callback", "out", "done"}));
    EXPECT_FALSE(sequence.IsAlive());
}

TEST_F(TweenSequences, JoinAndInsertPlaceTweensInParallel) {
    GameObject& other = world.CreateObject("Other");
    // Join starts together with the step appended last, at 0; Insert counts from the start of the
    // sequence, at 0.25 s; the interval lengthens the timeline to 1 s.
    tweens.Sequence()
        .Append(tweens.LocalMoveX(transform, 1.f, 0.5f).SetEase(Ease::Linear))
        .Join(tweens.LocalMoveY(transform, 1.f, 0.25f).SetEase(Ease::Linear))
        .Insert(0.25f, tweens.LocalMoveZ(other.transform(), 1.f, 0.25f).SetEase(Ease::Linear))
        .AppendInterval(0.5f);
    // After 0.125 s x has done a quarter of its 0.5 s and y half of its 0.25 s.
    Frames(2);
    EXPECT_FLOAT_EQ(transform.localPosition().x, 0.25f);
    EXPECT_FLOAT_EQ(transform.localPosition().y, 0.5f);
    EXPECT_EQ(other.transform().localPosition().z, 0.f);
    Frames(2);
    EXPECT_EQ(transform.localPosition().y, 1.f);
    Frames(2);
    EXPECT_FLOAT_EQ(other.transform().localPosition().z, 0.5f);
}

TEST_F(TweenSequences, LoopsReplayTheTimeline) {
    struct Case {
        const char* name;
        LoopType type;
        float inSecondLoop;
        float atEnd;
    };
    // At 1.25 s a restarted loop is half through its first step, from 0 to 1, giving 0.5; had that
    // step taken its start anew, it would run from 2 and read 1.5. Going back, the timeline stands
    // at 0.75 s, half through the second step, giving 1.5.
    for (const Case c : {Case{"restart", LoopType::Restart, 0.5f, 2.f},
                         Case{"back and forth", LoopType::Yoyo, 1.5f, 0.f}}) {
        SCOPED_TRACE(c.name);
        transform.SetLocalPosition(glm::vec3(0.f));
        int passes = 0;
        int completions = 0;
        tweens.Sequence()
            .Append(tweens.LocalMoveX(transform, 1.f, 0.5f).SetEase(Ease::Linear))
            .Append(tweens.LocalMoveX(transform, 2.f, 0.5f).SetEase(Ease::Linear))
            .AppendCallback([&] { ++passes; })
            .SetLoops(2, c.type)
            .OnComplete([&] { ++completions; });
        Frames(20);  // a quarter into the second loop
        EXPECT_FLOAT_EQ(transform.localPosition().x, c.inSecondLoop);
        EXPECT_EQ(passes, 1);
        Frames(12);
        EXPECT_EQ(transform.localPosition().x, c.atEnd);
        // Playing backwards does not run the callback again, so two back-and-forth loops count one
        // pass.
        EXPECT_EQ(passes, c.type == LoopType::Restart ? 2 : 1);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenSequences, EndlessSequenceKeepsGoingWithoutCompleting) {
    int passes = 0;
    int completions = 0;
    const TweenHandle handle = tweens.Sequence()
                                   .Append(tweens.LocalMoveX(transform, 1.f, 0.25f))
                                   .AppendCallback([&] { ++passes; })
                                   .SetLoops(kEndlessLoops)
                                   .OnComplete([&] { ++completions; });
    // Ten seconds hold 40 loops of 0.25 s, and the callback that ends the last one falls on the
    // final frame.
    Frames(16 * 10);
    EXPECT_EQ(passes, 40);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tweens.IsAlive(handle));
}

TEST_F(TweenSequences, LostTargetOrLinkEndsTheSequenceSilently) {
    GameObject& piece = world.CreateObject("Piece");
    GameObject& tab = world.CreateObject("Tab");
    int calls = 0;
    // The lost target belongs to the second step, which has not begun when the piece goes after
    // one frame; the whole sequence ends all the same.
    const TweenHandle byChild =
        tweens.Sequence()
            .Append(tweens.Scale(transform, 2.f, 0.25f))
            .Append(tweens.LocalMoveX(piece.transform(), 1.f, 0.25f).OnComplete([&] { ++calls; }))
            .OnComplete([&] { ++calls; });
    // Here the scaled object survives; passing the tab to Sequence ties the sequence's life to it.
    const TweenHandle byLink =
        tweens.Sequence(tab).Append(tweens.Scale(transform, 1.f, 0.5f)).OnComplete([&] {
            ++calls;
        });
    Frames(1);
    world.Destroy(piece);
    world.Destroy(tab);
    Frames(16);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(tweens.IsAlive(byChild));
    EXPECT_FALSE(tweens.IsAlive(byLink));
}

TEST_F(TweenSequences, RefusesTweensThatCannotJoinAndKillsOnlyAsAWhole) {
    const Tween started = tweens.Scale(transform, 2.f, 1.f);
    Frames(1);
    const TweenSequence sequence = tweens.Sequence();
    EXPECT_THROW(sequence.Append(started), std::logic_error);
    EXPECT_THROW(sequence.Append(tweens.Scale(transform, 2.f, 1.f).SetLoops(kEndlessLoops)),
                 std::invalid_argument);
    EXPECT_THROW(sequence.Append(sequence), std::invalid_argument);

    const Tween inside = tweens.LocalMoveX(transform, 1.f, 1.f);
    sequence.Append(inside);
    EXPECT_THROW(tweens.Sequence().Append(inside), std::logic_error);
    LogCapture log;
    // A tween inside a sequence is refused here with false and a warning; killing the sequence
    // takes the tween with it.
    EXPECT_FALSE(tweens.Kill(inside));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(tweens.Kill(sequence));
    EXPECT_FALSE(tweens.IsAlive(inside));
}

TEST_F(TweenSequences, NestedSequencePlaysInsideItsParent) {
    std::vector<std::string> events;
    const TweenSequence inner =
        tweens.Sequence()
            .Append(tweens.LocalMoveX(transform, 1.f, 0.25f).SetEase(Ease::Linear))
            .AppendCallback([&] { events.push_back("inner"); })
            .SetLoops(2, LoopType::Yoyo);
    tweens.Sequence()
        .AppendCallback([&] { events.push_back("start"); })
        .Append(inner)
        .Append(tweens.Scale(transform, 3.f, 0.25f))
        .OnComplete([&] { events.push_back("done"); });
    // The inner sequence fills 0.5 s with its two loops, so at frame 6 it is 0.125 s into the way
    // back, x = 0.5, and the scale begins at frame 8. Its callback runs once, on the way out.
    Frames(6);  // half way back in the inner sequence's second loop
    EXPECT_FLOAT_EQ(transform.localPosition().x, 0.5f);
    EXPECT_EQ(transform.localScale(), glm::vec3(1.f));
    Frames(6);
    EXPECT_EQ(transform.localPosition().x, 0.f);
    EXPECT_EQ(transform.localScale(), glm::vec3(3.f));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "inner", "done"}));
}

TEST_F(TweenSequences, CallbackMayKillItsOwnSequence) {
    std::vector<std::string> events;
    // Declared first so the callback can capture it by reference; it is assigned before a frame
    // runs the callback.
    TweenHandle handle;
    handle = tweens.Sequence()
                 .AppendCallback([&] {
                     events.push_back("first");
                     tweens.Kill(handle);
                 })
                 .AppendCallback([&] { events.push_back("second"); })
                 .Append(tweens.Scale(transform, 2.f, 0.25f))
                 .OnComplete([&] { events.push_back("done"); });
    Frames(1);  // the scale took its first step in the pass, before the callbacks ran
    const float scaleAtKill = transform.localScale().x;
    Frames(8);
    // The second callback sits at the same time 0 as the first, yet the kill already stops it.
    EXPECT_EQ(events, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(tweens.IsAlive(handle));
    EXPECT_EQ(transform.localScale().x, scaleAtKill);
}

TEST_F(TweenSequences, CompletingASequencePlaysItToItsEnd) {
    std::vector<std::string> events;
    const TweenHandle handle = tweens.Sequence()
                                   .Append(tweens.LocalMoveX(transform, 3.f, 1.f).OnComplete([&] {
                                       events.push_back("a");
                                   }))
                                   .AppendCallback([&] { events.push_back("b"); })
                                   .Append(tweens.Scale(transform, 4.f, 1.f))
                                   .OnComplete([&] { events.push_back("done"); });
    Frames(2);
    // Completing runs through what is left in timeline order: the move jumps to 3, its callback
    // and the appended one run, then the scale, not yet begun, reaches 4.
    EXPECT_TRUE(tweens.Kill(handle, true));
    EXPECT_EQ(transform.localPosition().x, 3.f);
    EXPECT_EQ(transform.localScale(), glm::vec3(4.f));
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "done"}));
}

}  // namespace
}  // namespace hexisle
