/*
 * Passes the dress-up component classes to the engine's type registry in a single call.
 */
#include "DressUpSystem/RegisterDressUpTypes.h"

#include "DressUpSystem/ChangeDisplayManager.h"
#include "DressUpSystem/DressUpBtnClick.h"
#include "DressUpSystem/DressUpDataItem.h"
#include "DressUpSystem/DressUpEntityCtrl.h"
#include "DressUpSystem/DressUpFinishRules.h"
#include "DressUpSystem/DressUpScreen.h"
#include "DressUpSystem/DressUpSystemCreate2.h"
#include "DressUpSystem/DressUpSystemCreate3.h"
#include "DressUpSystem/DressUpUseToolAnim.h"
#include "engine/core/Type.h"

namespace DressUpSystem {

void RegisterTypes() {
    // Naming a class here needs its declaration, so a new entry also needs its header among the
    // includes above. DressUpScreen is registered itself, beside its two subclasses.
    engine::RegisterComponentTypes<ChangeDisplayManager, DressUpDataItem, DressUpScreen, DressUpSystemCreate2,
                                   DressUpSystemCreate3, DressUpEntityCtrl, DressUpUseToolAnim, DressUpClass1BtnClick,
                                   DressUpClass2BtnClick, DressUpFinishCheck, DressUpFinishCheck2, DressUpFinishBtn>();
}

}  // namespace DressUpSystem
