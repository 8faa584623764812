// The authoring builder of a scroll list of drag sources: EditorInit takes the loose items (the
// children of "ItemsParent", else the builder's children gathered into a new "ItemsParent"), gives
// each a "Prefab" copy of itself as the template of a DragBtn (with `castLayerMask`), makes the item
// a DragBtnCreater with a DragDirectionCheckBtn, and wraps the items into a SampleScrollView (the one
// under the builder, else a copy of "SampleScrollViewEmpty") sized by `BG`. Components named in
// `itemComponentNames` are added to every item and removed from its copy; those named in
// `prefabComponentNames` are added to every copy. Nothing in the game calls it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"

class SampleScrollView;

class SampleScrollViewCreater : public engine::Behaviour {
    ENGINE_COMPONENT(SampleScrollViewCreater, engine::Behaviour)
public:
    SampleScrollViewCreater() = default;
    SampleScrollViewCreater(const SampleScrollViewCreater&) = default;

    static constexpr const char* kListTemplate = "SampleScrollViewEmpty";
    static constexpr float kListHeightShare = 0.85f;

    engine::Ref<engine::RectTransform> BG;
    std::vector<engine::Ref<engine::Transform>> items;
    float itemHeight = -1;
    engine::LayerMask castLayerMask;
    bool isVerticalListener = false;
    bool isHorizontalListener = true;
    std::vector<std::string> itemComponentNames;
    std::vector<std::string> prefabComponentNames;

    void EditorInit();
    void ItemParentInit();
    void ItemInit();
    void ScrollViewInit();
    void PrefabInit(engine::Transform* item);

    float itemWidth() const { return itemWidth_; }
    SampleScrollView* sampleScrollView() const { return sampleScrollView_.Get(); }

    static void Reflect(engine::TypeBuilder<SampleScrollViewCreater>& t);

private:
    engine::Ref<engine::Transform> itemsParent;
    float itemWidth_ = -1;
    engine::Ref<SampleScrollView> sampleScrollView_;
};
