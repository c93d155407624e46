// Any bytes as a text: the repaired text is valid UTF-8, repairing it again changes nothing,
// and the JSON writer's line for it parses back to the repaired text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/base/utf8.h"
#include "platform/files/json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string repaired = eng::utf8::repaired(text);
    if (!eng::utf8::isValid(repaired) || eng::utf8::repaired(repaired) != repaired) std::abort();
    if (eng::utf8::isValid(text) && repaired != text) std::abort();
    const eng::Json back = eng::Json::parse(eng::jsonLine(eng::Json{{"text", text}}));
    if (back["text"] != repaired) std::abort();
    return 0;
}
