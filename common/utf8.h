// UTF-8 text rules: every 8-bit text of the system is UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorel {

// The longest prefix of text of at most maxBytes bytes that ends on a character boundary.
size_t Utf8CutLength(std::string_view text, size_t maxBytes);
std::string Utf8Cut(std::string_view text, size_t maxBytes);

// The text with every byte that is not part of a well-formed UTF-8 sequence replaced by U+FFFD.
std::string Utf8Repair(std::string_view text);

}  // namespace quorel
