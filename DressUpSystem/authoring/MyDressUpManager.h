// Collects the packages of a typed dress-up doll from its named hierarchy (as DressUpSystemCreate
// does) and nothing more.
#pragma once

#include <string>
#include <vector>

#include "DressUpSystem/authoring/DressUpPackages.h"
#include "engine/core/GameObject.h"

// Holds the results of the search in its own two lists, for a doll that needs no menus or model
// manager set up. SetFilePath has to run before GetDressUpResourcePackage can find what the
// hierarchy contains.
class MyDressUpManager : public engine::Behaviour {
    ENGINE_COMPONENT(MyDressUpManager, engine::Behaviour)
public:
    MyDressUpManager() = default;
    MyDressUpManager(const MyDressUpManager&) = default;

    std::vector<DressUpTypePackage> typePackageList;
    std::vector<DressUpResourcePackage> PackageList;
    engine::Asset<DressTypeCorrespondence> correspondence;

    // Searches from this object's own transform, with correspondence passed along, so that asset
    // should be assigned before the call.
    void SetFilePath() { DressUpPackages::SetFilePath(transform(), correspondence, typePackageList, PackageList); }
    void FindAllChildTransform(engine::Transform* node, const std::string& prefix, std::vector<engine::Transform*>& result) {
        DressUpPackages::FindAllChildTransform(node, prefix, result);
    }
    // The result points into PackageList, so a change to that vector can leave it dangling; use it
    // at once and do not store it.
    DressUpResourcePackage* GetDressUpResourcePackage(DressType type) { return DressUpPackages::Find(PackageList, type); }

    static void Reflect(engine::TypeBuilder<MyDressUpManager>& t) { t.Method("SetFilePath", &MyDressUpManager::SetFilePath); }
};
