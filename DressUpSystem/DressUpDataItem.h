// The record on every dress-up button and worn piece: its level, its category (`typeName`) and the
// item within the category (`itemName`). Lists find their dress-up cells by this component; dress-up
// screens match buttons and pieces by these texts.
//
// Record text: "{" type "|" item "}". Reading takes the first "{", "|" and "}"; when one is missing
// or they are out of order ("|" before "{", "}" before "|") the text is a bad record: "Data Error:"
// and the text are logged and the record keeps its values.
#pragma once

#include <string>

#include "DressUpSystem/DressUpLayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class DressUpDataItem : public engine::Behaviour {
    ENGINE_COMPONENT(DressUpDataItem, engine::Behaviour)
public:
    DressUpDataItem() = default;
    DressUpDataItem(const DressUpDataItem&) = default;

    DressUpLayer dressUpLayer = DressUpLayer::Class1;
    std::string typeName;
    std::string itemName;

    // The item that empties its category: "clear" in any capitals.
    bool isClearItem() const { return IsClearName(itemName); }
    static bool IsClearName(const std::string& name);

    std::string ToJsonData() const { return ToJsonData(typeName, itemName); }
    static std::string ToJsonData(const std::string& type, const std::string& item) { return "{" + type + "|" + item + "}"; }
    // False (logged) for a bad record.
    bool FromJsonData(const std::string& text) { return Parse(text, typeName, itemName); }
    static bool Parse(const std::string& text, std::string& type, std::string& item);
};
