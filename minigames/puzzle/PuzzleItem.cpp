/*
 * Tracks what a piece touches, converts it to a stored record and back, and takes it out of the
 * building when it vanishes. The trigger events maintain collisionGOs and derive isFirm from it,
 * while ChangeDisplay sets isFirm together with the opacity. A press goes to
 * PuzzleCtrl::OperateStart, and the controller later reads isFirm to decide whether the piece
 * stays. Once DeleteSelf has run, deleting_ keeps the object out of presses, saves and counts
 * until it is destroyed.
 */
#include "minigames/puzzle/PuzzleItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/JsonNode.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/triggers/TriggerActivation.h"
#include "minigames/puzzle/PuzzleCtrl.h"
#include "minigames/puzzle/TrashCan.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
constexpr float kLooseAlpha = 0.4f;
constexpr float kVanishTime = 1.0f;
constexpr float kKeyScaleStep = 0.1f;
constexpr float kKeyTurn = 10.0f;

bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Whether the node is an object holding the three numbers x, y and z.
bool IsVector(const engine::JsonNode& n) {
    // HasKey is asked before the member is indexed; further members besides the three are ignored.
    if (!n.IsObject()) return false;
    for (const char* c : {"x", "y", "z"})
        if (!n.HasKey(c) || !n[c].IsNumber()) return false;
    return true;
}
}  // namespace

void PuzzleItem::Awake() { ScaleChange(scaleValue); }

// Maps the value linearly onto the scale range: with the defaults 0.3 and 2, a value of 0.5 gives
// 0.3 + 1.7 * 0.5 = 1.15. The value is not clamped here, so callers keep it within 0 to 1.
void PuzzleItem::ScaleChange(float value) {
    scaleValue = value;
    const float s = scaleMin + (scaleMax - scaleMin) * value;
    transform()->SetLocalScale({s, s, 1});
}

void PuzzleItem::ChangeDisplay(bool firm) {
    isFirm = firm;
    gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetAlpha(firm ? 1.0f : kLooseAlpha);
}

void PuzzleItem::DeleteSelf() {
    // A piece can be asked to vanish again during its last second; without this guard the effects
    // and the destruction would start twice.
    if (deleting_) return;
    deleting_ = true;
    if (auto* poly = GetComponent<engine::PolygonCollider2D>()) poly->SetEnabled(false);
    // A loose piece stands at 0.4 opacity, so it is made opaque again to be clearly seen while it
    // shrinks.
    gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetAlpha(1);
    // Read before the piece is moved out of the building, because the stars are shown under the
    // old parent and the test below compares against it.
    engine::Transform* parent = transform()->parent();
    ParticleManager::Instance()->Show(transform()->position(), "Star", parent);
    MyPlaySound::Play("daojuchuxian", 0);
    // The piece leaves the building at once, so a save or a count made meanwhile no longer has it.
    if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance())
        if (engine::Transform* area = ctrl->factoryArea.Get())
            if (parent == area) transform()->SetParent(area->parent(), true);
    ViewItemDisplay* view = viewItemDisplay.Get();
    if (!view) {
        view = gameObject()->GetOrAddComponent<ViewItemDisplay>();
        viewItemDisplay = view;
    }
    view->displayAnimType = DisplayAnimType::Scale;
    view->Show(false);
    view->Hide();
    engine::Destroy(gameObject(), kVanishTime);
}

// Position, angles and scale are local to the parent, and Load sets them as local values too, so a
// building keeps its shape when its area moves.
std::string PuzzleItem::Save() const {
    PuzzleItemData d;
    d.key = key;
    d.position = transform()->localPosition();
    d.angle = transform()->localEulerAngles();
    d.scale = transform()->localScale();
    std::string text = engine::Json::ToJson(d);
    engine::Log::Info(text);
    return text;
}

// Each check prepares the next: the node must be an object before members are asked for, and the
// members must have the right types before FromJson fills the record. The reason is written on
// failure alone, and whyNot may be null.
std::optional<PuzzleItem::PuzzleItemData> PuzzleItem::Read(std::string_view text, std::string* whyNot) {
    auto fail = [whyNot](const char* why) {
        if (whyNot) *whyNot = why;
        return std::optional<PuzzleItemData>();
    };
    const engine::JsonNode node = engine::JsonNode::Parse(text);
    if (!node.exists() || !node.IsObject()) return fail("malformed JSON");
    if (!node.HasKey("key") || !node["key"].IsString()) return fail("no text member \"key\"");
    for (const char* member : {"position", "angle", "scale"})
        if (!node.HasKey(member) || !IsVector(node[member])) return fail("a member position, angle or scale is missing or not x, y, z numbers");
    PuzzleItemData d;
    if (!engine::Json::FromJson(node, d)) return fail("not a piece record");
    // A number such as 1e39 is valid JSON but exceeds the range of a float, and an infinite value
    // must not reach a transform.
    if (!Finite(d.position) || !Finite(d.angle) || !Finite(d.scale)) return fail("a number that is not finite");
    return d;
}

