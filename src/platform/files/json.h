#pragma once
// The game's one JSON writer (the scene dump, the analytics log), on nlohmann::json. Whatever
// a text holds, the output is valid JSON: broken UTF-8 is replaced as utf8::repaired does and
// control characters are escaped. Floats come out in the shortest form that reads back as the
// same float, whole ones without a fraction, NaN and infinities as null.
#include <nlohmann/json.hpp>

#include <string>

namespace eng {

// Objects keep their keys in the order they were added.
using Json = nlohmann::ordered_json;

Json jsonNumber(float value);

// `value` on one line with a space after every ',' and ':', e.g. {"a": [1, 2.5], "b": null}.
std::string jsonLine(const Json& value);

} // namespace eng
