/*
 * Parses the input as a JSON skeleton and shows whatever the reader accepts, so posing and drawing
 * are exercised too.
 */
#include "engine/skeleton/skeleton_file.h"
#include "fuzz/stage.h"

using namespace zentaqo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto content = asText(bytes, size);
    if (const auto data = rigging::readJsonSkeleton(content)) showSkeleton("rig.json", content, *data);
    return 0;
}
