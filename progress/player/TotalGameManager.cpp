/*
 * Holds the level and step in memory and mirrors them to the preference store. Awake and Instance
 * both go through LoadOnce, so whichever runs first reads the store; NextStep and NextLevel change
 * the fields and then call Save.
 */
#include "progress/player/TotalGameManager.h"

#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"

void TotalGameManager::Reflect(engine::TypeBuilder<TotalGameManager>& t) {
    t.Method("Load", &TotalGameManager::Load)
        .Method("Save", &TotalGameManager::Save)
        .Method("NextStep", &TotalGameManager::NextStep)
        .Method("NextLevel", &TotalGameManager::NextLevel)
        .Method("Finish", &TotalGameManager::Finish)
        .Method("Play", &TotalGameManager::Play);
}

TotalGameManager* TotalGameManager::Instance() {
    if (TotalGameManager* live = m_instance.Get()) return live;
    m_instance = engine::FindObjectOfType<TotalGameManager>();
    TotalGameManager* found = m_instance.Get();
    // Found before its own wake (another component of the scene asked first): it loads now, so
    // nobody reads the defaults in place of the stored progress.
    if (found) found->LoadOnce();
    return found;
}

void TotalGameManager::Awake() {
    // The first manager registered stays the shared one; a later one still loads its own fields
    // but does not take its place.
    if (!m_instance) m_instance = this;
    LoadOnce();
}

void TotalGameManager::LoadOnce() {
    if (loaded_) return;
    // Guards against a second automatic read when Awake follows an early Instance() call; Load
    // itself stays callable for a deliberate reread.
    loaded_ = true;
    Load();
}

int TotalGameManager::ReadKey(const std::string& key, int minimum, int fallback, int current) const {
    if (!engine::PlayerPrefs::HasKey(key)) return current;
    // A key of another type reads as the default whatever the default is; a stored INT_MIN is below
    // every minimum anyway.
    const int value = engine::PlayerPrefs::GetInt(key, INT_MIN);
    // The second read, with the opposite default, separates the two cases: a key of another type
    // gives INT_MIN and then INT_MAX, while a stored INT_MIN gives INT_MIN twice and falls through
    // to the minimum test.
    if (value == INT_MIN && engine::PlayerPrefs::GetInt(key, INT_MAX) == INT_MAX) {
        engine::Log::Error("TotalGameManager: \"" + key + "\" holds no integer; read as " + std::to_string(fallback));
        return fallback;
    }
    // There is no upper bound, so a finished game's level 16 is read back unchanged.
    if (value < minimum) {
        engine::Log::Error("TotalGameManager: \"" + key + "\" holds " + std::to_string(value) + ", below " +
                           std::to_string(minimum) + "; read as " + std::to_string(fallback));
        return fallback;
    }
    return value;
}

void TotalGameManager::Load() {
    step = ReadKey(stepKey, 0, 0, step);
    level = ReadKey(levelKey, 1, 1, level);
}

void TotalGameManager::Save() { engine::PlayerPrefs::SetBatch({{stepKey, step}, {levelKey, level}}); }

void TotalGameManager::NextStep() {
    step += 1;
    Save();
}

// The step indexes the new level's list, so it restarts at 0. Nothing caps the level: 15 becomes
// 16, which IsGameOver reports as finished.
void TotalGameManager::NextLevel() {
    level += 1;
    step = 0;
    Save();
}

bool TotalGameManager::IsGameOver() const { return level > kLastLevel; }

int TotalGameManager::NvDisplayIndexOf(int level) {
    if (level <= 3) return 0;
    if (level <= 6) return 1;
    if (level <= 9) return 2;
    if (level <= 12) return 3;
    return 4;
}

int TotalGameManager::GetNvDisplayIndex() const {
    const TotalGameManager* current = Instance();
    return NvDisplayIndexOf(current ? current->level : level);
}

void TotalGameManager::Finish() { finEvent.Invoke(); }
