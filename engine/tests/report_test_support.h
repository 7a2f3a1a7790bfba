// Helpers of the result file tests: a solved design set straight into the engine state, and the
// checks that every result file a test writes must pass.
#pragma once

#include <string>
#include <vector>

#include "engine_state.h"
#include "test_support.h"

namespace veskal_test {

// What a design calculation leaves behind, in base units: the rows numbered and named, every
// computed value of the result tables, the fluxes, pressures and the recovery. Values given by the
// input file (doses, prices, efficiencies, velocities) stay as read.
void FillSolvedResults(veskal::EngineState& s);

// The text split at line feeds; a final line feed ends the last line.
std::vector<std::string> Lines(const std::string& text);

// Every result file must pass: xmllint accepts it, and each report style sheet turns it into HTML
// that parses, shows the project name and holds one row per design warning.
void CheckResultFile(const std::string& path);

// An open engine on a fixture or text, with the result file written by EXReport.
class ReportTest : public EngineTest {
 protected:
  // EXReport with an empty path; the status must be `expected`. Returns the result file after
  // CheckResultFile.
  std::string WriteReport(int32_t expected = VESKAL_OK);
};

}  // namespace veskal_test
