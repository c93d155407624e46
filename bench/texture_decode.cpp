// The picture work done when a puzzle starts (decoding the picture and the backdrop) and when
// a picture is exported (scaling and PNG encoding at 1024 x 1024).
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "art/backdrops.h"
#include "platform/render/texture.h"

namespace {

constexpr int side = 1024;

// Smooth gradients with fine ripples, closer to a photo than flat colour.
std::vector<uint8_t> photoLikeRgb() {
    std::vector<uint8_t> rgb(std::size_t(side) * side * 3);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            uint8_t* p = &rgb[(std::size_t(y) * side + std::size_t(x)) * 3];
            p[0] = uint8_t(x / 4);
            p[1] = uint8_t(y / 4);
            p[2] = uint8_t((x * 7 + y * 13) ^ (x * y >> 6));
        }
    return rgb;
}

std::vector<uint8_t> jpegPicture() {
    std::vector<uint8_t> rgb = photoLikeRgb(), out;
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(context);
            bytes->insert(bytes->end(), static_cast<uint8_t*>(data),
                          static_cast<uint8_t*>(data) + size);
        },
        &out, side, side, 3, rgb.data(), 90);
    return out;
}

eng::Texture texturePicture() {
    eng::Texture texture(side, side);
    std::vector<uint8_t> rgb = photoLikeRgb();
    for (std::size_t i = 0, n = std::size_t(side) * side; i < n; ++i) {
        for (int c = 0; c < 3; ++c)
            texture.data()[i * 4 + std::size_t(c)] = rgb[i * 3 + std::size_t(c)];
        texture.data()[i * 4 + 3] = 255;
    }
    texture.touch();
    return texture;
}

void decodeJpeg1024(benchmark::State& state) {
    const std::vector<uint8_t> jpeg = jpegPicture();
    for (auto _ : state) {
        eng::ImageResult result = eng::decodeImage(jpeg);
        if (!result) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result.texture->data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(jpeg.size()));
}
BENCHMARK(decodeJpeg1024)->Unit(benchmark::kMillisecond);

// A backdrop as the build writes it (quality 95, no colour subsampling), decoded into a buffer
// kept from one run to the next as the renderer's upload would see it: the whole 1024 columns,
// and the 592 a portrait window keeps (the middle, every row).
void decodeBackdropColumns(benchmark::State& state) {
    const int columns = int(state.range(0));
    const std::vector<uint8_t> rgb = art::paintBackdrop(0, side);
    std::vector<uint8_t> jpeg;
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(context);
            bytes->insert(bytes->end(), static_cast<uint8_t*>(data),
                          static_cast<uint8_t*>(data) + size);
        },
        &jpeg, side, side, 3, rgb.data(), 95);
    const eng::ImageRegion region{(side - columns) / 2, 0, columns, side};
    std::vector<uint8_t> out(std::size_t(columns) * side * 4);
    for (auto _ : state) {
        const std::string error = eng::decodeImageInto(jpeg, side, side, region, out.data());
        if (!error.empty()) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(decodeBackdropColumns)->Arg(1024)->Arg(592)->Unit(benchmark::kMillisecond);

void resize1024To256(benchmark::State& state) {
    const eng::Texture picture = texturePicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(eng::resized(picture, 256, 256)->data());
}
BENCHMARK(resize1024To256)->Unit(benchmark::kMillisecond);

void encodePng1024(benchmark::State& state) {
    const eng::Texture picture = texturePicture();
    std::size_t size = 0;
    for (auto _ : state) {
        std::vector<uint8_t> png = eng::encodePng(picture);
        size = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["pngBytes"] = double(size);
}
BENCHMARK(encodePng1024)->Unit(benchmark::kMillisecond);

} // namespace
