/*
 * Turns each row of a table into a job that copies one file unchanged; the file's whole content is
 * the ingredients, so a changed original is copied again.
 */
#include "bake/copies.h"

#include "bake/table.h"

namespace zentaqo::bake {

std::vector<Job> copyJobs(const Path& table) {
    std::vector<Job> jobs;
    for (const Row& row : readTable(table)) {
        // The column from is relative to the table's own folder.
        const Path original = table.parent_path() / row["from"];
        jobs.push_back({.sources = {table},
                        .outputs = {row["out"]},
                        .ingredients = at(row.place, [&] { return readFile(original); }),
                        .make = [original](const auto& files) { writeFile(files[0], readFile(original)); }});
    }
    return jobs;
}

}  // namespace zentaqo::bake
