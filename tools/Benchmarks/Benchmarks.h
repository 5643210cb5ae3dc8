// Each benchmark plays the real game once, and reports its figures as counters with their aim as the label.
#pragma once

#include <benchmark/benchmark.h>

namespace Bench
{
// These two measure the whole process, so they come before anything is drawn.
void MemoryOverFiftySongs(benchmark::State& state);
void MemoryInEndlessPlay(benchmark::State& state);

void DensestSongUndrawn(benchmark::State& state);
void LongChart(benchmark::State& state);
void CrowdedChart(benchmark::State& state);
void HostileChartOpening(benchmark::State& state);
void LongCatalogue(benchmark::State& state);

void DrawnRun(benchmark::State& state);

// Starts this program with FIRST_FRAME_OPTION, on which it calls DrawFirstFrame.
void StartToFirstFrame(benchmark::State& state);
inline constexpr const char* FIRST_FRAME_OPTION = "--first-frame";
[[noreturn]] void DrawFirstFrame(const char* dataFolder);
} // namespace Bench
