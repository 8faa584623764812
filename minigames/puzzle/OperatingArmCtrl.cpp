/*
 * Lets the player move, scale and turn a working copy of a puzzle piece held by an on-screen arm.
 * PickUp clones the piece into content and starts a drag; Update then moves the hand with the
 * pointer until release, and PickDown hands the clone back to its caller. Two flags steer this:
 * isActive says a piece is being worked on, isDraging that the hand follows the pointer. The
 * slider and knob are faded out during a drag and back in after it. Operations end through
 * PuzzleCtrl's OperateEnd.
 */
#include "minigames/puzzle/OperatingArmCtrl.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/knobs/RotateBtn.h"
#include "minigames/puzzle/PuzzleCtrl.h"
#include "minigames/puzzle/PuzzleItem.h"
#include "ui/relays/PointerDown.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
constexpr float kToolFade = 0.2f;
constexpr float kScaleStep = 0.1f;
constexpr float kTurnStep = 30.0f;
constexpr float kSpring = 0.2f;
constexpr float kCenterTime = 0.5f;
constexpr float kHintFade = 0.25f;
constexpr float kHintHold = 0.5f;

// The pointer in world space, the same space as the hand's position, so differences between two
// readings can be added to the hand directly.
engine::Vector3 PointerWorld() { return CoordinateConversion::Screen2World(engine::Input::mousePosition()); }
}  // namespace

// Connects the controls to their handlers. Controls that are not assigned are skipped, and the
// hand and background get a PointerDown relay if they have none.
void OperatingArmCtrl::Start() {
    if (engine::Transform* h = hand.Get())
        h->gameObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener(
            engine::Action<>::Method(this, &OperatingArmCtrl::ClickHand));
    if (engine::Transform* b = bg.Get())
        b->gameObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener(
            engine::Action<>::Method(this, &OperatingArmCtrl::ClickBG));
    if (engine::Slider* s = scaleSlider.Get())
        s->onValueChanged.AddListener(engine::Action<float>::Method(this, &OperatingArmCtrl::ScaleValueChange));
    if (engine::Button* b = scaleAddBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &OperatingArmCtrl::ScaleValueAdd));
    if (engine::Button* b = scaleReduceBtn.Get())
        b->onClick.AddListener(engine::Action<>::Method(this, &OperatingArmCtrl::ScaleValueReduce));
    if (engine::Button* b = rotateRightBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &OperatingArmCtrl::RotateRight));
    if (engine::Button* b = rotateLeftBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &OperatingArmCtrl::RotateLeft));
    if (RotateBtn* r = rotateBtn.Get())
        r->onValueChanged.AddListener(engine::Action<float>::Method(this, &OperatingArmCtrl::RotateChange));
}

// Works on a clone placed exactly over the item, with its position and scale, and leaves the item
// itself unchanged. The drag begins at once, without a separate press on the hand.
void OperatingArmCtrl::PickUp(engine::GameObject* item) {
    if (!item) return;
    // A fade-out still pending from ShowBtn would otherwise make the arm disappear while it is in
    // use.
    MySuperInvoke::Kill({kFadeHandTag});
    engine::Transform* box = content.Get();
    if (box) {
        box->gameObject()->SetActive(true);
        // Content holds one working copy at a time; PickDown relies on this when it returns child
        // 0.
        for (engine::Transform* c : box->Children()) engine::Destroy(c->gameObject());
    }
    if (auto* view = GetComponent<ViewItemDisplay>()) view->Show();
    // ShowBtn leaves the arm at alpha 0, so it is made opaque again here.
    MyUGUI::FadeImmediate(transform(), 1);
    engine::GameObject* copy = engine::Instantiate(item, box, true);
    dragItem = copy->GetOrAddComponent<PuzzleItem>();
    if (engine::Transform* h = hand.Get()) h->SetPosition(item->transform()->position());
    // Set after the hand has moved, so the copy ends up on the item even if content hangs under
    // the hand.
    copy->transform()->SetPosition(item->transform()->position());
    copy->transform()->SetLocalScale(item->transform()->localScale());
    copy->SetActive(true);
    dragItem->isActive = true;
    // Without this first reading, the next Update would add the distance from an old pointer
    // position and the hand would jump.
    lastMousePos = PointerWorld();
    isActive = true;
    DragInit();
    const float value = dragItem->scaleValue;
    // The slider is set silently and the scale applied by a direct call, so it takes effect once,
    // even with no slider or when the slider already shows this value.
    if (engine::Slider* s = scaleSlider.Get()) s->SetValueWithoutNotify(value);
    ScaleValueChange(value);
}

