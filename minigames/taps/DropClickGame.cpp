/*
 * Runs one round of the tap game from Play to Finish or FailGame. Update feeds items in while
 * isPlaying is set, and the items call back into AddScore and AddFailScore, which decide when the
 * round ends. The delayed Teach slows the global time scale and EndTeaching restores it, which is
 * why Finish, FailGame, OnDisable and OnDestroy all pass through EndTeaching. Bar, bubble and
 * effect changes run as delayed actions that check their references when they fire.
 */
#include "minigames/taps/DropClickGame.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/guide/GuideWithTimeScale.h"
#include "minigames/taps/DropClickItem.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
constexpr float kAddInterval = 1.0f;
constexpr float kBarDelay = 2.0f;
constexpr float kBarMove = 0.2f;
// The delayed bar update starts 2 s after a hit and moves for 0.2 s, so the bar hides just as that
// movement ends.
constexpr float kBarHideDelay = 2.2f;
constexpr float kBubbleTime = 1.0f;
constexpr float kEffectMoveDelay = 0.5f;
constexpr float kEffectMove = 0.5f;
constexpr float kEffectHide = 1.0f;
const std::string kAddItemKey = "AddItem";
}  // namespace

void DropClickGame::Start() {
    if (GuideWithTimeScale* hint = guideWithTimeScale.Get()) hint->gameObject()->SetActive(false);
}

void DropClickGame::Play() {
    // An earlier run's items go, so the hint of this run points at this run's first item.
    if (engine::Transform* parent = clickItemParent.Get())
        for (engine::Transform* child : parent->Children()) engine::Destroy(child->gameObject());
    // Lets a Teach still waiting from an earlier call see that it is out of date: after two quick
    // calls on a new game the first carries 1 while run_ is 2.
    ++run_;
    score = 0;
    failSocre = 0;
    itemNum = 0;
    isPlaying = true;
    isTeaching = true;
    if (ProgressBar* bar = progressBar.Get()) bar->ShowWithZero();
    // Items already fall but take no taps until Teach lets them through, so a tap cannot score
    // before the lesson starts.
    if (engine::Transform* parent = clickItemParent.Get())
        parent->gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    const unsigned run = run_;
    MySuperInvoke::Run(kTeachDelay, engine::Action<>::Owned(this, [this, run] { Teach(run); }));
}

void DropClickGame::Teach(unsigned run) {
    // A round that ended during the wait must not slow the clock either, since no hit would follow
    // to bring it back.
    if (run != run_ || !isPlaying || !isTeaching) return;
    engine::Transform* parent = clickItemParent.Get();
    if (parent) parent->gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
    // At 0.0001 the second of game time between items lasts 10,000 real seconds, so practically
    // nothing new appears during the lesson. This comes before the hint is looked up, so the
    // slowdown applies even without a hint.
    engine::Time::SetTimeScale(kTeachTimeScale);
    GuideWithTimeScale* hint = guideWithTimeScale.Get();
    if (!hint) return;
    // The oldest item still there; items stop only after 3 s of falling, so one is always there.
    for (engine::Transform* child : parent ? parent->Children() : std::vector<engine::Transform*>{}) {
        if (child->gameObject()->destroyed()) continue;
        hint->transform()->SetPosition(child->position());
        break;
    }
    hint->gameObject()->SetActive(true);
    hint->Play();
}

void DropClickGame::Update() {
    if (isPlaying && LimitExec::Instance()->IsUsable(kAddItemKey, kAddInterval, this)) AddItem();
}

void DropClickGame::AddItem() {
    // itemNum counts items made in this run, not items on screen. With scoreMax at 12, a round is
    // still undecided after 11 hits and 7 misses, so the nineteenth item to be hit or missed
    // settles it, within the limit of 21.
    if (itemNum >= kMaxItems) return;
    engine::Transform* parent = clickItemParent.Get();
    if (items.empty() || startPosArray.empty() || !parent) {
        engine::Log::Warning("DropClickGame: no item templates, start points or item parent");
        return;
    }
    engine::GameObject* original = items[engine::Random::Range(0, static_cast<int>(items.size()))].Get();
    engine::Transform* start = startPosArray[engine::Random::Range(0, static_cast<int>(startPosArray.size()))].Get();
    if (!original || !start) return;
    ++itemNum;
    engine::GameObject* made = GameObjectTools::CreateEntity(original, parent);
    if (!made) return;
    made->transform()->SetPosition(start->position());
    // Without endPosY the item ends at its own start height: it hangs there for its flight time
    // and then counts as a miss.
    const float bottom = endPosY ? endPosY->position().y : start->position().y;
    if (auto* item = made->GetComponent<DropClickItem>()) item->Play(bottom);
}

