/*
 * Moves a piece between the building and the operating arm, and finds the standing pieces by
 * searching the scene instead of keeping a list. OperateStart hands a piece to the arm and
 * switches the source off; OperateEnd switches it on again, takes over the pose of the arm's copy,
 * removes loose pieces and counts the rest. Whether a piece counts therefore depends on its
 * parent, its active state and its deleting flag at that moment. Save and Load turn the children
 * of the building area into one text and back.
 */
#include "minigames/puzzle/PuzzleCtrl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/triggers/TriggerActivation.h"
#include "minigames/puzzle/OperatingArmCtrl.h"
#include "minigames/puzzle/PuzzleItem.h"
#include "minigames/puzzle/PuzzleStartArea.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
ViewItemDisplay* ViewOf(engine::GameObject* g) { return g ? g->GetComponent<ViewItemDisplay>() : nullptr; }

// The standing pieces below the node: switched on, not the arm's copy, not vanishing.
void Gather(const engine::Component* below, std::vector<PuzzleItem*>& into) {
    if (!below) return;
    // The duplicate test is needed because callers gather several roots into one list, and one
    // root may lie below another. Skipping switched-off objects also leaves out the source of a
    // held copy, which OperateStart has switched off.
    for (PuzzleItem* p : below->gameObject()->GetComponentsInChildren<PuzzleItem>(false))
        if (!p->isActive && !p->deleting() && std::find(into.begin(), into.end(), p) == into.end()) into.push_back(p);
}
}  // namespace

void PuzzleCtrl::Awake() {
    instance_ = this;
    if (!puzzleStartArea.Get()) puzzleStartArea = gameObject()->GetComponentInChildren<PuzzleStartArea>(true);
    if (engine::GameObject* btn = nextBtn.Get())
        btn->GetOrAddComponent<engine::Button>()->onClick.AddListener(engine::Action<>::Method(this, &PuzzleCtrl::NextBtnClick));
}

void PuzzleCtrl::Start() {
    if (AutoLoad) Load();
}

void PuzzleCtrl::OnDestroy() {
    // A controller that woke later has already replaced the instance, so an older one being
    // destroyed must not clear it.
    if (instance_.Get() == this) instance_ = nullptr;
}

void PuzzleCtrl::Play() {
    if (ViewItemDisplay* v = ViewOf(classBtn.Get())) v->Show();
}

void PuzzleCtrl::Save() {
    if (saveKey.empty()) return;
    std::string text;
    // Looks at direct children of the area, and an empty building stores an empty text, which
    // replaces the earlier one and loads as no pieces.
    if (engine::Transform* area = factoryArea.Get())
        for (int i = 0; i < area->childCount(); ++i) {
            engine::GameObject* g = area->GetChild(i)->gameObject();
            auto* piece = g->activeSelf() ? g->GetComponent<PuzzleItem>() : nullptr;
            if (!piece || piece->deleting()) continue;
            text += piece->Save() + "|";
        }
    engine::PlayerPrefs::SetString(kPrefsKey, text);
}

void PuzzleCtrl::Load() {
    if (saveKey.empty()) return;
    const std::string text = engine::PlayerPrefs::GetString(kPrefsKey, "");
    engine::Transform* area = factoryArea.Get();
    size_t start = 0;
    int position = 0;
    // With the text "a|b|" the parts are "a", "b" and an empty one at start 4, which equals the
    // size; start then becomes 5 and the loop ends. Empty parts are skipped before the counter
    // moves, so the logged position counts non-empty parts from 1.
    while (start <= text.size()) {
        size_t end = text.find('|', start);
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        ++position;
        std::string why;
        std::optional<PuzzleItem::PuzzleItemData> record = PuzzleItem::Read(part, &why);
        engine::GameObject* g = record && area ? PuzzleItem::Load(*record, area, &why) : nullptr;
        // Read leaves the reason untouched on success and Load is not called without an area, so
        // the reason has to be filled in here.
        if (record && !area) why = "no building area";
        if (!g) {
            engine::Log::Error("Puzzle: stored piece " + std::to_string(position) + " skipped: " + why);
            continue;
        }
        if (!PuzzleItemEditor) {
            // Decoration only: nothing left to pick it up, make it vanish or count it.
            if (auto* piece = g->GetComponent<PuzzleItem>()) engine::DestroyImmediate(piece);
            for (auto* c : g->GetComponents<engine::Collider2D>()) engine::DestroyImmediate(c);
            if (auto* trig = g->GetComponent<TriggerActivation>()) engine::DestroyImmediate(trig);
        }
    }
}