// Ends the operation and returns the copy, still a child of content, or null when there is none.
// Taking it out of content is up to the caller, since the next PickUp destroys what is left there.
engine::GameObject* OperatingArmCtrl::PickDown() {
    ViewHide();
    engine::Transform* box = content.Get();
    // ShowBtn may have switched content off.
    if (box) box->gameObject()->SetActive(true);
    isActive = false;
    DragEnd();
    return box && box->childCount() > 0 ? box->GetChild(0)->gameObject() : nullptr;
}

void OperatingArmCtrl::ViewHide() {
    if (auto* view = GetComponent<ViewItemDisplay>()) view->Hide();
}

void OperatingArmCtrl::ShowBtn(engine::GameObject* item) {
    if (!item) return;
    if (engine::Transform* h = hand.Get()) h->SetPosition(item->transform()->position());
    if (engine::Transform* box = content.Get()) box->gameObject()->SetActive(false);
    MyUGUI::Fade(transform(), 1, kHintFade);
    MySuperInvoke::Run(kHintHold, kFadeHandTag,
                       engine::Action<>::Owned(this, [this] { MyUGUI::Fade(transform(), 0, kHintFade); }));
}

// Glides the hand to the centre and ends the operation on arrival. The flags are cleared after
// OperateEnd, so whatever that call does to them, both finish as false.
void OperatingArmCtrl::MoveToCenter() {
    engine::Transform* h = hand.Get();
    engine::Transform* c = centerPos.Get();
    if (!h || !c) return;
    engine::Ref<engine::Transform> centre(c);
    engine::Tweens::Move(h, c->position(), kCenterTime).OnComplete([self = engine::Ref<OperatingArmCtrl>(this), centre] {
        // The arm may have been destroyed during the half second of travel.
        OperatingArmCtrl* arm = self.Get();
        if (!arm) return;
        if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance()) ctrl->OperateEnd();
        if (engine::Transform* t = centre.Get()) arm->lastMousePos = t->position();
        arm->isActive = false;
        arm->isDraging = false;
    });
}

// Stops both running fades before starting new ones, since an unfinished fade-out would work
// against the fade-in of a quick release. A duration of 0 sets the alpha directly and starts no
// tween.
void OperatingArmCtrl::FadeTools(float value, float duration) {
    tweener1.Kill();
    tweener2.Kill();
    engine::Transform* slider = scaleSlider.Get() ? scaleSlider.Get()->transform() : nullptr;
    engine::Transform* knob = rotateBtn.Get() ? rotateBtn.Get()->transform() : nullptr;
    if (duration <= 0) {
        if (slider) MyUGUI::FadeImmediate(slider, value);
        if (knob) MyUGUI::FadeImmediate(knob, value);
        return;
    }
    if (slider) tweener1 = MyUGUI::Fade(slider, value, duration);
    if (knob) tweener2 = MyUGUI::Fade(knob, value, duration);
}

// The start of a drag for a fresh piece: the tools vanish at once and the knob is reset, while
// DragStart, used when the hand is grabbed again, fades them and keeps the knob as it is.
void OperatingArmCtrl::DragInit() {
    isDraging = true;
    FadeTools(0, 0);
    if (RotateBtn* r = rotateBtn.Get()) r->ResetPos();
}

void OperatingArmCtrl::DragStart() {
    isDraging = true;
    FadeTools(0, kToolFade);
}

void OperatingArmCtrl::DragEnd() {
    isDraging = false;
    FadeTools(1, kToolFade);
}

void OperatingArmCtrl::ClickHand() {
    if (isDraging) return;
    DragStart();
    // Makes the drag measure from this press instead of from where the last one ended.
    lastMousePos = PointerWorld();
}

void OperatingArmCtrl::ClickBG() {
    if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance()) ctrl->OperateEnd();
}

