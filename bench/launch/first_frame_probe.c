// Preloaded into the game by first_frame.sh: at the first SDL_RenderPresent it waits for the
// GPU, prints the milliseconds since JIGSAW_LAUNCH_NS (CLOCK_REALTIME, set just before the
// game was started) and, with JIGSAW_EXIT_AT_FIRST_FRAME set, leaves at once, so a profiler
// sees only the way to the first frame.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;
void* SDL_GL_GetProcAddress(const char* proc);
void* SDL_GL_GetCurrentContext(void);

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*present)(SDL_Renderer*);
    static int seen;
    if (!present) present = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    present(renderer);
    if (seen++) return;
    void (*finish)(void) = (void (*)(void))SDL_GL_GetProcAddress("glFinish");
    if (finish && SDL_GL_GetCurrentContext()) finish();
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* launched = getenv("JIGSAW_LAUNCH_NS");
    if (launched) {
        double ms = ((double)now.tv_sec * 1e9 + (double)now.tv_nsec - atof(launched)) / 1e6;
        fprintf(stderr, "first frame after %.1f ms\n", ms);
    }
    if (getenv("JIGSAW_EXIT_AT_FIRST_FRAME")) _exit(0);
}
