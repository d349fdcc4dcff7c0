/*
 * Plans the jobs from the art, drops those that are done or not chosen, and runs the rest on all
 * cores. The ledger is saved before the work, with each of these jobs marked unfinished, and again
 * after it, with the fingerprints of those that succeeded. The workers share the ledger and the
 * report under one mutex. A job that throws becomes a problem in the report and does not stop the
 * others.
 */
#include "bake/bake.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "bake/ledger.h"
#include "bake/plan.h"

namespace zentaqo::bake {
namespace {

bool isChosen(const Path& source, const BakeOptions& options) {
    return options.only.empty() || std::ranges::any_of(options.only, [&](const Path& chosen) {
               // Seen from art/a, the source art/a/b.txt is b.txt and so chosen; seen from art/c
               // it is ../a/b.txt and is not. A file seen from itself is a single dot, so it is
               // chosen too.
               return *std::filesystem::relative(source, chosen).begin() != "..";
           });
}

bool isChosen(const Job& job, const BakeOptions& options) {
    return std::ranges::any_of(job.sources, [&](const Path& source) { return isChosen(source, options); });
}

void run(const Job& job, const Path& assets) {
    std::vector<Path> files;
    for (const Path& output : job.outputs) {
        files.push_back(assets / output);
        std::filesystem::create_directories(files.back().parent_path());
    }
    job.make(files);
}

void onAllCores(size_t count, const std::function<void(size_t)>& step) {
    // Declared before the workers, so that it outlives them: they are joined when their vector is
    // destroyed. An exception that left step would end the program.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t i = next++; i < count; i = next++) step(i);
        });
    }
}

BakeReport runAll(const std::vector<Job>& jobs, Ledger& ledger, const BakeOptions& options) {
    BakeReport report;
    std::mutex mutex;
    onAllCores(jobs.size(), [&](size_t i) {
        try {
            // Stays outside the lock, or the jobs would run one at a time.
            run(jobs[i], options.assets);
            const std::lock_guard lock(mutex);
            ledger.markDone(jobs[i]);
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex);
            report.problems.push_back({jobs[i].sources.front(), error.what()});
        }
        const std::lock_guard lock(mutex);
        ++report.jobsRun;
        // Called under the lock, so calls never overlap and the count rises by one each time,
        // failed jobs included.
        if (options.onProgress) options.onProgress(report.jobsRun, jobs.size());
    });
    return report;
}

}  // namespace

BakeReport bakeAssets(const BakeOptions& options) {
    Plan plan = planBake(options.art);
    Ledger ledger(options.assets, options.baker);
    // A source that cannot be read does not say what it makes, so nothing is known to be stale.
    if (plan.problems.empty()) ledger.removeAllBut(plan.jobs);

    // Has to follow removeAllBut, which needs the whole plan: it would delete the files of the
    // jobs dropped here.
    std::erase_if(plan.jobs, [&](const Job& job) { return ledger.isDone(job) || !isChosen(job, options); });
    // The big ones first, so that no core is left to finish one alone.
    std::ranges::stable_sort(plan.jobs, std::greater(),
                             [](const Job& job) { return job.ingredients.size(); });

    for (const Job& job : plan.jobs) ledger.markStarted(job);
    ledger.save();
    BakeReport report = runAll(plan.jobs, ledger, options);
    ledger.save();

    for (const Problem& problem : plan.problems) {
        if (isChosen(problem.source, options)) report.problems.push_back(problem);
    }
    return report;
}

}  // namespace zentaqo::bake
