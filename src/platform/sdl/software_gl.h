#pragma once
// Mesa's software rasteriser (llvmpipe) starts a thread for every core and wakes them all for
// each frame it draws. The window draws only what changed (presenter.h), most often one piece's
// pixels, and handing so little out to fifteen threads costs more than drawing it: on a
// 15-core machine without a GPU it was half the CPU of a dragged frame. One thread beside the
// caller draws a whole 1,024-piece frame within a display refresh, and with less CPU than two.
//
// Where the machine has no GPU device (no DRM card or render node, no NVIDIA device), Mesa can
// only rasterise in software: there, unless LP_NUM_THREADS already says otherwise, llvmpipe is
// given `softwareRasteriserThreads`. It sets an environment variable, so it is called before any
// other thread starts and before the GL driver loads.
namespace eng::sdl {

constexpr int softwareRasteriserThreads = 1;

void limitSoftwareRasteriserThreads();

// A DRM card or render node, or an NVIDIA device: OpenGL may have hardware to draw with. Always
// in the browser, which draws with WebGL.
bool hasGpuDevice();

} // namespace eng::sdl
