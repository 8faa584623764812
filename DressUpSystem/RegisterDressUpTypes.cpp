#include "DressUpSystem/RegisterDressUpTypes.h"

#include "DressUpSystem/ChangeDisplayManager.h"
#include "DressUpSystem/DressUpDataItem.h"
#include "engine/core/Type.h"

namespace DressUpSystem {

void RegisterTypes() { engine::RegisterComponentTypes<ChangeDisplayManager, DressUpDataItem>(); }

}  // namespace DressUpSystem
