#include "app/game_application.h"

#include <algorithm>

#include "app/promotion.h"
#include "app/settings.h"

namespace zentaqo {
namespace {

int firstDay() {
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

Rect GameApplication::getSafeAreaRect() {
    const Rect safe = Engine::current().services().view.safeArea;
    const float width = visibleSize().width;
    const auto evened = [](float margin, float other) {
        return margin > other ? std::max(static_cast<float>(0.6 * margin), other) : margin;
    };
    const float left = evened(safe.x, width - safe.right());
    const float right = evened(width - safe.right(), safe.x);
    return {left, safe.y, width - left - right, safe.height};
}

SoundId GameApplication::playSound(const std::string& path) {
    return settings().getBool(keys::soundEnabled, true) ? Engine::current().play(path) : noSound;
}

void GameApplication::stopSound(SoundId id) {
    Engine::current().services().audio.stop(id);
}

float GameApplication::getAngel(Vec2 p, Vec2 q) {
    if (p.x == q.x) return p.y >= q.y ? 0 : 180;
    if (p.y == q.y) return p.x >= q.x ? 90 : 270;
    const float heading = toDegrees(std::atan2(p.x - q.x, p.y - q.y));
    return heading < 0 ? heading + 360 : heading;
}

float GameApplication::getDayAngel(Vec2 p, Vec2 q) {
    return std::fmod(getAngel(p, q) + 180, 360.f);
}

int GameApplication::dayNumber() {
    const LocalDate today = Engine::current().services().today();
    return (today.year - 2017) * 366 + today.dayOfYear;
}

bool GameApplication::isShowAds() {
    recordFirstDay();
    return firstDay() < dayNumber();
}

bool GameApplication::isShowMain() {
    return firstDay() < dayNumber() - 2;
}

Node* GameApplication::createAdsNode(Node& parent) {
    const PromotedApp* app = pickPromotedApp();
    if (!app) return nullptr;
    settings().setInt(keys::lastPromotionDay, dayNumber());
    return &parent.add<PromotionOverlay>(PromotionOverlay::place, *app);
}

Action sound(std::string path) {
    return [path = std::move(path)] { GameApplication::playSound(path); };
}

}  // namespace zentaqo
