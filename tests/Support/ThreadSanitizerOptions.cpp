// Options the ThreadSanitizer runtime reads before main().
extern "C" const char* __tsan_default_options()
{
    return "halt_on_error=1:second_deadlock_stack=1";
}
