/*
 * Stores the marked children of itemParent as JSON records in one PlayerPrefs text and builds them
 * again from templates. Save writes each record followed by linkChar; Load splits the text at
 * linkChar and passes each piece to Create, which Json2GameObject also uses for a single record.
 * Records carry the template's name, which Create looks up in prefabs. Save and Load must use the
 * same saveKey and linkChar.
 */
#include "foundation/saveload/GameObjectSL.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/saveload/GameObjectInfo.h"
#include "foundation/saveload/GameObjectInfoJson.h"

namespace {
// Empty pieces are dropped, such as the one after the final separator: "A##B##" split at "##"
// gives "A" and "B", then the search from 6, the text's length, finds nothing and ends. The
// separator must not be empty, or the position would not advance and the loop would not end;
// Usable ensures this.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    size_t from = 0;
    while (from <= text.size()) {
        const size_t at = text.find(separator, from);
        const size_t end = at == std::string::npos ? text.size() : at;
        if (end > from) pieces.push_back(text.substr(from, end - from));
        if (at == std::string::npos) break;
        from = at + separator.size();
    }
    return pieces;
}
}  // namespace

// Guards the public entry points before they use the parent or the separator; the text in `what`
// completes the error by telling the consequence.
bool GameObjectSL::Usable(const char* what) const {
    if (!itemParent) {
        engine::Log::Error(std::string("GameObjectSL \"") + saveKey + "\": itemParent is not set; " + what);
        return false;
    }
    if (linkChar.empty()) {
        engine::Log::Error(std::string("GameObjectSL \"") + saveKey + "\": linkChar is empty; " + what);
        return false;
    }
    return true;
}

std::string GameObjectSL::Tran2Json(engine::Transform* node) const {
    if (!node) return "";
    GameObjectInfoJson record = GameObjectInfoJson::FromGameObject(node->gameObject());
    // The marker's valueName replaces the object's own name, so a placed object can be renamed and
    // still find its template on loading.
    if (auto* info = node->gameObject()->GetComponent<GameObjectInfo>()) record.name = info->valueName;
    return record.ToJson();
}

void GameObjectSL::Save() {
    if (!Usable("the stored objects stay as they were")) return;
    engine::Transform* parent = itemParent.Get();
    std::string text;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (!child->gameObject()->GetComponent<GameObjectInfo>()) {
            engine::Log::Warning("GameObjectSL \"" + saveKey + "\": " + child->gameObject()->name +
                                 " has no GameObjectInfo and is not saved");
            continue;
        }
        const std::string record = Tran2Json(child);
        // Such a record would be cut apart on loading. A linkChar of "," occurs in every record,
        // between the fields, so with it no object would be saved.
        if (record.find(linkChar) != std::string::npos) {
            engine::Log::Warning("GameObjectSL \"" + saveKey + "\": the record of " + child->gameObject()->name +
                                 " holds the separator \"" + linkChar + "\" and is not saved");
            continue;
        }
        text += record;
        text += linkChar;
    }
    // The new text replaces the old one entirely; with no child to save it is empty, and the next
    // Load creates nothing.
    engine::PlayerPrefs::SetString(saveKey, text);
}

void GameObjectSL::Load() {
    if (!Usable("nothing is loaded")) return;
    const std::vector<std::string> pieces = Split(engine::PlayerPrefs::GetString(saveKey, ""), linkChar);
    if (pieces.empty()) return;
    engine::Transform* parent = itemParent.Get();
    // Existing objects are not removed, so loading twice doubles them. One marked child is enough
    // for the warning, hence the break.
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->gameObject()->GetComponent<GameObjectInfo>()) {
            engine::Log::Warning("GameObjectSL \"" + saveKey + "\": " + parent->gameObject()->name +
                                 " already holds saved objects; loading adds the stored ones again");
            break;
        }
    // Each piece stands alone: one that fails is logged and the rest are still created. Numbering
    // starts at 1 and counts the non-empty pieces, as in "piece 2 of 3".
    for (size_t i = 0; i < pieces.size(); ++i)
        Create(pieces[i], "piece " + std::to_string(i + 1) + " of " + std::to_string(pieces.size()));
}

engine::GameObject* GameObjectSL::Json2GameObject(const std::string& text) {
    if (!Usable("nothing is created")) return nullptr;
    return Create(text, "");
}

// An empty `where` means a single text rather than a piece of a stored list, and changes just the
// wording of the error.
engine::GameObject* GameObjectSL::Create(const std::string& text, const std::string& where) {
    std::string whyNot;
    const std::optional<GameObjectInfoJson> record = GameObjectInfoJson::FromJson(text, &whyNot);
    if (!record) {
        engine::Log::Error("GameObjectSL \"" + saveKey + "\": " + (where.empty() ? "the text" : where) +
                           " is skipped: " + whyNot);
        return nullptr;
    }
    const engine::GameObject* original = nullptr;
    // Names must match exactly, and the first match wins if two templates share a name. Empty
    // handles are passed over.
    for (const auto& p : prefabs)
        if (const engine::GameObject* g = p.Get(); g && g->name == record->name) {
            original = g;
            break;
        }
    if (!original) {
        engine::Log::Error("找不到预制件:" + record->name);
        return nullptr;
    }
    // The parent is fetched anew for every record, since code run while creating an earlier object
    // may have destroyed it.
    engine::Transform* parent = itemParent.Get();
    if (!parent) {  // gone during an earlier piece's creation
        engine::Log::Error("GameObjectSL \"" + saveKey + "\": itemParent is gone; " + record->name + " is not created");
        return nullptr;
    }
    engine::GameObject* obj = GameObjectTools::CreateEntity(original, parent);
    if (!obj) return nullptr;
    engine::Transform* t = obj->transform();
    // These must follow CreateEntity, which has just set scale 1 and position 0. The values are
    // local, so the object lands in the same place relative to itemParent even if that parent has
    // moved since the save.
    t->SetLocalScale(record->localScale);
    t->SetLocalPosition(record->localPos);
    t->SetLocalEulerAngles(record->localAngle);
    return obj;
}
