/*
 * Shows a picture with its price on a card and later turns it into a done card; placing and
 * marking are delegated to the `cards` functions shared with the shopping list, and count changes
 * go through UpdateNum.
 */
#include "supermarket/stations/ReplenishmentDisplayItems.h"

#include "engine/ui/Text.h"
#include "foundation/ui/MyUGUI.h"
#include "supermarket/stations/RequirementDisplayItem.h"

void ReplenishmentDisplayItems::Start() { MyUGUI::FadeImmediate(mark.Get(), 0); }

void ReplenishmentDisplayItems::Init(const std::string& name, engine::Transform* picture, int price) {
    key = name;
    cards::Place(picture, imageSlot.Get(), false);
    num = price;
    if (numTxt) numTxt->SetText("$" + std::to_string(price));
}

// With a null picture the key is empty and nothing is placed, but the price text is still written.
void ReplenishmentDisplayItems::Init(engine::Transform* picture, int price) {
    Init(picture ? picture->gameObject()->name : "", picture, price);
}

void ReplenishmentDisplayItems::UpdateNum(int count) {
    num = count;
    if (numTxt) numTxt->SetText(std::to_string(count));
    if (count <= 0) ShowMark();
}

void ReplenishmentDisplayItems::ShowMark() { cards::MarkDone(numTxt.Get(), mark.Get()); }

// The argument is ignored: a card at 5 goes to 4 whatever value is passed.
void ReplenishmentDisplayItems::NumReduce(int) { UpdateNum(num - 1); }

void ReplenishmentDisplayItems::ClearNum() { UpdateNum(0); }

void ReplenishmentDisplayItems::Reflect(engine::TypeBuilder<ReplenishmentDisplayItems>& t) {
    t.Method("UpdateNum", &ReplenishmentDisplayItems::UpdateNum)
        .Method("ShowMark", &ReplenishmentDisplayItems::ShowMark)
        .Method("NumReduce", &ReplenishmentDisplayItems::NumReduce)
        .Method("ClearNum", &ReplenishmentDisplayItems::ClearNum)
        .Method("Finish", &ReplenishmentDisplayItems::Finish)
        .Method("Play", &ReplenishmentDisplayItems::Play);
}
