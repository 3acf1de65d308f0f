/*
 * Turns sheet and font XML into lists of named pixel rectangles. Both readers parse into a local
 * document and hand its root to one shared routine, which differs between them only in the element
 * name it collects.
 */
#include "engine/formats/Sheet.h"

#include "engine/formats/Xml.h"

namespace engine {
namespace {

constexpr Bounds kPlace{0, 16'384};
// Starts at 1 while a missing w or h falls back to 0, so both must be given; a missing x or y
// passes as 0.
constexpr Bounds kExtent{1, 16'384};

Sheet readFrames(pugi::xml_node root, const char* elementName) {
  Sheet sheet{xml::text(root.child("image")), {}};
  for (const pugi::xml_node frame : root.children(elementName)) {
    const Rect pixels{{xml::number(frame, "x", 0, kPlace), xml::number(frame, "y", 0, kPlace)},
                      {xml::number(frame, "w", 0, kExtent), xml::number(frame, "h", 0, kExtent)}};
    sheet.frames.push_back({xml::text(frame), nullptr, pixels});
  }
  return sheet;
}

}  // namespace

Sheet readSheet(std::string_view text) {
  pugi::xml_document document;
  return readFrames(xml::parse(document, text, "sheet"), "frame");
}

Font readFont(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_node root = xml::parse(document, text, "font");
  const float spacing = xml::number(root, "spacing", 0);
  return {readFrames(root, "glyph"), spacing};
}

}  // namespace engine
