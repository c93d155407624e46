// The one copy of stb's resampler the game links (see resized() in texture.h).
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>