void PuzzleCtrl::NextBtnClick() {
    if (ViewItemDisplay* v = ViewOf(nextBtn.Get())) v->Hide();
    if (ViewItemDisplay* v = ViewOf(classBtn.Get())) v->Hide();
    // Saved at the press, before the delay, so the stored building does not depend on the finish
    // message being reached.
    Save();
    MyPlaySound::Play("笑声", 0);
    MySuperInvoke::Run(kFinishDelay, engine::Action<>::Owned(this, [this] { SendMessage("FinishEvent"); }));
}

void PuzzleCtrl::FinishEvent() { finishMessage.SendMessage(); }

// The arm receives the item while it is still switched on, and the source goes off afterwards.
// pickUpGO keeps the link that OperateEnd needs to write the pose back.
void PuzzleCtrl::OperateStart(engine::GameObject* item) {
    if (!item || item->destroyed()) return;
    engine::Transform* area = factoryArea.Get();
    if (area && item->transform()->parent() != area) item->transform()->SetParent(area, true);
    if (OperatingArmCtrl* arm = operatingArmCtrl.Get()) arm->PickUp(item);
    item->SetActive(false);
    pickUpGO = item;
}

void PuzzleCtrl::OperateEnd() {
    engine::GameObject* source = pickUpGO.Get();
    pickUpGO = nullptr;
    // The source must be on again before DestoryItem and FinishCheck run, since Gather passes over
    // switched-off objects.
    if (source) source->SetActive(true);
    OperatingArmCtrl* arm = operatingArmCtrl.Get();
    engine::GameObject* copy = arm ? arm->PickDown() : nullptr;
    if (copy && source) {
        engine::Transform* from = copy->transform();
        engine::Transform* to = source->transform();
        to->SetPosition(from->position());
        to->SetLocalScale(from->localScale());
        to->SetEulerAngles(from->eulerAngles());
        auto* held = copy->GetComponent<PuzzleItem>();
        auto* piece = source->GetComponent<PuzzleItem>();
        if (held && piece) {
            // The copy was the one touching things while the source was off, so its firmness
            // decides. A loose result makes the DestoryItem call below remove the source.
            piece->ChangeDisplay(held->isFirm);
            piece->scaleValue = held->scaleValue;
        }
    } else {
        engine::Log::Info("item is null");
    }
    // The copy has served; it must not hold up the piece it overlaps.
    if (copy) copy->SetActive(false);
    // Removal comes before the count: DeleteSelf sets the deleting flag at once, so a vanishing
    // piece is already left out. With six pieces standing and one of them loose, five are counted,
    // and 5 > 5 does not show the button.
    DestoryItem();
    FinishCheck();
    MyPlaySound::Play("chuxian", 0);
}

std::vector<PuzzleItem*> PuzzleCtrl::BuildingPieces() const {
    std::vector<PuzzleItem*> pieces;
    Gather(this, pieces);
    Gather(puzzleStartArea.Get(), pieces);
    if (engine::Transform* area = factoryArea.Get()) Gather(area, pieces);
    return pieces;
}

void PuzzleCtrl::DestoryItem() {
    // BuildingPieces returns its own list, so DeleteSelf can move pieces to another parent without
    // disturbing this loop.
    for (PuzzleItem* p : BuildingPieces())
        if (!p->isFirm) p->DeleteSelf();
}

