// What the sanitizers of a sanitized build start with, built into each of its programs so that
// they hold however the program is started; the environment's ASAN_OPTIONS and UBSAN_OPTIONS go
// over them. Leaks are looked for at every program's end. A report of either sanitizer ends the
// program by a signal (abort), as a crash does, where by itself it would end it with a code: the
// program tells a child that crashed from one that refused, and a test fails however it ran.
extern "C" {

const char* __asan_default_options()
{
    return "abort_on_error=1:strict_init_order=1:check_initialization_order=1";
}

const char* __ubsan_default_options()
{
    return "abort_on_error=1:print_stacktrace=1";
}

}
