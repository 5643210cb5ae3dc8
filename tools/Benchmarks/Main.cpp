/*
 * Registers the benchmarks, which run in the order given here, and doubles as the child program
 * that StartToFirstFrame spawns.
 */
#include "tools/Benchmarks/Benchmarks.h"

#include <string_view>

namespace Bench
{
BENCHMARK(MemoryOverFiftySongs)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MemoryInEndlessPlay)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(DensestSongUndrawn)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(LongChart)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(CrowdedChart)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HostileChartOpening)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(LongCatalogue)->Iterations(1)->Unit(benchmark::kSecond);
// Repeatable, unlike a played run, because each iteration starts a process of its own.
BENCHMARK(StartToFirstFrame)->Iterations(5)->Unit(benchmark::kSecond);
BENCHMARK(DrawnRun)->Iterations(1)->Unit(benchmark::kSecond);
} // namespace Bench

int main(int argc, char** argv)
{
    // Comes before the library sees the arguments, as it would report this option as unrecognized.
    // DrawFirstFrame does not return.
    if (argc == 3 && std::string_view(argv[1]) == Bench::FIRST_FRAME_OPTION)
        Bench::DrawFirstFrame(argv[2]);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
