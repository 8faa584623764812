#include "supermarket/stations/RequirementDisplayItem.h"

#include "engine/ui/Text.h"
#include "foundation/ui/MyUGUI.h"
#include "supermarket/stations/ShoppingDragItem.h"
#include "ui/particles/ParticleManager.h"

namespace {
// The picture into the card's slot (local position 0, scale 1) with its outlines set.
void Place(engine::Transform* picture, engine::Transform* slot, bool outlines) {
    if (!picture) return;
    if (slot) picture->SetParent(slot, false);
    picture->SetLocalPosition({0, 0, 0});
    picture->SetLocalScale({1, 1, 1});
    goods::SetOutlines(picture, outlines);
}

void ShowCount(engine::Text* text, const std::string& shown) {
    if (text) text->SetText(shown);
}

void MarkDone(engine::Text* text, engine::Transform* mark) {
    if (text) text->gameObject()->SetActive(false);
    if (mark) ParticleManager::SmallSuccess(mark, true, true);
}
}  // namespace

void RequirementDisplayItem::Start() { MyUGUI::FadeImmediate(mark.Get(), 0); }

void RequirementDisplayItem::Init(const std::string& name, engine::Transform* picture, int count) {
    key = name;
    Place(picture, imageSlot.Get(), true);
    num = count;
    ShowCount(numTxt.Get(), "X" + std::to_string(count));
}

void RequirementDisplayItem::Init(engine::Transform* picture, int count) {
    Init(picture ? picture->gameObject()->name : "", picture, count);
}

void RequirementDisplayItem::UpdateNum(int count) {
    num = count;
    ShowCount(numTxt.Get(), std::to_string(count));
    if (count <= 0) ShowMark();
}

void RequirementDisplayItem::ShowMark() { MarkDone(numTxt.Get(), mark.Get()); }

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

void ReplenishmentDisplayItems::Start() { MyUGUI::FadeImmediate(mark.Get(), 0); }

void ReplenishmentDisplayItems::Init(const std::string& name, engine::Transform* picture, int price) {
    key = name;
    Place(picture, imageSlot.Get(), false);
    num = price;
    ShowCount(numTxt.Get(), "$" + std::to_string(price));
}

void ReplenishmentDisplayItems::Init(engine::Transform* picture, int price) {
    Init(picture ? picture->gameObject()->name : "", picture, price);
}

void ReplenishmentDisplayItems::UpdateNum(int count) {
    num = count;
    ShowCount(numTxt.Get(), std::to_string(count));
    if (count <= 0) ShowMark();
}

void ReplenishmentDisplayItems::ShowMark() { MarkDone(numTxt.Get(), mark.Get()); }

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
