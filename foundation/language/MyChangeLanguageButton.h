// A language button: a click (through the button on its object) stores its language, broadcasts
// "UpdateValue" (enabled localised items switch at once) and restarts the scene through the scene
// loader. The language is mapped by name: English stores English (0), Chinese stores Chinese (1).
#pragma once

#include "engine/core/GameObject.h"
#include "foundation/language/MyAppLanguage.h"

class MyChangeLanguageButton : public engine::Behaviour {
    ENGINE_COMPONENT(MyChangeLanguageButton, engine::Behaviour)
public:
    MyChangeLanguageButton() = default;
    MyChangeLanguageButton(const MyChangeLanguageButton&) = default;

    MyLanguageType languageType = MyLanguageType::Chinese;

    void Play();

    static void Reflect(engine::TypeBuilder<MyChangeLanguageButton>& t) { t.Method("Play", &MyChangeLanguageButton::Play); }

protected:
    void Start() override;
};
