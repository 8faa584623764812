/*
 * Sorts the objects of a doll hierarchy into packages by name prefix and category. SetFilePath
 * walks the tree once per prefix, turns each found name into a type through the name table, and
 * fills the two lists. The icon parents create the resource packages, and the entity parents are
 * then attached to them through Find.
 */
#include "DressUpSystem/authoring/DressUpPackages.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace DressUpPackages {

void FindAllChildTransform(engine::Transform* node, const std::string& prefix, std::vector<engine::Transform*>& result) {
    if (!node) return;
    if (node->gameObject()->name.starts_with(prefix)) result.push_back(node);
    for (engine::Transform* c : node->Children()) FindAllChildTransform(c, prefix, result);
}

namespace {

// The type of the first table name found in the name; Error when none is.
bool TypeOf(const DressTypeCorrespondence::NameMap& names, const std::string& objectName, DressType& type) {
    // Names match anywhere in the object name, so if one table name contains another, the earlier
    // entry wins. On false, `type` keeps its previous value, so callers must test the result
    // before using it.
    for (const auto& [n, t] : names) {
        if (objectName.find(n) != std::string::npos) {
            type = t;
            return true;
        }
    }
    return false;
}

}  // namespace

// Returns the first package of the type, or null. The pointer goes into the vector's storage, so
// it must not be kept across a push_back.
DressUpResourcePackage* Find(std::vector<DressUpResourcePackage>& packageList, DressType type) {
    for (DressUpResourcePackage& p : packageList)
        if (p.dressType == type) return &p;
    return nullptr;
}

bool SetFilePath(engine::Transform* root, engine::Asset<DressTypeCorrespondence>& correspondence,
                 std::vector<DressUpTypePackage>& typePackageList, std::vector<DressUpResourcePackage>& packageList) {
    // The loaded table is stored in the caller's reference, so a later call with it skips the
    // load. A failed load returns before the lists are cleared, leaving their contents as they
    // were.
    if (!correspondence) correspondence = engine::Resources::LoadAsset<DressTypeCorrespondence>(DressTypeCorrespondence::kBaseResource);
    if (!correspondence) {
        engine::Log::Error("找不到参照关系数据,请手动设置 \n correspondence can't find,please manual setting");
        return false;
    }
    typePackageList.clear();
    packageList.clear();
    const DressTypeCorrespondence::NameMap names = correspondence->GetAllRelationship();
    std::vector<engine::Transform*> found;
    DressType type = DressType::Error;

    FindAllChildTransform(root, "Class1_", found);
    for (engine::Transform* t : found)
        if (TypeOf(names, t->gameObject()->name, type)) typePackageList.push_back({type, t});

    found.clear();
    // This pass must come before the entity layers, which only fill packages that already exist.
    FindAllChildTransform(root, "Class2_", found);
    for (engine::Transform* t : found)
        if (TypeOf(names, t->gameObject()->name, type)) packageList.push_back({type, t, nullptr, nullptr, nullptr});

    const char* layers[] = {"Entity1_", "Entity2_", "Entity3_"};
    for (int layer = 0; layer < 3; ++layer) {
        found.clear();
        FindAllChildTransform(root, layers[layer], found);
        for (engine::Transform* t : found) {
            if (!TypeOf(names, t->gameObject()->name, type)) continue;
            DressUpResourcePackage* p = Find(packageList, type);
            if (!p) {
                // Only the first layer reports a missing package; objects of the second and third
                // are skipped silently.
                if (layer == 0) engine::Log::Info("dressUpResourcePackage is null:" + DressTypeName(type));
                continue;
            }
            engine::Ref<engine::Transform>& slot = layer == 0 ? p->prefab1Package : layer == 1 ? p->prefab2Package : p->prefab3Package;
            // If two objects share a layer and a type, the later one in depth-first order replaces
            // the earlier.
            slot = t;
        }
    }
    return true;
}

}  // namespace DressUpPackages
