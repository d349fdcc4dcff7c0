// Prints a seed for the named reader that holds what no baked file does, such as meshes and settings.

#include <iostream>

#include "support/sample_skeleton.h"

int main(int argc, char** argv) {
    const std::string reader = argc > 1 ? argv[1] : "";
    if (reader == "skel") std::cout << zentaqo::sampleInBinary();
    if (reader == "json") std::cout << zentaqo::sampleSkeleton;
    if (reader == "atlas") std::cout << zentaqo::sampleAtlas;
    if (reader == "settings") std::cout << R"({"curr_lang": 3, "first_day_game": -1, "WasReview": true})";
}
