/*
 * Turns a stored value back into its keyword by scanning a list.
 */
#include "input_vocabulary.h"

namespace quorel::input {

std::string_view WordOf(const Keyword* list, size_t count, int32_t value) {
  for (size_t i = 0; i < count; ++i)
    if (list[i].value == value) return list[i].word;
  return {};
}

}  // namespace quorel::input
