/*
 * Swaps goods on randomly drawn shelf places in two phases, each of which can be switched off.
 * Init copies every drawn place into an old good aimed at the bin and a new good aimed at the
 * place, and groups the new ones on cards by name. Play starts the move-out phase, where
 * LaJiTongAnim2 raises an event per good; when all are gone the move-in phase starts, where
 * NewGoodsDisplayAnim3 reports each landing. Both phases count against the same scoreMax, and
 * finEvent closes the whole step.
 */
#include "supermarket/goods/ReplenishmentGame2.h"

#include "engine/core/Log.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/ArrayTools.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "supermarket/goods/GoodsDrops.h"
#include "supermarket/goods/LaJiTongAnim2.h"
#include "supermarket/goods/NewGoodsDisplayAnim3.h"
#include "supermarket/goods/ReplenishmentGoodsItem.h"
#include "supermarket/goods/RequirementDisplayItem2.h"
#include "ui/particles/ParticleManager.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
// Readies a good for dragging but does not start it; PlayAll does that once its phase has begun.
DragItem* MakeDraggable(engine::GameObject* good, engine::Transform* target) {
    DragItem* item = good->GetOrAddComponent<DragItem>();
    item->AddTouchImage();
    item->AddActionTrigger();
    item->ChangeTarget(target);
    return item;
}
}  // namespace

void ReplenishmentGame2::Start() {
    // Setup runs only after this delay, so Play has to come later still: the goods, the cards and
    // the final scoreMax do not exist before Init.
    MySuperInvoke::Run(kInitDelay, engine::Action<>::Method(this, &ReplenishmentGame2::Init));
}

void ReplenishmentGame2::Init() {
    scoreMax = kScoreMax;
    allTargets.clear();
    std::vector<engine::Transform*> places;
    if (engine::Transform* parent = targetParent.Get())
        for (ReplenishmentGoodsItem* item : parent->gameObject()->GetComponentsInChildren<ReplenishmentGoodsItem>()) {
            allTargets.emplace_back(item->transform());
            places.push_back(item->transform());
        }
    const std::vector<engine::Transform*> drawn = ArrayTools::GetRandomItem(places, scoreMax);
    // The goal follows the draw: if only 3 places come back, 3 goods out and 3 goods in complete
    // the phases.
    scoreMax = static_cast<int>(drawn.size());
    // Index i stands for the same drawn place in both lists. With a phase switched off its entries
    // stay empty, and the loops that use them skip those.
    oldDragItems.assign(drawn.size(), {});
    newDragItems.assign(drawn.size(), {});
    for (size_t i = 0; i < drawn.size(); ++i) {
        engine::Transform* place = drawn[i];
        place->gameObject()->GetOrAddComponent<NewGoodsDisplayAnim3>();
        if (isMoveOut)
            if (engine::GameObject* old = GameObjectTools::CreateEntity(place->gameObject(), place->parent())) {
                // The old copy is a sibling of the place and is put exactly over it, so it stands
                // in for the good on the shelf.
                old->transform()->SetPosition(place->position());
                oldDragItems[i] = old;
                MakeDraggable(old, laJiTongTarget.Get());
                // Only the old copy is switched away from the new look; the fresh copy and the
                // place are left alone.
                if (ReplenishmentGoodsItem* looks = old->GetComponent<ReplenishmentGoodsItem>()) looks->ShowNewItem(false);
            }
        if (isMoveIn)
            if (engine::GameObject* fresh = GameObjectTools::CreateEntity(place->gameObject(), transform())) {
                newDragItems[i] = fresh;
                MakeDraggable(fresh, place);
            }
        // The place is hidden after both copies are made. Done earlier, the copies would be taken
        // from a hidden place, and nothing here fades the old ones back in.
        MyUGUI::FadeImmediate(place, 0);
    }
    // Goods of the same name share one card. For three alike, the first creates the card with 1,
    // and the next two find it by key and raise its number to 2 and then 3.
    for (const engine::Ref<engine::GameObject>& ref : newDragItems) {
        engine::GameObject* good = ref.Get();
        if (!good) continue;
        RequirementDisplayItem2* card = nullptr;
        for (const engine::Ref<RequirementDisplayItem2>& c : dragSlotList)
            if (c && c->key == good->name) {
                card = c.Get();
                break;
            }
        if (card) {
            card->AddDragItem(good->transform());
            card->SetNum(card->num + 1);
            continue;
        }
        engine::GameObject* cardObject = GameObjectTools::CreateEntity(itemPrefab.Get(), content.Get());
        card = cardObject ? cardObject->GetComponent<RequirementDisplayItem2>() : nullptr;
        if (!card) {
            engine::Log::Info("ReplenishmentGame2: no card for " + good->name);
            continue;
        }
        // The new card joins the list at once, so the next good of this name finds it instead of
        // making another.
        dragSlotList.emplace_back(card);
        card->Init(good->name, good->transform(), 1);
        card->AddDragItem(good->transform());
    }
}

