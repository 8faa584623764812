// Costs of the preference store, the JSON serialiser and the JSON reader.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"

using namespace engine;

namespace {

// A store in a fresh folder under the system's temporary folder, removed afterwards.
struct TempStore {
    std::string folder;
    TempStore() {
        folder = (std::filesystem::temp_directory_path() / "bench-prefs-XXXXXX").string();
        if (!mkdtemp(folder.data())) std::abort();
        Paths::SetPersistentDataPath(folder);
    }
    ~TempStore() {
        Paths::SetPersistentDataPath("");
        std::filesystem::remove_all(folder);
    }
};

// One committed write per call (the value changes so every write really writes).
void BM_PrefsSetInt(benchmark::State& s) {
    TempStore store;
    Engine e;
    PlayerPrefs::SetInt("Coin", 0);
    int i = 0;
    for (auto _ : s) PlayerPrefs::SetInt("Coin", ++i);
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_PrefsSetInt);

// The progress's change: two keys in one transaction, against two committed writes one by one.
void BM_PrefsSetBatchOfTwo(benchmark::State& s) {
    TempStore store;
    Engine e;
    int i = 0;
    for (auto _ : s) {
        ++i;
        PlayerPrefs::SetBatch({{"stepKey", i}, {"levelKey", i}});
    }
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_PrefsSetBatchOfTwo);

void BM_PrefsSetIntTwice(benchmark::State& s) {
    TempStore store;
    Engine e;
    int i = 0;
    for (auto _ : s) {
        ++i;
        PlayerPrefs::SetInt("stepKey", i);
        PlayerPrefs::SetInt("levelKey", i);
    }
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_PrefsSetIntTwice);

void BM_PrefsGetInt(benchmark::State& s) {
    TempStore store;
    Engine e;
    PlayerPrefs::SetInt("Coin", 500);
    for (auto _ : s) benchmark::DoNotOptimize(PlayerPrefs::GetInt("Coin"));
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_PrefsGetInt);

// A preference-sized record: ten fields of the usual kinds.
struct SaveRecord {
    std::string name = "Cup";
    int level = 3;
    int coins = 1250;
    float volume = 0.8f;
    bool muted = false;
    Vector3 localPos{0.1f, -2.25f, 123456.789f};
    Vector3 localAngle{0, 90, 359.5f};
    Vector3 localScale{1, 1, 1};
    Color tint{1, 0.5f, 0.25f, 1};
    std::vector<int> owned{1, 0, 0, 1, 0, 0, 0, 0, 0};
    static void Fields(JsonFields<SaveRecord>& f) {
        f.Field("name", &SaveRecord::name)
            .Field("level", &SaveRecord::level)
            .Field("coins", &SaveRecord::coins)
            .Field("volume", &SaveRecord::volume)
            .Field("muted", &SaveRecord::muted)
            .Field("localPos", &SaveRecord::localPos)
            .Field("localAngle", &SaveRecord::localAngle)
            .Field("localScale", &SaveRecord::localScale)
            .Field("tint", &SaveRecord::tint)
            .Field("owned", &SaveRecord::owned);
    }
};

void BM_JsonRecordToJson(benchmark::State& s) {
    SaveRecord r;
    for (auto _ : s) benchmark::DoNotOptimize(Json::ToJson(r));
    s.counters["bytes"] = static_cast<double>(Json::ToJson(r).size());
}
BENCHMARK(BM_JsonRecordToJson);

void BM_JsonRecordFromJson(benchmark::State& s) {
    const std::string text = Json::ToJson(SaveRecord{});
    SaveRecord r;
    for (auto _ : s) benchmark::DoNotOptimize(Json::FromJson(text, r));
}
BENCHMARK(BM_JsonRecordFromJson);

void BM_JsonRecordRoundTrip(benchmark::State& s) {
    SaveRecord r;
    for (auto _ : s) {
        r.coins++;
        bool ok = Json::FromJson(Json::ToJson(r), r);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_JsonRecordRoundTrip);

// An 80,000-key object of about 850 KB, the shape that made an ordered map quadratic (every insert
// scanned the keys before it). Aim: under 50 ms, growing linearly with the text.
std::string ManyKeys(int n) {
    std::string text = "{";
    for (int i = 0; i < n; ++i) {
        if (i) text += ',';
        text += "\"k" + std::to_string((i * 7919) % n) + "\":" + std::to_string(i % 100);
    }
    return text + "}";
}

void BM_JsonParseManyKeys(benchmark::State& s) {
    const std::string text = ManyKeys(static_cast<int>(s.range(0)));
    for (auto _ : s) benchmark::DoNotOptimize(JsonNode::Parse(text));
    s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * text.size()));
    s.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_JsonParseManyKeys)->Arg(20000)->Arg(80000)->Arg(320000)->Unit(benchmark::kMillisecond);

}  // namespace
