// The doll of the typed dress model. Each EntityPath names up to three parent nodes of one
// category's pieces; each child of such a parent is one item's piece and carries a DataInt whose
// TypeId is the item id. "ChangeType" remembers the category, "ChangeItem" shows that item's pieces
// (and plays "换装小件"). A piece with a reveal (ImageChange) is painted in when shown and painted out
// again when replaced after it was begun, instead of vanishing.
#pragma once

#include <string>
#include <vector>

#include "DressUpSystem/model/DressData.h"
#include "DressUpSystem/model/DressUpManagerBase.h"
#include "engine/core/Transform.h"

struct EntityPath {
    DressType dressType = DressType::Error;
    engine::Ref<engine::Transform> transform1;
    engine::Ref<engine::Transform> transform2;
    engine::Ref<engine::Transform> transform3;
};

class DressModelManager : public DressUpManagerBase {
    ENGINE_COMPONENT(DressModelManager, DressUpManagerBase)
public:
    DressModelManager() = default;
    DressModelManager(const DressModelManager&) = default;

    static constexpr const char* kChangeSound = "换装小件";

    engine::Asset<DressData> dressData;
    DressType dressType = DressType::Error;
    std::vector<EntityPath> entityPaths;

    void OnDressUpEvent(const DressUpEvent& event) override;
    // Shows the pieces of the item in the first path of the type (`ShowParticle` is not used).
    void ChangeDressUpItem(DressType type, int id, bool ShowParticle = false);
    void EntitySetDisplay(engine::Transform* parent, int id);
    void Save(const std::string&) {}
    void Load(const std::string&) {}
    void SaveTest() {}
    void LoadTest() {}
};
