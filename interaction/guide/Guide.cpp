#include "interaction/guide/Guide.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/timing/LoopExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/CoordinateConversion.h"

namespace {
const std::string kArrowFadeTag = "CreateArrowAt_Fade";

bool PointerHeld() { return engine::Input::GetMouseButton(0); }

void Show(const engine::Ref<engine::Transform>& node, engine::Vector3 position) {
    if (engine::Transform* n = node.Get()) {
        // Placed before it is switched on, so the node is not active at its previous position.
        n->SetPosition(position);
        GameObjectTools::SetActive(n, true);
    }
}

engine::CanvasGroup* GroupOf(engine::Transform* node) {
    return node ? node->gameObject()->GetOrAddComponent<engine::CanvasGroup>() : nullptr;
}

// Stops what runs on the node and on its group; with `complete` the tweens first reach their ends.
void KillNodeTweens(engine::Transform* node, bool complete) {
    if (!node) return;
    engine::Tweens::Kill(node, complete);
    if (auto* group = node->gameObject()->GetComponent<engine::CanvasGroup>()) engine::Tweens::Kill(group, complete);
}
}  // namespace

void Guide::Reflect(engine::TypeBuilder<Guide>& t) {
    t.Method("HandeClick", &Guide::HandeClick)
        .Method("HandeClick2", &Guide::HandeClick2)
        .Method("End", &Guide::End)
        .Method("FinishCheck", &Guide::FinishCheck)
        .Method("Cancel", &Guide::Cancel);
}

Guide* Guide::Instance() {
    if (Guide* live = instance.Get()) return live;
    engine::Log::Warning("Guide: this scene has no Guide; hint requests are ignored");
    engine::GameObject* g = engine::GameObject::Create("(no Guide)");
    Guide* standIn = g->AddComponent<Guide>();
    standIn->standIn_ = true;
    instance = standIn;
    return standIn;
}

bool Guide::Ignored() const { return standIn_; }

void Guide::Awake() {
    instance = this;
    GameObjectTools::SetActive(hand.Get(), false);
    GameObjectTools::SetActive(circle.Get(), false);
    GameObjectTools::SetActive(arrow.Get(), false);
}

// Cancels the game's time scale so hints keep their real speed: at scale 0.5 a tween runs at 2,
// and 0.5 s still lasts 0.5 s. A paused game (scale 0) gives 1, which avoids the division by zero.
float Guide::tweenTimeScale() const {
    float scale = engine::Time::timeScale();
    return scale > 0 ? 1.0f / scale : 1.0f;
}

void Guide::MoveClickZone(engine::Vector3 position) {
    if (engine::Transform* zone = ClickPosition.Get()) zone->SetPosition(position);
}

void Guide::CreateAt(engine::Vector3 position) {
    if (Ignored()) return;
    isPointGuide = true;
    displayCount = 0;
    Show(hand, position);
    Show(circle, position);
    MoveClickZone(position);
}

void Guide::CreateAt(engine::Transform* node) {
    if (Ignored()) return;
    if (!node) {
        engine::Log::Warning("Guide::CreateAt: the node is empty");
        return;
    }
    CreateAt(node->position());
}

void Guide::CreateAtPos(engine::Vector3 position) {
    // The repeated hints skip their turn while the pointer is held, so they do not pop up in the
    // middle of a press or drag.
    if (!PointerHeld()) CreateAt(position);
}

void Guide::CreateAt2Pos(engine::Vector3 start, engine::Vector3 end) {
    if (Ignored()) return;
    isLineGuide = true;
    if (engine::Transform* h = hand.Get()) {
        // An earlier slide would go on moving the same hand towards its old end point.
        engine::Tweens::Kill(h);
        Show(hand, start);
        engine::Ref<Guide> self(this);
        engine::Tweens::Move(h, end, 0.5f)
            .SetEase(engine::Ease::Linear)
            .SetTimeScale(tweenTimeScale())
            .OnComplete([self] {
                // A slide hint therefore ends by itself on arrival; a press in the zone can end it
                // sooner.
                if (Guide* g = self.Get()) g->End();
            });
    }
    MoveClickZone(end);
}

void Guide::CreateAt(engine::Vector3 start, engine::Vector3 end) { CreateAt2Pos(start, end); }

