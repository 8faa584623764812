// GroupBtnEvent, GroupBtn, ButtonGroupLock and ButtonPackage.
#include "engine/core/EventBus.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/buttons/ButtonGroupLock.h"
#include "ui/buttons/ButtonPackage.h"
#include "ui/buttons/GroupBtn.h"
#include "ui/buttons/GroupBtnEvent.h"
#include "ui/scenes/SceneChangeCtrl.h"
#include "ui/views/ViewItemDisplay.h"

// ---------------------------------------------------------------- GroupBtnEvent

GroupBtnEvent GroupBtnEvent::e;

// A function-local static is built at the first call, so a choice can be recorded whatever order
// the program's other statics are initialised in.
std::map<std::string, engine::Ref<engine::GameObject>>& GroupBtnEvent::Choices() {
    static std::map<std::string, engine::Ref<engine::GameObject>> choices;
    return choices;
}

// Uses find rather than operator[], so asking about an unknown group adds no entry. An unknown
// group and a chosen object that is gone both give null, which GroupBtn::Start takes as no choice
// yet.
engine::GameObject* GroupBtnEvent::LatestChoice(const std::string& groupId) {
    auto found = Choices().find(groupId);
    return found == Choices().end() ? nullptr : found->second.Get();
}

void GroupBtnEvent::Click(const std::string& groupId, engine::GameObject* clickGO) {
    e.EventName = "ClickItem";
    e.groupId = groupId;
    e.clickGO = clickGO;
    // Stored before the broadcast, so a listener that asks LatestChoice while handling the event
    // already gets the new object.
    Choices()[groupId] = clickGO;
    // Listeners get a copy: a send made while this one is received cannot change it under them.
    const GroupBtnEvent record = e;
    engine::EventBus::Broadcast(record);
}

// Leaves the kept choices alone. GroupBtn ignores every name but "ClickItem"; passing that name
// here would announce the last clicked object again.
void GroupBtnEvent::Trigger(const std::string& eventName) {
    e.EventName = eventName;
    const GroupBtnEvent record = e;
    engine::EventBus::Broadcast(record);
}

// ---------------------------------------------------------------- GroupBtn

namespace {
// Adding and removing each build a fresh action from the same object and method, so RemoveListener
// has to match them by that pair and not by identity.
engine::Action<const GroupBtnEvent&> Listener(GroupBtn* b) {
    return engine::Action<const GroupBtnEvent&>::Method(b, &GroupBtn::OnGroupBtnEvent);
}
}  // namespace

void GroupBtn::OnEnable() { engine::EventBus::AddListener<GroupBtnEvent>(Listener(this)); }

void GroupBtn::OnDisable() { engine::EventBus::RemoveListener<GroupBtnEvent>(Listener(this)); }

void GroupBtn::Start() {
    // Has to come before the LatestChoice lookup below, which then finds this very button. If two
    // buttons of a group have `defSelected`, the one that starts later wins, since its Click
    // overwrites the kept choice.
    if (defSelected) Click();
    gameObject()->GetOrAddComponent<engine::Button>()->onClick.AddListener(
        engine::Action<>::Method(this, &GroupBtn::Click));
    // Catches up with a choice broadcast before this button was listening. For example, if B chose
    // itself before A started, A finds B here and shows its unselected picture.
    if (engine::GameObject* chosen = GroupBtnEvent::LatestChoice(groupId)) {
        ShowChosen(chosen == gameObject());
        return;
    }
    // No choice in the group yet.
    if (engine::Transform* selected = selectedDisplay.Get()) MyUGUI::FadeImmediate(selected, 0);
    if (engine::Transform* unselected = unselectedDisplay.Get()) MyUGUI::FadeImmediate(unselected, 0);
}

// Changes no picture itself: the presser learns of its own choice through OnGroupBtnEvent, like
// the rest of the group. Pressing the button already chosen plays the sound and broadcasts again,
// with the same pictures as a result.
void GroupBtn::Click() {
    MyPlaySound::PlayDef(SoundName::Btn);
    GroupBtnEvent::Click(groupId, gameObject());
}

