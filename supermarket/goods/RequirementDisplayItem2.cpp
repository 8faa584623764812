/*
 * Fills a basket card and keeps its number, its text and its done mark in step. Init sets the
 * picture and the first count, AddDragItem hangs goods into the card, and later changes run from
 * NumReduce or ClearNum through UpdateNum to SetNum. The mark starts hidden in Start and is asked
 * for once a count reaches 0 or less.
 */
#include "supermarket/goods/RequirementDisplayItem2.h"

#include "engine/core/Objects.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/ui/MyUGUI.h"
#include "supermarket/stations/RequirementDisplayItem.h"

void RequirementDisplayItem2::Start() { MyUGUI::FadeImmediate(mark.Get(), 0); }

void RequirementDisplayItem2::Init(const std::string& name, engine::Transform* picture, int count) {
    key = name;
    if (picture)
        if (engine::GameObject* copy = engine::Instantiate(picture->gameObject(), imageSlot.Get())) {
            copy->transform()->SetLocalPosition({0, 0, 0});
            copy->transform()->SetLocalScale({1, 1, 1});
            // The copy may bring outlines from its source; they are switched off on the copy
            // alone, so the source picture keeps its own.
            for (engine::Outline* o : copy->GetComponentsInChildren<engine::Outline>(true)) o->SetEnabled(false);
        }
    num = count;
    if (numTxt) numTxt->SetText("X" + std::to_string(count));
}

// The picture's object name becomes the key; with no picture the key is an empty string and just
// the count is set.
void RequirementDisplayItem2::Init(engine::Transform* picture, int count) {
    Init(picture ? picture->gameObject()->name : "", picture, count);
}

void RequirementDisplayItem2::AddDragItem(engine::Transform* item) {
    if (!item) return;
    item->SetParent(dragSlot.Get(), false);
    item->SetLocalPosition({0, 0, 0});
    item->SetLocalScale({1, 1, 1});
}

void RequirementDisplayItem2::SetNum(int count) {
    num = count;
    if (numTxt) numTxt->SetText(std::to_string(count));
}

void RequirementDisplayItem2::UpdateNum(int count) {
    SetNum(count);
    // With num at 1, NumReduce gives 0, the text reads "0" and the mark follows. SetNum alone
    // leaves the mark as it is.
    if (count <= 0) ShowMark();
}

void RequirementDisplayItem2::NumReduce(int) { UpdateNum(num - 1); }

void RequirementDisplayItem2::ClearNum() { UpdateNum(0); }

void RequirementDisplayItem2::ShowMark() { cards::MarkDone(numTxt.Get(), mark.Get()); }

void RequirementDisplayItem2::Reflect(engine::TypeBuilder<RequirementDisplayItem2>& t) {
    t.Method("SetNum", &RequirementDisplayItem2::SetNum)
        .Method("UpdateNum", &RequirementDisplayItem2::UpdateNum)
        .Method("NumReduce", &RequirementDisplayItem2::NumReduce)
        .Method("ClearNum", &RequirementDisplayItem2::ClearNum)
        .Method("ShowMark", &RequirementDisplayItem2::ShowMark)
        .Method("Finish", &RequirementDisplayItem2::Finish);
}
