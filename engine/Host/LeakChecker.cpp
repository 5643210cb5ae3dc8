// The desktop's message bus keeps a buffer for the life of the process, which is no leak of ours.
#ifdef __SANITIZE_ADDRESS__

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

#endif
