// Game 3: three dogs and three bowls, small, middle and large, are each dragged to the house of their size.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "countscene/count_base_scene.h"
#include "countscene/held_item.h"
#include "engine/sprite.h"

namespace zentaqo {

class Count3Scene : public CountBaseScene {
public:
    static constexpr int columns = 3;
    static constexpr TagRange houseTags{0, columns};
    /// The dogs and then the bowls, by column, until they are placed.
    static constexpr TagRange itemTags{5, 2 * columns};
    static constexpr int firstBowlTag = itemTags.first + columns;
    static constexpr int firstPlacedTag = 20;

    Count3Scene();

private:
    struct Piece {
        int design = 0;
        int sizeClass = 0;  ///< 0 small, 1 middle, 2 large
        bool placed = false;
    };
    using Row = std::array<Piece, columns>;

    static Row drawRow(const std::vector<int>& designs);

    void createNewGame() override;
    void build();
    Sprite& addPiece(const char* kind, const Piece& piece, Place place);
    void addHouse(int column);
    Sprite& addBelowScreen(const char* kind, const Piece& piece, int column, int tag);
    void callUpBowl(float x);
    void hint() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { held->follow(touch); }
    void onTouchEnded(const Touch& touch) override;
    void place(const HeldItem& item, const Node& house);

    Piece& pieceOf(const HeldItem& item);
    Node& houseOfSize(int sizeClass) const;
    bool isComplete(int sizeClass) const;
    float columnX(int column) const { return (0.2f + 0.3f * static_cast<float>(column)) * W; }
    float dogY() const { return 0.01f * H; }
    float bowlY() const { return 0.05f * H; }

    Row houses;
    Row dogs;
    Row bowls;
    std::optional<HeldItem> held;
    float baseScale = 0;  ///< of a small dog or bowl
};

}  // namespace zentaqo
