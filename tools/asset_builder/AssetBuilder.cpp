/*
 * Turns a folder of sources into a folder of products by way of a plan, which maps each product's
 * path to its source, its time stamp and a function that makes its bytes. Planning already parses
 * the models and libraries, because variants and clip names decide which products exist; the
 * costly building waits in the jobs. Files outside the plan are then deleted, entries whose
 * product bears the right stamp are dropped, and threads run the rest. The deletion must see the
 * whole plan, so it comes before the dropping. Errors travel as strings, an empty one meaning
 * success, so one failing source doesn't stop the others.
 */
#include "tools/asset_builder/AssetBuilder.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include <fmt/format.h>

#include "tools/asset_builder/ModelFiles.h"
#include "tools/asset_builder/ModelSource.h"
#include "tools/asset_builder/Synthesiser.h"

namespace kavrel::builder {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLibraryEnding = ".parts.json";
constexpr std::string_view kModelEnding = ".model.json";
constexpr std::string_view kSoundEnding = ".sound.json";

struct Job {
    Path source;
    /// The product is given this as its own time, so a source that goes back in time is noticed too.
    fs::file_time_type stamp;
    std::function<std::string()> make;
};

/// By the product's path.
using Plan = std::map<Path, Job>;

std::vector<Path> FilesUnder(const Path& folder) {
    std::vector<Path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // A directory walk has no set order. Sorting fixes which of two clashing definitions or
    // products comes first.
    std::ranges::sort(files);
    return files;
}

/// The error, or nothing.
std::string Attempt(const Path& source, const std::function<void()>& work) {
    try {
        work();
        return {};
    } catch (const std::exception& failure) {
        return fmt::format("{}: error: {}", source.string(), failure.what());
    }
}

/// Its jobs read its library, so it must outlive them.
class Planner {
public:
    Plan plan;
    std::vector<std::string> errors;

    explicit Planner(const BuildOptions& options) : m_options(options), m_libraryTime(options.toolTime) {
        const std::vector<Path> sources = FilesUnder(options.sources);
        // Libraries go first as a group, since AddModel expands variants and clip names against
        // them: a model whose path sorts before a library's may still use it.
        for (const Path& source : sources) {
            if (source.native().ends_with(kLibraryEnding))
                errors.push_back(Attempt(source, [&] { AddLibrary(source); }));
        }
        for (const Path& source : sources) errors.push_back(Attempt(source, [&] { AddSource(source); }));
        // AddCopy overwrites, so an extra replaces whatever the sources planned for the same path.
        for (const auto& [name, source] : options.extras) AddCopy(name, source);
    }

private:
    void AddLibrary(const Path& source) {
        const Json definitions = Json::Parse(ReadFile(source));
        for (const auto& [name, value] : definitions.AsObject()) {
            if (!m_defined.insert(name).second) throw DataError(fmt::format("\"{}\" is defined twice", name));
            m_library.Set(name, value);
        }
        // The starting value is the tool's time, so a model's stamp becomes the latest of the
        // converters, the libraries and its own source.
        m_libraryTime = std::max(m_libraryTime, fs::last_write_time(source));
    }

    void AddSource(const Path& source) {
        const std::string name = source.lexically_relative(m_options.sources);
        const auto stem = [&](std::string_view ending) {
            return name.substr(0, name.size() - ending.size());
        };
        if (name.ends_with(kModelEnding)) return AddModel(stem(kModelEnding), source);
        if (name.ends_with(kSoundEnding)) return AddSound(stem(kSoundEnding), source);
        if (!name.ends_with(kLibraryEnding)) AddCopy(name, source);
    }

    /// A ready file wins over a source of the same name.
    void AddCopy(const Path& name, const Path& source) {
        // Assignment here and try_emplace in AddConverted settle that in either order of arrival.
        // The stamp leaves out the tool's time, as a plain copy doesn't depend on the converters.
        plan[m_options.products / name] = {source, fs::last_write_time(source),
                                           [source] { return ReadFile(source); }};
    }

