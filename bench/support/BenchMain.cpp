// Main of every benchmark program: registers every component type by name first, as the game
// program does, then runs the benchmarks the command line selects.
#include <benchmark/benchmark.h>

#include "app/RegisterGameTypes.h"

int main(int argc, char** argv) {
    game::RegisterTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
