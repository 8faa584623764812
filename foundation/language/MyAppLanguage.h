// The game's language, English or Chinese, kept in the preference store under "MyAppLanguage" (0
// English, 1 Chinese). The first Get with nothing stored derives it from the device's system
// language ("ChineseSimplified", "ChineseTraditional", "Chinese", or a name whose lower-case form
// starts with "chi", give Chinese; anything else English), logs "MyLanguage system langu" followed by
// that name, and stores it, so the system language is consulted only until then. A stored value of
// another kind (not an integer) counts as not stored: it is derived and written again.
//
// Language events (MyLanguageEvent) go through the engine's EventBus; localised items listen to
// them while enabled.
#pragma once

#include <string>

#include "foundation/Singleton.h"

enum class MyAppLanguageType { Null = -1, English = 0, Chinese = 1 };

// The language a language button names: the other order from MyAppLanguageType.
enum class MyLanguageType { Chinese = 0, English = 1 };

class MyAppLanguage : public Singleton<MyAppLanguage> {
    ENGINE_COMPONENT(MyAppLanguage, Singleton<MyAppLanguage>)
public:
    MyAppLanguage() = default;
    MyAppLanguage(const MyAppLanguage&) = default;

    static constexpr const char* key = "MyAppLanguage";

    MyAppLanguageType myAppLanguageType = MyAppLanguageType::Null;  // the last value read or derived

    // The stored language (any stored integer, also one outside 0 and 1), derived and stored first
    // when none is stored.
    MyAppLanguageType Get();
    // Stores the value; broadcasts and refreshes nothing.
    void Set(MyAppLanguageType value);
    bool IsChinese() { return Get() == MyAppLanguageType::Chinese; }
    // A language is stored (as an integer).
    bool HasKey();

    // The language a system-language name stands for.
    static MyAppLanguageType FromSystemLanguage(const std::string& name);
};

// A language event record, broadcast to every listener of language events.
struct MyLanguageEvent {
    std::string EventName;

    // The one record reused for every broadcast.
    static MyLanguageEvent e;
    static void Trigger(const std::string& EventName);
    static void UpdateValue() { Trigger("UpdateValue"); }
};
