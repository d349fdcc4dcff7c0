/*
 * Reads the command line and either bakes the art into the asset tree or, if pictures are given,
 * only puts them on a contact sheet. Problems of a bake go to stderr one by one and make the exit
 * code a failure, as does an exception that gets as far as main.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "bake/bake.h"
#include "bake/picture/contact_sheet.h"

namespace zentaqo::bake {
namespace {

void showProgress(size_t done, size_t total) {
    constexpr size_t steps = 10;
    // Prints only when another tenth is reached: of 25 jobs, the second is silent (0 and 0) and
    // the third prints (1 after 0). Needs done to be at least 1, as the subtraction is unsigned.
    if (done * steps / total == (done - 1) * steps / total) return;
    fmt::print("Baked {} of {}\n", done, total);
    std::fflush(stdout);
}

int bakeAndReport(BakeOptions options) {
    // The parser lets both be left out, since a contact sheet needs neither.
    if (options.art.empty() || options.assets.empty()) fail("give the art folder and the asset folder");
    // The program's own bytes identify the baker, so a build that differs bakes everything again.
    options.baker = readFile("/proc/self/exe");
    options.onProgress = showProgress;
    const BakeReport report = bakeAssets(options);
    for (const Problem& problem : report.problems) {
        fmt::print(stderr, "{}: error: {}\n", problem.source.string(), problem.reason);
    }
    return report.problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(int argc, char** argv) {
    BakeOptions options;
    std::vector<Path> pictures;
    Path sheet = "sheet.png";

    CLI::App app("Bakes the art sources into the game's asset tree.");
    app.add_option("art", options.art, "The sources")->check(CLI::ExistingDirectory);
    app.add_option("assets", options.assets, "The asset tree");
    app.add_option("--only", options.only, "Bake just these folders of the sources")
        ->check(CLI::ExistingPath);
    app.add_option("--contact-sheet", pictures, "Show these PNGs, or folders of them, side by side")
        ->check(CLI::ExistingPath);
    app.add_option("--out", sheet, "Where the contact sheet goes");
    // Returns from run by itself after a request for help or a bad argument.
    CLI11_PARSE(app, argc, argv);

    if (pictures.empty()) return bakeAndReport(options);
    contactSheet(pictures).save(sheet);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zentaqo::bake

int main(int argc, char** argv) {
    try {
        return zentaqo::bake::run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
