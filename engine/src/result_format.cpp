#include <charconv>
#include <cmath>

#include "diagram_names.h"
#include "engine_state.h"
#include "numbers.h"
#include "report_output.h"
#include "result_sections.h"

namespace veskal {
namespace {

constexpr double kFahrenheitScale = 1.8;
constexpr double kFahrenheitOffset = 32.0;

DiagramConditions DiagramConditionsOf(const EngineState& s) {
  DiagramConditions c;
  c.coagulant = s.in.AddSFLC;
  c.ceb = CebChosen(s);
  if (c.ceb && s.tables)
    c.cebVariant = CebVariantOf(CebAlkali(s), s.tables->chemicals[CHEMICAL_CEB_OXIDANT].Dose,
                                s.tables->chemicals[CHEMICAL_CEB_ALKALI].Dose);
  c.oxidantAtSource = s.in.OxidDose != kOxidantAtBackwash;
  c.cip = CipChosen(s);
  c.chinese = s.kept.ReportLangue == kLanguageChinese;
  return c;
}

// Appends pattern to line, its every "%s" taken by the next argument.
void AppendFilledLine(std::string& line, std::string_view pattern,
                      std::initializer_list<std::string_view> args) {
  auto arg = args.begin();
  size_t i = 0;
  while (i < pattern.size()) {
    size_t mark = arg == args.end() ? std::string_view::npos : pattern.find("%s", i);
    if (mark == std::string_view::npos) {
      line.append(pattern.substr(i));
      break;
    }
    line.append(pattern.substr(i, mark - i));
    line.append(*arg++);
    i = mark + 2;
  }
}

}  // namespace

void WriteLine(EngineState& s, std::string_view pattern, std::initializer_list<std::string_view> args) {
  if (!s.reportFile) return;
  // One buffer for every line: the engine runs on one thread.
  static std::string line;
  line.clear();
  AppendFilledLine(line, pattern, args);
  WriteReportLine(s, line);
}

std::string Fixed(double value, int decimals) {
  return quorel::FormatFixed(value, decimals);
}

std::string Integer(int64_t value) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

float FieldFactor(const EngineState& s, ReportFieldIndex k) {
  return s.UnitFactorTable[k];
}

std::string FieldValue(const EngineState& s, float value, ReportFieldIndex k) {
  return Fixed(value * FieldFactor(s, k), s.ReportFieldTable[k].decimals);
}

std::string FieldDigits(const EngineState& s, double value, ReportFieldIndex k) {
  return Fixed(value, s.ReportFieldTable[k].decimals);
}

const std::string& FieldLabel(const EngineState& s, ReportFieldIndex k) {
  return s.ReportFieldTable[k].label;
}

const char* TrueFalse(bool value) {
  return value ? "true" : "false";
}

const char* Shown(const EngineState& s, int32_t reportContentBit) {
  return TrueFalse((s.in.ReportContent & reportContentBit) != 0);
}

bool CebAcid(const EngineState& s) {
  return (s.in.CEBChemical & kAcidFlag) != 0;
}
bool CebAlkali(const EngineState& s) {
  return (s.in.CEBChemical & kAlkaliFlag) != 0;
}
bool CebChosen(const EngineState& s) {
  return CebAcid(s) || CebAlkali(s);
}
bool CipAcid(const EngineState& s) {
  return (s.in.CIPChemical & kAcidFlag) != 0;
}
bool CipAlkali(const EngineState& s) {
  return (s.in.CIPChemical & kAlkaliFlag) != 0;
}
bool CipChosen(const EngineState& s) {
  return CipAcid(s) || CipAlkali(s);
}
bool CrossFlow(const EngineState& s) {
  return s.in.FiltrateType == kFiltrateCrossFlow;
}

bool ChemicalRowChosen(const EngineState& s, int row) {
  switch (row) {
    case CHEMICAL_FEED_ACID: return s.in.AddSACD;
    case CHEMICAL_FEED_COAGULANT: return s.in.AddSFLC;
    case CHEMICAL_OXIDANT: return true;
    case CHEMICAL_CEB_ACID: return CebAcid(s);
    case CHEMICAL_CEB_ALKALI:
    case CHEMICAL_CEB_OXIDANT: return CebAlkali(s);
    case CHEMICAL_CIP_ACID: return CipAcid(s);
    case CHEMICAL_CIP_ALKALI:
    case CHEMICAL_CIP_OXIDANT: return CipAlkali(s);
    default: return false;
  }
}

double DisplayTemperature(const EngineState& s, float celsius) {
  if (s.in.units.temperature == TEMPERATURE_UNIT_F) return celsius * kFahrenheitScale + kFahrenheitOffset;
  return celsius;
}

std::string WaterQualityClassText(float value) {
  if (!(value > 0)) return "0";
  double below = std::trunc(static_cast<double>(value) - 1);
  if (std::fmod(below, 5) == 0) return "&amp;ge;" + Fixed(below, 0);
  return "&amp;lt;" + Fixed(std::trunc(static_cast<double>(value) + 1), 0);
}

std::string FirstDiagramName(const EngineState& s) {
  return FirstDiagramName(DiagramConditionsOf(s));
}

std::string SecondDiagramName(const EngineState& s) {
  return SecondDiagramName(DiagramConditionsOf(s));
}

}  // namespace veskal
