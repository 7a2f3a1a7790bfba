// CQuorelDoc::WriteEngineInput: the whole project as the engine's design input file.
//
// Every line starts with its line break, so the file begins with an empty line and ends with
// "[END]"; lines end with LF. Quantities are written as the document holds them, in the display
// units that the "[Option]" section names. Numbers are printed without the C locale, texts as
// UTF-8 with their line breaks turned into blanks and cut so that their line fits the engine's
// line buffer, so that a project text can never end its line or start one of its own. The words
// are those of input_vocabulary.h and unit_vocabulary.h, which the engine's reader matches.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "input_vocabulary.h"
#include "numbers.h"
#include "ostrel.h"
#include "quorel_doc.h"
#include "utf8.h"
#include "veskal.h"

namespace quorel {
namespace {

namespace key = input::key;

constexpr int kFixedDecimals = 6;  // "%.6f"

// Pumps in the order they are written: the engine's pump row and the power record behind it. The
// project keeps no efficiencies of its own for the CEB oxidant dosing pump: it takes those of the
// CEB alkali dosing pump (record 6) again.
struct PumpLine {
  int32_t row;
  size_t record;
};
constexpr PumpLine kPumpLines[] = {
    {POWER_FEED_PUMP, 0},       {POWER_RECIRCULATION_PUMP, 1}, {POWER_BACKWASH_PUMP, 2},
    {POWER_CIP_PUMP, 3},        {POWER_OXIDANT_PUMP, 4},       {POWER_CEB_ACID_PUMP, 5},
    {POWER_CEB_ALKALI_PUMP, 6}, {POWER_CEB_OXIDANT_PUMP, 6},
};

// The report languages the program offers, by the values their keywords stand for; any other
// writes English.
constexpr int32_t kProgramLanguageCount = kReportLanguageJapanese + 1;

struct UnitOption {
  std::string_view key;
  int category;
};
constexpr UnitOption kUnitOptions[] = {
    {key::FlowUnit, UNIT_FLOW},        {key::FluxUnit, UNIT_FLUX},        {key::PressUnit, UNIT_PRESSURE},
    {key::VeloctyUnit, UNIT_VELOCITY}, {key::LengthUnit, UNIT_LENGTH},    {key::CapcUnit, UNIT_CAPACITY},
    {key::MassUnit, UNIT_MASS},        {key::TmptUnit, UNIT_TEMPERATURE}, {key::MoneyUnit, UNIT_MONEY},
    {key::TimeUnit, UNIT_TIME},        {key::PowerUnit, UNIT_POWER},
};

// Column widths of the lines: "\n %-18s", "\n %-22s", "\n %-12s", "\n %-14s", "\n %-20s".
constexpr size_t kInformKeyWidth = 18, kRuntimeKeyWidth = 22, kRowKeyWidth = 12, kQualityKeyWidth = 14,
                 kOptionKeyWidth = 20;
constexpr size_t kIntegerWidth = 12, kTimeWidth = 15;

template <size_t N>
std::string_view WordAt(const std::string_view (&table)[N], int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < N ? table[index] : std::string_view();
}

std::string_view TrueFalse(bool value) {
  return input::WordOf(input::kSwitchWords, value ? 1 : 0);
}

// The keyword of the category's current unit; the base unit's for an index outside its list,
// which is also what its factor of 1 stands for.
std::string_view UnitKeyword(const CSystemUnit& units, int category) {
  const UnitDefinition* unit = FindUnit(category, units.UnitIndex[category]);
  if (unit == nullptr) unit = FindUnit(category, BaseUnitIndex(category));
  return unit->keyword;
}

// "BOTH", "ACID", "ALK" from the flags, or nothing when neither is set.
std::string_view CleaningChemicalKeyword(int32_t flags) {
  return input::WordOf(input::kCleaningChemicalWords, flags & (input::kAcidFlag | input::kAlkaliFlag));
}

// The engine's CrossFlowCalType from the program's bits: by percent when its bit is set, else by
// flow when that bit is; -1 when neither is.
int32_t CrossFlowCalculation(int32_t bits) {
  if ((bits & kCrossFlowByPercentBit) != 0) return input::kCrossFlowByPercent;
  if ((bits & kCrossFlowByFlowBit) != 0) return input::kCrossFlowByFlow;
  return -1;
}

// A text as a C string would print it (up to its first zero byte) with each line break as a blank.
// The engine ends a quoted text at its next double quote and drops everything from a ';' on, and
// the file has no escape for either; in a text that only names something (a project, a designer, a
// chemical), each is written as its full-width form, which reads the same in the report.
constexpr std::string_view kFullWidthQuote = "\xEF\xBC\x82";      // U+FF02
constexpr std::string_view kFullWidthSemicolon = "\xEF\xBC\x9B";  // U+FF1B

std::string SafeText(std::string_view text, bool displayed) {
  std::string safe;
  for (char c : text.substr(0, text.find('\0'))) {
    if (c == '\n' || c == '\r')
      safe += ' ';
    else if (displayed && c == '"')
      safe += kFullWidthQuote;
    else if (displayed && c == ';')
      safe += kFullWidthSemicolon;
    else
      safe += c;
  }
  return safe;
}

// "%-Ns": the text padded with blanks on the right to `width`; a longer one is not cut.
std::string Pad(std::string_view text, size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.append(width - padded.size(), ' ');
  return padded;
}

std::string Fixed(double value) {
  return FormatFixed(value, kFixedDecimals);
}

std::string Int(int32_t value) {
  return std::to_string(value);
}

class InputText {
 public:
  const std::string& Text() const { return text_; }