// The name is tested as well as the group, because Trigger sends other names with the group id of
// the last Click still in the record.
void GroupBtn::OnGroupBtnEvent(const GroupBtnEvent& event) {
    if (event.EventName != "ClickItem" || event.groupId != groupId) return;
    ShowChosen(event.clickGO == gameObject());
}

// The two displays are checked separately, so a button may have just one of them, or none.
void GroupBtn::ShowChosen(bool chosen) {
    if (engine::Transform* selected = selectedDisplay.Get()) MyUGUI::FadeImmediate(selected, chosen ? 1.0f : 0.0f);
    if (engine::Transform* unselected = unselectedDisplay.Get())
        MyUGUI::FadeImmediate(unselected, chosen ? 0.0f : 1.0f);
}

// ---------------------------------------------------------------- ButtonGroupLock

std::map<std::string, std::vector<engine::Ref<engine::GameObject>>>& ButtonGroupLock::BtnDic() {
    static std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> table;
    return table;
}

// Members without a group name stay out of the table; operator[] creates a group's list at its
// first member. The entries are handles, so whoever reads them must expect some to be empty.
void ButtonGroupLock::Awake() {
    if (!groupName.empty()) BtnDic()[groupName].emplace_back(gameObject());
}

// ---------------------------------------------------------------- ButtonPackage

namespace {
// Alpha and raycast blocking change together, so a hidden item does not catch presses meant for
// what lies behind it. The object itself stays active. `node` must not be null.
void SetShown(engine::Transform* node, bool shown) {
    auto* group = node->gameObject()->GetOrAddComponent<engine::CanvasGroup>();
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(shown);
}
}  // namespace

void ButtonPackage::Reflect(engine::TypeBuilder<ButtonPackage>& t) {
    t.Method("ChangeDisplay", static_cast<void (ButtonPackage::*)(float)>(&ButtonPackage::ChangeDisplay))
        .Method("DisplayType1", &ButtonPackage::DisplayType1)
        .Method("DisplayType2", &ButtonPackage::DisplayType2)
        .Method("Show", &ButtonPackage::Show)
        .Method("Hide", &ButtonPackage::Hide);
}

void ButtonPackage::Awake() {
    // Children are collected only when no list was set by hand, and before the layout call below,
    // which would otherwise have nothing to place.
    if (items.empty())
        for (ButtonItem* item : gameObject()->GetComponentsInChildren<ButtonItem>(true)) items.emplace_back(item);
    // Time 0 puts the items in their closed places at once, without tweens.
    ChangeDisplay(false, 0);
    if (engine::Button* b = cancelBtn.Get())
        b->onClick.AddListener(engine::Action<>::Method(this, &ButtonPackage::DisplayType2));
    if (engine::Button* b = startBtn.Get())
        b->onClick.AddListener(engine::Action<>::Method(this, &ButtonPackage::ToStart));
    if (engine::Button* b = settingBtn.Get())
        b->onClick.AddListener(engine::Action<>::Method(this, &ButtonPackage::DisplayType1));
    if (engine::Button* b = mapBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &ButtonPackage::ToMap));
}

void ButtonPackage::ChangeDisplay(float time) { ChangeDisplay(!isOpen, time); }

