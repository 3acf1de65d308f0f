#pragma once

#include <pugixml.hpp>

#include <string_view>

#include "engine/formats/FormatError.h"

/// What the XML readers share. All of it throws FormatError.
namespace engine::xml {

/// Parses `text` into `document` and answers its root element, which must be called `rootName`.
pugi::xml_node parse(pugi::xml_document& document, std::string_view text, const char* rootName);

/// A numeric attribute. The fallback for a missing one is checked too, so one that lies outside the
/// bounds makes the attribute a must.
float number(pugi::xml_node element, const char* name, float fallback, Bounds bounds = {});

/// The text inside an element, which must have some.
std::string text(pugi::xml_node element);

}  // namespace engine::xml
