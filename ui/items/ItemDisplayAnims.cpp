// The appear animations: ItemDisplayAnimBase, ItemDisplayAnim, ItemDisplayAnimWithGuide,
// ItemDisplayAnim2 and ItemDisplayAnim3.
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/guide/Guide.h"
#include "ui/items/ItemDisplayAnim.h"
#include "ui/items/ItemDisplayAnim2.h"
#include "ui/items/ItemDisplayAnim3.h"
#include "ui/items/ItemDisplayAnimWithGuide.h"
#include "ui/particles/ParticleManager.h"

namespace {
// In seconds; used only when `IsFade` is set.
constexpr float kFadeIn = 1;
constexpr float kGuideFade = 0.25f;

// A canvas on the object sorting on its own at order 88; gives the canvas when it had to be added.
engine::Canvas* LiftOnTop(engine::GameObject* g) {
    // Stays null when the object already had a canvas, so callers remember, and later remove, only
    // a canvas made here.
    engine::Canvas* added = nullptr;
    engine::Canvas* canvas = g->GetComponent<engine::Canvas>();
    if (!canvas) canvas = added = g->AddComponent<engine::Canvas>();
    // Applied to a found canvas as well as to an added one.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(ItemDisplayAnim::kTopOrder);
    return added;
}

// Alpha at once, leaving the group's pointer blocking as it is.
void ShowLettingHitsThrough(engine::Transform* node) { MyUGUI::FadeImmediate(node, 1); }

// Does nothing when no canvas was added or it has already gone with its object. The reset makes a
// repeated call harmless.
void RemoveCanvas(engine::Ref<engine::Canvas>& added) {
    if (engine::Canvas* canvas = added.Get()) engine::DestroyImmediate(canvas);
    added.Reset();
}
}  // namespace

// ---------------------------------------------------------------- ItemDisplayAnimBase

void ItemDisplayAnimBase::Reflect(engine::TypeBuilder<ItemDisplayAnimBase>& t) {
    // A pointer to a virtual member dispatches on the object, so "Show" registered here reaches a
    // subclass's override. Play and Finish are not virtual, so these entries run the base
    // versions.
    t.Method("Show", &ItemDisplayAnimBase::Show)
        .Method("ShowGuide", &ItemDisplayAnimBase::ShowGuide)
        .Method("HideGuide", &ItemDisplayAnimBase::HideGuide)
        .Method("AnimPlay", &ItemDisplayAnimBase::AnimPlay)
        .Method("PlayAnim", &ItemDisplayAnimBase::PlayAnim)
        .Method("Play", &ItemDisplayAnimBase::Play)
        .Method("Finish", &ItemDisplayAnimBase::Finish);
}

void ItemDisplayAnimBase::AnimPlay() {
    Show();
    // Logged when Show returns, while the tweens and delayed steps it started are still running.
    engine::Log::Info("AnimPlay 11");
}

void ItemDisplayAnimBase::PlayAnim() {
    Show();
    engine::Log::Info("PlayAnim 11");
}

void ItemDisplayAnimBase::ShowGuide() {
    engine::Log::Info("ShowGuide");
    Guide::Instance()->CreateArrowAt(transform());
}

// ---------------------------------------------------------------- ItemDisplayAnim

void ItemDisplayAnim::Reflect(engine::TypeBuilder<ItemDisplayAnim>& t) { t.Method("Show", &ItemDisplayAnim::Show); }

void ItemDisplayAnim::Awake() { MyUGUI::FadeWithRay(this, defAlpha, 0); }

void ItemDisplayAnim::Show() {
    // Raised first, so listeners run before the canvas, alpha or scale is touched.
    showEvent.Invoke();
    // The handle is assigned only when a canvas was added. A second Show during the first finds
    // the first one's canvas and gets null; storing that null would lose the canvas End has to
    // remove.
    if (topLayerWhenAnim)
        if (engine::Canvas* added = LiftOnTop(gameObject())) addedCanvas_ = added;
    MyUGUI::FadeWithRay(this, 1, IsFade ? kFadeIn : 0);

    engine::Transform* node = transform();
    if (IsRotate) {
        // Each of the four loops adds another 90 degrees, so a `time` of 1 gives quarters of 0.25
        // s. A single turn to 360 degrees would end in the orientation it started from. The linear
        // ease keeps the speed even across the joints.
        engine::Tweens::Rotate(node, node->eulerAngles() + engine::Vector3{0, 0, 90}, time / 4)
            .SetEase(engine::Ease::Linear)
            .SetLoops(4, engine::LoopType::Incremental);
    }
    if (IsScale) {
        node->SetLocalScale({scaleStart, scaleStart, scaleStart});
        // Captured by value, since the second tween starts long after Show has returned. With
        // `time` 2, `half` is 1: the scale reaches `scaleEnd` at 1 s and 1 at 2 s, just when End
        // is due.
        const float half = time / 2;
        engine::Tweens::Scale(node, scaleEnd, half).OnComplete([node, half] {
            engine::Tweens::Scale(node, 1.0f, half);
        });
    }
    if (AutoParticle) ParticleManager::SmallSuccess(node);
    MyPlaySound::Play(soundName, 0);
    // Scheduled whether or not a canvas was added, because End also plays the closing sound.
    MySuperInvoke::Run(time, engine::Action<>::Method(this, &ItemDisplayAnim::End));
}

