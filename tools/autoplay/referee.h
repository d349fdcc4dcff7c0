// Watches every frame of a playroom: it keeps the record of sounds to the scene that is running, and notes
// what may never happen, whoever plays.
#pragma once

#include <optional>
#include <string>

#include "autoplay/child.h"

namespace zentaqo {

/// Throws std::runtime_error with the fault, unless `good`.
void require(bool good, const std::string& fault);

class Referee {
public:
    /// From now on the playroom's frames throw at a fault.
    explicit Referee(Playroom& room);
    ~Referee();
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;

    /// The number of the game that is running, if one is.
    std::optional<int> game() const;
    /// From the end of the running game's intro until its first balloon.
    bool isPlayOn() const;
    bool isRewarded() const;

private:
    void noticeNewScene();
    void checkSpokenNumbers() const;
    void checkGeometry() const;

    Playroom& room;
    Child eyes;
    Seen<Node> scene;  ///< the last one whose fade has ended
    int frames = 0;
};

}  // namespace zentaqo
