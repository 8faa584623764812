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
#include "DressUpSystem/authoring/DressUpSystemCreate.h"
#include "DressUpSystem/authoring/MyDressUpManager.h"
#include "DressUpSystem/menus/BasicGridAdapter.h"
#include "DressUpSystem/menus/Class1Btn.h"
#include "DressUpSystem/menus/Class1GridAdapterItem.h"
#include "DressUpSystem/menus/Class2Btn.h"
#include "DressUpSystem/menus/Class2GridAdapterItem.h"
#include "DressUpSystem/menus/DressClass1Manager.h"
#include "DressUpSystem/menus/DressClass2Manager.h"
#include "DressUpSystem/menus/DressUpGameController.h"
#include "DressUpSystem/menus/List1GridAdapter.h"
#include "DressUpSystem/model/DressModelManager.h"
#include "DressUpSystem/model/DressUpItemInfo.h"
#include "DressUpSystem/model/DressUpManagerBase.h"
#include "DressUpSystem/model/ModelScaleController.h"
#include "engine/core/Type.h"

namespace DressUpSystem {

void RegisterTypes() {
    engine::RegisterComponentTypes<ChangeDisplayManager, DressUpDataItem, DressUpScreen, DressUpSystemCreate2,
                                   DressUpSystemCreate3, DressUpEntityCtrl, DressUpUseToolAnim, DressUpClass1BtnClick,
                                   DressUpClass2BtnClick, DressUpFinishCheck, DressUpFinishCheck2, DressUpFinishBtn>();
    // The typed dress model, its menus and the authoring front.
    engine::RegisterComponentTypes<DressUpManagerBase, DressModelManager, ModelScaleController, DressUpItemInfo,
                                   DressClass1Manager, DressClass2Manager, List1GridAdapter, BasicGridAdapter,
                                   Class1GridAdapterItem, Class2GridAdapterItem, Class1Btn, Class2Btn,
                                   DressUpGameController, DressUpSystemCreate, MyDressUpManager>();
}

}  // namespace DressUpSystem
