// Base of the localised items: when an item first becomes active it shows the current language
// (UpdateValue); while enabled it listens to language events, runs UpdateValue on "UpdateValue"
// and logs " Receive message: " followed by every event's name.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Texture.h"
#include "foundation/language/MyAppLanguage.h"

class MyLocalizationItemBase : public engine::Behaviour {
    ENGINE_COMPONENT(MyLocalizationItemBase, engine::Behaviour)
public:
    MyLocalizationItemBase() = default;
    MyLocalizationItemBase(const MyLocalizationItemBase&) = default;

    virtual void OnLanguageEvent(const MyLanguageEvent& event);
    // UpdateValue with the current language.
    virtual void UpdateValue();
    virtual void UpdateValue(MyAppLanguageType language) {}

    static void Reflect(engine::TypeBuilder<MyLocalizationItemBase>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { UpdateValue(); }
};

// Shows `englishValue` or `chineseValue` in the text on its object, with the language's font size
// when that is above 0 (-1 keeps the size). Any other language changes nothing.
class MyLocalizationTextItem : public MyLocalizationItemBase {
    ENGINE_COMPONENT(MyLocalizationTextItem, MyLocalizationItemBase)
public:
    MyLocalizationTextItem() = default;
    MyLocalizationTextItem(const MyLocalizationTextItem&) = default;

    std::string englishValue;
    int englishFontSize = -1;
    std::string chineseValue;
    int chineseFontSize = -1;

    using MyLocalizationItemBase::UpdateValue;
    void UpdateValue(MyAppLanguageType language) override;
};

// Shows `englishImg` or `chineseImg` in the image on its object.
class MyLocalizationImageItem : public MyLocalizationItemBase {
    ENGINE_COMPONENT(MyLocalizationImageItem, MyLocalizationItemBase)
public:
    MyLocalizationImageItem() = default;
    MyLocalizationImageItem(const MyLocalizationImageItem&) = default;

    std::shared_ptr<engine::Sprite> englishImg;
    std::shared_ptr<engine::Sprite> chineseImg;

    using MyLocalizationItemBase::UpdateValue;
    void UpdateValue() override;
};

// Activates the language's object and deactivates the other one.
class MyLocalizationGOItem : public MyLocalizationItemBase {
    ENGINE_COMPONENT(MyLocalizationGOItem, MyLocalizationItemBase)
public:
    MyLocalizationGOItem() = default;
    MyLocalizationGOItem(const MyLocalizationGOItem&) = default;

    engine::Ref<engine::GameObject> englishGO;
    engine::Ref<engine::GameObject> chineseGO;

    using MyLocalizationItemBase::UpdateValue;
    void UpdateValue() override;
};
