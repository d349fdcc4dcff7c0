// A bare engine whose scene shows the sample skeleton.
#pragma once

#include "engine/skeleton/skeleton_node.h"
#include "support/bare_engine.h"
#include "support/near.h"
#include "support/sample_skeleton.h"

namespace zentaqo {

class SampleRig : public BareEngine {
protected:
    // The files have to be there before the node is made from them. A further call writes them
    // again unchanged and adds another node.
    SkeletonNode& addSample() {
        writeFile("rigs/sample.json", sampleSkeleton);
        writeFile("rigs/sample.atlas", sampleAtlas);
        writePicture("rigs/page.png", 100, 100);
        return scene().add<SkeletonNode>({}, "rigs/sample.json");
    }
    std::vector<Vertex> drawn() { return engine.buildDrawList().vertices(); }

    static auto shows(const auto& position, const auto& uv) {
        return testing::FieldsAre(position, uv, testing::_);
    }

    // The base class is built first, so the engine and its folder are ready when this initialiser
    // runs.
    SkeletonNode& node = addSample();
};

}  // namespace zentaqo
