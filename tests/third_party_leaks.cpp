// Keeps the leak checker's eyes on our own code. It is part of every checked program that can open a window.

// Mesa's drivers keep their tables in globals, which would all look leaked once SDL had unloaded them.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
