#pragma once

#include <filesystem>
#include <optional>

#include "engine/Geometry.h"

namespace platform {

/// The size in pixels that a PNG's or a JPEG's header gives; nothing for any other file.
std::optional<engine::Size> readPictureSize(const std::filesystem::path& file);

}  // namespace platform
