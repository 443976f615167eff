/*
 * Runs the asset builder from the command line and reports on standard output what changed and on
 * standard error what failed. The exit code is 0 on success, 1 when anything failed and 2 for
 * wrong usage.
 */
#include <span>

#include <fmt/format.h>

#include "tools/asset_builder/AssetBuilder.h"

using namespace kavrel::builder;

namespace {

int Build(std::span<char*> arguments) {
    BuildOptions options{.sources = arguments[1], .products = arguments[2]};
    options.toolTime = std::filesystem::last_write_time("/proc/self/exe");
    // Names and files come in pairs. main lets in only odd counts, so i + 1 is always within
    // range; a name given twice keeps its last file.
    for (size_t i = 3; i < arguments.size(); i += 2) options.extras[arguments[i]] = arguments[i + 1];

    const BuildReport report = BuildAssets(options);
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    if (report.written || report.removed) {
        fmt::print("assets: {} written, {} removed\n", report.written, report.removed);
    }
    return report.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int count, char** arguments) {
    if (count < 3 || count % 2 == 0) {
        fmt::print(stderr, "usage: kavrel-assets SOURCES PRODUCTS [PRODUCT_NAME OUTSIDE_FILE]...\n");
        return 2;
    }
    try {
        return Build({arguments, static_cast<size_t>(count)});
    } catch (const std::exception& failure) {
        fmt::print(stderr, "kavrel-assets: error: {}\n", failure.what());
        return 1;
    }
}
