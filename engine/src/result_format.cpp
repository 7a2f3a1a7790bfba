#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

constexpr uint64_t kOnes = 0x0101010101010101u, kHighBits = 0x8080808080808080u;

// Copies text without a call to the library (most arguments are numbers and names of a few
// bytes) and adds its bytes to seen, whose high bits then tell whether any was 128 or above.
char* CopyText(char* out, std::string_view text, uint64_t& seen) {
  const char* p = text.data();
  const size_t n = text.size();
  if (n >= 8) {
    // Whole words, the last one overlapping the one before it.
    for (size_t i = 0;; i += 8) {
      if (i + 8 > n) i = n - 8;
      uint64_t word;
      std::memcpy(&word, p + i, 8);
      std::memcpy(out + i, &word, 8);
      seen |= word;
      if (i + 8 == n) break;
    }
  } else if (n >= 4) {
    uint32_t head, tail;
    std::memcpy(&head, p, 4);
    std::memcpy(&tail, p + n - 4, 4);
    std::memcpy(out, &head, 4);
    std::memcpy(out + n - 4, &tail, 4);
    seen |= head | tail;
  } else if (n > 0) {
    // The first, the middle and the last byte cover one to three bytes.
    out[0] = p[0];
    out[n / 2] = p[n / 2];
    out[n - 1] = p[n - 1];
    seen |= static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) |
            static_cast<unsigned char>(p[n - 1]);
  }
  return out + n;
}

// Copies pattern to out, its every "%s" taken by the next argument, and returns the end; out has
// room for the pattern and all arguments and eight bytes more, as a word is stored whole before
// the '%' in it. plainAscii tells whether every byte copied was below 128.
char* FillLine(char* out, std::string_view pattern, std::initializer_list<std::string_view> args,
               bool* plainAscii) {
  constexpr uint64_t kPercents = kOnes * static_cast<unsigned char>('%');
  uint64_t seen = 0;
  const char* p = pattern.data();
  const char* const end = p + pattern.size();
  for (auto arg = args.begin(); arg != args.end();) {
    // The text before the next '%', a word at a time.
    bool found = false;
    while (end - p >= 8) {
      uint64_t word;
      std::memcpy(&word, p, 8);
      std::memcpy(out, &word, 8);
      const uint64_t x = word ^ kPercents;  // a zero byte where a '%' stands
      const uint64_t marks = (x - kOnes) & ~x & kHighBits;
      // The lowest mark is exact, and the first byte of the word is its lowest. Every byte of the
      // pattern but the marks (ASCII) ends up in the line, so the whole word counts as seen.
      const size_t before = marks ? static_cast<size_t>(__builtin_ctzll(marks)) / 8 : 8;
      seen |= word;
      p += before;
      out += before;
      if (marks) {
        found = true;
        break;
      }
    }
    if (!found) {
      while (p != end && *p != '%') {
        seen |= static_cast<unsigned char>(*p);
        *out++ = *p++;
      }
      if (p == end) break;
    }
    if (end - p >= 2 && p[1] == 's') {
      out = CopyText(out, *arg++, seen);
      p += 2;
    } else {
      *out++ = *p++;
    }
  }
  out = CopyText(out, std::string_view(p, static_cast<size_t>(end - p)), seen);
  *plainAscii = (seen & kHighBits) == 0;
  return out;
}

}  // namespace

void WriteLine(EngineState& s, std::string_view pattern, std::initializer_list<std::string_view> args) {
  if (!s.reportFile) return;
  size_t room = pattern.size() + 1;
  for (std::string_view arg : args) room += arg.size();
  ReportBytes& bytes = s.ReportLineBytes();
  const size_t start = bytes.Size();
  bool plainAscii = true;
  char* end = FillLine(bytes.Room(room + 8), pattern, args, &plainAscii);
  *end++ = '\n';
  bytes.CountTo(end);
  // A plain line of a gathered document is already where it belongs.
  if (!plainAscii || !s.gatheringReport) CommitReportLine(s, start, plainAscii);
}

IntegerDigits::IntegerDigits(int64_t value) {
  const auto res = std::to_chars(digits_, digits_ + sizeof digits_, value);
  size_ = static_cast<size_t>(res.ptr - digits_);
}

quorel::FixedDigits Fixed(double value, int decimals) {
  return quorel::FixedDigits(value, decimals);
}

IntegerDigits Integer(int64_t value) {
  return IntegerDigits(value);
}

float FieldFactor(const EngineState& s, ReportFieldIndex k) {
  return s.UnitFactorTable[k];
}

quorel::FixedDigits FieldValue(const EngineState& s, float value, ReportFieldIndex k) {
  return Fixed(value * FieldFactor(s, k), s.ReportFieldTable[k].decimals);
}

quorel::FixedDigits FieldDigits(const EngineState& s, double value, ReportFieldIndex k) {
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
  if (std::fmod(below, 5) == 0) return "&amp;ge;" + Fixed(below, 0).str();
  return "&amp;lt;" + Fixed(std::trunc(static_cast<double>(value) + 1), 0).str();
}

std::string FirstDiagramName(const EngineState& s) {
  return FirstDiagramName(DiagramConditionsOf(s));
}

std::string SecondDiagramName(const EngineState& s) {
  return SecondDiagramName(DiagramConditionsOf(s));
}

}  // namespace veskal
