/*
 * Runs a round of swatting flies. Play resets the round and schedules the teaching, Update adds
 * flies until the score reaches scoreMax, and the round ends once the last fly is gone. Flies are
 * counted as children of ghostParent, so anything else placed there would count as a fly and hold
 * up the end. Teaching slows the global time scale, and frozeTime_ remembers that this game has to
 * restore it.
 */
#include "supermarket/cleaning/GhostGame.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "interaction/guide/Guide.h"
#include "supermarket/cleaning/GhostChuiZiAnim.h"
#include "supermarket/cleaning/GhostItemCtrl.h"
#include "supermarket/goods/GoodsDrops.h"
#include "ui/effects/MarkDisplayEffect.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
ViewItemDisplay* ViewOf(engine::Component* c) { return c ? c->GetComponent<ViewItemDisplay>() : nullptr; }

// Returns null for an empty list, so a fly can be given a null start or end.
engine::Transform* Pick(const std::vector<engine::Ref<engine::Transform>>& marks) {
    if (marks.empty()) return nullptr;
    return marks[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(marks.size())))].Get();
}
}  // namespace

void GhostGame::Play() {
    score = 0;
    DestroyFlies();
    if (ViewItemDisplay* view = ViewOf(this)) view->Show();
    // Set at once rather than after the delays, so that Update can already create the fly that
    // Teach needs.
    isPlaying = true;
    if (ViewItemDisplay* swatter = ViewOf(dragItem.Get())) swatter->Show();
    MySuperInvoke::Run(kSwatterDelay, engine::Action<>::Owned(this, [this] {
                           if (DragItem* s = dragItem.Get()) s->Play();
                       }));
    MySuperInvoke::Run(kTeachDelay, engine::Action<>::Method(this, &GhostGame::Teach));
}

void GhostGame::Teach() {
    // A hit during the delay clears isTeaching, and then there is nothing left to teach.
    if (!isTeaching) return;
    engine::Transform* parent = ghostParent.Get();
    // Tested before time is slowed; otherwise the game would stay slowed with no fly whose hit
    // could end it.
    if (!parent || parent->childCount() == 0) {
        engine::Log::Info("GhostGame: no fly to teach");
        return;
    }
    engine::Time::SetTimeScale(kTeachTimeScale);
    frozeTime_ = true;
    DragItem* swatter = dragItem.Get();
    if (swatter) swatter->Play();
    engine::Transform* fly = parent->GetChild(0);
    // The guide points at the moving part of the fly, or at the fly itself if it has no child of
    // that name.
    engine::Transform* body = fly->Find("moveItem");
    Guide::Instance()->CreateAtLoop(swatter ? swatter->transform() : nullptr, body ? body : fly, "TeachGuide");
}

void GhostGame::RestoreTimeScale() {
    engine::Time::SetTimeScale(1);
    frozeTime_ = false;
}

// The time scale outlives this object. The flag limits the reset to a slowdown made here, so a
// scale set by other code is left alone.
void GhostGame::OnDisable() {
    if (frozeTime_) RestoreTimeScale();
}

void GhostGame::OnDestroy() {
    if (frozeTime_) RestoreTimeScale();
}

void GhostGame::Update() {
    if (!isPlaying) return;
    engine::Transform* parent = ghostParent.Get();
    const int flies = parent ? parent->childCount() : 0;
    // The limiter is asked first, so it is called on every frame of a running round, even when the
    // field is full.
    if (LimitExec::Instance()->IsUsable("CreateItem", kCreateInterval, this) && flies < kMaxFlies && score < scoreMax)
        CreateItem();
    // Reaching scoreMax only stops new flies; those still in the air must go before the round
    // ends. A missing parent counts as empty.
    if (score >= scoreMax && (!parent || parent->childCount() == 0)) Finish();
}

