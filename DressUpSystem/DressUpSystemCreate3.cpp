#include "DressUpSystem/DressUpSystemCreate3.h"

#include "engine/ui/CanvasGroup.h"
#include "foundation/saveload/Texture2DSL.h"
#include "interaction/paint/ImageChange3.h"

ImageChange3* DressUpSystemCreate3::GetBrushType(const std::string& type) const {
    for (const auto& ref : brushChangeList) {
        ImageChange3* layer = ref.Get();
        if (!layer) continue;
        const std::string& name = layer->gameObject()->name;
        if (name == type || (name == "yanying" && type == "yanying2")) return layer;
    }
    return nullptr;
}

std::string DressUpSystemCreate3::GetDisplayItemName(const std::string& type) const {
    for (const auto& piece : entityDataList) {
        if (!piece || piece->typeName != type || !piece->gameObject()->activeInHierarchy()) continue;
        if (auto* group = piece->gameObject()->GetComponent<engine::CanvasGroup>(); group && group->alpha() <= 0.3f) continue;
        return piece->itemName;
    }
    return "";
}

void DressUpSystemCreate3::PlayBrushes() {
    for (const auto& layer : brushChangeList)
        if (layer) layer->Play();
}

void DressUpSystemCreate3::ResetBrushes(const std::string& type) {
    for (const auto& layer : brushChangeList)
        if (layer && layer->gameObject()->name == type) layer->DisplayDef();
}

void DressUpSystemCreate3::SavePictures() {
    for (const auto& layer : brushChangeList)
        if (layer) layer->Save();
}

void DressUpSystemCreate3::LoadPictures() {
    for (Texture2DSL* picture : gameObject()->GetComponentsInChildren<Texture2DSL>(true)) picture->LoadTexture();
}
