#pragma once
// The console reporter of the benchmark programs. It also keeps the real time of each benchmark, in
// milliseconds, for the summary a program prints at its end: the median when the benchmark ran repetitions
// (--benchmark_repetitions), else the mean over its iterations; and its counters, likewise.

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto &run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                Keep(name, run);
                m_medians.insert(name);
            } else if (run.run_type == Run::RT_Iteration && m_medians.count(name) == 0) {
                Keep(name, run);
            }
        }
    }

    std::map<std::string, double> ms;                              // by benchmark name (with its arguments, if any)
    std::map<std::string, std::map<std::string, double>> counters; // the same benchmarks' counters, by name

private:
    void Keep(const std::string &name, const Run &run)
    {
        ms[name] = Milliseconds(run);
        for (const auto &[counter, value] : run.counters)
            counters[name][counter] = value;
    }

    static double Milliseconds(const Run &run)
    {
        const double unit = run.time_unit == benchmark::kMillisecond   ? 1.0
                            : run.time_unit == benchmark::kMicrosecond ? 1e-3
                            : run.time_unit == benchmark::kNanosecond  ? 1e-6
                                                                       : 1e3;
        return run.GetAdjustedRealTime() * unit;
    }

    std::set<std::string> m_medians; // names whose figure is a median
};
