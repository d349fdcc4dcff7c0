// Game 13: a woodpecker opens a trunk with four taps, then catches the thirteen ladybugs in it with its
// tongue.
#pragma once

#include "countscene/count_base_scene.h"
#include "engine/actions.h"
#include "engine/sprite.h"
#include "games/count13/cavity.h"
#include "games/count13/trunk_bug.h"

namespace zentaqo {

class Count13Scene : public CountBaseScene {
public:
    Count13Scene();

private:
    enum class Stage { Pecking, Catching };

    void createNewGame() override;
    void build();
    void addTree();
    void addWoodpecker();
    Sprite& addCavity();
    void placeBugs();
    void hint() override;

    void onTouchEnded(const Touch& touch) override;
    void touchEndedNOK(Vec2 point);
    void throwChips();
    void deepenMark();
    void startCatching();

    void touchEndedBug(Vec2 point);
    float aimTongue(Vec2 point);
    Tween stretchTongue(float seconds, float length) const;
    void catchBug(TrunkBug& bug);
    void curlTongueRound(Node& bug);
    void swallow(Node& bug);
    void shootAtNothing(Vec2 point);

    Cavity cavity;
    Handle<Sprite> tree;
    Handle<Sprite> trunkMark;
    Handle<SkeletonNode> woodpecker;
    Handle<Sprite> tongue;
    Stage stage = Stage::Pecking;
    int pecks = 0;  ///< two for each tap
};

}  // namespace zentaqo
