/*
 * Starts the program and answers what the screens ask about the layout, sounds, headings and the
 * calendar, drawing on the engine's services and the settings store. Launching stores the first
 * day of play before the splash scene goes up, and the two day checks later compare that stored
 * number with today's. An overlay for a promoted app is added only if one can be offered, and the
 * day is then noted in the same store.
 */
#include "app/game_application.h"

#include <algorithm>
#include <cmath>

#include "app/promotion.h"
#include "app/settings.h"

namespace zentaqo {
namespace {

int firstDay() {
    // -1 means that no day has been stored yet.
    return settings().getInt(keys::firstDay, -1);
}

void recordFirstDay() {
    if (firstDay() < 0) settings().setInt(keys::firstDay, GameApplication::dayNumber());
}

}  // namespace

void GameApplication::launch() {
    recordFirstDay();
    Engine::current().replaceScene(routes_.splash);
}

Size GameApplication::visibleSize() {
    return Engine::current().services().view.visibleSize;
}

// Only the wider side margin shrinks, to 60 percent of itself but never below the other. In a view
// 1000 wide, margins of 100 and 40 become 60 and 40, leaving a width of 900; 50 and 40 become 40
// and 40.
Rect GameApplication::getSafeAreaRect() {
    const Rect safe = Engine::current().services().view.safeArea;
    const float width = visibleSize().width;
    const auto evened = [](float margin, float other) {
        return margin > other ? std::max(static_cast<float>(0.6 * margin), other) : margin;
    };
    const float left = safe.x;
    const float right = width - safe.right();
    if (left == right) return safe;
    const float newLeft = evened(left, right);
    const float newRight = evened(right, left);
    return {newLeft, safe.y, width - newLeft - newRight, safe.height};
}

SoundId GameApplication::playSound(const std::string& path) {
    return settings().getBool(keys::soundEnabled, true) ? Engine::current().play(path) : noSound;
}

void GameApplication::stopSound(SoundId id) {
    Engine::current().services().audio.stop(id);
}

namespace {

/// The angle between the line from `q` to `p` and the horizontal, in degrees, below 90. The degrees are
/// worked out with 3.14159265 in double precision, so that headings come out the same on every device.
float slope(Vec2 p, Vec2 q) {
    const float radians = std::atan(std::abs(p.y - q.y) / std::abs(p.x - q.x));
    return static_cast<float>(radians * 180.f / 3.14159265);
}

}  // namespace

// Equal x is handled first, since slope() would divide by zero; coincident points give 0. With `p`
// one unit right of and one above `q` the slope is 45 and the heading 45; one right and one below
// gives 135.
float GameApplication::getAngel(Vec2 p, Vec2 q) {
    if (p.x == q.x) return p.y >= q.y ? 0 : 180;
    if (p.y == q.y) return p.x >= q.x ? 90 : 270;
    const float a = slope(p, q);
    if (p.x > q.x) return p.y > q.y ? 90 - a : 90 + a;
    return p.y > q.y ? 270 + a : 270 - a;
}

float GameApplication::getDayAngel(Vec2 p, Vec2 q) {
    if (p.x == q.x) return p.y >= q.y ? 180 : 0;
    if (p.y == q.y) return p.x >= q.x ? 270 : 90;
    const float a = slope(p, q);
    if (p.x > q.x) return p.y > q.y ? 270 - a : 270 + a;
    return p.y > q.y ? 90 + a : 90 - a;
}

// After a year of 365 days one number is skipped, so a difference across New Year can be one more
// than the days that passed. The numbers still rise daily.
int GameApplication::dayNumber() {
    const LocalDate today = Engine::current().services().today();
    return (today.year - 2017) * 366 + today.dayOfYear;
}

bool GameApplication::isShowAds() {
    recordFirstDay();
    return firstDay() < dayNumber();
}

// With a first day of 500, isShowAds() turns true on 501 and this on 503. It stores no first day
// itself, so it relies on launch() having done so.
bool GameApplication::isShowMain() {
    return firstDay() < dayNumber() - 2;
}

Node* GameApplication::createAdsNode(Node& parent) {
    const PromotedApp* app = pickPromotedApp(PromotionRows::Overlay);
    if (!app) return nullptr;
    settings().setInt(keys::lastPromotionDay, dayNumber());
    return &parent.add<PromotionOverlay>(PromotionOverlay::place, *app);
}

// The sound setting is read when the step runs, not when it is built.
Action sound(std::string path) {
    return [path = std::move(path)] { GameApplication::playSound(path); };
}

}  // namespace zentaqo