void Guide::CreateAt(engine::Transform* start, engine::Transform* end) {
    if (Ignored()) return;
    if (!start || !end) {
        engine::Log::Warning("Guide::CreateAt: a node of the slide is empty");
        return;
    }
    CreateAt2Pos(start->position(), end->position());
}

void Guide::CreateAt2PosLoop(engine::Vector3 start, engine::Vector3 end) {
    if (!PointerHeld()) CreateAt2Pos(start, end);
}

void Guide::CreateAt2TranLoop(engine::Transform* start, engine::Transform* end) {
    if (!PointerHeld()) CreateAt(start, end);
}

void Guide::CreateAtLoop(engine::Vector3 start, engine::Vector3 end, const std::string& key) {
    if (Ignored()) return;
    // The interval is worked out once, from the time scale at this call: 2 at scale 1, 4 at scale
    // 2. A later change of scale does not alter it.
    LoopExec::Instance()->Add(engine::Action<>::Owned(this, [this, start, end] { CreateAt2PosLoop(start, end); }),
                              2 * engine::Time::timeScale(), key);
}

void Guide::CreateAtLoop(engine::Transform* start, engine::Transform* end, const std::string& key) {
    if (Ignored()) return;
    // Held as references and read anew in each round: the hint follows nodes that move, and once a
    // node is destroyed CreateAt logs a warning and shows nothing.
    engine::Ref<engine::Transform> from(start), to(end);
    LoopExec::Instance()->Add(engine::Action<>::Owned(this, [this, from, to] { CreateAt2TranLoop(from.Get(), to.Get()); }),
                              2 * engine::Time::timeScale(), key);
}

void Guide::CreateAtLoop(engine::Vector3 position, const std::string& key) {
    if (Ignored()) return;
    LoopExec::Instance()->Add(engine::Action<>::Owned(this, [this, position] { CreateAtPos(position); }), 2, key);
}

void Guide::CreateAtLoop(engine::Transform* node, const std::string& key) {
    if (Ignored()) return;
    engine::Ref<engine::Transform> at(node);
    LoopExec::Instance()->Add(engine::Action<>::Owned(this, [this, at] {
                                  if (PointerHeld()) return;
                                  CreateAt(at.Get());
                              }),
                              2, key);
}

// Ends only the repetition. A hint already on screen stays until End or its own timer removes it.
void Guide::Cancel(const std::string& key) {
    if (Ignored()) return;
    LoopExec::Instance()->Remove(key);
}

void Guide::CreateArrowAt(engine::Vector3 position) {
    if (Ignored()) return;
    isPointGuide = true;
    displayCount = 0;
    Show(arrow, position);
    // The fade-out and the hiding of an earlier arrow hint are both cancelled, so neither can take
    // this one away early.
    MySuperInvoke::Kill({kArrowFadeTag});
    // Measured from this call, the arrow is fully visible at 0.5 s, starts to fade at 2.5 s and is
    // switched off at 3 s. The second delayed call is made inside the first, under the same tag,
    // so one Kill reaches whichever is waiting.
    if (engine::CanvasGroup* group = GroupOf(arrow.Get())) {
        engine::Tweens::Kill(group);
        engine::Tweens::Fade(group, 1, 0.5f);
        MySuperInvoke::Run(2.5f, kArrowFadeTag, engine::Action<>::Owned(this, [this] {
                               engine::CanvasGroup* g = GroupOf(arrow.Get());
                               if (!g) return;
                               engine::Tweens::Fade(g, 0, 0.5f);
                               MySuperInvoke::Run(0.5f, kArrowFadeTag, engine::Action<>::Owned(this, [this] {
                                                      GameObjectTools::SetActive(arrow.Get(), false);
                                                  }));
                           }));
    }
    MoveClickZone(position);
}

void Guide::CreateArrowAt(engine::Transform* node) {
    if (Ignored()) return;
    if (!node) {
        engine::Log::Warning("Guide::CreateArrowAt: the node is empty");
        return;
    }
    CreateArrowAt(node->position());
}

