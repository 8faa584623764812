/*
 * Passes preference calls to the PrefsStore service of the current Engine. The service is looked
 * up on each call, so no pointer is held after an Engine is gone. With no Engine, setters and
 * deletes do nothing, HasKey gives false and getters return the caller's default.
 */
#include "engine/io/PlayerPrefs.h"

#include "engine/io/PrefsStore.h"

namespace engine {

namespace {
// The current Engine's store; nothing (with an error line) when no Engine exists.
PrefsStore* Store() {
    if (Engine::Exists()) return &Engine::Get().GetService<PrefsStore>();
    Log::Error("PlayerPrefs used with no Engine: call skipped");
    return nullptr;
}
}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (auto* s = Store()) s->SetInt(key, value);
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    auto* s = Store();
    // The default also covers a key stored under another type, for which the store returns
    // nothing.
    return s ? s->GetInt(key).value_or(defaultValue) : defaultValue;
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (auto* s = Store()) s->SetFloat(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    auto* s = Store();
    return s ? s->GetFloat(key).value_or(defaultValue) : defaultValue;
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (auto* s = Store()) s->SetString(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto* s = Store();
    auto v = s ? s->GetString(key) : std::nullopt;
    // An empty text that was stored is still a value and wins over the default.
    return v ? std::move(*v) : std::string(defaultValue);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    auto* s = Store();
    return s && s->HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    if (auto* s = Store()) s->DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    if (auto* s = Store()) s->DeleteAll();
}
void PlayerPrefs::SetBatch(std::initializer_list<PrefsWrite> writes) {
    // The span only views the initializer list, whose array lives until this call ends.
    if (auto* s = Store()) s->SetBatch({writes.begin(), writes.size()});
}
void PlayerPrefs::Save() {}

}  // namespace engine
