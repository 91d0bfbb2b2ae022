#pragma once
// The console reporter of the benchmark programs. It also keeps the real time of each benchmark, in
// milliseconds, for the summary a program prints at its end: the median when the benchmark ran repetitions
// (--benchmark_repetitions), else the mean over its iterations.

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
                ms[name] = Milliseconds(run);
                m_medians.insert(name);
            } else if (run.run_type == Run::RT_Iteration && m_medians.count(name) == 0) {
                ms[name] = Milliseconds(run);
            }
        }
    }

    std::map<std::string, double> ms; // by benchmark name (with its arguments, if any)

private:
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
