/*
 * Draws shopping-list cards and holds the `cards` functions that the restocking cards use too.
 * Init writes the count as "X3", later updates write a bare "2", and a count of 0 or less ends in
 * MarkDone.
 */
#include "supermarket/stations/RequirementDisplayItem.h"

#include "engine/ui/Text.h"
#include "foundation/ui/MyUGUI.h"
#include "supermarket/stations/ShoppingDragItem.h"
#include "ui/particles/ParticleManager.h"

namespace cards {
// Position and scale are reset after the parent change, so the picture sits at the slot's origin
// whatever place it had on the shelf. Without a slot it keeps its parent but is still reset.
void Place(engine::Transform* picture, engine::Transform* slot, bool outlines) {
    if (!picture) return;
    if (slot) picture->SetParent(slot, false);
    picture->SetLocalPosition({0, 0, 0});
    picture->SetLocalScale({1, 1, 1});
    goods::SetOutlines(picture, outlines);
}

// The text's whole object is switched off, so the "0" that UpdateNum has just written is not seen.
void MarkDone(engine::Text* text, engine::Transform* mark) {
    if (text) text->gameObject()->SetActive(false);
    if (mark) ParticleManager::SmallSuccess(mark, true, true);
}
}  // namespace cards

void RequirementDisplayItem::Start() { MyUGUI::FadeImmediate(mark.Get(), 0); }

void RequirementDisplayItem::Init(const std::string& name, engine::Transform* picture, int count) {
    key = name;
    cards::Place(picture, imageSlot.Get(), true);
    num = count;
    if (numTxt) numTxt->SetText("X" + std::to_string(count));
}

void RequirementDisplayItem::Init(engine::Transform* picture, int count) {
    Init(picture ? picture->gameObject()->name : "", picture, count);
}

void RequirementDisplayItem::UpdateNum(int count) {
    num = count;
    if (numTxt) numTxt->SetText(std::to_string(count));
    if (count <= 0) ShowMark();
}

void RequirementDisplayItem::ShowMark() { cards::MarkDone(numTxt.Get(), mark.Get()); }

// Takes one off whatever the argument says.
void RequirementDisplayItem::NumReduce(int) { UpdateNum(num - 1); }

void RequirementDisplayItem::ClearNum() { UpdateNum(0); }

void RequirementDisplayItem::Reflect(engine::TypeBuilder<RequirementDisplayItem>& t) {
    t.Method("UpdateNum", &RequirementDisplayItem::UpdateNum)
        .Method("ShowMark", &RequirementDisplayItem::ShowMark)
        .Method("NumReduce", &RequirementDisplayItem::NumReduce)
        .Method("ClearNum", &RequirementDisplayItem::ClearNum)
        .Method("Finish", &RequirementDisplayItem::Finish)
        .Method("Play", &RequirementDisplayItem::Play);
}
