/*
 * Steps currentIndex through the arrows and shows the result by fades. Both the pointer relays,
 * through DisplaySelf, and a press polled in Update call ActiveNext, which disarms the current
 * arrow, arms the next and calls Finish past the last one. Cancel takes the chain back to the
 * start from any unfinished state. A kept chain passes through Init again after its finish fade,
 * so Init has to be repeatable.
 */
#include "interaction/arrows/ArrowOrbitBtn.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/relays/PointerDown.h"
#include "ui/relays/PointerEnter.h"

namespace {
constexpr int kSortingOrder = 85;
constexpr float kShow = 0.5f;
constexpr float kArrowFade = 0.1f;
constexpr float kFinishFade = 0.5f;
constexpr float kFinishInterval = 1.0f;
constexpr float kBlinkPeriod = 0.5f;
}  // namespace

// The result is also nullptr when no copy can be made or when the copy's own object has no
// ArrowOrbitBtn, so callers check it before use.
ArrowOrbitBtn* ArrowOrbitBtn::CreateFrom(const char* templateName, engine::Vector3 position, engine::Transform* parent) {
    engine::GameObject* prefab = engine::Resources::Load(templateName);
    if (!prefab) {
        engine::Log::Error(std::string("ArrowOrbitBtn: no template ") + templateName);
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(prefab, parent);
    if (!copy) return nullptr;
    copy->transform()->SetPosition(position);
    return copy->GetComponent<ArrowOrbitBtn>();
}

ArrowOrbitBtn* ArrowOrbitBtn::Create(engine::Vector3 position, engine::Transform* parent) {
    return CreateFrom("ArrowOrbitBtn", position, parent);
}

ArrowOrbitBtn* ArrowOrbitBtn::CreateRound(engine::Vector3 position, engine::Transform* parent) {
    return CreateFrom("ArrowOrbitRoundBtn", position, parent);
}

void ArrowOrbitBtn::Awake() { Init(); }

// Runs from Awake, from Play and after the finish fade of a kept chain. The arrow list is filled
// only while it is empty, and the relays are cleared before they are filled, so a repeated call
// leaves one listener on each.
void ArrowOrbitBtn::Init() {
    if (btns.empty())
        if (engine::Transform* parent = btnParent.Get())
            for (engine::Transform* child : parent->Children()) btns.emplace_back(child);
    const auto light = engine::Action<>::Method(this, &ArrowOrbitBtn::DisplaySelf);
    for (int i = 0; i < Count(); ++i) {
        engine::Transform* arrow = btns[i].Get();
        if (!arrow) continue;
        auto* enter = arrow->gameObject()->GetOrAddComponent<PointerEnter>();
        enter->trigger.RemoveAllListeners();
        enter->trigger.AddListener(light);
        // The first arrow alone reacts to a press, since a stroke starts there; the others react
        // only to the pointer entering them.
        if (i == 0) {
            auto* down = arrow->gameObject()->GetOrAddComponent<PointerDown>();
            down->trigger.RemoveAllListeners();
            down->trigger.AddListener(light);
        }
    }
    // Hides without a fade, so Play must call Init before it starts its own fade to 1.
    if (autoHide) MyUGUI::FadeWithRay(this, 0, 0);
    Cancel();
}

void ArrowOrbitBtn::Cancel() {
    for (const auto& a : btns) {
        engine::Transform* arrow = a.Get();
        if (!arrow) continue;
        if (auto* enter = arrow->gameObject()->GetComponent<PointerEnter>()) enter->SetEnabled(false);
        MyUGUI::Fade(arrow, 0, kArrowFade);
        // DisplaySelf lets the pointer through lit arrows; without this they could not be entered
        // again in the next stroke.
        arrow->gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
    }
    currentIndex = -1;
    isFlicker = true;
}

void ArrowOrbitBtn::Play() {
    // A finish fade still running would re-arm and hide the chain in the middle of this show: it
    // ends here, and a kept chain is re-armed now.
    finishFade_.Kill();
    if (!destoryWhenFinish) Init();
    auto* canvas = gameObject()->GetOrAddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);
    // The chain now draws on its own canvas, so it gets its own raycaster for the arrows' relays
    // to keep receiving the pointer.
    gameObject()->GetOrAddComponent<engine::GraphicRaycaster>();
    MyUGUI::FadeWithRay(this, 1, kShow);
}

