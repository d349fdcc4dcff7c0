// Brings the asset tree up to date with the art sources.
#pragma once

#include "bake/job.h"

namespace zentaqo::bake {

struct BakeOptions {
    Path art;
    Path assets;
    std::vector<Path> only;  // folders or files in `art`; none means all of it
    std::string baker;       // tells one baker from another: a new one bakes everything again
    std::function<void(size_t done, size_t total)> onProgress;
};

struct BakeReport {
    size_t jobsRun = 0;
    std::vector<Problem> problems;
};

BakeReport bakeAssets(const BakeOptions& options);

}  // namespace zentaqo::bake
