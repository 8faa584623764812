// Shared scene pieces for the UI tests: a canvas with a scaler, images placed by anchored position,
// and a component that records every pointer event it receives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

namespace uitest {

using namespace engine;

inline GameObject* MakeCanvas(const std::string& name = "Canvas", Vector2 reference = {1920, 1080}, float match = 0,
                              int order = 0) {
    GameObject* g = GameObject::CreateUI(name);
    auto* c = g->AddComponent<Canvas>();
    c->SetSortingOrder(order);
    auto* s = g->AddComponent<CanvasScaler>();
    s->SetReferenceResolution(reference);
    s->SetMatchWidthOrHeight(match);
    return g;
}

// A centred-anchor image at `pos` (canvas units from the parent's centre) of `size`.
inline Image* MakeImage(const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                        Color color = Color::white()) {
    GameObject* g = GameObject::CreateUI(name, parent);
    auto* rt = static_cast<RectTransform*>(g->transform());
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    auto* img = g->AddComponent<Image>();
    img->SetColor(color);
    return img;
}

// Records "<object>.<event>" for every pointer event; an optional action runs inside the handler.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
    ENGINE_COMPONENT(Recorder, Behaviour)
public:
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    std::function<void(const std::string& event, PointerEventData& e)> action;

    void OnPointerDown(PointerEventData& e) override { Note("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("Up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("Click", e); }
    void OnPointerEnter(PointerEventData& e) override { Note("Enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("Exit", e); }

protected:
    void Note(const std::string& ev, PointerEventData& e) {
        Log().push_back(gameObject()->name + "." + ev);
        if (action) action(ev, e);
    }
};

// A recorder that also takes drags.
class DragRecorder : public Recorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    ENGINE_COMPONENT(DragRecorder, Recorder)
public:
    void OnBeginDrag(PointerEventData& e) override { Note("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override { Note("Drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("EndDrag", e); }
};

// Only a press handler (for bubbling tests).
class DownOnly : public Behaviour, public IPointerDownHandler {
    ENGINE_COMPONENT(DownOnly, Behaviour)
public:
    int downs = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
};

inline std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& x : v) s += (s.empty() ? "" : " ") + x;
    return s;
}

}  // namespace uitest
