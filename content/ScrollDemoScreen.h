// The glue of the sample scene "ScrollDemo", as its scene data would wire it: at start it prepares the
// list's entries as drag sources aimed at the figure and builds the table's dots; each frame it logs
// what the run shows (the list coasting after a release, the piece the figure wears, the page shown).
#pragma once

#include <string>

#include "DressUpSystem/ChangeDisplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "ui/lists/ScrollLists.h"
#include "ui/lists/ScrollViewWithDragCreateBtn.h"
#include "ui/lists/ScrollViewWithDressUpBtn.h"

namespace content {

class ScrollDemoScreen : public engine::Behaviour {
    ENGINE_COMPONENT(ScrollDemoScreen, engine::Behaviour)
public:
    ScrollDemoScreen() = default;
    ScrollDemoScreen(const ScrollDemoScreen&) = default;

    static constexpr float kCoastSpeed = 100;  // canvas units a second

    engine::Ref<engine::ScrollRect> list;
    engine::Ref<ScrollViewWithDragCreateBtn> preparer;
    engine::Ref<ScrollViewWithDressUpBtn> dressList;
    engine::Ref<ChangeDisplayManager> figure;
    engine::Ref<ScrollRectTable> table;

protected:
    void Start() override {
        if (ScrollViewWithDragCreateBtn* prep = preparer.Get())
            if (engine::ScrollRect* l = list.Get(); l && l->content.Get())
                for (int i = 0; i < l->content.Get()->childCount(); ++i)
                    if (engine::Transform* cell = l->content.Get()->GetChild(i); cell->childCount() > 0)
                        prep->InitItem(cell->GetChild(0)->gameObject());
        if (ScrollViewWithDressUpBtn* dress = dressList.Get())
            if (ChangeDisplayManager* f = figure.Get()) dress->ChangeTriggerGameObject({f->gameObject()});
        if (ScrollRectTable* t = table.Get()) {
            t->changeIndexEvent.AddListener(engine::Action<int>::Owned(this, [](int page) {
                engine::Log::Info("ScrollDemo: page " + std::to_string(page));
            }));
            t->Init();
        }
    }
    void Update() override {
        if (engine::Input::GetMouseButton(0)) coastLogged_ = false;
        else if (engine::ScrollRect* l = list.Get(); l && !coastLogged_ && l->velocity().Magnitude() > kCoastSpeed) {
            coastLogged_ = true;
            engine::Log::Info("ScrollDemo: list coasting");
        }
        if (ChangeDisplayManager* f = figure.Get()) {
            const std::string worn = f->GetActiveName();
            if (worn != worn_) {
                worn_ = worn;
                if (!worn.empty()) engine::Log::Info("ScrollDemo: wearing " + worn);
            }
        }
    }

private:
    bool coastLogged_ = true;
    std::string worn_;
};

}  // namespace content