void ItemDisplayAnim::End() {
    MyPlaySound::SmallSuccess();
    RemoveCanvas(addedCanvas_);
}

// ---------------------------------------------------------------- ItemDisplayAnimWithGuide

void ItemDisplayAnimWithGuide::ShowGuide() {
    // The base version is not called, so no arrow is created here; the outline takes its place.
    engine::Log::Info("ShowGuide");
    if (engine::Transform* outline = xuXian.Get()) MyUGUI::Fade(outline, 1, kGuideFade);
}

void ItemDisplayAnimWithGuide::HideGuide() {
    engine::Log::Info("HideGuide");
    if (engine::Transform* outline = xuXian.Get()) MyUGUI::Fade(outline, 0, kGuideFade);
}

// ---------------------------------------------------------------- ItemDisplayAnim2

bool ItemDisplayAnim2::HasPoints() const {
    UIMovePath* path = movePath.Get();
    // The order of the tests matters: the path must exist and the array must hold something before
    // its first entry is read, and that entry can itself be an empty handle. Later entries are not
    // checked.
    return path && !path->posArray.empty() && path->posArray[0];
}

void ItemDisplayAnim2::Awake() {
    MyUGUI::FadeWithRay(this, 0, 0);
    // Placed only here; Show does not put the item back, so a second Show starts the path from
    // wherever the item is.
    if (HasPoints()) transform()->SetPosition(movePath->GetFirstPos());
}

void ItemDisplayAnim2::Show() {
    // Awake switched pointer hits off along with the alpha, and this call changes only the alpha,
    // so they stay off.
    ShowLettingHitsThrough(transform());
    if (HasPoints())
        movePath->Move();
    else
        engine::Log::Warning("ItemDisplayAnim2: no path points on " + gameObject()->name + "; shown where it stands");
    // Skipped once the component is gone.
    MySuperInvoke::Run(kFlightTime, engine::Action<>::Owned(this, [this] {
                           if (AutoParticle) ParticleManager::SmallSuccess(transform());
                           MyPlaySound::Play(soundName, 0);
                       }));
}

// ---------------------------------------------------------------- ItemDisplayAnim3

void ItemDisplayAnim3::Reflect(engine::TypeBuilder<ItemDisplayAnim3>& t) {
    // Play, Finish and `finEvent` are declared again in this class and hide the base's, so its own
    // versions are registered to make "Finish" raise this class's event.
    t.Method("Show", &ItemDisplayAnim3::Show)
        .Method("Play", &ItemDisplayAnim3::Play)
        .Method("Finish", &ItemDisplayAnim3::Finish);
}

void ItemDisplayAnim3::Awake() { MyUGUI::FadeWithRay(this, 0, 0); }

void ItemDisplayAnim3::Show() {
    // As in ItemDisplayAnim, a null result must leave the handle of an earlier Show alone.
    if (engine::Canvas* added = LiftOnTop(gameObject())) addedCanvas_ = added;
    ShowLettingHitsThrough(transform());
    // Grows from whatever local scale the node has now; no start scale is set here.
    engine::Tweens::Scale(transform(), scaleEndValue, time);
    MySuperInvoke::Run(time, engine::Action<>::Method(this, &ItemDisplayAnim3::End));
}

void ItemDisplayAnim3::End() {
    // The burst and the sound mark the end of the growth here, whereas ItemDisplayAnim plays them
    // at its start.
    if (AutoParticle) ParticleManager::SmallSuccess(transform());
    MyPlaySound::Play("huanyifu", 0);
    RemoveCanvas(addedCanvas_);
}
