// The core of a dress-up screen, shared by DressUpSystemCreate2 (the supermarket's screen) and
// DressUpSystemCreate3 (the make-up and costume stages, with brush layers and draggable tools): a
// category menu, an item menu, worn pieces matched by type and item names, tools, exclusive groups,
// particles, the finish; the saved outfit as one text of records "{type|item}&" in the preference
// store, the default outfit and the screen's pictures.
//
// Where the two differ the core asks `IsCreate3()`; the table of differences lives in the two
// subclasses' headers. Apart from the rules of the two screens:
//  - ShowParticle does not re-apply the chosen item while ChangeItem runs, so pieces that share a
//    type and item, one with a reveal and one without, cannot call each other without end;
//  - a screen with saveTypes replaces only those types' records in the stored text and keeps the
//    others; with no saveTypes it writes the whole text;
//  - DressUpSystemCreate2 loads a picture under its key-prefixed save name when the scene's own
//    name finds no file, so a picture it saved comes back.
#pragma once

#include <string>
#include <vector>

#include "DressUpSystem/DressUpDataItem.h"
#include "DressUpSystem/DressUpRecords.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "foundation/messages/MyMessage.h"

class ImageChange3;
class ViewItemDisplay;
class SampleScrollView2;
class ScaleController;
class ScrollRectTable;

class DressUpScreen : public engine::Behaviour {
    ENGINE_COMPONENT(DressUpScreen, engine::Behaviour)
public:
    DressUpScreen() = default;
    DressUpScreen(const DressUpScreen&) = default;

    bool ShowAllClass1 = false;
    engine::Ref<ViewItemDisplay> Class1View;
    engine::Ref<SampleScrollView2> class2View;
    engine::Ref<engine::Transform> classAllHideBtn;
    engine::Ref<ViewItemDisplay> class1ShowBtnView;
    engine::Ref<engine::Button> class1ShowBtn;
    engine::Ref<ScaleController> scaleController1;
    std::vector<std::string> scale1TypeNames;
    engine::Ref<ScaleController> scaleController2;
    std::vector<std::string> scale2TypeNames;
    std::vector<MutuallyExclusiveDressUpItem> MEList;
    std::vector<engine::Ref<DressUpDataItem>> DefItemList;
    std::vector<engine::Ref<engine::Transform>> DefTypeList;
    engine::Ref<engine::GameObject> liZiPrefab;
    std::string huanZhuangSoundName = "换装小件";
    engine::Ref<engine::Transform> finishBtn;
    DressUpChangeEvent dressUpChangeEvent;
    bool isDisplayModel = false;
    MyMessage finMsg;
    engine::Event<> finEvent;
    bool isShowParticle = true;
    std::string DataKey = "DressUpData";
    std::string LoadDataKey = "DressUpData";
    std::vector<std::string> saveTypes;
    std::vector<std::string> loadTypes;
    bool autoLoad = false;
    std::vector<std::string> specialTypeNames;
    std::vector<engine::Ref<DressUpDataItem>> class2DataList;
    std::vector<engine::Ref<DressUpDataItem>> entityDataList;
    std::vector<engine::Ref<engine::Transform>> entityParentList;
    float lastClickTime = 0;
    std::string currentTypeName;
    // The item worn last: type and item names (empty until the first ChangeItem).
    std::string currentItemType, currentItemItem;
    engine::Ref<DressUpDataItem> currentSelectItem;
    bool isfinishBtnShow = false;

    static constexpr const char* kFinishSound = "变身音效";

    void Play();
    void ChangeClass1(DressUpDataItem* record);
    void ChangeClass1(const std::string& typeName);
    void ChangeItem(DressUpDataItem* item, bool displayAnim);
    void ClearType(DressUpDataItem* clearItem);
    void ShowParticle(engine::Transform* piece);
    void ShowFinishBtn();
    void Finish();
    void PlayEnd();
    void ShowClass1();
    void HideClass2();
    void HideClassAll();
    void DressUpItemActive(engine::Transform* piece, bool active);
    void MutuallyExclusiveCheck(const std::string& type);
    void SaveData();
    void LoadData();
    void SetDefModel();
    void ShowItemImmediate(const std::string& type, const std::string& item);
    void ShowItemImmediate(const DressUpDataItem* record) {
        if (record) ShowItemImmediate(record->typeName, record->itemName);
    }
    void ShowDisplay();
    // The outfit text SaveData writes now (without storing it).
    std::string OutfitText() const;

    static void Reflect(engine::TypeBuilder<DressUpScreen>& t);

protected:
    void Start() override;
    virtual bool IsCreate3() const { return false; }
    // The tools and their parent (dragItemParent/dragImageChangeTypes, or the brush forms).
    virtual engine::Transform* ToolParent() const { return nullptr; }
    virtual std::vector<engine::Ref<engine::Transform>> Tools() const { return {}; }
    // Create3: the brush layer of a type; its start-up and saving of brush layers.
    virtual ImageChange3* BrushOf(const std::string&) const { return nullptr; }
    virtual void PlayBrushes() {}
    virtual void ResetBrushes(const std::string&) {}
    virtual void SavePictures();
    virtual void LoadPictures();

private:
    void ApplyCategory(const std::string& type);
    void ShowItemMenu();
    void HideMenus();
    bool changingItem_ = false;
};
