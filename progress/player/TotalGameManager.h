// The player's place in the game: the level (1 to 15 in play, 16 once the fifteenth is done) and the
// step, the index of the due place in the level's list of LevelSchedule. Both live in the preference
// store under `levelKey` and `stepKey`; every change is written at once, the two keys together in one
// transaction, so a manager made in any scene, or after a crash, reads a consistent pair.
//
// A manager loads the stored values once: when it wakes, or earlier when Instance() finds it before
// its wake (a component of the same scene asking first), so progress is never read unloaded. A stored
// level below 1, a step below 0 or a key holding another type is logged and read as the default
// (level 1, step 0).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class TotalGameManager : public engine::Behaviour {
    ENGINE_COMPONENT(TotalGameManager, engine::Behaviour)
public:
    TotalGameManager() = default;
    TotalGameManager(const TotalGameManager&) = default;

    static constexpr int kLastLevel = 15;

    int level = 1;
    int step = 0;
    engine::Event<> finEvent;
    std::string stepKey = "stepKey";
    std::string levelKey = "levelKey";

    // The stored manager while it lives, else the first one on an active object of the loaded scenes
    // (loaded when it has not loaded yet), else nullptr.
    static TotalGameManager* Instance();

    // Reads `step`, then `level`, from the store; a missing key leaves its field as it is.
    void Load();
    // Writes `step` and `level` in one batch.
    void Save();
    // step + 1, saved.
    void NextStep();
    // level + 1 and step 0, saved.
    void NextLevel();
    // The level is above 15: the game is finished.
    bool IsGameOver() const;
    // The heroine's look, 0 to 4, for the level of Instance() (this manager's when there is none):
    // up to level 3 gives 0, 4-6 gives 1, 7-9 gives 2, 10-12 gives 3, 13 and above gives 4.
    int GetNvDisplayIndex() const;
    static int NvDisplayIndexOf(int level);
    void Finish();
    void Play() {}

    static void Reflect(engine::TypeBuilder<TotalGameManager>& t);

protected:
    void Awake() override;

private:
    // One stored integer: nothing when the key is missing; the fallback (logged) when it holds
    // another type or a value below `minimum`.
    int ReadKey(const std::string& key, int minimum, int fallback, int current) const;
    void LoadOnce();

    bool loaded_ = false;
    static inline engine::Ref<TotalGameManager> m_instance;
};
