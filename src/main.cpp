// The launcher. The game itself is in the library.
#include "zentaqo.h"

int main(int argc, char** argv) {
    return zentaqoMain(argc, argv);
}