void OperatingArmCtrl::Update() {
    if (!isActive || !isDraging) return;
    // Release is handled before movement, so the hand stays where the previous frame left it.
    if (engine::Input::GetMouseButtonUp(0)) {
        DragEnd();
        PuzzleItem* copy = dragItem.Get();
        // After release, a copy with isFirm set stays on the arm with the tools showing; a missing
        // copy or one without the flag ends the operation.
        if (!copy || !copy->isFirm)
            if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance()) ctrl->OperateEnd();
        return;
    }
    if (!engine::Input::GetMouseButton(0)) return;
    const engine::Vector3 now = PointerWorld();
    // Adding the pointer's movement keeps the grip point: a hand at x 5 grabbed at x 6 goes to 7
    // when the pointer reaches 8.
    if (engine::Transform* h = hand.Get()) h->SetPosition(h->position() + (now - lastMousePos));
    lastMousePos = now;
}

// Sets an absolute angle, whereas Turn adds to the present one. After two right turns (-60), a
// knob value of 10 gives 10, not -50.
void OperatingArmCtrl::RotateChange(float angle) {
    if (engine::Transform* box = content.Get()) box->SetLocalEulerAngles({0, 0, angle});
}

// The sound and the button's spring play even when there is no content to turn.
void OperatingArmCtrl::Turn(float degrees, engine::Button* button) {
    MyPlaySound::Play("doudou", 0);
    if (engine::Transform* box = content.Get()) box->SetLocalEulerAngles(box->localEulerAngles() + engine::Vector3{0, 0, degrees});
    if (button) MyUGUI::Spring(button->transform(), kSpring);
}

void OperatingArmCtrl::RotateRight() { Turn(-kTurnStep, rotateRightBtn.Get()); }
void OperatingArmCtrl::RotateLeft() { Turn(kTurnStep, rotateLeftBtn.Get()); }

// The shared end of the scaling path: PickUp, slider drags and the step buttons arrive here.
void OperatingArmCtrl::ScaleValueChange(float value) {
    if (PuzzleItem* copy = dragItem.Get()) copy->ScaleChange(value);
}

void OperatingArmCtrl::ScaleStep(float delta, engine::Button* button) {
    MyPlaySound::Play("doudou", 0);
    PuzzleItem* copy = dragItem.Get();
    // Steps from the copy's own scale and goes through the slider, whose change event then calls
    // ScaleValueChange; a copy at 0.5 asks for 0.6 on a plus step. This keeps slider and copy in
    // agreement, and without a slider the step changes nothing.
    if (engine::Slider* s = scaleSlider.Get(); s && copy) s->SetValue(copy->scaleValue + delta);
    if (button) MyUGUI::Spring(button->transform(), kSpring);
}

void OperatingArmCtrl::ScaleValueAdd() { ScaleStep(kScaleStep, scaleAddBtn.Get()); }
void OperatingArmCtrl::ScaleValueReduce() { ScaleStep(-kScaleStep, scaleReduceBtn.Get()); }

void OperatingArmCtrl::Reflect(engine::TypeBuilder<OperatingArmCtrl>& t) {
    t.Method("PickUp", &OperatingArmCtrl::PickUp)
        .Method("ViewHide", &OperatingArmCtrl::ViewHide)
        .Method("ShowBtn", &OperatingArmCtrl::ShowBtn)
        .Method("MoveToCenter", &OperatingArmCtrl::MoveToCenter)
        .Method("DragStart", &OperatingArmCtrl::DragStart)
        .Method("DragEnd", &OperatingArmCtrl::DragEnd)
        .Method("DragInit", &OperatingArmCtrl::DragInit)
        .Method("ClickHand", &OperatingArmCtrl::ClickHand)
        .Method("ClickBG", &OperatingArmCtrl::ClickBG)
        .Method("RotateChange", &OperatingArmCtrl::RotateChange)
        .Method("RotateRight", &OperatingArmCtrl::RotateRight)
        .Method("RotateLeft", &OperatingArmCtrl::RotateLeft)
        .Method("ScaleValueChange", &OperatingArmCtrl::ScaleValueChange)
        .Method("ScaleValueAdd", &OperatingArmCtrl::ScaleValueAdd)
        .Method("ScaleValueReduce", &OperatingArmCtrl::ScaleValueReduce);
}
