// Fontconfig keeps what it has read until the process ends; a sanitized build's leak checker would report it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
