/*
 * Wraps pugixml so that malformed XML, a wrong root, a bad number or an empty text ends in a
 * FormatError. The nodes handed out are only handles into the caller's document, which must
 * outlive them.
 */
#include "engine/formats/Xml.h"

#include <charconv>

namespace engine::xml {

pugi::xml_node parse(pugi::xml_document& document, std::string_view text, const char* rootName) {
  // The blank is kept in <glyph> </glyph>.
  constexpr unsigned kOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;
  // Copies the text, so the view need not outlive this call.
  if (!document.load_buffer(text.data(), text.size(), kOptions, pugi::encoding_utf8)) {
    throw FormatError("XML");
  }
  const pugi::xml_node root = document.child(rootName);
  if (!root) throw FormatError("root element");
  return root;
}

float number(pugi::xml_node element, const char* name, float fallback, Bounds bounds) {
  double value = fallback;
  if (const pugi::xml_attribute attribute = element.attribute(name)) {
    const std::string_view digits = attribute.value();
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Parsing halts at the first unusable character: "12px" yields 12 but stops short of the end
    // and is refused, as is an empty value.
    if (error != std::errc{} || stop != end) throw FormatError(name);
  }
  return bounds.check(value, name);
}

std::string text(pugi::xml_node element) {
  std::string value = element.child_value();
  if (value.empty()) throw FormatError("name");
  return value;
}

}  // namespace engine::xml
