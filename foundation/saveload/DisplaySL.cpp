/*
 * Turns the shown state of a list of items into one text in PlayerPrefs and back. Save walks
 * displayItems and writes an entry for each shown item; Load splits the text and sets each item's
 * active flag by whether its entry is present. Both must run with the same saveWithIndex and, for
 * indices, the same list order, or entries point at other items. Init rebuilds that list from the
 * parents' children.
 */
#include "foundation/saveload/DisplaySL.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"

namespace {
constexpr float kShownAlpha = 0.9f;

// Empty pieces are dropped and a last entry without "|" still counts. "0|2|" gives "0" from
// position 0 and "2" from position 2, then stops at 4, the text's length.
std::vector<std::string> Entries(const std::string& text) {
    std::vector<std::string> entries;
    size_t from = 0;
    while (from < text.size()) {
        size_t at = text.find('|', from);
        if (at == std::string::npos) at = text.size();
        if (at > from) entries.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    return entries;
}
}  // namespace

void DisplaySL::Awake() {
    if (AutoLoad) Load();
}

void DisplaySL::Start() {
    if (AutoLoad) Load();
}

bool DisplaySL::IsShown(const engine::GameObject* item) {
    if (!item || !item->activeSelf()) return false;
    const auto* group = item->GetComponent<engine::CanvasGroup>();
    // An item without a CanvasGroup is judged by its active flag alone; one faded to 0.5 counts as
    // hidden although it is active.
    return !group || group->alpha() >= kShownAlpha;
}

void DisplaySL::Save() {
    if (keyName.empty()) {
        engine::Log::Error("DisplaySL on " + gameObject()->name + ": keyName is not set; nothing is saved");
        return;
    }
    std::string text;
    for (size_t i = 0; i < displayItems.size(); ++i) {
        const engine::Transform* item = displayItems[i].Get();
        if (!item || !IsShown(item->gameObject())) continue;
        const std::string& name = item->gameObject()->name;
        // An empty name would leave an empty entry that Entries drops, and a name holding "|"
        // would come back as two entries. Indices have neither problem.
        if (!saveWithIndex && (name.empty() || name.find('|') != std::string::npos)) {
            engine::Log::Warning("DisplaySL \"" + keyName + "\": the item name \"" + name +
                                 "\" cannot be stored by name and is left out");
            continue;
        }
        // The index is the place in the full list, hidden items included: with items 0 and 2 of
        // three shown, the text becomes "0|2|".
        text += saveWithIndex ? std::to_string(i) : name;
        text += '|';
    }
    engine::PlayerPrefs::SetString(keyName, text);
}

void DisplaySL::Load() {
    if (keyName.empty()) {
        engine::Log::Error("DisplaySL on " + gameObject()->name + ": keyName is not set; nothing is loaded");
        return;
    }
    const std::string text = engine::PlayerPrefs::GetString(keyName, "");
    if (text.empty()) return;
    const std::vector<std::string> entries = Entries(text);
    // Whole entries are compared, so item 1 is not matched by "10". When saving by name, items
    // sharing a name also share the result: one shown at the save shows them all.
    auto named = [&](size_t i, const engine::Transform* item) {
        const std::string key = saveWithIndex ? std::to_string(i) : item->gameObject()->name;
        return std::find(entries.begin(), entries.end(), key) != entries.end();
    };
    // A first pass looks for a match without changing anything; otherwise a foreign text would
    // hide every item.
    bool any = false;
    for (size_t i = 0; i < displayItems.size() && !any; ++i)
        if (const engine::Transform* item = displayItems[i].Get()) any = named(i, item);
    if (!any) {
        engine::Log::Warning("DisplaySL \"" + keyName + "\": the stored text names none of the " +
                             std::to_string(displayItems.size()) + " items; nothing changes");
        return;
    }
    // Handles are read again for each item: an activation may destroy or change any object.
    const std::vector<engine::Ref<engine::Transform>> items = displayItems;
    // The loop walks a copy of the list, so code run by an activation may alter displayItems, for
    // example through Init, without breaking the iteration or shifting the indices.
    for (size_t i = 0; i < items.size(); ++i)
        if (engine::Transform* item = items[i].Get()) item->gameObject()->SetActive(named(i, item));
}

void DisplaySL::Clear() {
    // Copied for the same reason as in Load: deactivating an item can run code that changes the
    // list.
    const std::vector<engine::Ref<engine::Transform>> items = displayItems;
    for (const auto& r : items)
        if (engine::Transform* item = r.Get()) item->gameObject()->SetActive(false);
}

void DisplaySL::Init() {
    displayItems.clear();
    // Children are appended in sibling order, which fixes the indices Save writes; reordering
    // children or parents changes what a stored index means.
    for (const auto& r : displayParents)
        if (const engine::Transform* parent = r.Get())
            for (int i = 0; i < parent->childCount(); ++i) displayItems.emplace_back(parent->GetChild(i));
}
