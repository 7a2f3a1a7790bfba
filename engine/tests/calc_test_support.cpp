/*
 * Assembles a case's input text from a fixture file.
 */
#include "calc_test_support.h"

namespace veskal_test {

std::string BasePlant(const std::string& lines) {
  // The leading newline keeps [END] off an unterminated last line.
  return ReadFile(DataPath("calc_base_plant.inp")) + lines + "\n[END]\n";
}

}  // namespace veskal_test
