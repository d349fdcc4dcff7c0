// Putting names together.
#pragma once

#include <concepts>
#include <string>

namespace zentaqo {

/// Joins texts and whole numbers: `concat("res/game/dog/dog_", design, ".png")`.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&]<class Piece>(const Piece& piece) {
        if constexpr (std::integral<Piece> && !std::same_as<Piece, char>) {
            text += std::to_string(piece);
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

}  // namespace zentaqo
