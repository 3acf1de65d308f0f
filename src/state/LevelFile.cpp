#include "state/LevelFile.h"

#include <algorithm>
#include <charconv>

#include "engine/Engine.h"

namespace level_file {

namespace {

/// Some editors begin a text file with it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// What a line may end in besides its LF, unseen: a CR, spaces and tabs.
constexpr std::string_view kLineEnd = "\r \t";
/// What may stand round a number or a pair, as a stream would pass it over.
constexpr std::string_view kSpaces = " \t\r\n\v\f";

/// Where a number stops growing: beyond any int, and far from overflowing.
constexpr long long kBeyondInt = 1LL << 40;

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

/// The text on either side of the one `separator` in it.
std::optional<std::pair<std::string_view, std::string_view>> split2(std::string_view text,
                                                                    std::string_view separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos || text.find(separator, at + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  return std::pair{text.substr(0, at), text.substr(at + separator.size())};
}

/// The text between `open` and `close`, which must stand at its two ends.
std::optional<std::string_view> inside(std::string_view text, char open, char close) {
  text = trimmed(text);
  if (text.size() < 2 || text.front() != open || text.back() != close) return std::nullopt;
  return text.substr(1, text.size() - 2);
}

/// Reads digits while they come, and answers how many there were.
std::size_t readDigits(std::string_view& text, long long& number) {
  std::size_t count = 0;
  for (; count < text.size() && text[count] >= '0' && text[count] <= '9'; ++count) {
    number = std::min(number * 10 + (text[count] - '0'), kBeyondInt);
  }
  text.remove_prefix(count);
  return count;
}

}  // namespace

std::string name(int chapter) { return "newdata_" + std::to_string(chapter - 1LL) + ".txt"; }

std::optional<std::string_view> line(int chapter, int level) {
  const std::string* file = engine::assets().text(name(chapter));
  if (file == nullptr || level < 1) return std::nullopt;
  std::string_view text = *file;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  auto found = piece(text, "\n", level - 1);
  if (found) {
    const std::size_t last = found->find_last_not_of(kLineEnd);
    *found = found->substr(0, last == std::string_view::npos ? 0 : last + 1);
  }
  return found;
}

std::optional<std::string_view> piece(std::string_view text, std::string_view separator,
                                      int index) {
  if (index < 0) return std::nullopt;
  for (; index > 0; --index) {
    const auto end = text.find(separator);
    if (end == std::string_view::npos) return std::nullopt;
    text.remove_prefix(end + separator.size());
  }
  return text.substr(0, text.find(separator));
}

Value value(std::string_view text, Notation notation) {
  std::string_view rest = trimmed(text);
  const bool negative = rest.starts_with('-');
  if (negative || rest.starts_with('+')) rest.remove_prefix(1);
  const std::string_view unsigned_ = rest;
  long long number = 0;
  std::size_t digits = readDigits(rest, number);
  if (notation == Notation::Decimal && rest.starts_with('.')) {
    rest.remove_prefix(1);
    long long fraction = 0;
    digits += readDigits(rest, fraction);
    // Read as a point's coordinate is, then cut: 40.99999999 is the float 41.
    float coordinate = 0;
    std::from_chars(unsigned_.data(), rest.data(), coordinate);
    number = static_cast<long long>(std::min(coordinate, static_cast<float>(kBeyondInt)));
  }
  if (digits == 0 || !rest.empty()) return {text, std::nullopt};
  return {text, negative ? -number : number};
}

std::optional<Values> range(std::string_view item) {
  if (item.find(kRangeMark) == std::string_view::npos) return Values{value(item), value(item)};
  const auto ends = split2(item, kRangeMark);
  if (!ends) return std::nullopt;
  return Values{value(ends->first), value(ends->second)};
}

std::optional<Values> pairValues(std::string_view text) {
  const auto values = split2(text, kValueSeparator);
  if (!values) return std::nullopt;
  return Values{value(values->first, Notation::Decimal), value(values->second, Notation::Decimal)};
}

std::optional<Values> pair(std::string_view text) {
  const auto values = inside(text, '(', ')');
  if (!values) return std::nullopt;
  return pairValues(*values);
}

std::optional<std::pair<std::string_view, std::string_view>> walls(std::string_view field) {
  const auto lists = inside(field, '[', ']');
  if (!lists) return std::nullopt;
  const auto sides = split2(*lists, kPairSeparator);
  if (!sides) return std::nullopt;
  return std::pair{trimmed(sides->first), trimmed(sides->second)};
}

std::optional<Value> colors(std::string_view field) {
  field = trimmed(field);
  if (!field.starts_with(kColorPrefix)) return std::nullopt;
  return value(field.substr(kColorPrefix.size()));
}

}  // namespace level_file