  void Raw(std::string_view text) { text_ += text; }
  void Header(input::Section section) { text_ += input::kSectionHeaders[section]; }
  // "\n %-<width>s<gap><value>"
  void Line(std::string_view key, size_t width, std::string_view gap, std::string_view value) {
    text_ += "\n ";
    text_ += Pad(key, width);
    text_ += gap;
    text_ += value;
  }
  // A line that ends with a project text (in quotes when `quoted`): the text made safe and cut at a
  // character boundary so that the whole line fits the engine's line buffer; a text can therefore
  // neither end the line early nor run on into a line of its own.
  // A path is written as it is: another character would name another file.
  void TextLine(std::string_view key, size_t width, std::string_view gap, std::string_view before,
                std::string_view text, bool quoted, bool displayed = true) {
    const std::string quote = quoted ? "\"" : "";
    const size_t fixed = 1 + std::max(key.size(), width) + gap.size() + before.size() + 2 * quote.size();
    const size_t room = fixed < input::kLongestLine ? input::kLongestLine - fixed : 0;
    Line(key, width, gap, std::string(before) + quote + Utf8Cut(SafeText(text, displayed), room) + quote);
  }

  // [DesignInform]: "\n %-18s <value>"
  void Inform(std::string_view key, std::string_view value) { Line(key, kInformKeyWidth, " ", value); }
  void InformQuoted(std::string_view key, std::string_view text, bool displayed = true) {
    TextLine(key, kInformKeyWidth, " ", "", text, true, displayed);
  }
  void InformFixed(std::string_view key, double value) { Inform(key, Fixed(value)); }
  void InformSwitch(std::string_view key, bool value) { Inform(key, Pad(TrueFalse(value), kIntegerWidth)); }

  // [Runtime]: "\n %-22s  <value>"
  void Runtime(std::string_view key, std::string_view value) { Line(key, kRuntimeKeyWidth, "  ", value); }
  void RuntimeTime(std::string_view key, int32_t value, std::string_view unit) {
    Runtime(key, Pad(Int(value), kTimeWidth) + " " + std::string(unit));
  }

  // [Option]: "\n %-20s %s"; no line without a keyword.
  void Option(std::string_view key, std::string_view keyword) {
    if (!keyword.empty()) Line(key, kOptionKeyWidth, " ", keyword);
  }