engine::GameObject* PuzzleItem::Load(const PuzzleItemData& data, engine::Transform* parent, std::string* whyNot) {
    // An empty key would ask for the bare folder name, so it counts as having no template.
    const engine::GameObject* tpl = data.key.empty() ? nullptr : engine::Resources::Load(kResourceFolder + data.key);
    if (!tpl) {
        if (whyNot) *whyNot = "no template \"" + std::string(kResourceFolder) + data.key + "\"";
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(tpl, parent);
    copy->SetActive(true);
    // Set after the copy is created and switched on, because Awake applies a scale from scaleValue
    // that would otherwise replace the stored one.
    engine::Transform* t = copy->transform();
    t->SetLocalPosition(data.position);
    t->SetLocalEulerAngles(data.angle);
    t->SetLocalScale(data.scale);
    return copy;
}

engine::GameObject* PuzzleItem::Load(std::string_view text, engine::Transform* parent) {
    std::string why;
    std::optional<PuzzleItemData> d = Read(text, &why);
    engine::GameObject* g = d ? Load(*d, parent, &why) : nullptr;
    // Whichever step failed has filled in the reason: Read for a bad record, Load for an unknown
    // template.
    if (!g) engine::Log::Error("PuzzleItem: " + why);
    return g;
}

void PuzzleItem::CheckAllItem() {
    if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance()) ctrl->CheckAllItem();
}

void PuzzleItem::OnPointerDown(engine::PointerEventData&) {
    // The arm's copy must not be picked up again, and a vanishing piece is about to be destroyed.
    if (isActive || deleting_) return;
    if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance()) ctrl->OperateStart(gameObject());
}

void PuzzleItem::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* g = other ? other->gameObject() : nullptr;
    // The bin is not something to build on.
    if (!g || g->GetComponent<TrashCan>()) return;
    // Each object is listed once, even if it reports several entries.
    if (std::find(collisionGOs.begin(), collisionGOs.end(), engine::Ref<engine::GameObject>(g)) == collisionGOs.end())
        collisionGOs.emplace_back(g);
    isFirm = true;
}

void PuzzleItem::OnTriggerExit2D(engine::Collider2D* other) {
    engine::GameObject* g = other ? other->gameObject() : nullptr;
    // References to destroyed objects are dropped along with the one leaving, so they cannot keep
    // the piece firm. If the list holds A and a destroyed object, A leaving empties it and the
    // piece becomes loose.
    collisionGOs.erase(std::remove_if(collisionGOs.begin(), collisionGOs.end(),
                                      [g](const engine::Ref<engine::GameObject>& r) { return !r.Get() || r.Get() == g; }),
                       collisionGOs.end());
    if (collisionGOs.empty()) isFirm = false;
}

void PuzzleItem::Update() {
    if (!isActive) return;
    engine::Transform* t = transform();
    auto scaleBy = [&](float d) {
        // Clamping stops a step at the limit: 1.95 + 0.1 gives 2 with the default maximum.
        // std::clamp requires scaleMin not to exceed scaleMax.
        const float s = std::clamp(t->localScale().x + d, scaleMin, scaleMax);
        const float sy = std::clamp(t->localScale().y + d, scaleMin, scaleMax);
        t->SetLocalScale({s, sy, 1});
    };
    if (engine::Input::GetKeyDown("W")) scaleBy(kKeyScaleStep);
    if (engine::Input::GetKeyDown("S")) scaleBy(-kKeyScaleStep);
    if (engine::Input::GetKeyDown("A")) t->SetLocalEulerAngles(t->localEulerAngles() + engine::Vector3{0, 0, kKeyTurn});
    if (engine::Input::GetKeyDown("D")) t->SetLocalEulerAngles(t->localEulerAngles() - engine::Vector3{0, 0, kKeyTurn});
}

void PuzzleItem::Reflect(engine::TypeBuilder<PuzzleItem>& t) {
    t.Method("ScaleChange", &PuzzleItem::ScaleChange)
        .Method("ChangeDisplay", &PuzzleItem::ChangeDisplay)
        .Method("DeleteSelf", &PuzzleItem::DeleteSelf)
        .Method("CheckAllItem", &PuzzleItem::CheckAllItem);
}
