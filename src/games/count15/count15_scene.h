// Game 15: a girl casts her line where the child taps, and lands fifteen fish in her bucket.
#pragma once

#include <optional>
#include <vector>

#include "countscene/count_base_scene.h"
#include "engine/services.h"
#include "engine/sprite.h"
#include "games/count15/fish.h"

namespace zentaqo {

class Count15Scene : public CountBaseScene {
public:
    Count15Scene();

private:
    void createNewGame() override;
    void update(float seconds) override;
    void hint() override;
    // Any finger may tap, so none is followed.
    bool onTouchBegan(const Touch& /*touch*/) override { return false; }
    void onFreeTouchEnded(const Touch& touch) override;

    void createGirl();
    void createBucket();
    void createTackle();

    // One cast, in order
    void swing();
    void throwLine();
    void aimAheadOf(const Fish& fish);
    void reelIn();
    void land();
    void dropIntoBucket(Fish& fish);
    void endCast();

    // Every frame
    void carryLine(float seconds);
    void dropFishThatLeft();
    void hookNearFish();
    void spawnFish(float seconds);
    void createItem();

    Vec2 rodTip() const;
    const Fish& fishToHintAt() const;

    Vec2 girlPos;
    Vec2 bucketBase;
    Vec2 bucketPoint;
    float waterDepth = 0;

    Handle<SkeletonNode> girl;
    Handle<Sprite> fishingLine;
    Handle<Sprite> hook;

    bool casting = false;
    bool lineOut = false;  ///< from the throw to the landing
    bool hookArmed = false;
    Vec2 castTarget;
    /// The pace of the girl's animation, which allows one second for the throw and one for the reeling.
    float castSpeed = 1;
    SoundId castSoundId = noSound;
    SoundId reelSoundId = noSound;
    std::optional<Handle<Fish>> targetFish;  ///< none in a cast into open water; it may be gone by the throw

    std::vector<Handle<Fish>> swimmingFish;  ///< oldest first
    float spawnTimer = 0;
    float spawnInterval = 2.2f;
};

}  // namespace zentaqo
