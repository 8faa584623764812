// What the authoring components collect from a doll hierarchy by name: the category buttons
// ("Class1_" objects) and, per category, the icon parent ("Class2_") and the parents of the three
// layers of worn pieces ("Entity1_", "Entity2_", "Entity3_"). The category of an object is the type of
// the first name of the name table (in the table's order) found anywhere in its name.
#pragma once

#include <string>
#include <vector>

#include "DressUpSystem/model/DressTypeCorrespondence.h"
#include "engine/core/Transform.h"

struct DressUpTypePackage {
    DressType dressType = DressType::Error;
    engine::Ref<engine::Transform> spriteTran;
};

struct DressUpResourcePackage {
    DressType dressType = DressType::Error;
    engine::Ref<engine::Transform> iconPackage;
    engine::Ref<engine::Transform> prefab1Package;
    engine::Ref<engine::Transform> prefab2Package;
    engine::Ref<engine::Transform> prefab3Package;
};

namespace DressUpPackages {

// Every object of the hierarchy (the node included) whose name starts with the prefix, depth first,
// each before its children, appended to `result`.
void FindAllChildTransform(engine::Transform* node, const std::string& prefix, std::vector<engine::Transform*>& result);

// Collects the packages below `root` (both lists emptied first). Without a correspondence the
// standard table is loaded; when that fails too the error is logged, nothing is collected and the
// answer is false.
bool SetFilePath(engine::Transform* root, engine::Asset<DressTypeCorrespondence>& correspondence,
                 std::vector<DressUpTypePackage>& typePackageList, std::vector<DressUpResourcePackage>& packageList);

DressUpResourcePackage* Find(std::vector<DressUpResourcePackage>& packageList, DressType type);

}  // namespace DressUpPackages
