#pragma once
// The scalable icon: the layout of icon_layout.h as vector shapes over the painted picture,
// which the SVG carries inside itself as a JPEG, so the file needs nothing beside it.
#include <filesystem>

namespace icon {

bool writeSvg(const std::filesystem::path& file);

} // namespace icon
