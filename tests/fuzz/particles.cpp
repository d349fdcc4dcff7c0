/*
 * Plays input that parses as particle settings through several frames, with the system set to
 * remove itself when finished.
 */
#include "engine/particles.h"

#include "fuzz/stage.h"

using namespace zentaqo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (!ParticleSettings::parse(asText(bytes, size))) return 0;
    Stage stage;
    stage.writeFile("particles.plist", asText(bytes, size));
    stage.scene().add<ParticleSystem>({}, "particles.plist").removeWhenFinished();
    // Mixes tiny, zero and long steps.
    for (const float seconds : {0.001f, 0.016f, 0.016f, 0.1f, 0.f, 1.f, 1.f, 0.016f}) stage.show(seconds);
    return 0;
}
