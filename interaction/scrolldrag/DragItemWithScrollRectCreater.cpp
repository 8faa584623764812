/*
 * Instantiates a proxy beside this object, links it to the DragItem found here and forwards its
 * pick-up event; the dragging itself is left to the proxy.
 */
#include "interaction/scrolldrag/DragItemWithScrollRectCreater.h"

#include "engine/core/Log.h"
#include "foundation/objects/GameObjectTools.h"
#include "interaction/drag/DragItem.h"
#include "interaction/scrolldrag/DragItemWithScrollRect.h"

void DragItemWithScrollRectCreater::Reflect(engine::TypeBuilder<DragItemWithScrollRectCreater>& t) {
    t.Method("Init", &DragItemWithScrollRectCreater::Init);
}

void DragItemWithScrollRectCreater::Start() {
    if (isAutoInit) Init();
}

void DragItemWithScrollRectCreater::Init() {
    engine::GameObject* copy = GameObjectTools::CreateEntity(kProxyTemplate, transform()->parent());
    if (!copy) return;  // the missing template is logged by CreateEntity
    auto* proxy = copy->GetComponent<DragItemWithScrollRect>();
    if (!proxy) {
        engine::Log::Warning(std::string("DragItemWithScrollRectCreater: ") + kProxyTemplate + " has no DragItemWithScrollRect");
        return;
    }
    // Must be set before EditorInit, which reads it to place the proxy over the item.
    proxy->activationDragItem = GetComponent<DragItem>();
    proxy->isPlayWhenHorizontal = isPlayWhenHorizontal;
    proxy->moveBenchmarkValue = moveBenchmarkValue;
    proxy->EditorInit();
    if (auto* item = copy->GetComponent<DragItem>()) {
        // The listener sits on the copy, so it reaches this component through a Ref checked at
        // each call instead of a bare pointer.
        engine::Ref<DragItemWithScrollRectCreater> self(this);
        item->ChildActionStartEvent.AddListener(engine::Action<>::Owned(this, [self] {
            if (DragItemWithScrollRectCreater* s = self.Get()) s->dragStartEvent.Invoke();
        }));
    }
}
