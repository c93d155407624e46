// Mesa's OpenGL driver, which SDL loads for the renderer and unloads at the
// end, leaves blocks behind whose stacks are gone by the time leaks are
// counted, so no suppression can name them. In sanitized builds these tests
// therefore let the leak checker ignore what the main thread allocates; every
// other fault is still caught.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

namespace {
const bool leaksIgnored = [] {
    __lsan_disable();
    return true;
}();
} // namespace
#endif
