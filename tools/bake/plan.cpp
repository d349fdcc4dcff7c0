/*
 * Walks the art folder and plans the jobs that bake it, without baking anything. Planner::read()
 * picks the kind of work by file extension and adds jobs at once, except for sheet frames, which
 * can come from several drawings and so wait in sheets until finish(). Each output is claimed by
 * its source, so that two sources cannot make the same one. Failures are gathered as problems of
 * the plan, and the other sources are still read.
 */
#include "bake/plan.h"

#include <algorithm>
#include <map>

#include "bake/copies.h"
#include "bake/particles.h"
#include "bake/picture/render.h"
#include "bake/picture/sheet.h"
#include "bake/picture/variants.h"
#include "bake/rig/rig.h"
#include "bake/sound/effects.h"
#include "bake/sound/voices.h"

namespace zentaqo::bake {
namespace {

Job pictureJob(const Variant& picture) {
    return {.sources = {picture.source},
            .outputs = {picture.output},
            .ingredients = picture.svg,
            .make = [svg = picture.svg](const auto& files) { render(svg).save(files[0]); }};
}

class Planner {
public:
    // Files of other kinds, such as tables and PNGs, add nothing.
    void read(const Path& source) {
        attempt(source, [&] {
            const Path kind = source.extension();
            if (kind == ".svg") readDrawing(source);
            if (kind == ".particles") add(particlesJob(source));
            if (kind == ".sounds") add(effectJobs(source));
            if (kind == ".voices") add(voiceJobs(source));
            if (kind == ".copies") add(copyJobs(source));
        });
    }

    // Must come after the last read(), as only then are the sheets complete, and only once, as it
    // moves the plan out. A sheet's failure is reported under the source of its first frame.
    Plan finish() {
        for (const auto& sheet : sheets) {
            attempt(sheet.second.front().source, [&] { add(sheetJob(sheet.second)); });
        }
        return std::move(plan);
    }

private:
    void readDrawing(const Path& source) {
        // Variants of this drawing with the same output are the skins of one rig and become one
        // job.
        std::map<Path, std::vector<Variant>> rigs;
        for (Variant& variant : readVariants(source)) {
            const Path kind = variant.output.extension();
            if (kind == ".png") {
                add(pictureJob(variant));
            } else if (kind == ".plist") {
                addFrame(std::move(variant));
            } else if (kind == ".skel" || kind == ".json" || kind == ".mp4") {
                // std::move() alone moves nothing, so variant.output is still whole when it picks
                // the entry; push_back() empties the variant afterwards.
                rigs[variant.output].push_back(std::move(variant));
            } else {
                fail("a drawing cannot be baked to {}", variant.output.string());
            }
        }
        for (const auto& [output, skins] : rigs) add(rigJob(skins));
    }

    void addFrame(Variant frame) {
        if (frame.frame.empty()) fail("data-out needs a frame name: {}#name.png", frame.output.string());
        // Frames claim their name within the sheet, as in "ui/icons.plist#gold.png". The sheet's
        // own files are claimed when finish() adds its job.
        claim(frame.output.string() + "#" + frame.frame, frame.source);
        sheets[frame.output].push_back(std::move(frame));
    }

    void add(Job job) {
        // A job needs at least one source, the first of which is named as the maker. Claiming
        // comes before the job is stored, so a job whose output is taken does not enter the plan.
        for (const Path& output : job.outputs) claim(output, job.sources.front());
        plan.jobs.push_back(std::move(job));
    }

    void add(std::vector<Job> jobs) {
        for (Job& job : jobs) add(std::move(job));
    }

    void claim(const Path& output, const Path& source) {
        // Normalising gives "ui/./a.png" and "ui/a.png" the same claim. It also moves any ".."
        // that leads out of the tree to the front, so looking at the first part is enough:
        // "ui/../../a.png" becomes "../a.png".
        const Path normal = output.lexically_normal();
        if (normal.empty() || normal.is_absolute() || *normal.begin() == "..") {
            fail("\"{}\" is not inside the asset tree", output.string());
        }
        // emplace() leaves an existing entry as it is and returns it, so the message can name the
        // source that came first.
        const auto [claim, isFirst] = claims.emplace(normal, source);
        if (!isFirst) fail("{} is already made by {}", output.string(), claim->second.string());
    }

    void attempt(const Path& source, const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& error) {
            // Jobs added before the failure stay in the plan.
            plan.problems.push_back({source, error.what()});
        }
    }

    Plan plan;
    std::map<Path, Path> claims;
    std::map<Path, std::vector<Variant>> sheets;
};

}  // namespace

Plan planBake(const Path& art) {
    std::vector<Path> sources(std::filesystem::recursive_directory_iterator(art), {});
    // A folder is listed in no particular order. Sorting makes the order of jobs and frames, and
    // which of two sources claims an output first, the same on each run.
    std::ranges::sort(sources);
    Planner planner;
    for (const Path& source : sources) planner.read(source);
    return planner.finish();
}

}  // namespace zentaqo::bake
