// Keeps the leak checker's eyes on our own code. It is part of every checked program that can open a window.

// Mesa's drivers keep their tables in globals, which would all look leaked once SDL had unloaded them.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// A Java VM is never shut down, and points to its memory from places that the checker does not search. On a
// desktop, where a display is set, SDL's window opens the session bus, which keeps a buffer until the process
// ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n"
           "leak:libdbus-1.so\n";
}
