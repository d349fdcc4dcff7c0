// What the asset tree holds and what each file was made from, kept in the tree between bakes.
#pragma once

#include <map>

#include "bake/job.h"

namespace zentaqo::bake {

class Ledger {
public:
    Ledger(Path assetTree, const std::string& baker);

    bool isDone(const Job& job) const;
    // Saved before a job runs, so that an interrupted bake does not trust half a file.
    void markStarted(const Job& job);
    void markDone(const Job& job);
    // Deletes the files of earlier bakes that none of these jobs makes.
    void removeAllBut(const std::vector<Job>& jobs);
    void save() const;

private:
    std::string fingerprint(const Job& job) const;

    Path assets;
    size_t bakerHash;
    std::map<Path, std::string> fingerprints;
};

}  // namespace zentaqo::bake
