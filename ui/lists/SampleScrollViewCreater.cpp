/*
 * Builds a scroll list out of plain item nodes. EditorInit runs the whole chain: it collects the
 * items under a hidden holder, measures the first one, brings in the background, equips the items
 * and hands them to a SampleScrollView. The steps share `items`, `itemsParent` and the measured
 * item size, so their order matters. The holder is destroyed at the very end.
 */
#include "ui/lists/SampleScrollViewCreater.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "foundation/objects/GameObjectTools.h"
#include "interaction/scrolldrag/DragBtn.h"
#include "interaction/scrolldrag/DragBtnCreater.h"
#include "interaction/scrolldrag/DragDirectionCheckBtn.h"
#include "ui/lists/ScrollLists.h"

namespace {
// Gives null for a null or plain transform, so callers can pass an empty Ref's result straight in.
engine::RectTransform* Rect(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }

// A component already present is left as it is, so repeated builds do not add it twice.
void AddByName(engine::GameObject* obj, const std::string& name) {
    if (name.empty() || obj->GetComponent(name)) return;
    if (!obj->AddComponent(name)) engine::Log::Warning("SampleScrollViewCreater: unknown component " + name);
}

void RemoveByName(engine::GameObject* obj, const std::string& name) {
    if (name.empty()) return;
    // Removal is immediate because PrefabInit may add the same name again right after; a component
    // still waiting to be destroyed would make AddByName skip it.
    if (engine::Component* c = obj->GetComponent(name)) engine::DestroyImmediate(c);
}
}  // namespace

void SampleScrollViewCreater::Reflect(engine::TypeBuilder<SampleScrollViewCreater>& t) {
    t.Method("EditorInit", &SampleScrollViewCreater::EditorInit)
        .Method("ItemParentInit", &SampleScrollViewCreater::ItemParentInit)
        .Method("ItemInit", &SampleScrollViewCreater::ItemInit)
        .Method("ScrollViewInit", &SampleScrollViewCreater::ScrollViewInit);
}

void SampleScrollViewCreater::EditorInit() {
    if (items.empty()) ItemParentInit();
    if (!items.empty())
        if (engine::RectTransform* first = Rect(items.front().Get())) {
            itemWidth_ = first->rect().width;
            // A height set beforehand wins over the measured one.
            if (itemHeight <= 0) itemHeight = first->rect().height;
        }
    // A background from elsewhere is copied, leaving the original in place. `BG` then points at
    // the copy under this node, so the next run does not copy again. This follows ItemParentInit,
    // which could otherwise collect the copy as an item.
    if (engine::RectTransform* bg = BG.Get(); bg && bg->parent() != transform()) {
        engine::GameObject* copy = engine::Instantiate(bg->gameObject(), transform());
        copy->transform()->SetLocalPosition({0, 0, 0});
        copy->transform()->SetSiblingIndex(0);
        BG = Rect(copy->transform());
    }
    ItemInit();
    ScrollViewInit();
}

void SampleScrollViewCreater::ItemParentInit() {
    items.clear();
    engine::Transform* holder = transform()->Find("ItemsParent");
    if (holder) {
        for (int i = 0; i < holder->childCount(); ++i) items.emplace_back(holder->GetChild(i));
    } else {
        std::vector<engine::Transform*> loose;
        // Children are listed before the holder exists and before they move: otherwise the holder
        // would be listed too, and moving children while counting would skip some.
        for (int i = 0; i < transform()->childCount(); ++i) loose.push_back(transform()->GetChild(i));
        holder = engine::GameObject::CreateUI("ItemsParent", transform())->transform();
        holder->SetLocalPosition({0, 0, 0});
        holder->SetLocalScale({1, 1, 1});
        for (engine::Transform* item : loose) {
            // Keeps the item's world placement under the new parent.
            item->SetParent(holder, true);
            items.emplace_back(item);
        }
    }
    itemsParent = holder;
    holder->gameObject()->SetActive(false);
}

void SampleScrollViewCreater::ItemInit() {
    for (auto& ref : items) {
        engine::Transform* item = ref.Get();
        if (!item) continue;
        // The old copy has to go before PrefabInit clones the item, or the clone would contain it.
        if (engine::Transform* old = item->Find("Prefab")) engine::DestroyImmediate(old->gameObject());
        PrefabInit(item);
        auto* creater = item->gameObject()->GetOrAddComponent<DragBtnCreater>();
        creater->isVerticalListener = isVerticalListener;
        creater->isHorizontalListener = isHorizontalListener;
        item->gameObject()->GetOrAddComponent<DragDirectionCheckBtn>();
        for (const std::string& name : itemComponentNames) AddByName(item->gameObject(), name);
    }
}

void SampleScrollViewCreater::PrefabInit(engine::Transform* item) {
    if (!item) return;
    engine::GameObject* copy = engine::Instantiate(item->gameObject(), item);
    copy->name = "Prefab";
    copy->transform()->SetLocalPosition({0, 0, 0});
    MyTriggerCheck check;
    check.castLayerMask = castLayerMask;
    copy->GetOrAddComponent<DragBtn>()->myTriggerCheck = check;
    // On a repeated build the item already carries what ItemInit adds, and the clone inherits it;
    // these lines strip it again.
    if (auto* c = copy->GetComponent<DragBtnCreater>()) engine::DestroyImmediate(c);
    if (auto* c = copy->GetComponent<DragDirectionCheckBtn>()) engine::DestroyImmediate(c);
    // Removing comes before adding, so a name in both lists ends up on the copy.
    for (const std::string& name : itemComponentNames) RemoveByName(copy, name);
    for (const std::string& name : prefabComponentNames) AddByName(copy, name);
}

void SampleScrollViewCreater::ScrollViewInit() {
    // An existing list is reused, inactive ones included, so a rebuild does not create a second.
    SampleScrollView* list = GetComponentInChildren<SampleScrollView>(true);
    if (!list) {
        engine::GameObject* made = GameObjectTools::CreateEntity(kListTemplate, transform());
        if (!made) return;  // logged by CreateEntity
        made->name = "SampleScrollView";
        list = made->GetComponentInChildren<SampleScrollView>(true);
        if (!list) {
            engine::Log::Warning(std::string("SampleScrollViewCreater: ") + kListTemplate + " has no SampleScrollView");
            return;
        }
    }
    sampleScrollView_ = list;
    engine::RectTransform* rect = Rect(list->transform());
    if (engine::RectTransform* bg = BG.Get(); bg && rect)
        rect->SetSizeDelta({bg->rect().width, bg->rect().height * kListHeightShare});
    if (rect) {
        // Read after the resize above, so the item width follows the list's new rectangle and
        // replaces the width measured in EditorInit.
        itemWidth_ = rect->rect().width;
        // Items grow to fill the list but do not shrink: 600 of height over 4 items gives 150, so
        // 120 becomes 150 and 200 stays. The empty check prevents a division by zero.
        if (!items.empty()) itemHeight = std::max(itemHeight, rect->rect().height / static_cast<float>(items.size()));
    }
    // Sizes and parent are set before InitWithData so that they are in place when it runs.
    list->btnWidth = itemWidth_;
    list->btnHeight = itemHeight;
    list->dataParent = itemsParent.Get();
    std::vector<engine::Transform*> nodes;
    for (auto& ref : items)
        if (engine::Transform* item = ref.Get()) nodes.push_back(item);
    list->InitWithData(nodes);
    // Must stay last: items still under the holder are destroyed with it.
    if (engine::Transform* holder = itemsParent.Get()) engine::DestroyImmediate(holder->gameObject());
}
