#include "platform/files/json.h"

#include <cmath>

#include "platform/base/float_text.h"
#include "platform/base/utf8.h"

namespace eng {

Json jsonNumber(float value) {
    if (!std::isfinite(value)) return nullptr;
    // Whole numbers (and -0) as integers: "270", not "270.0".
    if (std::trunc(value) == value && std::abs(value) < 1e15f) return static_cast<long long>(value);
    // The float's own shortest text, read as the double the library writes back the same way.
    return shortestAsDouble(value);
}

namespace {

void write(std::string& out, const Json& value) {
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            if (!first) out += ", ";
            first = false;
            write(out, Json(key));
            out += ": ";
            write(out, item);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        for (size_t i = 0; i < value.size(); ++i) {
            if (i) out += ", ";
            write(out, value[i]);
        }
        out += ']';
    } else if (value.is_string()) {
        out += Json(utf8::repaired(value.get_ref<const std::string&>())).dump();
    } else {
        out += value.dump();
    }
}

} // namespace

std::string jsonLine(const Json& value) {
    std::string out;
    write(out, value);
    return out;
}

} // namespace eng
