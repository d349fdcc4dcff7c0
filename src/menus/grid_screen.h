// What the number grid and the language chooser share: a title over four rows of buttons, and the way home.
#pragma once

#include <functional>
#include <string>

#include "app/screen.h"

namespace zentaqo {

class GridScreen : public Screen {
protected:
    static constexpr int rows = 4;

    struct Grid {
        int columns;
        Size cell;
        float sideMargin;  ///< in gaps between columns
    };

    /// The title picture is `titleStem`, the language's picture code and ".png".
    GridScreen(std::string name, const std::string& titleStem);

    /// The grid fills the lower part of the safe area.
    float gridHeight() const { return 0.8f * safeArea.height; }
    /// Cells count from the top left, row by row.
    Button& addCell(const Grid& grid, int index, std::function<void()> chosen, const std::string& picture,
                    const std::string& pressedPicture = {});

private:
    void onBackKey() override;
    Vec2 cellCentre(const Grid& grid, int index) const;
};

}  // namespace zentaqo