void DropClickGame::EndTeaching() {
    // Once teaching is over, further calls do nothing, so a time scale set elsewhere later in the
    // round is left alone.
    if (!isTeaching) return;
    isTeaching = false;
    if (GuideWithTimeScale* hint = guideWithTimeScale.Get()) hint->gameObject()->SetActive(false);
    engine::Time::SetTimeScale(1);
}

void DropClickGame::AddScore() {
    EndTeaching();
    ++score;
    // Worked out now and carried by the delayed action, so the bar steps through the hits: the
    // third of twelve shows 0.25 even if a fourth comes within the 2 s.
    const float value = static_cast<float>(score) / static_cast<float>(scoreMax);
    engine::Ref<ProgressBar> bar = progressBar;
    MySuperInvoke::Run(kBarDelay, engine::Action<>::Owned(this, [bar, value] {
                           if (ProgressBar* b = bar.Get()) b->UpdateValue(value, kBarMove);
                       }));
    if (score < scoreMax) return;
    if (ProgressBar* b = bar.Get()) b->UpdateValue(1, kBarMove);
    MySuperInvoke::Run(kBarHideDelay, engine::Action<>::Owned(this, [bar] {
                           if (ProgressBar* b = bar.Get()) b->Hide(false);
                       }));
    Finish();
}

void DropClickGame::AddFailScore() {
    ++failSocre;
    MyPlaySound::Play("ouch", 0);
    engine::Ref<ViewItemDisplay> bubble = failSocre % 2 == 1 ? duiHuaKuang2 : duiHuaKuang;
    if (ViewItemDisplay* b = bubble.Get()) {
        if (!b->isShowing()) b->Show();
        MySuperInvoke::Run(kBubbleTime, engine::Action<>::Owned(b, [bubble] {
                               if (ViewItemDisplay* v = bubble.Get()) v->Hide();
                           }));
    }
    if (failSocre > kMaxMisses) {
        engine::Log::Info("Fail");
        FailGame();
    }
}

void DropClickGame::AddEffect(engine::Vector3 position) {
    engine::GameObject* made = GameObjectTools::CreateEntity(clickSuccessEffectPrefab.Get(), effectItemParent.Get());
    if (!made) return;
    made->transform()->SetPosition(position);
    auto* view = made->GetComponent<ViewItemDisplay>();
    if (view) view->Show();
    engine::Ref<engine::Transform> node(made->transform());
    engine::Ref<engine::Transform> to = successEffectMovePos;
    // The move starts at 0.5 s and takes 0.5 s, so the effect arrives as it is told to hide at 1
    // s. Its goal is read when the move begins, not at the tap.
    MySuperInvoke::Run(kEffectMoveDelay, engine::Action<>::Owned(made, [node, to] {
                           if (engine::Transform* n = node.Get())
                               if (engine::Transform* t = to.Get()) engine::Tweens::Move(n, t->position(), kEffectMove);
                       }));
    engine::Ref<ViewItemDisplay> viewRef(view);
    MySuperInvoke::Run(kEffectHide, engine::Action<>::Owned(made, [viewRef] {
                           if (ViewItemDisplay* v = viewRef.Get()) v->Hide();
                       }));
}

void DropClickGame::CancelItems() {
    EndTeaching();
    // A winning tap gets here from inside that item's own Click, so the tapped item is cancelled
    // too. Cancel fades items without destroying them; they stay under the parent until the next
    // Play clears it.
    if (engine::Transform* parent = clickItemParent.Get())
        for (DropClickItem* item : parent->gameObject()->GetComponentsInChildren<DropClickItem>(true)) item->Cancel();
    isPlaying = false;
}

void DropClickGame::Finish() {
    // The round is closed before listeners run, so one that calls Play from the event starts a run
    // that is not switched off again here.
    CancelItems();
    finEvent.Invoke();
}

void DropClickGame::FailGame() {
    CancelItems();
    failEvent.Invoke();
}

void DropClickGame::OnDisable() { EndTeaching(); }

void DropClickGame::OnDestroy() { EndTeaching(); }

void DropClickGame::Reflect(engine::TypeBuilder<DropClickGame>& t) {
    t.Method("Play", &DropClickGame::Play)
        .Method("AddItem", &DropClickGame::AddItem)
        .Method("AddScore", &DropClickGame::AddScore)
        .Method("AddFailScore", &DropClickGame::AddFailScore)
        .Method("Finish", &DropClickGame::Finish)
        .Method("FailGame", &DropClickGame::FailGame);
}