    void AddConverted(const Path& name, const Path& source, fs::file_time_type inputTime,
                      std::function<std::string()> make) {
        plan.try_emplace(m_options.products / name, source, std::max(inputTime, fs::last_write_time(source)),
                         std::move(make));
    }

    void AddSound(const std::string& stem, const Path& source) {
        AddConverted(stem + ".wav", source, m_options.toolTime,
                     [source] { return EncodeWav(Synthesise(Json::Parse(ReadFile(source)))); });
    }

    void AddModel(const std::string& stem, const Path& source) {
        for (const auto& [ending, variant] : ExpandVariants(Json::Parse(ReadFile(source)), m_library)) {
            // The job runs after the map in this loop is gone, so it holds its own copy of the
            // variant.
            AddConverted(stem + ending + ".glb", source, m_libraryTime,
                         [this, variant = variant] { return EncodeGlb(BuildModel(variant, m_library)); });
            const Json* bake = variant.Find("bake");
            // Only the last part of the path is kept: `units/tank` with the ending `_red` and a
            // clip `walk` gives `resources/tank_red/tank_red_walk.animMap`.
            if (bake && bake->AsBool()) AddAnimationTextures(Path(stem + ending).filename(), source, variant);
        }
    }

    void AddAnimationTextures(const std::string& model, const Path& source, const Json& variant) {
        for (const std::string& clip : ClipNames(variant, m_library)) {
            AddConverted(fmt::format("resources/{0}/{0}_{1}.animMap", model, clip), source, m_libraryTime,
                         [this, variant, clip] {
                             // Built with this clip alone, so front() is the clip asked for.
                             const Model built = BuildModel(variant, m_library, clip);
                             return EncodeAnimationTexture(built, built.clips.front());
                         });
        }
    }

    const BuildOptions& m_options;
    Scope m_library;
    std::set<std::string> m_defined;
    /// Any model may use any library, so all are made again when one changes.
    fs::file_time_type m_libraryTime;
};

// Compares paths as they are spelled. Plan keys and walked files both begin with `products` as
// given, so the names joined to it must not contain parts such as `./`.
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

std::string Run(const Path& product, const Job& job) {
    return Attempt(job.source, [&] {
        WriteFile(product, job.make());
        // Stamped last: if the run breaks off before this, the product bears some other time and
        // IsFresh turns it down in the next build.
        fs::last_write_time(product, job.stamp);
    });
}

/// Each job's error, or nothing.
std::vector<std::string> RunInParallel(const Plan& plan) {
    const std::vector<Plan::value_type> jobs(plan.begin(), plan.end());
    std::vector<std::string> errors(jobs.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // Each index is handed out once, so the workers write to different elements and need no
        // lock. The jobs do share the planner's library, which they may therefore only read.
        for (size_t i = next++; i < jobs.size(); i = next++) errors[i] = Run(jobs[i].first, jobs[i].second);
    };
    std::vector<std::jthread> workers;
    // The reported number of cores may be 0 when it is unknown; one worker must still run.
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    while (workers.size() < std::min(cores, jobs.size())) workers.emplace_back(work);
    // Destroying a jthread joins it, so every outcome is in place before the return.
    workers.clear();
    return errors;
}

}  // namespace

BuildReport BuildAssets(const BuildOptions& options) {
    Planner planner(options);
    // RemoveStale walks this folder, and the walk throws if it doesn't exist.
    fs::create_directories(options.products);
    BuildReport report;
    report.removed = RemoveStale(options.products, planner.plan);
    std::erase_if(planner.plan, IsFresh);
    const std::vector<std::string> outcomes = RunInParallel(planner.plan);
    // Fresh products were erased from the plan before the run, so they don't count as written.
    report.written = static_cast<int>(std::ranges::count(outcomes, ""));
    report.errors.insert(planner.errors.begin(), planner.errors.end());
    // The set merges equal lines: a source that fails in the same way for five products is
    // reported once.
    report.errors.insert(outcomes.begin(), outcomes.end());
    report.errors.erase("");
    return report;
}

}  // namespace kavrel::builder
