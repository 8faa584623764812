// Story dialogues: the bubbles' timing by taps and by the timer, the end, the two-speaker story, and
// the pending steps' lifetime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/timing/MySuperInvoke.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "progress/story/PlotDialogueDisplayCreater2.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

constexpr float kFrame = TestEngine::kFrame;

struct Dialogue {
    PlotDialogueDisplayCreater* plot = nullptr;
    std::vector<ViewItemDisplay*> bubbles;
    ViewItemDisplay* character = nullptr;
    ViewItemDisplay* bg = nullptr;
    Button* tap = nullptr;
    int finished = 0;  // finEvent count
};

ViewItemDisplay* Part(const std::string& name, Transform* parent, DisplayAnimType type) {
    GameObject* g = GameObject::CreateUI(name, parent);
    g->AddComponent<Image>();
    auto* view = g->AddComponent<ViewItemDisplay>();
    view->displayAnimType = type;
    view->SoundDelayTime = -1;
    return view;
}

// A dialogue of `bubbles` bubbles, with a character and a background when asked, built as scene data
// builds it (the parts' views before the dialogue).
Dialogue Build(TestEngine& t, int bubbles, bool people, bool backgrounds, bool autoPlay = false, Transform* parent = nullptr) {
    Dialogue d;
    t.Build([&] {
        if (!parent) {
            GameObject* canvas = GameObject::CreateUI("Canvas");
            canvas->AddComponent<Canvas>();
            parent = canvas->transform();
        }
        GameObject* root = GameObject::CreateUI("Dialogue", parent);
        if (backgrounds) d.bg = Part("BG", root->transform(), DisplayAnimType::Fade);
        if (people) d.character = Part("Char", root->transform(), DisplayAnimType::Move);
        for (int i = 0; i < bubbles; ++i) d.bubbles.push_back(Part("T" + std::to_string(i), root->transform(), DisplayAnimType::Scale));
        ViewItemDisplay* tapView = Part("nextBtn", root->transform(), DisplayAnimType::FadeFast);
        d.tap = tapView->gameObject()->AddComponent<Button>();
        d.plot = root->AddComponent<PlotDialogueDisplayCreater>();
        d.plot->isAutoPlay = autoPlay;
        d.plot->bgDisplay = false;
        if (d.bg) d.plot->bgs = {d.bg->transform()};
        if (d.character) d.plot->characters = {d.character->transform()};
        for (ViewItemDisplay* b : d.bubbles) d.plot->texts.emplace_back(b->transform());
        d.plot->nextBtn = d.tap;
    });
    return d;
}

// The bubbles showing, as a string of 0 and 1.
std::string Showing(const Dialogue& d) {
    std::string s;
    for (ViewItemDisplay* b : d.bubbles) s += b->isShowing() ? '1' : '0';
    return s;
}

struct DialogueTest : ::testing::Test {
    ProgressFixture f;
    void RunFor(float seconds) { f.t.Advance(seconds); }
    // Runs until `seconds` after `from`, less or more one frame of room.
    void Until(float from, float seconds) {
        while (f.now() < from + seconds) f.t.Step();
    }
};

