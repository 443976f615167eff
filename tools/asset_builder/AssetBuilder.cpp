#include "tools/asset_builder/AssetBuilder.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/format.h>

namespace kavrel::builder {
namespace {

namespace fs = std::filesystem;

struct Job {
    Path source;
    /// The product is given this as its own time, so a source that goes back in time is noticed too.
    fs::file_time_type stamp;
    std::string (*make)(const Path& source) = ReadFile;
};

/// By the product's path.
using Plan = std::map<Path, Job>;

std::vector<Path> FilesUnder(const Path& folder) {
    std::vector<Path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

Plan MakePlan(const BuildOptions& options) {
    Plan plan;
    for (const Path& source : FilesUnder(options.sources)) {
        const Path product = options.products / source.lexically_relative(options.sources);
        plan[product] = {source, fs::last_write_time(source)};
    }
    for (const auto& [name, source] : options.extras) {
        plan[options.products / name] = {source, fs::last_write_time(source)};
    }
    return plan;
}

int RemoveStale(const Path& products, const Plan& plan) {
    int removed = 0;
    for (const Path& file : FilesUnder(products)) {
        if (!plan.contains(file)) removed += fs::remove(file);
    }
    return removed;
}

bool IsFresh(const Plan::value_type& entry) {
    std::error_code missing;
    return fs::last_write_time(entry.first, missing) == entry.second.stamp && !missing;
}

/// The error, or nothing.
std::string Run(const Path& product, const Job& job) {
    try {
        WriteFile(product, job.make(job.source));
        fs::last_write_time(product, job.stamp);
        return {};
    } catch (const std::exception& failure) {
        return fmt::format("{}: error: {}", job.source.string(), failure.what());
    }
}

std::vector<std::string> RunInParallel(const Plan& plan) {
    const std::vector<Plan::value_type> jobs(plan.begin(), plan.end());
    std::vector<std::string> errors(jobs.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) errors[i] = Run(jobs[i].first, jobs[i].second);
    };
    std::vector<std::jthread> workers;
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    while (workers.size() < std::min(cores, jobs.size())) workers.emplace_back(work);
    workers.clear();
    std::erase(errors, "");
    return errors;
}

}  // namespace

BuildReport BuildAssets(const BuildOptions& options) {
    Plan plan = MakePlan(options);
    fs::create_directories(options.products);
    BuildReport report;
    report.removed = RemoveStale(options.products, plan);
    std::erase_if(plan, IsFresh);
    report.errors = RunInParallel(plan);
    report.written = static_cast<int>(plan.size() - report.errors.size());
    return report;
}

}  // namespace kavrel::builder