void ReplenishmentGame2::Play() {
    if (scoreMax == 0) {
        engine::Log::Info("ReplenishmentGame2: no shelf place to swap");
        // Without a drawn place no drop would ever report, so the step ends here.
        finEvent.Invoke();
        return;
    }
    // Move-in follows move-out by itself, so it is started directly only when there is nothing to
    // move out.
    if (isMoveOut) MoveOutGameStart();
    else MoveInGameStart();
}

void ReplenishmentGame2::PlayAll(const std::vector<engine::Ref<engine::GameObject>>& goods) {
    // The DragItem was added in Init, so this normally finds it with its target already set.
    for (const engine::Ref<engine::GameObject>& g : goods)
        if (engine::GameObject* good = g.Get()) good->GetOrAddComponent<DragItem>()->Play();
}

void ReplenishmentGame2::MoveOutGameStart() {
    // The bin counts nothing itself. The listener is attached before the goods are played, so the
    // first drop is already heard; without this component the move-out phase gets no score.
    if (LaJiTongAnim2* bin = laJiTongTarget ? laJiTongTarget->gameObject()->GetComponent<LaJiTongAnim2>() : nullptr)
        bin->AddScoreEvent.AddListener(engine::Action<>::Method(this, &ReplenishmentGame2::MoveOutAddScore));
    else engine::Log::Info("ReplenishmentGame2: the bin has no LaJiTongAnim2");
    if (ViewItemDisplay* bin = laJiTongView.Get()) bin->Show();
    MySuperInvoke::Run(kPhaseDelay, engine::Action<>::Owned(this, [this] { PlayAll(oldDragItems); }));
}

void ReplenishmentGame2::MoveOutAddScore() {
    ProgressBar* bar = goodsdrop::Bar("ReplenishmentGame2");
    // The bar is opened at zero once, on the first good, before its value moves.
    if (bar && moveOutScore == 0) bar->ShowWithZero();
    ++moveOutScore;
    // With scoreMax 4 the goods give 0.25, 0.5, 0.75 and 1, and only the last one goes on past the
    // check below.
    const float fraction = scoreMax > 0 ? static_cast<float>(moveOutScore) / static_cast<float>(scoreMax) : 1.0f;
    if (bar) bar->UpdateValue(fraction, 0.2f);
    if (fraction < 1) return;
    // The phase closes after the delay, so the full bar can be seen first; the bar is fetched anew
    // because the earlier pointer may be out of date.
    MySuperInvoke::Run(kBarHideDelay, engine::Action<>::Owned(this, [this] {
                           if (ProgressBar* b = ProgressBar::Instance.Get()) b->Hide(false);
                           MoveOutGameOver();
                       }));
}

void ReplenishmentGame2::MoveOutGameOver() {
    if (ViewItemDisplay* bin = laJiTongView.Get()) bin->Hide();
    ParticleManager::BigSuccess();
    MyPlaySound::SmallSuccess();
    MySuperInvoke::Run(kPhaseDelay, engine::Action<>::Method(this, &ReplenishmentGame2::MoveInGameStart));
}

void ReplenishmentGame2::MoveInGameStart() {
    // This is also the end of a step that only moves goods out, and of one with both phases off.
    if (!isMoveIn) {
        finEvent.Invoke();
        return;
    }
    if (ViewItemDisplay* basket = lanZiView.Get()) basket->Show();
    // The new goods are made visible now but played only after the delay, so they cannot be
    // dragged while the basket is still opening.
    for (const engine::Ref<engine::GameObject>& g : newDragItems)
        if (engine::GameObject* good = g.Get()) MyUGUI::FadeImmediate(good, 1);
    MySuperInvoke::Run(kPhaseDelay, engine::Action<>::Owned(this, [this] { PlayAll(newDragItems); }));
}

void ReplenishmentGame2::MoveInAddScore(engine::Transform* place) {
    // A fresh good is a copy of its place and its card is keyed by the good's name, so the place's
    // name leads back to the card.
    const std::string name = place ? place->gameObject()->name : "";
    for (const engine::Ref<RequirementDisplayItem2>& c : dragSlotList)
        if (c && c->key == name) {
            // Only the first matching card goes down by one. The landing counts below even if no
            // card matches.
            c->NumReduce(1);
            break;
        }
    if (++moveInScore < scoreMax) return;
    // Lets the end run once: with scoreMax 5, landings 1 to 4 leave at the line above, the fifth
    // goes on, and a sixth leaves here.
    if (moveInScore > scoreMax) return;
    if (ViewItemDisplay* basket = lanZiView.Get()) basket->Hide();
    ParticleManager::BigSuccess();
    MyPlaySound::SmallSuccess();
    MySuperInvoke::Run(kFinishDelay, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

void ReplenishmentGame2::Reflect(engine::TypeBuilder<ReplenishmentGame2>& t) {
    t.Method("Init", &ReplenishmentGame2::Init)
        .Method("Play", &ReplenishmentGame2::Play)
        .Method("MoveOutGameStart", &ReplenishmentGame2::MoveOutGameStart)
        .Method("MoveOutAddScore", &ReplenishmentGame2::MoveOutAddScore)
        .Method("MoveOutGameOver", &ReplenishmentGame2::MoveOutGameOver)
        .Method("MoveInGameStart", &ReplenishmentGame2::MoveInGameStart)
        .Method("Finish", &ReplenishmentGame2::Finish);
}
