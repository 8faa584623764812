/*
 * Shows and hides a view group by group. UpdateItem sorts the children into groups with their
 * animations and Init then records the items, which are what the show and hide steps work on. Show
 * walks the groups from the first and Hide from the last, each step being called by a tween of the
 * group before, until ShowEnd or HideEnd. Both directions share currentIndex and chain_:
 * StartChain raises chain_ and kills the running tweens, and a callback that carries an older
 * number does nothing.
 */
#include "ui/views/ViewDisplay.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"
#include "ui/views/DefaultUIAnim.h"
#include "ui/views/ViewItemDisplay.h"

namespace {

// Logged when the item handled last in a group yields no tween; a show stops there, while a hide
// goes on to the next group.
constexpr const char* kTweenMissing = "tween 缺失，动画会中断执行，可能会影响之后的FSM运行";

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, which the bytes of non-ASCII names can be
    // where char is signed, hence the cast to unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool EndsWith(const std::string& s, const std::string& end) {
    // The size test comes first, since the subtraction would wrap round for a name shorter than
    // the ending.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

void DropVanished(std::vector<ItemInfo>& infos) {
    // Going backwards, an erase shifts only entries already checked.
    for (size_t i = infos.size(); i-- > 0;)
        if (!infos[i].go) infos.erase(infos.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace

// Copies the settings and groups but not chain_ or chainTweens_, so a copy starts with no chain
// and cannot kill the tweens of the view it was copied from. A new setting has to be added to this
// list, or copies lose it.
ViewDisplay::ViewDisplay(const ViewDisplay& o)
    : Behaviour(o),
      viewItems(o.viewItems),
      currentIndex(o.currentIndex),
      HideAtStart(o.HideAtStart),
      AutoGetItems(o.AutoGetItems),
      UseStartPos(o.UseStartPos),
      StartPos(o.StartPos),
      finishDelegate(o.finishDelegate),
      defaultAnimIndex(o.defaultAnimIndex),
      SoundDelayTime(o.SoundDelayTime),
      delayTimeCoefficient(o.delayTimeCoefficient),
      startName(o.startName),
      moveKey(o.moveKey),
      moveRight(o.moveRight),
      fadeKey(o.fadeKey),
      fadeFastKey(o.fadeFastKey),
      springKey(o.springKey),
      playNextGroupWhenFinish(o.playNextGroupWhenFinish) {}

void ViewDisplay::Reflect(engine::TypeBuilder<ViewDisplay>& t) {
    t.Method("Show", &ViewDisplay::Show)
        .Method("ShowAndPlay", &ViewDisplay::ShowAndPlay)
        .Method("Hide", &ViewDisplay::Hide)
        .Method("HideImmediately", &ViewDisplay::HideImmediately)
        .Method("UpdateItem", &ViewDisplay::UpdateItem)
        .Method("GetItems", &ViewDisplay::GetItems)
        .Method("Init", &ViewDisplay::Init);
}

void ViewDisplay::Awake() {
    if (UseStartPos)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetAnchoredPosition3D(StartPos);
    // The order matters: Init needs the groups, and HideImmediately reaches the items through the
    // infos Init makes. Groups already given in scene data are not replaced.
    if (AutoGetItems && viewItems.empty()) UpdateItem();
    Init();
    if (HideAtStart) HideImmediately();
}

bool ViewDisplay::isShowing() {
    // Looks at the view's own group only. Show sets it to 1 before the first item moves and
    // HideEnd clears it after the last, so a shown view still counts as showing while its hide
    // runs.
    engine::CanvasGroup* group = GetCanvasGroup(gameObject());
    return group && group->alpha() > 0.9f;
}

// ---- groups ----

void ViewDisplay::UpdateItem() {
    std::vector<engine::Transform*> groups;
    for (engine::Transform* c : transform()->Children())
        if (c->gameObject()->name.rfind(startName, 0) == 0) groups.push_back(c);
    // With no child whose name begins with startName, the view itself is the single group and its
    // own name picks the animation.
    if (groups.empty()) groups.push_back(transform());

    viewItems.clear();
    for (engine::Transform* group : groups) {
        ViewItem item;
        // The name is lowered but the keys are not, so keys have to be written in lower case to
        // match. The first matching key wins.
        std::string name = Lower(group->gameObject()->name);
        if (EndsWith(name, fadeKey)) {
            // The assignment copies the shared preset, so changing this view's record leaves the
            // other views alone.
            item.inAnim = DefaultUIAnim::FadeInAnim();
            item.outAnim = DefaultUIAnim::FadeOutAnim();
        } else if (EndsWith(name, fadeFastKey)) {
            item.inAnim = DefaultUIAnim::FadeFastInAnim();
            item.outAnim = DefaultUIAnim::FadeFastOutAnim();
        } else if (EndsWith(name, moveKey)) {
            if (defaultAnimIndex == 0) {
                item.inAnim = DefaultUIAnim::MoveInAnim2();
                item.outAnim = DefaultUIAnim::MoveOutAnim2();
            } else if (defaultAnimIndex == 1) {
                item.inAnim = DefaultUIAnim::MoveInAnim();
                item.outAnim = DefaultUIAnim::MoveOutAnim();
            }  // any other index: the new records, which animate nothing
        } else if (EndsWith(name, moveRight) || EndsWith(name, springKey)) {
            item.inAnim = DefaultUIAnim::ListMoveInRightAnim();
            item.outAnim = DefaultUIAnim::ListMoveOutRightAnim();
        } else {
            item.inAnim = DefaultUIAnim::ScaleInAnim();
            item.outAnim = DefaultUIAnim::ScaleOutAnim();
        }
        for (engine::Transform* c : group->Children()) item.itemGameObjects.emplace_back(c->gameObject());
        viewItems.push_back(std::move(item));
    }
    // When the first group has no children, it takes all direct children of the view as its items.
    // At least one group exists here, so front() is valid.
    if (viewItems.front().itemGameObjects.empty())
        for (engine::Transform* c : transform()->Children()) viewItems.front().itemGameObjects.emplace_back(c->gameObject());
}

void ViewDisplay::GetItems() {
    // Does not make item infos; a list filled here still needs Init.
    if (viewItems.empty()) UpdateItem();
}

void ViewDisplay::Init() {
    // Appends to the infos a group already has, in the order of its objects; that order sets the
    // stagger of the animations.
    for (ViewItem& item : viewItems)
        for (const auto& go : item.itemGameObjects) item.itemInfos.emplace_back(go.Get());
}

// ---- show ----

void ViewDisplay::Show() {
    MyPlaySound::Play("chuxian", SoundDelayTime);
    // The view takes the pointer from the start of the show, whereas its colliders are switched on
    // only in ShowEnd.
    if (engine::CanvasGroup* group = GetCanvasGroup(gameObject())) {
        group->SetBlocksRaycasts(true);
        group->SetAlpha(1);
    }
    // Before the index is reset, so no step of the old chain can move it afterwards. A view
    // without groups goes straight to ShowEnd.
    StartChain();
    currentIndex = 0;
    ShowNextGroup(chain_);
}

void ViewDisplay::ShowNextGroup(unsigned chain) {
    if (chain != chain_) return;  // a later show or hide took over
    if (currentIndex >= static_cast<int>(viewItems.size())) {
        ShowEnd();
        return;
    }
    if (currentIndex < 0) return;
    ViewItem& group = viewItems[static_cast<size_t>(currentIndex)];
    // Moved on before any tween is made, so whichever callback comes next finds the following
    // group.
    ++currentIndex;
    DropVanished(group.itemInfos);
    if (group.itemInfos.empty()) return;  // nothing left to show: the chain stops here

    engine::Tween last;
    for (size_t i = 0; i < group.itemInfos.size(); ++i) {
        const ItemInfo& item = group.itemInfos[i];
        if (engine::CanvasGroup* g = GetCanvasGroup(item.go.Get())) g->SetAlpha(1);
        // Items start one after another: with a coefficient of 0.1, three items get delays of 0,
        // 0.1 and 0.2 s. `last` is overwritten each time, so the final item alone decides whether
        // and when the chain goes on.
        last = ViewItemDisplay::PlayAnimation(item, group.inAnim, delayTimeCoefficient * static_cast<float>(i), false);
        if (last) chainTweens_.push_back(last);
    }
    if (!last) {
        engine::Log::Info(kTweenMissing);
        return;
    }
    // The callbacks hold a Ref and not `this`, because the view may be destroyed while its tweens
    // are still alive.
    engine::Ref<ViewDisplay> self(this);
    if (playNextGroupWhenFinish) {
        // Groups play strictly one after another here; without the flag, the next group begins as
        // soon as this group's final item starts to move.
        last.OnEnd([self, chain] {
            if (ViewDisplay* v = self.Get()) v->ShowNextGroup(chain);
        });
        return;
    }
    // At the tween's start, or at its end when it never starts (killed or its object destroyed in
    // its delay): the chain goes on once either way.
    auto handedOn = std::make_shared<bool>(false);
    auto next = [self, chain, handedOn] {
        if (*handedOn) return;
        *handedOn = true;
        if (ViewDisplay* v = self.Get()) v->ShowNextGroup(chain);
    };
    // Both events share the one flag in handedOn, so a tween that starts and later ends still
    // advances the chain a single time.
    last.OnStart(next).OnEnd(next);
}

// The colliders are on before finishDelegate runs, so its receiver finds the view ready for
// touches; the particles start after it.
void ViewDisplay::ShowEnd() {
    ColliderEnable(transform(), true);
    if (finishDelegate) finishDelegate();
    PlayParticles(true);
}

// ---- hide ----

void ViewDisplay::Hide() {
    PlayParticles(false);
    StartChain();
    // For a view without groups this is -1, which takes HideNextGroup straight to HideEnd.
    currentIndex = static_cast<int>(viewItems.size()) - 1;
    HideNextGroup(chain_);
}

void ViewDisplay::HideNextGroup(unsigned chain) {
    if (chain != chain_) return;
    if (currentIndex < 0) {
        HideEnd();
        return;
    }
    if (currentIndex >= static_cast<int>(viewItems.size())) return;
    ViewItem& group = viewItems[static_cast<size_t>(currentIndex)];
    --currentIndex;
    DropVanished(group.itemInfos);
    if (group.itemInfos.empty()) return;

    engine::Tween last;
    size_t k = 0;
    // Items leave in reverse: of three, the third gets delay 0, the second one step and the first
    // two. The first item is handled last, so its tween is the one that continues the chain.
    for (size_t i = group.itemInfos.size(); i-- > 0; ++k) {
        last = ViewItemDisplay::PlayAnimation(group.itemInfos[i], group.outAnim, delayTimeCoefficient * static_cast<float>(k), false);
        if (last) chainTweens_.push_back(last);
    }
    if (last) {
        engine::Ref<ViewDisplay> self(this);
        last.OnEnd([self, chain] {
            if (ViewDisplay* v = self.Get()) v->HideNextGroup(chain);
        });
    } else {
        engine::GameObject* first = group.itemInfos.front().go.Get();
        engine::Log::Info(std::string(kTweenMissing) + " :" + (first ? first->name : std::string()));
        // With no tween there is no callback to wait for, so the next step is taken directly.
        // currentIndex has already gone down, so this comes to an end.
        HideNextGroup(chain);
    }
}

void ViewDisplay::HideEnd() {
    if (engine::CanvasGroup* group = GetCanvasGroup(gameObject())) {
        group->SetBlocksRaycasts(false);
        group->SetAlpha(0);
    }
    ColliderEnable(transform(), false);
    // The same delegate reports the end of a show and of a hide.
    if (finishDelegate) finishDelegate();
}

// Puts the items out without any tween. The new chain number stops a show or hide in progress, and
// since HideEnd is not run, finishDelegate is not called.
void ViewDisplay::HideImmediately() {
    StartChain();
    for (ViewItem& item : viewItems)
        for (const ItemInfo& info : item.itemInfos)
            if (engine::CanvasGroup* g = GetCanvasGroup(info.go.Get())) g->SetAlpha(0);
    ColliderEnable(transform(), false);
    if (engine::CanvasGroup* group = GetCanvasGroup(gameObject())) group->SetBlocksRaycasts(false);
    PlayParticles(false);
}

// ---- helpers ----

void ViewDisplay::StartChain() {
    // Raised before the kills below: ending a tween can run its OnEnd, which must already see that
    // its chain is over.
    ++chain_;
    // The list is moved out first, so a callback run by a kill cannot alter the vector being
    // walked.
    std::vector<engine::Tween> running = std::move(chainTweens_);
    chainTweens_.clear();
    for (engine::Tween& t : running) t.Kill(false);
}

void ViewDisplay::PlayParticles(bool play) {
    for (engine::ParticleSystem* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(false)) {
        // Each system found is reached by itself, not again through its parent.
        if (play)
            p->Play(false);
        else
            p->Stop(false);
    }
}

// Switches the 2D colliders of a node and everything below it, but stops at a child with a
// ViewDisplay of its own, which looks after its own branch. The test is made on children only, so
// the view the call starts from is not skipped.
void ViewDisplay::ColliderEnable(engine::Transform* node, bool enable) {
    if (!node) return;
    engine::GameObject* go = node->gameObject();
    if (auto* box = go->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(enable);
    if (auto* circle = go->GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(enable);
    if (auto* polygon = go->GetComponent<engine::PolygonCollider2D>()) polygon->SetEnabled(enable);
    // Works on a copy of the child list held by Ref, so a child removed during the walk is passed
    // over.
    std::vector<engine::Ref<engine::Transform>> children(node->Children().begin(), node->Children().end());
    for (const auto& ref : children)
        if (engine::Transform* c = ref.Get())
            if (!c->gameObject()->GetComponent<ViewDisplay>()) ColliderEnable(c, enable);
}
