// Every value of the project document and of the application's settings by a dotted name, as
// the harness sets, dumps and checks them: "Doc.Designer", "System.DesignFlow", "Flow[3].MaxFlow",
// "Units.Flow", "Analysis.LargeSystem", ...
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fixed_text.h"
#include "quorel_doc.h"

namespace quorel::harness {

using FieldTarget = std::variant<float*, double*, int32_t*, uint32_t*, uint8_t*, bool*, std::string*,
                                 FixedText<16>*, std::function<std::string()>>;

struct Field {
  std::string name;
  FieldTarget target;  // a function: a value that can only be read
};

// The fields of `doc` and its application's settings, in dump order.
std::vector<Field> DocumentFields(CQuorelDoc& doc);

// The value as text: floats with 9 significant digits, so that equal texts mean equal values.
std::string FieldText(const Field& field);
// The value as a number; false for a text.
bool FieldNumber(const Field& field, double& value);
// Sets the value from text (numbers read without the C locale); false with a reason when the
// text does not fit the field.
bool SetField(const Field& field, std::string_view text, std::string& error);

// A number read without the C locale, blanks after it allowed; false with a reason otherwise.
bool ReadNumber(std::string_view text, double& value, std::string& error);

// A whole number that `Int` holds; false with a reason otherwise, so that no value is converted
// out of range.
template <class Int>
bool ReadInteger(std::string_view text, Int& target, std::string& error) {
  // Every bound of a type of up to 32 bits is exact as a double.
  static_assert(sizeof(Int) <= 4, "a wider type's bounds round as doubles");
  double value;
  if (!ReadNumber(text, value, error)) return false;
  if (value != std::floor(value) || value < double(std::numeric_limits<Int>::min()) ||
      value > double(std::numeric_limits<Int>::max())) {
    error = "not an integer of this field: " + std::string(text);
    return false;
  }
  target = static_cast<Int>(value);
  return true;
}

// Whether `name` matches `pattern`, in which '*' stands for any run of characters.
bool MatchesPattern(std::string_view pattern, std::string_view name);

}  // namespace quorel::harness
