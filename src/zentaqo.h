// The entry of the game's library.
#pragma once

/// Runs the game with a program's arguments until it is closed, and answers the exit status. When a Java VM
/// has loaded the library, ads, store and quitting are left to its application.
extern "C" [[gnu::visibility("default")]] int zentaqoMain(int argc, char** argv);
