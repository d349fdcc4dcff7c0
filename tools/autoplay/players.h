// A player for each game. Called over and over until the reward comes, it makes one move from what it sees,
// or none if there is nothing to do yet. It remembers nothing and ends with its fingers lifted, so it can
// take over a play at any point, whatever was done to it before.
#pragma once

#include "autoplay/child.h"

namespace zentaqo {

using Player = void (*)(Child&);

Player playerOf(int number);

void playTemplate(Child& child);
void playCount1(Child& child);
void playCount2(Child& child);
void playCount3(Child& child);
void playCount4(Child& child);
void playCount5(Child& child);
void playCount6(Child& child);
void playCount7(Child& child);
void playCount8(Child& child);
void playCount9(Child& child);
void playCount10(Child& child);
void playCount11(Child& child);
void playCount12(Child& child);
void playCount13(Child& child);
void playCount14(Child& child);
void playCount15(Child& child);
void playCount16(Child& child);
void playCount17(Child& child);
void playCount18(Child& child);
void playCount19(Child& child);
void playCount20(Child& child);

}  // namespace zentaqo
