// A label's text comes from files translators edit: any bytes must take each
// form, turn round and be laid out for drawing without a fault, and turning
// round twice must give back what it was made of.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "localisation/text_forms.h"
#include "platform/sdl/text_shaping.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string plain = withLineBreaks(text);
    upperCase(plain, "tr");
    upperCase(withLineBreaks(text, " "));
    // Once broken bytes have become U+FFFD, turning round is its own undoing.
    const std::string once = reversedCodePoints(plain);
    if (reversedCodePoints(reversedCodePoints(once)) != once) std::abort();
    const auto width = [](const std::u32string& line) { return static_cast<int>(line.size()) * 7; };
    for (auto order : {eng::sdl::TextOrder::Reading, eng::sdl::TextOrder::Display})
        for (const std::u32string& line : eng::sdl::displayLines(plain, order, 50, width))
            eng::sdl::toUtf8(line);
    return 0;
}
