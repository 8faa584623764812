/*
 * Keeps texts, images and objects in step with the app language. A language event or the first
 * start calls UpdateValue without arguments, which in the base reads the current language and
 * passes it to the overload taking a language. Text items override that second overload; image and
 * object items override the first and read the language themselves, so calling them with a
 * language does nothing.
 */
#include "foundation/language/MyLocalizationItemBase.h"

#include "engine/core/EventBus.h"
#include "engine/core/Log.h"
#include "engine/io/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
namespace {
// OnEnable and OnDisable both build their action here, so the one removed names the same object
// and method as the one added.
engine::Action<const MyLanguageEvent&> Listener(MyLocalizationItemBase* item) {
    return engine::Action<const MyLanguageEvent&>::Method(item, &MyLocalizationItemBase::OnLanguageEvent);
}
}  // namespace

void MyLocalizationItemBase::OnEnable() { engine::EventBus::AddListener<MyLanguageEvent>(Listener(this)); }

void MyLocalizationItemBase::OnDisable() { engine::EventBus::RemoveListener<MyLanguageEvent>(Listener(this)); }

void MyLocalizationItemBase::OnLanguageEvent(const MyLanguageEvent& event) {
    // The call is virtual and reaches the item's own override. Other event names change nothing
    // but are still logged below.
    if (event.EventName == "UpdateValue") UpdateValue();
    engine::Log::Info(" Receive message: " + event.EventName);
}

void MyLocalizationItemBase::UpdateValue() { UpdateValue(MyAppLanguage::Instance()->Get()); }

void MyLocalizationItemBase::Reflect(engine::TypeBuilder<MyLocalizationItemBase>& t) {
    // The cast picks the overload without arguments; the bare name would be ambiguous between the
    // two.
    t.Method("UpdateValue", static_cast<void (MyLocalizationItemBase::*)()>(&MyLocalizationItemBase::UpdateValue));
}

void MyLocalizationTextItem::UpdateValue(MyAppLanguageType language) {
    auto* text = GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Warning("MyLocalizationTextItem: '" + gameObject()->name + "' has no text");
        return;
    }
    if (language == MyAppLanguageType::Chinese) {
        text->SetText(chineseValue);
        // The size is set per language and not reset: with chineseFontSize 30 and englishFontSize
        // -1, switching from Chinese to English changes the text but leaves the size at 30.
        if (chineseFontSize > 0) text->SetFontSize(chineseFontSize);
    } else if (language == MyAppLanguageType::English) {
        text->SetText(englishValue);
        if (englishFontSize > 0) text->SetFontSize(englishFontSize);
    }
}

void MyLocalizationImageItem::UpdateValue() {
    auto* image = GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Warning("MyLocalizationImageItem: '" + gameObject()->name + "' has no image");
        return;
    }
    const MyAppLanguageType language = MyAppLanguage::Instance()->Get();
    if (language == MyAppLanguageType::Chinese) image->SetSprite(chineseImg);
    else if (language == MyAppLanguageType::English) image->SetSprite(englishImg);
}

void MyLocalizationGOItem::UpdateValue() {
    engine::GameObject* english = englishGO.Get();
    engine::GameObject* chinese = chineseGO.Get();
    // Both objects are required before either is touched, so a half-configured item keeps its
    // present look.
    if (!english || !chinese) {
        engine::Log::Warning("MyLocalizationGOItem: '" + gameObject()->name + "' lacks one of its two objects");
        return;
    }
    const MyAppLanguageType language = MyAppLanguage::Instance()->Get();
    // With any other language both comparisons below would be false and both objects would be
    // hidden.
    if (language != MyAppLanguageType::Chinese && language != MyAppLanguageType::English) return;
    chinese->SetActive(language == MyAppLanguageType::Chinese);
    english->SetActive(language == MyAppLanguageType::English);
}