void PuzzleCtrl::DestoryPickUpItem() {
    // The source is still switched off, so DestoryItem below does not meet it, even if its
    // destruction comes later.
    if (engine::GameObject* source = pickUpGO.Get()) engine::Destroy(source);
    pickUpGO = nullptr;
    if (OperatingArmCtrl* arm = operatingArmCtrl.Get()) {
        if (engine::GameObject* copy = arm->PickDown()) copy->SetActive(false);
        arm->ViewHide();
    }
    DestoryItem();
}

void PuzzleCtrl::FinishCheck() {
    if (nextBtnIsShow) return;
    // The comparison is strict: with the default of 5 the sixth piece shows the button. The cast
    // keeps it signed, as enoughtCount is an int.
    if (static_cast<int>(BuildingPieces().size()) > enoughtCount) {
        if (ViewItemDisplay* v = ViewOf(nextBtn.Get())) v->Show();
        nextBtnIsShow = true;
    }
}

void PuzzleCtrl::ShowBtn(engine::GameObject* item) {
    if (OperatingArmCtrl* arm = operatingArmCtrl.Get()) arm->ShowBtn(item);
}

void PuzzleCtrl::CheckCollisionList(const std::vector<engine::Ref<engine::GameObject>>& from,
                                    std::vector<PuzzleItem*>& all, std::vector<PuzzleItem*>& connected) {
    for (const auto& r : from) {
        engine::GameObject* g = r.Get();
        PuzzleItem* p = g ? g->GetComponent<PuzzleItem>() : nullptr;
        auto it = std::find(all.begin(), all.end(), p);
        // `all` holds the pieces not reached yet. An object without a PuzzleItem, or one already
        // moved to `connected`, is skipped here, which is what ends the walk when pieces touch
        // each other in a ring.
        if (!p || it == all.end()) continue;
        all.erase(it);
        connected.push_back(p);
    }
}

// Spreads firmness outwards from the start area through the contact lists. If the area touches A,
// A touches B and C stands apart, A and B end up in `connected` and become firm, while C stays in
// `all` and becomes loose.
void PuzzleCtrl::CheckAllItem() {
    std::vector<PuzzleItem*> all;
    Gather(this, all);
    std::vector<PuzzleItem*> connected;
    if (PuzzleStartArea* start = puzzleStartArea.Get()) CheckCollisionList(start->collisionGOs, all, connected);
    // The list grows inside the loop, so it is walked by index; push_back may move the storage and
    // would invalidate iterators.
    for (size_t i = 0; i < connected.size(); ++i) {
        const auto touching = connected[i]->collisionGOs;  // copied: the walk may not change it, but stays safe
        CheckCollisionList(touching, all, connected);
    }
    for (PuzzleItem* p : connected) p->ChangeDisplay(true);
    for (PuzzleItem* p : all) p->ChangeDisplay(false);
}

// These names are looked up as text: NextBtnClick sends "FinishEvent", so renaming a method means
// changing its name here and at the senders.
void PuzzleCtrl::Reflect(engine::TypeBuilder<PuzzleCtrl>& t) {
    t.Method("Play", &PuzzleCtrl::Play)
        .Method("Save", &PuzzleCtrl::Save)
        .Method("Load", &PuzzleCtrl::Load)
        .Method("NextBtnClick", &PuzzleCtrl::NextBtnClick)
        .Method("FinishEvent", &PuzzleCtrl::FinishEvent)
        .Method("OperateStart", &PuzzleCtrl::OperateStart)
        .Method("OperateEnd", &PuzzleCtrl::OperateEnd)
        .Method("DestoryItem", &PuzzleCtrl::DestoryItem)
        .Method("DestoryPickUpItem", &PuzzleCtrl::DestoryPickUpItem)
        .Method("FinishCheck", &PuzzleCtrl::FinishCheck)
        .Method("ShowBtn", &PuzzleCtrl::ShowBtn)
        .Method("CheckAllItem", &PuzzleCtrl::CheckAllItem);
}
