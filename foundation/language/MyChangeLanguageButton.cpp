/*
 * Ties the click to a handler that stores a language, broadcasts it and restarts the scene. The
 * order matters: localised items answer the broadcast by reading the language back from the shared
 * MyAppLanguage instance, so it must be stored first.
 */
#include "foundation/language/MyChangeLanguageButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/scenes/MySceneLoader.h"

void MyChangeLanguageButton::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Warning("MyChangeLanguageButton: '" + gameObject()->name + "' has no button");
        return;
    }
    button->onClick.AddListener(engine::Action<>::Method(this, &MyChangeLanguageButton::Play));
}

void MyChangeLanguageButton::Play() {
    // The two enums are separate types, so the value is translated; anything but English stores
    // Chinese.
    MyAppLanguage::Instance()->Set(languageType == MyLanguageType::English ? MyAppLanguageType::English
                                                                           : MyAppLanguageType::Chinese);
    MyLanguageEvent::UpdateValue();
    MySceneLoader::ReStart();
}