TEST_F(DialogueTest, TapsShowTheBubblesOneByOneAndTheTapAfterTheLastEndsIt) {
    Dialogue d = Build(f.t, 3, true, true);
    d.plot->finEvent.AddListener([&d] { ++d.finished; });
    f.t.Step();
    EXPECT_FALSE(d.plot->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts());  // idle: taps pass
    const float start = f.now();
    d.plot->Play();
    EXPECT_TRUE(d.plot->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_TRUE(d.character->isShowing());
    EXPECT_TRUE(d.bg->isShowing());
    Until(start, 0.4f - kFrame);
    EXPECT_EQ(Showing(d), "000");
    Until(start, 0.4f + kFrame);
    EXPECT_EQ(Showing(d), "100");
    EXPECT_TRUE(d.tap->GetComponent<ViewItemDisplay>()->isShowing());

    // Taps (each once the bubble has popped in, 0.7 s): each hides the bubble and shows the next
    // 0.5 s later; one within 0.5 s is ignored.
    for (const char* next : {"010", "001"}) {
        RunFor(1.0f);
        const float tap = f.now();
        d.tap->onClick.Invoke();
        EXPECT_EQ(Showing(d), "000");
        RunFor(0.2f);
        const size_t clicks = f.t.LogCount("play sound:dianji");
        d.tap->onClick.Invoke();  // too soon: nothing
        EXPECT_EQ(f.t.LogCount("play sound:dianji"), clicks);
        Until(tap, 0.5f - kFrame);
        EXPECT_EQ(Showing(d), "000");
        Until(tap, 0.5f + kFrame);
        EXPECT_EQ(Showing(d), next);
    }
    // The third tap clears the last bubble; 0.5 s later the parts go, 0.5 s after that finEvent.
    RunFor(1.0f);
    const float last = f.now();
    d.tap->onClick.Invoke();
    Until(last, 0.5f - kFrame);
    EXPECT_TRUE(d.character->isShowing());
    EXPECT_TRUE(d.plot->isPlaying);
    Until(last, 0.5f + kFrame);
    EXPECT_FALSE(d.character->isShowing());
    EXPECT_FALSE(d.bg->isShowing());
    EXPECT_FALSE(d.tap->GetComponent<ViewItemDisplay>()->isShowing());
    EXPECT_FALSE(d.plot->isPlaying);
    Until(last, 1.0f - kFrame);
    EXPECT_EQ(d.finished, 0);
    Until(last, 1.0f + kFrame);
    EXPECT_EQ(d.finished, 1);
    EXPECT_FALSE(d.plot->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_EQ(f.t.LogCount("play sound:dianji"), 4u);  // the first bubble and three taps
}

TEST_F(DialogueTest, AutoModeShowsABubbleEveryIntervalAndKeepsTheTapAreaAway) {
    Dialogue d = Build(f.t, 3, true, false, true);
    d.plot->finEvent.AddListener([&d] { ++d.finished; });
    f.t.Step();
    EXPECT_FALSE(d.tap->gameObject()->activeSelf());
    const float start = f.now();
    d.plot->Play();
    // Bubble k (k >= 1) shows 0.5 s after the advance at k x 1.5 s.
    struct Row {
        float at;
        const char* showing;
    };
    for (Row r : {Row{0.4f - kFrame, "000"}, Row{0.4f + kFrame, "100"}, Row{1.5f - kFrame, "100"}, Row{1.5f + 2 * kFrame, "000"},
                  Row{2.0f + 2 * kFrame, "010"}, Row{3.5f + 2 * kFrame, "001"}}) {
        Until(start, r.at);
        EXPECT_EQ(Showing(d), r.showing) << r.at;
        EXPECT_FALSE(d.tap->gameObject()->activeSelf()) << r.at;
    }
    Until(start, 5.0f - kFrame);
    EXPECT_TRUE(d.plot->isPlaying);
    Until(start, 5.0f + 3 * kFrame);  // the advance at 4.5 s clears it 0.5 s later; no background: finish at once
    EXPECT_FALSE(d.plot->isPlaying);
    EXPECT_EQ(d.finished, 1);
}

TEST(Dialogue, PeopleStayKeepsTheCharactersAfterTheEnd) {
    for (bool stay : {false, true}) {
        ProgressFixture g;
        Dialogue d = Build(g.t, 1, true, false);
        d.plot->peopleStay = stay;
        g.t.Step();
        d.plot->Play();
        g.t.Advance(1.2f);
        d.tap->onClick.Invoke();
        g.t.Advance(1.5f);
        EXPECT_FALSE(d.plot->isPlaying);
        EXPECT_EQ(d.character->isShowing(), stay) << stay;
    }
}

TEST_F(DialogueTest, ADialogueWithoutBubblesShowsItsTapAreaAndEndsAtTheFirstTap) {
    Dialogue d = Build(f.t, 0, false, false);
    d.plot->finEvent.AddListener([&d] { ++d.finished; });
    f.t.Step();
    d.plot->Play();
    EXPECT_TRUE(d.tap->GetComponent<ViewItemDisplay>()->isShowing());
    f.t.Advance(0.6f);
    d.tap->onClick.Invoke();
    f.t.Advance(0.1f);
    EXPECT_EQ(d.finished, 1);
}

// Two speakers: the second dialogue plays 0.5 s after the first ends, the story ends 0.5 s after
// the second, and the first plays 0.5 s after Play: three waits.
TEST_F(DialogueTest, TheTwoSpeakerStoryEndsAfterBothDialoguesAndThreeWaits) {
    GameObject* canvas = nullptr;
    f.t.Build([&] {
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
    });
    Dialogue one = Build(f.t, 1, false, false, false, canvas->transform());
    Dialogue two = Build(f.t, 1, false, false, false, canvas->transform());
    PlotDialogueDisplayCreater2* story = nullptr;
    ViewItemDisplay *bg = nullptr, *speaker1 = nullptr, *speaker2 = nullptr;
    f.t.Build([&] {
        bg = Part("BG", canvas->transform(), DisplayAnimType::Fade);
        speaker1 = Part("Speaker1", canvas->transform(), DisplayAnimType::Move);
        speaker2 = Part("Speaker2", canvas->transform(), DisplayAnimType::Move);
        story = GameObject::Create("Story")->AddComponent<PlotDialogueDisplayCreater2>();
        story->BG = bg;
        story->peopleView1 = speaker1;
        story->plot1 = one.plot;
        story->peopleView2 = speaker2;
        story->plot2 = two.plot;
    });
    float oneEnd = -1, twoEnd = -1, storyEnd = -1;
    one.plot->finEvent.AddListener([&] { oneEnd = f.now(); });
    two.plot->finEvent.AddListener([&] { twoEnd = f.now(); });
    story->finEvent.AddListener([&] { storyEnd = f.now(); });
    f.t.Step();
    const float start = f.now();
    story->Play();
    EXPECT_TRUE(bg->isShowing());
    EXPECT_TRUE(speaker1->isShowing());
    EXPECT_FALSE(speaker2->isShowing());
    Until(start, 0.5f - kFrame);
    EXPECT_FALSE(one.plot->isPlaying);
    Until(start, 0.5f + kFrame);
    EXPECT_TRUE(one.plot->isPlaying);
    f.t.Advance(1);
    one.tap->onClick.Invoke();
    f.t.Advance(0.6f);
    ASSERT_GT(oneEnd, 0);
    EXPECT_TRUE(speaker2->isShowing());
    Until(oneEnd, 0.5f - kFrame);
    EXPECT_FALSE(two.plot->isPlaying);
    Until(oneEnd, 0.5f + kFrame);
    EXPECT_TRUE(two.plot->isPlaying);
    f.t.Advance(1);
    two.tap->onClick.Invoke();
    f.t.Advance(1.2f);
    ASSERT_GT(twoEnd, 0);
    ASSERT_GT(storyEnd, 0);
    EXPECT_NEAR(storyEnd - twoEnd, 0.5f, 1.5f * kFrame);
    EXPECT_FALSE(bg->isShowing());
    EXPECT_FALSE(speaker1->isShowing());
    EXPECT_FALSE(speaker2->isShowing());
    // Played again: each dialogue's end moves the story on once, not twice.
    int ends = 0;
    story->finEvent.AddListener([&] { ++ends; });
    story->Play();
    f.t.Advance(1.5f);
    one.tap->onClick.Invoke();
    f.t.Advance(2.0f);
    two.tap->onClick.Invoke();
    f.t.Advance(1.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(f.t.LogCount("play sound:daojuchuxian"), 4u);  // each dialogue played twice, once a time
}

// The waits are calls by method name on the dialogue: the cancelling of every delayed call at a scene
// change leaves them; destroying the dialogue ends them without a trace.
TEST_F(DialogueTest, PendingStepsSurviveKillAllAndDieWithTheDialogue) {
    Dialogue d = Build(f.t, 2, true, true);
    d.plot->finEvent.AddListener([&d] { ++d.finished; });
    f.t.Step();
    d.plot->Play();
    MySuperInvoke::KillAll();
    f.t.Advance(0.5f);
    EXPECT_EQ(Showing(d), "10");
    f.t.Advance(1.0f);
    d.tap->onClick.Invoke();
    MySuperInvoke::KillAll();
    f.t.Advance(0.6f);
    EXPECT_EQ(Showing(d), "01");

    f.t.Advance(1.0f);
    d.tap->onClick.Invoke();
    f.t.Advance(0.6f);  // cleared; Finish is 0.5 s away
    Destroy(d.plot->gameObject());
    f.t.Advance(1);
    EXPECT_EQ(d.finished, 0);
    EXPECT_FALSE(f.t.LogContains("", LogLevel::Warning));
}

TEST_F(DialogueTest, EditorInitBuildsTheListsFromTheChildrenByName) {
    PlotDialogueDisplayCreater* plot = nullptr;
    f.t.Build([&] {
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* root = GameObject::CreateUI("Story", canvas->transform());
        for (const char* name : {"BG", "Char1", "c2", "Text1", "txt2", "T3", "bgLight", "Other"})
            GameObject::CreateUI(name, root->transform());
        plot = root->AddComponent<PlotDialogueDisplayCreater>();
        plot->EditorInit();
    });
    auto names = [](const std::vector<Ref<Transform>>& list) {
        std::string s;
        for (const auto& t : list) s += t->gameObject()->name + " ";
        return s;
    };
    EXPECT_EQ(names(plot->characters), "Char1 c2 ");
    EXPECT_EQ(names(plot->texts), "Text1 txt2 T3 ");
    EXPECT_EQ(names(plot->bgs), "BG bgLight ");
    ASSERT_TRUE(plot->nextBtn);
    EXPECT_EQ(plot->nextBtn->gameObject()->name, "nextBtn");
    EXPECT_EQ(plot->nextBtn->transform()->GetSiblingIndex(), plot->transform()->childCount() - 1);
    EXPECT_EQ(plot->characters[0]->gameObject()->GetComponent<ViewItemDisplay>()->displayAnimType, DisplayAnimType::Move);
    EXPECT_EQ(plot->bgs[0]->gameObject()->GetComponent<ViewItemDisplay>()->displayAnimType, DisplayAnimType::Fade);
    EXPECT_EQ(plot->nextBtn->GetComponent<ViewItemDisplay>()->displayAnimType, DisplayAnimType::FadeFast);
    EXPECT_EQ(plot->texts[1]->gameObject()->GetComponent<ViewItemDisplay>()->SoundDelayTime, -1);

    EXPECT_TRUE(PlotDialogueDisplayCreater::StartWith("Txt9", {"T", "Txt"}));
    EXPECT_TRUE(PlotDialogueDisplayCreater::StartWith("char", {"Char"}));
    EXPECT_FALSE(PlotDialogueDisplayCreater::StartWith("CHAR", {"char"}));  // only the prefix is lowered
    EXPECT_FALSE(PlotDialogueDisplayCreater::StartWith("Other", {"C", "T", "BG"}));
}

}  // namespace
