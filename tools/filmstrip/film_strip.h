// Lays a rig out in rows of stills, all at one scale: first its skins in the set-up pose, then each
// animation.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace zentaqo {

class SkeletonNode;

class FilmStrip {
public:
    static constexpr int columns = 8;

    /// Without a `skin`, the animations wear the rig's first. Throws std::runtime_error for what is not
    /// found.
    FilmStrip(std::string file, std::string skin);

    int rowCount() const { return static_cast<int>(rows.size()); }
    /// Fills `page`, which has the size `view`, with one row.
    void layOutRow(int row, Node& page, Size view) const;

private:
    struct Still {
        std::string skin;
        std::string animation;  ///< none for the set-up pose
        float time = 0;
        std::string caption;
    };

    SkeletonNode& addStill(const Still& still, Node& parent) const;
    Rect areaOfAllStills() const;

    std::string file;
    std::vector<std::vector<Still>> rows;
    Rect area;  ///< of the skeleton's space that every cell shows
};

}  // namespace zentaqo