void Guide::CreateLeftArrowAt(engine::Vector3 position) {
    if (Ignored()) return;
    isPointGuide = true;
    displayCount = 0;
    Show(arrowLeft, position);
    if (engine::Transform* left = arrowLeft.Get()) {
        engine::Tweens::Kill(left);
        engine::CanvasGroup* group = GroupOf(left);
        // An earlier left-arrow fade chain would fade this one out early: it goes too.
        engine::Tweens::Kill(group);
        engine::Ref<engine::CanvasGroup> g(group);
        // Fades in for 0.5 s, waits 2 s and fades out for 0.5 s. This chain changes only the
        // alpha: the node stays active until End switches it off.
        engine::Tweens::Fade(group, 1, 0.5f).OnComplete([g] {
            if (engine::CanvasGroup* gg = g.Get()) engine::Tweens::Fade(gg, 0, 0.5f).SetDelay(2);
        });
    }
    MoveClickZone(position);
}

void Guide::CreateParticleAt(engine::Vector3 position) {
    if (Ignored()) return;
    isPointGuide = true;
    Show(particleCircle, position);
    MoveClickZone(position);
    // End does not touch the particle node, so this call is what hides it. `isPointGuide` stays
    // set, and a press in the zone still counts afterwards.
    MySuperInvoke::Run(1.0f, engine::Action<>::Owned(this, [this] { GameObjectTools::SetActive(particleCircle.Get(), false); }));
}

// HandeClick and HandeClick2 start each other on completion, so the finger keeps tapping until its
// tween is killed. With a `clickTime` of 0.2 it takes 0.6 s to reach `startRotate` and 0.2 s to
// reach `endRotate`; `displayCount` goes up once per cycle.
void Guide::HandeClick() {
    if (Ignored() || ending_) return;
    engine::Transform* f = finger.Get();
    if (!f) return;
    engine::Tweens::Kill(f);
    engine::Ref<Guide> self(this);
    engine::Tweens::LocalRotate(f, startRotate, 3 * clickTime, engine::RotateMode::Fast)
        .SetTimeScale(tweenTimeScale())
        .OnComplete([self] {
            if (Guide* g = self.Get()) g->HandeClick2();
        });
}

void Guide::HandeClick2() {
    if (Ignored() || ending_) return;
    engine::Transform* f = finger.Get();
    if (!f) return;
    ++displayCount;
    engine::Ref<Guide> self(this);
    engine::Tweens::LocalRotate(f, endRotate, clickTime, engine::RotateMode::Fast)
        .SetTimeScale(tweenTimeScale())
        .OnComplete([self] {
            if (Guide* g = self.Get()) g->HandeClick();
        });
}

void Guide::End() {
    if (Ignored() || ending_) return;  // a completion run by this End calls it again
    // The kills below complete their tweens, which runs the callbacks at once. The flag keeps the
    // slide from entering End again and the finger from starting its next swing.
    ending_ = true;
    isPointGuide = false;
    isLineGuide = false;
    for (const auto* node : {&hand, &finger, &arrow, &arrowLeft, &circle}) KillNodeTweens(node->Get(), true);
    // The finger is missing from this second list: its tweens are stopped, but the node itself is
    // not switched off.
    for (const auto* node : {&hand, &arrow, &arrowLeft, &circle}) GameObjectTools::SetActive(node->Get(), false);
    ending_ = false;
}

void Guide::Update() {
    // Tests a held pointer, not the moment of the press, so dragging into the zone ends the hint
    // as well.
    if ((isPointGuide || isLineGuide) && PointerHeld()) FinishCheck();
}

void Guide::FinishCheck() {
    if (Ignored()) return;
    auto* zone = dynamic_cast<engine::RectTransform*>(ClickPosition.Get());
    // Without a rectangle as zone no press can end a hint.
    if (!zone) return;
    engine::Vector3 world = CoordinateConversion::Screen2World(engine::Input::mousePosition());
    // Straight along the depth axis onto the zone's plane.
    world.z = zone->position().z;
    // Compared in the zone's own space, so its scale and rotation are accounted for. A 100 x 100
    // zone with a centred pivot spans -50 to 50 on both axes: (30, -40) hits, (60, 0) misses, and
    // the edges count as inside.
    engine::Vector3 local = zone->InverseTransformPoint(world);
    engine::Rect r = zone->rect();
    if (local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax()) {
        engine::Log::Info("点上了");
        End();
    }
}
