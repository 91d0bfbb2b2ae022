#pragma once
// The figure the window benchmarks measure themselves against: loading the golfer's round file.
#include "make_data.h"

#include "model/app_state.h"

#include <benchmark/benchmark.h>

inline void BM_LoadRoundFile(benchmark::State &state)
{
    for (auto _ : state)
        make_data::LoadRoundFile();
    state.counters["rounds"] = gRoundCount;
}
BENCHMARK(BM_LoadRoundFile)->Unit(benchmark::kMillisecond);
