/*
 * Reads the input as an atlas and, if it has a region, draws one frame of a skeleton that shows
 * its first region.
 */
#include "engine/skeleton/atlas.h"

#include "engine/skeleton/skeleton_node.h"
#include "fuzz/stage.h"
#include "support/sample_skeleton.h"

using namespace zentaqo;

namespace {

std::string skeletonShowing(const std::string& region) {
    constexpr std::string_view usual = "turned";
    std::string skeleton = sampleSkeleton;
    // Replaces only the last mention, so earlier uses of the name in the sample stay.
    return skeleton.replace(skeleton.rfind(usual), usual.size(), region);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto atlas = rigging::readAtlas(asText(bytes, size));
    // Without a region, begin() below could not be dereferenced.
    if (!atlas || atlas->regions.empty()) return 0;
    Stage stage;
    stage.writeFile("rig.atlas", asText(bytes, size));
    stage.writeFile("rig.json", skeletonShowing(atlas->regions.begin()->first));
    stage.scene().add<SkeletonNode>({}, "rig.json", "big").loop("Wave");
    stage.show(0);
    return 0;
}