// Lays out the items for the new state: `displayInfo2` when open, `displayInfo1` when closed.
// `isOpen` is set at once, not when the tweens end, so a toggle during the motion already heads
// back.
void ButtonPackage::ChangeDisplay(bool value, float time) {
    isOpen = value;
    // A negative time asks for the default, while 0 is kept and means at once.
    const float spend = time >= 0 ? time : kDefaultTime;
    for (const engine::Ref<ButtonItem>& ref : items) {
        ButtonItem* item = ref.Get();
        if (!item) continue;
        const ButtonItem::ButtonDisplayInfo& info = isOpen ? item->displayInfo2 : item->displayInfo1;
        // With `space` 100 and index 2, a horizontal item goes to (200, 0, 0) and any other to (0,
        // -200, 0); index 0 sits at the local origin.
        const float along = space * static_cast<float>(info.index);
        const engine::Vector3 target = info.direction == ButtonItem::Direction::horizonta
                                           ? engine::Vector3{along, 0, 0}
                                           : engine::Vector3{0, -along, 0};
        engine::Transform* node = item->transform();
        node->gameObject()->GetOrAddComponent<engine::CanvasGroup>();
        // Tweens of an earlier change are stopped first. Otherwise two moves would pull at one
        // position, and the old completion could hide an item that the new layout shows.
        engine::Tweens::Kill(node, false);
        // An item to be shown appears before it travels; one to be hidden stays visible until its
        // motion is over.
        if (info.isDisplay) SetShown(node, true);
        if (spend <= 0) {
            node->SetLocalPosition(target);
            // The rotation is reset too, because the stopped tweens may have left the item tilted.
            node->SetLocalEulerAngles(engine::Vector3::zero());
            if (!info.isDisplay) SetShown(node, false);
            continue;
        }
        // Copied by value, since the callbacks run long after `info`, a reference into the item,
        // has gone out of use here.
        const bool shown = info.isDisplay;
        const float half = spend / 2;
        // With `spend` 1 the move runs from 0 to 1, the tilt from 0.5 to 1 and the turn back from
        // 1 to 1.5, when an item to be hidden vanishes. The whole change thus takes one and a half
        // times `spend`.
        engine::Tweens::LocalMove(node, target, spend).OnComplete([node, half, shown] {
            engine::Tweens::LocalRotate(node, engine::Vector3::zero(), half).OnComplete([node, shown] {
                if (!shown) SetShown(node, false);
            });
        });
        // The tilt starts with the move, half way through it.
        engine::Tweens::LocalRotate(node, {0, 0, kTurn}, half).SetDelay(half);
    }
}

void ButtonPackage::Show() {
    if (auto* view = GetComponent<ViewItemDisplay>())
        view->Show();
    else
        engine::Log::Warning("ButtonPackage: no ViewItemDisplay on " + gameObject()->name);
}

void ButtonPackage::Hide() {
    if (auto* view = GetComponent<ViewItemDisplay>())
        view->Hide();
    else
        engine::Log::Warning("ButtonPackage: no ViewItemDisplay on " + gameObject()->name);
}

void ButtonPackage::ToStart() {
    if (auto* scenes = GetComponent<SceneChangeCtrl>())
        scenes->ToStart();
    else
        engine::Log::Warning("ButtonPackage: no SceneChangeCtrl on " + gameObject()->name);
}

void ButtonPackage::ToMap() {
    if (auto* scenes = GetComponent<SceneChangeCtrl>())
        scenes->ToMap();
    else
        engine::Log::Warning("ButtonPackage: no SceneChangeCtrl on " + gameObject()->name);
}

// Closes the open package when a press lands outside `bg`. Only the frame in which the button goes
// down counts, not the frames in which it is held.
void ButtonPackage::Update() {
    if (!isOpen || !engine::Input::GetMouseButtonDown(0)) return;
    engine::BoxCollider2D* box = bg.Get();
    // Without a `bg` there is no inside or outside, so presses never close the package here.
    if (!box) return;
    const engine::Vector3 world = CoordinateConversion::Screen2World(engine::Input::mousePosition());
    // All colliders under the point are examined, not just one, so `bg` still counts as touched
    // when another collider overlaps it.
    for (engine::Collider2D* hit :
         engine::Physics2D::OverlapPointAll({world.x, world.y}, engine::Physics2D::AllLayers)) {
        if (hit->gameObject() == box->gameObject()) {
            engine::Log::Info("touch");
            return;
        }
    }
    ChangeDisplay(false, kDefaultTime);
    engine::Log::Info("unTouch");
}