void GhostGame::CreateItem() {
    engine::Transform* templates = ghostPrefabsTran.Get();
    engine::Transform* parent = ghostParent.Get();
    if (!templates || templates->childCount() == 0 || !parent) return;
    engine::Transform* chosen = templates->GetChild(engine::Random::Range(0, templates->childCount()));
    engine::GameObject* copy = engine::Instantiate(chosen->gameObject(), parent);
    copy->SetActive(true);
    GhostItemCtrl* fly = copy->GetComponent<GhostItemCtrl>();
    if (!fly) {
        engine::Log::Info("GhostGame: the fly template " + chosen->gameObject()->name + " has no GhostItemCtrl");
        return;
    }
    engine::Transform* from = Pick(startPosArray);
    engine::Transform* to = Pick(endPosArray);
    // The draw gives 0 or 1. On 1 the fly crosses the other way, with both marks picked afresh
    // from the swapped lists.
    if (engine::Random::Range(0, 2) == 1) {
        from = Pick(endPosArray);
        to = Pick(startPosArray);
    }
    fly->startPos = from;
    fly->endPos = to;
    fly->Play();
    // The new fly's hit target joins the swatter's target list, which is how the swatter can be
    // dropped on it; PetBeAttacked takes a target out again.
    DragItem* swatter = dragItem.Get();
    if (GhostChuiZiAnim* target = copy->GetComponentInChildren<GhostChuiZiAnim>(true); swatter && target)
        if (auto* targets = swatter->targetTrans()) targets->emplace_back(target->transform());
    if (!isTeaching && swatter) swatter->Play();
}

void GhostGame::AddScore() {
    Guide::Instance()->Cancel("TeachGuide");
    RestoreTimeScale();
    ProgressBar* bar = goodsdrop::Bar("GhostGame");
    // Must come before the increment, since a score of 0 marks the first hit of the round.
    if (bar && score == 0) bar->ShowWithZero();
    ++score;
    engine::Log::Info("GhostGame: score " + std::to_string(score));
    // The score is read when the step runs, so after two quick hits both updates show the newer
    // value. A score of 3 with scoreMax 12 fills the bar to 0.25; a scoreMax of 0 or less is
    // replaced by 1 to avoid dividing by zero.
    MySuperInvoke::Run(kBarDelay, engine::Action<>::Owned(this, [this] {
                           if (ProgressBar* b = ProgressBar::Instance.Get())
                               b->UpdateValue(static_cast<float>(score) / static_cast<float>(scoreMax > 0 ? scoreMax : 1), 0.2f);
                       }));
}

void GhostGame::PetBeAttacked(engine::Transform* hitTarget) {
    if (score > 9) return;
    if (DragItem* swatter = dragItem.Get()) {
        // Removed before the swatter starts again, so that it does not start with the struck
        // target still in its list.
        swatter->RemoveTarget(hitTarget);
        swatter->Play();
    }
}

void GhostGame::GhostBeAttackedEffect(engine::Transform* node) {
    if (!node) return;
    MarkDisplayEffect::Instance()->Create(node->position(), markEffectEndPos.Get(), 1);
}

void GhostGame::DestroyFlies() {
    // Counts down so that the remaining indices stay valid even if a child leaves the parent at
    // once.
    if (engine::Transform* parent = ghostParent.Get())
        for (int i = parent->childCount() - 1; i >= 0; --i) engine::Destroy(parent->GetChild(i)->gameObject());
}

void GhostGame::Finish() {
    MySuperInvoke::Run(kBarHideDelay, engine::Action<>::Owned(this, [] {
                           if (ProgressBar* b = ProgressBar::Instance.Get()) b->Hide(false);
                       }));
    // Cleared before the limiter's early return, so Update stops calling Finish even when this
    // call is turned away. The limiter keeps finEvent from being raised again within
    // kFinishInterval.
    isPlaying = false;
    if (!LimitExec::Instance()->IsUsable("Finish", kFinishInterval, this)) return;
    finEvent.Invoke();
    if (ViewItemDisplay* swatter = ViewOf(dragItem.Get())) swatter->Hide();
    // The round's view and any remaining flies go only after the delay, whereas finEvent and the
    // hiding of the swatter come at once.
    MySuperInvoke::Run(kViewHideDelay, engine::Action<>::Owned(this, [this] {
                           if (ViewItemDisplay* view = ViewOf(this)) view->Hide();
                           DestroyFlies();
                       }));
}

void GhostGame::Reflect(engine::TypeBuilder<GhostGame>& t) {
    t.Method("Play", &GhostGame::Play)
        .Method("AddScore", &GhostGame::AddScore)
        .Method("Finish", &GhostGame::Finish);
}