 private:
  std::string text_;
};

void WriteSource(InputText& out, const CWaterQualityParam& water) {
  out.Raw("\n");
  out.Header(input::SECTION_SOURCE);
  out.Raw("\n;Type");
  // A stored type outside the table writes no class; the engine keeps its own default.
  const std::string_view waterClass =
      WordAt(input::kWaterClassNames, WaterClassOf(water.FeedWaterType, water.NTU));
  if (!waterClass.empty()) out.Raw("\n " + std::string(waterClass));
}

void WriteQuality(InputText& out, const CWaterQualityParam& w) {
  out.Raw("\n\n");
  out.Header(input::SECTION_QUALITY);
  out.Raw("\n;ID            Concentrate");
  const std::pair<std::string_view, float> values[] = {
      {key::NTU, w.NTU},     {key::TOC, w.TOC},         {key::TSS, w.TSS},         {key::CODMn, w.CODMn},
      {key::CODCr, w.CODCr}, {key::Grease, w.Grease},   {key::Fe, w.Fe},           {key::NH3N, w.NH3N},
      {key::pH, w.pH},       {key::Mintemp, w.Mintemp}, {key::Avgtemp, w.Avgtemp},
  };
  for (const auto& [name, value] : values) out.Line(name, kQualityKeyWidth, " ", Fixed(value));
}

// The module's area, length and volume from the catalogue, each line only when it is known.
void WriteModelLines(InputText& out, const CSystemParam& s, const CSystemUnit& u, ICatalogue& catalogue) {
  if (!catalogue.Open()) return;
  const std::string& model = s.ModelName.str();
  // Each product in single precision, as the file has always carried it.
  float area, length, volume;
  if (catalogue.GetModelFloatByName(model, MODEL_AREA, area)) {
    const float value = area * u.CurrentFactor[SLOT_AREA];
    out.InformFixed(key::ModelAreaIn, value);
    out.InformFixed(key::ModelAreaOut, value);
  }
  if (catalogue.GetModelFloatByName(model, MODEL_LENGTH, length))
    out.InformFixed(key::ModelLength, length * u.CurrentFactor[SLOT_LENGTH]);
  if (catalogue.GetModelFloatByName(model, MODEL_VOLUME, volume))
    out.InformFixed(key::ModelCubage, volume * u.CurrentFactor[SLOT_CAPACITY]);
  catalogue.Close();
}

void WriteDesignInform(InputText& out, const CQuorelDoc& doc, ICatalogue& catalogue) {
  const CSystemParam& s = doc.System;
  const CAnalysisParam& a = doc.App().AnalysisParam;
  constexpr int32_t kFeedFlowIsDesignFlow = 1;  // DgnFlowType

  out.Raw("\n\n");
  out.Header(input::SECTION_DESIGN_INFORM);
  out.InformQuoted(key::Path, doc.App().FilePathSettings.ProgramFolder(), false);
  out.InformQuoted(key::Designer, doc.Designer);
  out.InformQuoted(key::Project, doc.ProjectName);
  out.InformQuoted(key::DesignDate, doc.DesignDate);
  out.InformFixed(key::DesignFlow, s.DgnFlowType == kFeedFlowIsDesignFlow ? s.FeedFlow : s.DesignFlow);
  out.InformFixed(key::FiltrFlux, s.FiltrFlux);
  out.InformFixed(key::BackwashFlux, s.BackwashFlux);
  out.InformFixed(key::CEBFlux, s.CEBFlux);
  out.InformFixed(key::Crossflow, s.Crossflow);
  out.Inform(key::UseWay, Int(s.UseWay));
  out.Inform(key::DgnFlowType, Int(s.DgnFlowType));
  // No blank after the padded key.
  out.TextLine(key::ModelName, kInformKeyWidth, "", "", s.ModelName.str(), false);
  WriteModelLines(out, s, doc.App().SystemUnit, catalogue);
  out.InformFixed(key::GasFlowPerModel, s.GasFlowPerModel);
  out.InformFixed(key::OutPress, s.OutPress);
  if (s.ElectricPriceKnown != 0) out.InformFixed(key::ElectricPrice, s.ElectricPrice);
  out.Inform(key::Racks, Pad(Int(s.Racks), kIntegerWidth));
  out.Inform(key::BackupRacks, Pad(Int(s.BackupRacks), kIntegerWidth));
  out.Inform(key::BWRacks, Pad(Int(s.BWRacks), kIntegerWidth));
  out.InformFixed(key::ContOutlet, s.ContOutlet);
  out.InformSwitch(key::CalBySameFlux, a.CalBySameFlux);
  if (a.CalBySameFlux) {
    out.InformFixed(key::X1, a.X1);
    out.InformFixed(key::X2, a.X2);
  } else {
    out.InformFixed(key::X0, a.X0);
  }
  out.InformSwitch(key::UseTestData, a.UseTestData);
  if (a.UseTestData) {
    out.InformFixed(key::TestTempt, a.TestTempt);
    out.InformFixed(key::TestDPress, a.TestDPress);
  }
  out.InformSwitch(key::LargeSystem, a.LargeSystem);
  out.Inform(key::DayofChemical, Pad(Int(a.DaysofChemStoring), kTimeWidth));
  out.InformFixed(key::StrainerRecovery, a.StrainerRecovery);
  out.InformFixed(key::StrainerPoreSize, a.StrainerPoreSize);
  out.InformSwitch(key::LetProgramSelModel, s.LetProgramSelModel != 0);
  out.InformFixed(key::PerModelFFFlow, s.PerModelFFFlow);
  out.InformFixed(key::VelocityFeedValue, s.VelocityFeedValue);
  out.InformFixed(key::VelocityPermeateValue, s.VelocityPermeateValue);
  out.InformFixed(key::VelocityBWInletValue, s.VelocityBWInletValue);
  out.InformFixed(key::VelocityFFInletValue, s.VelocityFFInletValue);
  out.InformFixed(key::VelocityFFOutValue, s.VelocityFFOutValue);
  out.InformFixed(key::VelocityAirInletValue, s.VelocityAirInletValue);
  out.InformFixed(key::VelocityBWOutValue, s.VelocityBWOutValue);
}

void WriteRuntime(InputText& out, const CSystemParam& s, const CProcedureParam& p) {
  using input::kDaysWord, input::kHoursWord, input::kMinutesWord, input::kSecondsWord;
  out.Raw("\n\n");
  out.Header(input::SECTION_RUNTIME);
  out.Raw("\n;ID                      Time            Units   ");
  out.RuntimeTime(key::CrossFlowFreq, s.CrossFlowFreq, kMinutesWord);
  out.RuntimeTime(key::CrossFlowTime, s.CrossFlowTime, kMinutesWord);
  out.RuntimeTime(key::BackWashFreq, p.BackWashFreq, kMinutesWord);
  out.Runtime(key::BackWashRepTimes, Int(p.BackWashRepTimes));
  out.RuntimeTime(key::UpBackWashTime, p.UpBackWashTime, kSecondsWord);
  out.RuntimeTime(key::DownBackWashTime, p.DownBackWashTime, kSecondsWord);
  out.Runtime(key::GasWashFrq, Fixed(p.GasWashFrq) + " " + std::string(kMinutesWord));
  out.RuntimeTime(key::Bleed, p.Bleed, kSecondsWord);
  out.RuntimeTime(key::GasFwdWashTime, p.GasFwdWashTime, kSecondsWord);
  out.RuntimeTime(key::ForwardFlushTime, p.ForwardFlushTime, kSecondsWord);
  out.RuntimeTime(key::CEBFullingTime, p.CEBFullingTime, kSecondsWord);
  out.RuntimeTime(key::CEBWIthAlkFreq, p.CEBWIthAlkFreq, kHoursWord);
  out.RuntimeTime(key::CEBDipinTime, p.CEBDipinTime, kMinutesWord);
  out.RuntimeTime(key::CEBWIthAcidFreq, p.CEBWIthAcidFreq, kHoursWord);
  out.RuntimeTime(key::ValveActTime, p.ValveActTime, kSecondsWord);
  out.RuntimeTime(key::CIPFreq, p.CIPFreq, kDaysWord);
  out.RuntimeTime(key::CIPDur, p.CIPDur, kMinutesWord);
  out.Runtime(key::CIPMinFlow, Fixed(p.CIPMinFlow));
  out.Runtime(key::CIPLiquorReptTimes, Pad(Int(p.CIPLiquorReptTimes), kTimeWidth));
  out.Runtime(key::CIPRacks, Pad(Int(p.CIPRacks), kTimeWidth));
}

void WriteChemicals(InputText& out, const CQuorelDoc& doc) {
  static_assert(std::size(input::kChemicalRowNames) == kChemicalSlotCount);
  out.Raw("\n\n");
  out.Header(input::SECTION_CHEMICAL);
  out.Raw("\n;ID            Concentrate     Price       DoseCont   Density    name ");
  for (size_t slot = 0; slot < kChemicalSlotCount; ++slot) {
    const CChemicalParam& c = doc.Chemicals[slot];
    const std::string price = c.PriceKnown != 0 ? Fixed(c.Price) : std::string(input::kPriceNotKnown);
    out.TextLine(
        input::kChemicalRowNames[slot], kRowKeyWidth, "  ",
        Fixed(c.Concentrate) + "  " + price + "  " + Fixed(c.DoseCont) + "  " + Fixed(c.Density) + " ",
        c.ChemName.str(), true);
  }
}

void WritePumps(InputText& out, const CQuorelDoc& doc) {
  out.Raw("\n\n");
  out.Header(input::SECTION_PUMP);
  out.Raw("\n;ID            coef1          coef2");
  for (const PumpLine& pump : kPumpLines) {
    const CPowerConsumeParam& p = doc.Powers[pump.record];
    out.Line(input::kPumpRowNames[pump.row], kRowKeyWidth, "  ",
             Fixed(p.PumpEfficiency) + "  " + Fixed(p.MotorEfficiency));
  }
}

void WriteOptions(InputText& out, const CQuorelDoc& doc) {
  const CSystemParam& s = doc.System;
  out.Raw("\n\n");
  out.Header(input::SECTION_OPTION);
  for (const UnitOption& o : kUnitOptions) out.Option(o.key, UnitKeyword(doc.App().SystemUnit, o.category));
  // A stored value that no keyword stands for writes no line: the engine's default applies.
  out.Option(key::FFWaterType, input::WordOf(input::kFFWaterTypeWords, s.FFWaterType));
  out.Option(key::BWWaterType, input::WordOf(input::kBWWaterTypeWords, s.BWWaterType));
  out.Option(key::CEBChemical, CleaningChemicalKeyword(s.CEBChemical));
  out.Option(key::CIPChemical, CleaningChemicalKeyword(s.CIPChemical));
  out.Option(key::OxidDose, input::WordOf(input::kOxidDoseWords, s.OxidDose));
  out.Option(key::FiltrateType, input::WordOf(input::kFiltrateTypeWords, s.FiltrateType));
  if (s.FiltrateType != kFiltrateFull)
    out.Option(key::CrossFlowCalType,
               input::WordOf(input::kCrossFlowCalTypeWords, CrossFlowCalculation(s.CrossFlowCalType)));
  out.Option(key::AddSACD, TrueFalse(s.AddSACD != 0));
  out.Option(key::AddSFLC, TrueFalse(s.AddSFLC != 0));
  const int32_t language = doc.App().ReportSettings.ReportLanguage;
  out.Option(
      key::ReportLangue,
      input::WordOf(input::kReportLanguageWords,
                    language >= 0 && language < kProgramLanguageCount ? language : input::kLanguageEnglish));
}

std::string EngineInputText(const CQuorelDoc& doc, ICatalogue& catalogue) {
  InputText out;
  WriteSource(out, doc.WaterQuality);
  WriteQuality(out, doc.WaterQuality);
  WriteDesignInform(out, doc, catalogue);
  WriteRuntime(out, doc.System, doc.Procedure);
  WriteChemicals(out, doc);
  WritePumps(out, doc);
  WriteOptions(out, doc);
  out.Raw("\n\n");
  out.Header(input::SECTION_END);
  return out.Text();
}

}  // namespace

int32_t CQuorelDoc::WriteEngineInput() {
  const std::string& path = WorkFiles[WORK_FILE_DESIGN_INPUT];
  std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "wbe");
  if (file == nullptr) return VESKAL_INPUT_NOT_OPENED;
  SyncChemicalsFromLibrary();
  const std::string text = EngineInputText(*this, catalogue_);
  // A file cut short would let the engine design with its defaults for what is missing.
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  written = std::fflush(file) == 0 && written;
  written = std::fclose(file) == 0 && written;
  return written ? VESKAL_OK : VESKAL_INPUT_NOT_OPENED;
}

}  // namespace quorel
