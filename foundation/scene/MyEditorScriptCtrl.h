// Marks an object that serves only while a scene is edited: when the component is created its
// object is switched off if `isPlayOnEditor` is true, and stays on otherwise.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class MyEditorScriptCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(MyEditorScriptCtrl, engine::Behaviour)
public:
    MyEditorScriptCtrl() = default;
    MyEditorScriptCtrl(const MyEditorScriptCtrl&) = default;

    bool isPlayOnEditor = true;
    engine::Event<> finEvent;

    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<MyEditorScriptCtrl>& t) {
        t.Method("Finish", &MyEditorScriptCtrl::Finish).Method("Play", &MyEditorScriptCtrl::Play);
    }

protected:
    void Awake() override {
        if (isPlayOnEditor) gameObject()->SetActive(false);
    }
};
