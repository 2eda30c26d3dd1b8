// Linked into sanitizer builds only. The graphics driver keeps caches in its globals; once it is unloaded they
// look like leaks, and have no names by which to pass them over. So nothing is unloaded.
extern "C" int dlclose(void*)
{
    return 0;
}
