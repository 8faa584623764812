/*
 * Resolves the game language from the stored integer, falling back to the system language and
 * storing that result, and broadcasts language events separately: neither Get nor Set triggers
 * one.
 */
#include "foundation/language/MyAppLanguage.h"

#include <algorithm>
#include <cctype>

#include "engine/core/EventBus.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Platform.h"
#include "foundation/saves/PlayerSaveData.h"

MyLanguageEvent MyLanguageEvent::e;

void MyLanguageEvent::Trigger(const std::string& EventName) {
    // The shared record is rewritten before each broadcast, so a listener that calls Trigger
    // itself replaces the name while the outer broadcast is still running.
    e.EventName = EventName;
    engine::EventBus::Broadcast(e);
}

MyAppLanguageType MyAppLanguage::FromSystemLanguage(const std::string& name) {
    if (name == "ChineseSimplified" || name == "ChineseTraditional" || name == "Chinese")
        return MyAppLanguageType::Chinese;
    // Names shorter than three characters, even empty ones, pass through substr unharmed. The
    // unsigned char parameter matters because std::tolower is undefined for negative values other
    // than EOF.
    std::string lower = name.substr(0, 3);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "chi" ? MyAppLanguageType::Chinese : MyAppLanguageType::English;
}

MyAppLanguageType MyAppLanguage::Get() {
    if (std::optional<int> stored = PlayerSaveData::ReadInt(key)) {
        myAppLanguageType = static_cast<MyAppLanguageType>(*stored);
        return myAppLanguageType;
    }
    const std::string system = engine::Platform::SystemLanguage();
    engine::Log::Info("MyLanguage system langu" + system);
    myAppLanguageType = FromSystemLanguage(system);
    Set(myAppLanguageType);
    return myAppLanguageType;
}

// Leaves myAppLanguageType as it was; the field catches up at the next Get.
void MyAppLanguage::Set(MyAppLanguageType value) { engine::PlayerPrefs::SetInt(key, static_cast<int>(value)); }

bool MyAppLanguage::HasKey() { return PlayerSaveData::ReadInt(key).has_value(); }
