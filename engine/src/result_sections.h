// The section writers of the result document and what they share: line building, numbers in
// report fields, the shown flags and the chemical choices that decide which rows are written.
// Each writer formats its lines and hands them to WriteReportLine in element order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "numbers.h"
#include "report_fields.h"

namespace veskal {

struct EngineState;

// The line of pattern with its every "%s" taken by the next argument, written by WriteReportLine.
// Arguments are not scanned again, so a "%" in them is an ordinary character.
void WriteLine(EngineState& s, std::string_view pattern, std::initializer_list<std::string_view> args = {});

// The digits of an integer, held in the object like quorel::FixedDigits: the numbers of a line
// are only copied into it.
class IntegerDigits {
 public:
  explicit IntegerDigits(int64_t value);
  operator std::string_view() const { return std::string_view(digits_, size_); }

 private:
  char digits_[20];  // "-9223372036854775808"
  size_t size_;
};

// "%.*f" of a number (ties half away from zero, never "-0").
quorel::FixedDigits Fixed(double value, int decimals);
IntegerDigits Integer(int64_t value);

// A base value written as report field k: times unit factor k, with field k's decimals.
quorel::FixedDigits FieldValue(const EngineState& s, float value, ReportFieldIndex k);
// A value already converted, with field k's decimals.
quorel::FixedDigits FieldDigits(const EngineState& s, double value, ReportFieldIndex k);
const std::string& FieldLabel(const EngineState& s, ReportFieldIndex k);
float FieldFactor(const EngineState& s, ReportFieldIndex k);

// "true" or "false"; Shown gives it for a ReportContent bit.
const char* TrueFalse(bool value);
const char* Shown(const EngineState& s, int32_t reportContentBit);

// The chemical choices of CEBChemical and CIPChemical, and the filtrate mode.
bool CebAcid(const EngineState& s);
bool CebAlkali(const EngineState& s);
bool CebChosen(const EngineState& s);
bool CipAcid(const EngineState& s);
bool CipAlkali(const EngineState& s);
bool CipChosen(const EngineState& s);
bool CrossFlow(const EngineState& s);

// Whether chemical row (and the running-cost row of the same index) belongs to a chosen
// treatment; a written row also needs its amount from 0.000001 on.
bool ChemicalRowChosen(const EngineState& s, int row);
constexpr float kReportThreshold = 0.000001f;

// The forward-flush valve row, left out of the valve table and its checks on a single skid.
constexpr int kFfValveRow = 4;
bool ValveRowWritten(const EngineState& s, int row);

// A temperature in degrees C shown in the temperature unit of the moment.
double DisplayTemperature(const EngineState& s, float celsius);

void WriteXmlHeader(EngineState& s);
void WriteProjectInfo(EngineState& s);
void WriteBackwashInfo(EngineState& s);
void WriteCebInfo(EngineState& s);
void WriteCipInfo(EngineState& s);
void WriteFeedWater(EngineState& s);
void WriteProductWater(EngineState& s);
void WriteSystemInfo(EngineState& s);
void WriteFlowTable(EngineState& s);
void WriteTankTable(EngineState& s);
void WriteValveTable(EngineState& s);
void WriteChemicalTable(EngineState& s);
void WritePowerTable(EngineState& s);
void WritePowerCostTable(EngineState& s);
// Returns whether every chemical price it listed is known (also when it listed none).
bool WriteChemicalCostTable(EngineState& s);
void WriteTotalCostTable(EngineState& s, bool allChemicalPricesKnown);
void WriteBackwashParamTable(EngineState& s);
void WriteOpcTable(EngineState& s);
void WriteXmlFooter(EngineState& s);

// The class text of a water-quality class code: "0", "&amp;ge;N" or "&amp;lt;N".
std::string WaterQualityClassText(float value);

// The two diagram image names of the state.
std::string FirstDiagramName(const EngineState& s);
std::string SecondDiagramName(const EngineState& s);

}  // namespace veskal
