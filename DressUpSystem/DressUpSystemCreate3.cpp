/*
 * Supplies the brush-layer half of the dress-up screen through hooks that DressUpScreen declares.
 * Starting, resetting, saving and looking up a brush all walk brushChangeList and skip its empty
 * references. PlayBrushes also binds the draggable tools, so that dragging one out ends in the
 * core's ChangeClass1. Loading does not use the list: it goes through the Texture2DSL components
 * below this object.
 */
#include "DressUpSystem/DressUpSystemCreate3.h"

#include <algorithm>
#include <vector>

#include "DressUpSystem/DressUpDataItem.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/saveload/Texture2DSL.h"
#include "interaction/drag/DragItem.h"
#include "interaction/paint/ImageChange3.h"
#include "interaction/scrolldrag/DragItemWithScrollRectCreater.h"

ImageChange3* DressUpSystemCreate3::GetBrushType(const std::string& type) const {
    for (const auto& ref : brushChangeList) {
        ImageChange3* layer = ref.Get();
        if (!layer) continue;
        const std::string& name = layer->gameObject()->name;
        // List order decides: for "yanying2" the loop returns whichever comes first, a layer named
        // "yanying" or one named "yanying2".
        if (name == type || (name == "yanying" && type == "yanying2")) return layer;
    }
    return nullptr;
}

std::string DressUpSystemCreate3::GetDisplayItemName(const std::string& type) const {
    for (const auto& piece : entityDataList) {
        if (!piece || piece->typeName != type || !piece->gameObject()->activeInHierarchy()) continue;
        // A piece without a CanvasGroup counts as shown. The limit itself counts as hidden: alpha
        // 0.3 is passed over, 0.31 is accepted.
        if (auto* group = piece->gameObject()->GetComponent<engine::CanvasGroup>(); group && group->alpha() <= 0.3f) continue;
        return piece->itemName;
    }
    return "";
}

void DressUpSystemCreate3::PlayBrushes() {
    for (const auto& layer : brushChangeList)
        if (layer) layer->Play();
    // The tools: the brush layers' drag items not in dragItemList, then dragItemList. Dragging one out
    // of its list selects its category.
    std::vector<DragItem*> tools;
    // Keeps a drag item that is both on a layer and in dragItemList from being bound twice, which
    // would select its category twice per drag.
    auto listed = [this](const DragItem* d) {
        return std::any_of(dragItemList.begin(), dragItemList.end(), [d](const engine::Ref<DragItem>& r) { return r.Get() == d; });
    };
    for (const auto& layer : brushChangeList)
        if (DragItem* d = layer ? layer->dragItem.Get() : nullptr; d && !listed(d)) tools.push_back(d);
    for (const auto& r : dragItemList)
        if (DragItem* d = r.Get()) tools.push_back(d);
    for (DragItem* tool : tools) {
        auto* creater = tool->GetComponent<DragItemWithScrollRectCreater>();
        auto* record = tool->GetComponent<DressUpDataItem>();
        if (!creater || !record) {
            engine::Log::Info("DressUpSystemCreate3: tool " + tool->gameObject()->name +
                              " has no DragItemWithScrollRectCreater or DressUpDataItem; not bound");
            continue;
        }
        const std::string type = record->typeName;
        // The type is copied into the listener, so a later change of the record's typeName does
        // not alter the category this tool selects.
        creater->dragStartEvent.AddListener(engine::Action<>::Owned(this, [this, type] { ChangeClass1(type); }));
        creater->Init();
    }
}

void DressUpSystemCreate3::ResetBrushes(const std::string& type) {
    // Runs through the whole list, so layers sharing a name are all reset, whereas GetBrushType
    // stops at the first.
    for (const auto& layer : brushChangeList)
        if (layer && layer->gameObject()->name == type) layer->DisplayDef();
}

void DressUpSystemCreate3::SavePictures() {
    for (const auto& layer : brushChangeList)
        if (layer) layer->Save();
}

void DressUpSystemCreate3::LoadPictures() {
    // Passing true takes in inactive children, so pictures on hidden pieces are loaded as well.
    for (Texture2DSL* picture : gameObject()->GetComponentsInChildren<Texture2DSL>(true)) picture->LoadTexture();
}
