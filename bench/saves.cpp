// Costs of the save-data manager: every change of coins, diamonds or facilities stores the whole set
// (eight committed preference writes) before it returns; a set-up loads it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "content/SettingsDemo.h"
#include "engine/core/Engine.h"
#include "engine/io/Paths.h"
#include "foundation/saves/SaveDataManager.h"

using namespace engine;

namespace {

struct TempStore {
    std::string folder;
    TempStore() {
        folder = (std::filesystem::temp_directory_path() / "bench-saves-XXXXXX").string();
        if (!mkdtemp(folder.data())) std::abort();
        Paths::SetPersistentDataPath(folder);
    }
    ~TempStore() {
        Paths::SetPersistentDataPath("");
        std::filesystem::remove_all(folder);
    }
};

// GoldAdd in a scene without counters: the change, the counter lookup and the stored set.
void BM_SaveDataGoldAdd(benchmark::State& s) {
    TempStore store;
    Engine e;
    e.RegisterResource("SaveDataManager", content::BuildSaveDataManagerTemplate);
    SaveDataManager* m = SaveDataManager::Instance();
    for (auto _ : s) m->GoldAdd(1);
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_SaveDataGoldAdd);

void BM_SaveDataLoad(benchmark::State& s) {
    TempStore store;
    Engine e;
    e.RegisterResource("SaveDataManager", content::BuildSaveDataManagerTemplate);
    SaveDataManager* m = SaveDataManager::Instance();
    m->GoldAdd(300);
    for (auto _ : s) m->Load();
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_SaveDataLoad);

}  // namespace

