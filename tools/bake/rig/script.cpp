/*
 * Reads a .rig file and its includes, line by line, into one Script. An `animation` line chooses
 * where the following lines go, and an include can add to animations begun outside it.
 */
#include "bake/rig/script.h"

#include <algorithm>

namespace zentaqo::bake {
namespace {

// Gives the index of the animation, which may have been begun before.
size_t beginAnimation(Script& script, const std::vector<std::string>& line) {
    auto routine = std::ranges::find(script.animations, line[1], &Routine::name);
    if (routine == script.animations.end()) routine = script.animations.insert(routine, {line[1]});
    // A length given again replaces the old one. A new animation starts at 0 s, so it fails
    // without one.
    if (line.size() > 2) routine->seconds = number(line[2]);
    if (routine->seconds <= 0) fail("\"{}\" needs its length in seconds", line[1]);
    return routine - script.animations.begin();
}

void readInto(Script& script, const Path& file, bool isShared, int depth) {
    constexpr int deepestInclude = 8;
    // Files are not remembered, so any chain of more than eight includes counts as a circle.
    if (depth > deepestInclude) fail("the includes go round in a circle");
    // With no animations yet this wraps to the largest size_t, which fails the check below. An
    // included file starts in the last animation.
    size_t current = script.animations.size() - 1;
    for (const Line& line : readLines(file)) {
        script.text += line.text + "\n";
        at(line.place, [&] {
            // Joins "legA, legB" into one word, so that the verb stays second.
            const std::vector<std::string> word = words(replaced(line.text, ", ", ","));
            if (word.size() < 2) fail("\"{}\" says too little", line.text);
            if (word[0] == "include") {
                readInto(script, file.parent_path() / word[1], true, depth + 1);
                current = script.animations.size() - 1;
            } else if (word[0] == "animation") {
                current = beginAnimation(script, word);
            } else if (current < script.animations.size()) {
                script.animations[current].directions.push_back(
                    {words(word[0], ","), word[1], {word.begin() + 2, word.end()}, line.place, isShared});
            } else {
                fail("an `animation` line must come first");
            }
        });
    }
}

}  // namespace

Script readScript(const Path& file, bool isShared) {
    Script script;
    readInto(script, file, isShared, 0);
    return script;
}

}  // namespace zentaqo::bake
