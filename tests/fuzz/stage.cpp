/*
 * Carries accepted input through a running engine. A Stage starts that engine over a scratch
 * folder shared by the whole process, and each frame it shows has its vertices checked. For a
 * skeleton, an atlas is first made up from the pictures its attachments name, and then its skins
 * and animations are shown in turn.
 */
#include "fuzz/stage.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include "autoplay/scratch_folder.h"
#include "engine/skeleton/skeleton_node.h"

namespace zentaqo {
namespace {

constexpr Size view{1920, 1080};
// Bounds the work for one input: at most eight skins and eight animations are shown, however many
// the data lists.
constexpr std::size_t mostShown = 8;

const std::filesystem::path& folder() {
    static const ScratchFolder scratch;
    return scratch.path();
}

std::string atlasFor(const rigging::SkeletonData& data) {
    std::set<std::string> pictures;
    for (const auto& slot : data.slots) {
        for (const auto& attachment : slot.attachments) pictures.insert(attachment.picture);
    }
    std::string atlas = "page.png\nformat: RGBA8888\n";
    for (const std::string& picture : pictures) {
        // An attachment without a picture would put a blank line where a region's name belongs.
        if (picture.empty()) continue;
        atlas += picture + "\nrotate: true\nxy: 1, 1\nsize: 4, 6\norig: 8, 8\noffset: 1, 1\n";
    }
    return atlas;
}

template <class T>
std::span<const T> firstFew(const std::vector<T>& items) {
    return {items.data(), std::min(items.size(), mostShown)};
}

}  // namespace

std::optional<Image> Stage::WhitePictures::decodePicture(const std::filesystem::path& /*file*/) const {
    return Image{16, 16, std::vector(16 * 16, white)};
}

// The random generator has a fixed seed, so its draws repeat from one stage to the next.
Stage::Stage()
    : audio(folder()),
      engine({.view = {view, {0, 0, view.width, view.height}},
              .assetRoot = folder(),
              .renderer = renderer,
              .media = media,
              .audio = audio,
              .settings = settings,
              .host = host,
              .random = std::mt19937(1)}) {
    engine.replaceScene([] { return std::make_unique<Scene>(); });
    scene().setPosition(view.at(0.5f, 0.5f));
}

void Stage::writeFile(const std::string& path, std::string_view content) const {
    remove(folder() / path);  // overwriting would make some file systems wait for the disk
    std::ofstream(folder() / path, std::ios::binary) << content;
}

void Stage::show(float seconds) {
    engine.step(seconds);
    for (const Vertex& vertex : engine.buildDrawList().vertices()) {
        if (!vertex.position.isFinite() || !vertex.uv.isFinite()) std::abort();
    }
}

void showSkeleton(const std::string& file, std::string_view content, const rigging::SkeletonData& data) {
    Stage stage;
    stage.writeFile(file, content);
    stage.writeFile("rig.atlas", atlasFor(data));
    auto& node = stage.scene().add<SkeletonNode>({}, file);
    for (const auto& skin : firstFew(data.skins)) {
        node.setSkin(skin.name);
        stage.show(0);
    }
    for (const auto& animation : firstFew(data.animations)) {
        node.playOnce(animation.name).thenLoop(animation.name);
        // For an animation of 2 seconds the steps are 0.6, 1 and 2.6, which reach 0.6, 1.6 and
        // 4.2: two frames within the single play and one in the loop after it.
        for (const float share : {0.3f, 0.5f, 1.3f}) stage.show(share * animation.duration);
        if (!node.localBox().centre().isFinite()) std::abort();
    }
}

}  // namespace zentaqo
