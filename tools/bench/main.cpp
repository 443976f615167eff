/*
 * Runs the measurements by name and prints their figures as JSON. With --only it runs one in this
 * process; otherwise it starts itself again for each, reads one line of JSON from the child and
 * merges the figures.
 */
#include <cstdio>
#include <iostream>

#include <fmt/format.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "platform/base/Log.h"
#include "tools/bench/Measurements.h"

namespace kavrel::bench {
namespace {

// The parent reads a single line and stops its clock on it, so the line has to be flushed at once.
void Print(const Json& json) { std::cout << json.Dump() << std::endl; }

// The names are also the values that --only takes. "start" prints an empty object, as its figure
// is the time the parent waited.
const std::map<std::string, void (*)()> kMeasurements = {
    {"blast", [] { Print(MeasureBlast()); }},
    {"crowd125", [] { Print(MeasureCrowd(125)); }},
    {"crowd500", [] { Print(MeasureCrowd(500)); }},
    {"crowd1000", [] { Print(MeasureCrowd(1000)); }},
    {"draw100", [] { Print(MeasureDrawing(100)); }},
    {"draw500", [] { Print(MeasureDrawing(500)); }},
    {"levels", [] { Print(MeasureLevelLoads()); }},
    {"start", [] { StartUp([] { Print(Json::Object()); }); }},
};

/// In a process of its own, so that no measurement warms another's caches or adds to its memory.
Json RunApart(const std::string& name) {
    // An answer has to fit in 511 characters.
    std::array<char, 512> line{};
    FILE* child = nullptr;
    const double untilAnswer = MillisecondsOf([&] {
        // The exec puts the program in the shell's place. The path needs this process's number,
        // because in the shell "self" would be the shell.
        child = popen(fmt::format("exec /proc/{}/exe --only {}", getpid(), name).c_str(), "r");
        if (!child || !std::fgets(line.data(), line.size(), child)) line[0] = 0;
    });
    // pclose waits for the child to end, outside the measured time.
    if (!child || pclose(child) != 0) throw std::runtime_error("the measurement \"" + name + "\" failed");
    return name == "start" ? Json::Object{{"start_ms", untilAnswer}} : Json::Parse(line.data());
}

Json Summary() {
    Json summary;
    for (const auto& measurement : kMeasurements) {
        // Held in a variable so that the object outlives the loop over its members. Figures keep
        // three decimals: 1.23456 becomes 1.235.
        const Json figures = RunApart(measurement.first);
        for (const auto& [key, value] : figures.AsObject())
            summary[key] = std::round(value.AsDouble() * 1000) / 1000;
    }
    return summary;
}

}  // namespace
}  // namespace kavrel::bench

int main(int argc, char** argv) {
    using namespace kavrel;

    std::string only;
    CLI::App commandLine("Measures the real game, and prints the figures as JSON.", "kavrel-bench");
    commandLine.add_flag("--summary")->description("Every measurement, each in its own process; the default");
    commandLine.add_option("--only", only, "One measurement, for a profiler")
        ->check(CLI::IsMember(bench::kMeasurements));
    if (const auto exitCode = ParseCommandLine(commandLine, argc, argv)) return *exitCode;

    try {
        only.empty() ? bench::Print(bench::Summary()) : bench::kMeasurements.at(only)();
        return 0;
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        return 1;
    }
}
