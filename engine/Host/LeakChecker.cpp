// Helps the leak checker to tell our leaks from what the system's drivers keep for the life of the process.
#ifdef __SANITIZE_ADDRESS__

// A driver that stays loaded keeps its tables reachable, and has a name in any report.
extern "C" int dlclose(void*)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

#endif
