// The worst that a toddler does: up to five fingers that tap, scribble, rest and slide off the edge, the back
// key, a trip to the background, all on frames that last from a millisecond to a second.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "autoplay/players.h"

namespace zentaqo {

class Monkey {
public:
    struct Burst {
        bool mayLeave = true;  ///< else it keeps off the buttons and the back key
        std::function<void(Child&)>
            imitate;  ///< a sensible move, which it starts now and then and breaks off
    };

    Monkey(Playroom& room, unsigned seed) : room(room), child(room), dice(seed) {}

    /// Ends in the foreground at 60 frames a second, with all fingers lifted.
    void romp(const Burst& burst);

    bool chance(float probability) { return between(0, 1) < probability; }
    float between(float low, float high);
    int below(std::size_t bound) { return static_cast<int>(dice() % bound); }

private:
    struct Finger {
        bool isDown = false;
        Vec2 place;
        Vec2 goal;
        int movesLeft = 0;
        int restLeft = 0;  ///< frames that it stays on the goal
    };

    float drawFrameSeconds();
    Vec2 aim();
    void press(TouchId id);
    void sendOn(Finger& finger);
    void move(TouchId id);
    void release(TouchId id);
    void interrupt();
    void imitate(const std::function<void(Child&)>& sensibleMove);

    Playroom& room;
    Child child;
    std::mt19937 dice;
    std::array<Finger, 5> fingers;  ///< by touch id
    std::vector<Vec2> goodPlaces;   ///< where the last sensible move began and ended
    bool mayLeave = true;
};

}  // namespace zentaqo
