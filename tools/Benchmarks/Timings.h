// How long each run of something took.
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <vector>

namespace Bench
{
// Milliseconds.
class Samples
{
public:
    // Inserting in order keeps the samples sorted, which Percentile relies on.
    void Add(double milliseconds) { m_sorted.insert(std::ranges::upper_bound(m_sorted, milliseconds), milliseconds); }

    // The position is cut to a whole index, without interpolation: of 1800 samples, part 0.99
    // gives 1781.01 and so index 1781. There has to be at least one sample.
    double Percentile(double part) const { return m_sorted.at(part * static_cast<double>(m_sorted.size() - 1)); }
    double Median() const { return Percentile(0.5); }
    double Slowest() const { return Percentile(1); }
    double Total() const { return std::accumulate(m_sorted.begin(), m_sorted.end(), 0.0); }
    std::size_t Count() const { return m_sorted.size(); }

private:
    std::vector<double> m_sorted;
};

struct Timings
{
    Samples Wall;
    Samples Processor; // of all threads together, which the rest of a busy machine disturbs less

    template <class Work>
    void Measure(Work work)
    {
        using Clock = std::chrono::steady_clock;
        // Both clocks are read again before either sample is stored, so the cost of the sorted
        // insert does not count towards the measured work.
        const std::clock_t processorStart = std::clock();
        const Clock::time_point start = Clock::now();
        work();
        const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
        Processor.Add(1000.0 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC);
        Wall.Add(elapsed.count());
    }
};
} // namespace Bench
