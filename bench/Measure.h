#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

// Timing helpers for the benchmarks: each figure is a ratio between the program's way of
// doing a job and the plainest way to do the same job, measured side by side in one run.
namespace bench {

using Clock = std::chrono::steady_clock;

[[nodiscard]] double median(std::vector<double> values);

template <typename Job> [[nodiscard]] double secondsFor(Job& job, int times)
{
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < times; ++i)
        job();
    return std::chrono::duration<double>(Clock::now() - start).count() / times;
}

struct Comparison {
    double subjectSeconds;  // median time of one run of the program's way
    double floorSeconds;  // median time of one run of the plain way
    double ratio;  // median over rounds of subject / floor
    int rounds;
};

// Alternates the two jobs round by round, so that drift in the machine hits both alike.
template <typename Subject, typename Floor>
[[nodiscard]] Comparison compare(Subject&& subject, Floor&& floor, int rounds, int timesPerRound)
{
    subject();
    floor();
    std::vector<double> subjectTimes;
    std::vector<double> floorTimes;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        subjectTimes.push_back(secondsFor(subject, timesPerRound));
        floorTimes.push_back(secondsFor(floor, timesPerRound));
        ratios.push_back(subjectTimes.back() / floorTimes.back());
    }
    return {median(subjectTimes), median(floorTimes), median(ratios), rounds};
}

[[nodiscard]] std::string readableTime(double seconds);

// One figure beside its target: a line with the ratio, then one indented line per note
// (what each side does, where the files were).
void printRatio(const std::string& what, double ratio, double target, const std::string& measured,
                const std::vector<std::string>& notes = {});
void printComparison(const std::string& what, const Comparison& comparison, double target,
                     const std::vector<std::string>& notes = {});

// Keeps the compiler from dropping or hoisting work whose result the benchmark ignores.
template <typename T> inline void keep(T& value)
{
    asm volatile("" : "+m"(value) : : "memory");
}

}  // namespace bench