void ArrowOrbitBtn::SetEnable(int index, bool value) {
    // ActiveNext passes -1 when it leaves the reset state and the arrow count when it passes the
    // last arrow; both end here without effect.
    if (index < 0 || index >= Count() || index == 0) return;  // the first arrow's relays stay as they are
    if (engine::Transform* arrow = btns[index].Get())
        if (auto* enter = arrow->gameObject()->GetComponent<PointerEnter>()) enter->SetEnabled(value);
}

// A press on the first arrow of three comes here twice in one frame: DisplaySelf moves the index
// from -1 to 0, then Update moves it from 0 to 1. Entering arrow 1 gives 2, and entering arrow 2
// gives 3, which is the count, so the chain finishes.
void ArrowOrbitBtn::ActiveNext() {
    const int i = currentIndex;
    currentIndex = i + 1;
    SetEnable(i, false);
    SetEnable(i + 1, true);
    // A press elsewhere (a held tool carrying the chain) arms the first arrow alone: it then lights
    // when the finger enters it, and its enter relay is off again once it is passed.
    if (!btns.empty())
        if (engine::Transform* first = btns.front().Get())
            if (auto* enter = first->gameObject()->GetComponent<PointerEnter>()) enter->SetEnabled(currentIndex == 0);
    if (i + 1 >= Count()) Finish();
}

void ArrowOrbitBtn::DisplaySelf() {
    // The blink sets the first arrow's alpha each frame and would overwrite the fade to 1 below.
    isFlicker = false;
    MyPlaySound::Play(soundName, 0);
    // At -1, the press that starts a stroke, nothing lights. At 2, arrows 0, 1 and 2 light, so an
    // arrow skipped by a failed fade or a late start is lit as well.
    if (currentIndex >= 0 && currentIndex < Count()) {
        for (int k = 0; k <= currentIndex; ++k) {
            engine::Transform* arrow = btns[k].Get();
            if (!arrow) continue;
            MyUGUI::Fade(arrow, 1, kArrowFade);
            arrow->gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
        }
    }
    ActiveNext();
}

void ArrowOrbitBtn::Update() {
    if (finishPending_) Finish();
    // Once the index has reached the count, a release no longer resets the chain and a press no
    // longer advances it, so a finish still waiting for its limit is not lost.
    if (currentIndex < Count()) {
        if (engine::Input::GetMouseButtonDown(0)) ActiveNext();
        else if (engine::Input::GetMouseButtonUp(0)) Cancel();
    }
    if (isFlicker && !btns.empty())
        if (engine::Transform* first = btns.front().Get())
            MyUGUI::FadeImmediate(first, std::fmod(engine::Time::time(), kBlinkPeriod) > kBlinkPeriod / 2 ? 1.0f : 0.0f);
}

void ArrowOrbitBtn::Finish() {
    if (!LimitExec::Instance()->IsUsable("Finish", kFinishInterval, this)) {
        finishPending_ = true;  // tried again next frame
        return;
    }
    finishPending_ = false;
    finishMessage.SendMessage();
    finishEvent.Invoke();
    // Comes after the call, so a listener that a handler adds to this same event during the finish
    // is removed too.
    finishEvent.RemoveAllListeners();
    // The object may be destroyed while the fade runs, so the completion holds a Ref and checks it
    // instead of using a bare pointer.
    finishFade_ = MyUGUI::Fade(gameObject(), 0, kFinishFade).OnComplete([self = engine::Ref<ArrowOrbitBtn>(this)] {
        ArrowOrbitBtn* chain = self.Get();
        if (!chain) return;
        if (chain->destoryWhenFinish) engine::Destroy(chain->gameObject());
        else chain->Init();
    });
}

// Calls by name use these strings, so a renamed C++ method keeps its string here.
void ArrowOrbitBtn::Reflect(engine::TypeBuilder<ArrowOrbitBtn>& t) {
    t.Method("Init", &ArrowOrbitBtn::Init)
        .Method("Play", &ArrowOrbitBtn::Play)
        .Method("Cancel", &ArrowOrbitBtn::Cancel)
        .Method("Restart", &ArrowOrbitBtn::Restart)
        .Method("ActiveNext", &ArrowOrbitBtn::ActiveNext)
        .Method("DisplaySelf", &ArrowOrbitBtn::DisplaySelf)
        .Method("Finish", &ArrowOrbitBtn::Finish)
        .Method("FlickerStart", &ArrowOrbitBtn::FlickerStart)
        .Method("FlickerEnd", &ArrowOrbitBtn::FlickerEnd);
}
