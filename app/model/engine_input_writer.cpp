// CQuorelDoc::WriteEngineInput: the whole project as the engine's design input file.
//
// Every line starts with its line break, so the file begins with an empty line and ends with
// "[END]"; lines end with LF. Quantities are written as the document holds them, in the display
// units that the "[Option]" section names. Numbers are printed without the C locale, texts as
// UTF-8 with their line breaks turned into blanks, so that a project text can never start a line
// of its own.
#include <cstdio>
#include <string>
#include <string_view>

#include "numbers.h"
#include "ostrel.h"
#include "quorel_doc.h"
#include "veskal.h"

namespace quorel {
namespace {

constexpr int kFixedDecimals = 6;  // "%.6f"

// Keywords by stored index.
constexpr const char* kWaterClassKeywords[] = {"Sewage",   "SurfaceWater50",       "SurfaceWater20",
                                               "SeaWater", "SurfaceWaterFiltered", "TapWater",
                                               "WellWater"};
constexpr const char* kChemicalSlotKeywords[kChemicalSlotCount] = {"SACD", "SFLC", "OXD",   "CACD", "CNAOH",
                                                                   "COXD", "PACD", "PNAOH", "POXD"};
// Power records 0 to 6; the engine's CEB oxidant dosing pump takes record 6's efficiencies again.
constexpr const char* kPumpKeywords[] = {"FeedPump", "RecircPump",  "BWPump",     "CleaningPump",
                                         "OXDPump",  "CEBAcidPump", "CEBAlkaPump"};
constexpr const char kCebOxidantPumpKeyword[] = "CEBOXDPump";
constexpr size_t kCebAlkaliPumpRecord = 6;
constexpr const char* kFFWaterTypeKeywords[] = {"HEADSTREAM", "PERM", "OTHERSOURCE"};
constexpr const char* kBWWaterTypeKeywords[] = {"UFPUR", "ROCON", "ROPUR"};
constexpr const char* kOxidDoseKeywords[] = {"ATBW", "ATSOURCE"};
constexpr const char* kFiltrateTypeKeywords[] = {"FULL", "CROSS"};
constexpr const char* kReportLanguageKeywords[] = {"CHINESE", "ENGLISH", "JAPANESE"};
constexpr const char kReportLanguageOtherwise[] = "ENGLISH";

struct UnitOption {
  const char* key;
  int category;
};
constexpr UnitOption kUnitOptions[] = {
    {"FlowUnit", UNIT_FLOW},        {"FluxUnit", UNIT_FLUX},        {"PressUnit", UNIT_PRESSURE},
    {"VeloctyUnit", UNIT_VELOCITY}, {"LengthUnit", UNIT_LENGTH},    {"CapcUnit", UNIT_CAPACITY},
    {"MassUnit", UNIT_MASS},        {"TmptUnit", UNIT_TEMPERATURE}, {"MoneyUnit", UNIT_MONEY},
    {"TimeUnit", UNIT_TIME},        {"PowerUnit", UNIT_POWER},
};

// CEBChemical and CIPChemical bits, and CrossFlowCalType bits.
constexpr int32_t kAcidBit = 2, kAlkaliBit = 1;

constexpr const char kMinutes[] = "minute(s)";
constexpr const char kSeconds[] = "second(s)";
constexpr const char kHours[] = "hour(s)";
constexpr const char kDays[] = "day(s)";

constexpr const char* kTrueFalse[] = {"FALSE", "TRUE"};

template <size_t N>
const char* KeywordAt(const char* const (&table)[N], int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < N ? table[index] : nullptr;
}

const char* TrueFalse(bool value) {
  return kTrueFalse[value ? 1 : 0];
}

// The keyword of the category's current unit; the base unit's for an index outside its list,
// which is also what its factor of 1 stands for.
const char* UnitKeyword(const CSystemUnit& units, int category) {
  const UnitDefinition* unit = FindUnit(category, units.UnitIndex[category]);
  if (unit == nullptr) unit = FindUnit(category, BaseUnitIndex(category));
  return unit->keyword;
}

// "BOTH", "ACID", "ALK" from the bits, or null when neither is set.
const char* AcidAlkaliKeyword(int32_t bits) {
  const bool acid = (bits & kAcidBit) != 0, alkali = (bits & kAlkaliBit) != 0;
  if (acid && alkali) return "BOTH";
  if (acid) return "ACID";
  if (alkali) return "ALK";
  return nullptr;
}

// A text as a C string would print it (up to its first zero byte) with each line break as a blank.
std::string SafeText(std::string_view text) {
  std::string safe(text.substr(0, text.find('\0')));
  for (char& c : safe)
    if (c == '\n' || c == '\r') c = ' ';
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
  // "\n %-<width>s<gap><value>"
  void Line(std::string_view key, size_t width, std::string_view gap, std::string_view value) {
    text_ += "\n ";
    text_ += Pad(key, width);
    text_ += gap;
    text_ += value;
  }

  // [DesignInform]: "\n %-18s <value>"
  void Inform(std::string_view key, std::string_view value) { Line(key, 18, " ", value); }
  void InformQuoted(std::string_view key, std::string_view text) {
    Inform(key, "\"" + SafeText(text) + "\"");
  }
  void InformFixed(std::string_view key, double value) { Inform(key, Fixed(value)); }

  // [Runtime]: "\n %-22s  <value>"
  void Runtime(std::string_view key, std::string_view value) { Line(key, 22, "  ", value); }
  void RuntimeTime(std::string_view key, int32_t value, const char* unit) {
    Runtime(key, Pad(Int(value), 15) + " " + unit);
  }

  // [Option]: "\n %-20s %s"
  void Option(std::string_view key, const char* keyword) {
    if (keyword != nullptr) Line(key, 20, " ", keyword);
  }

 private:
  std::string text_;
};

void WriteSource(InputText& out, const CWaterQualityParam& water) {
  out.Raw("\n[Source]");
  out.Raw("\n;Type");
  // A stored type outside the table writes no class; the engine keeps its own default.
  if (const char* keyword = KeywordAt(kWaterClassKeywords, WaterClassOf(water.FeedWaterType, water.NTU)))
    out.Raw(std::string("\n ") + keyword);
}

void WriteQuality(InputText& out, const CWaterQualityParam& w) {
  out.Raw("\n\n[Quality]");
  out.Raw("\n;ID            Concentrate");
  const std::pair<const char*, float> values[] = {
      {"NTU", w.NTU},     {"TOC", w.TOC},         {"TSS", w.TSS},         {"CODMn", w.CODMn},
      {"CODCr", w.CODCr}, {"Grease", w.Grease},   {"Fe", w.Fe},           {"NH3N", w.NH3N},
      {"pH", w.pH},       {"Mintemp", w.Mintemp}, {"Avgtemp", w.Avgtemp},
  };
  for (const auto& [key, value] : values) out.Line(key, 14, " ", Fixed(value));
}

// The module's area, length and volume from the catalogue, each line only when it is known.
void WriteModelLines(InputText& out, const CSystemParam& s, const CSystemUnit& u, ICatalogue& catalogue) {
  if (!catalogue.Open()) return;
  const std::string& model = s.ModelName.str();
  // Each product in single precision, as the file has always carried it.
  float area, length, volume;
  if (catalogue.GetModelFloatByName(model, MODEL_AREA, area)) {
    const float value = area * u.CurrentFactor[SLOT_AREA];
    out.InformFixed("ModelAreaIn", value);
    out.InformFixed("ModelAreaOut", value);
  }
  if (catalogue.GetModelFloatByName(model, MODEL_LENGTH, length))
    out.InformFixed("ModelLength", length * u.CurrentFactor[SLOT_LENGTH]);
  if (catalogue.GetModelFloatByName(model, MODEL_VOLUME, volume))
    out.InformFixed("ModelCubage", volume * u.CurrentFactor[SLOT_CAPACITY]);
  catalogue.Close();
}

void WriteDesignInform(InputText& out, const CQuorelDoc& doc, ICatalogue& catalogue) {
  const CSystemParam& s = doc.System;
  const CAnalysisParam& a = doc.App().AnalysisParam;
  constexpr int32_t kFeedFlowIsDesignFlow = 1;  // DgnFlowType

  out.Raw("\n\n[DesignInform]");
  out.InformQuoted("Path", doc.App().FilePathSettings.ProgramFolder());
  out.InformQuoted("Designer", doc.Designer);
  out.InformQuoted("Project", doc.ProjectName);
  out.InformQuoted("DesignDate", doc.DesignDate);
  out.InformFixed("DesignFlow", s.DgnFlowType == kFeedFlowIsDesignFlow ? s.FeedFlow : s.DesignFlow);
  out.InformFixed("FiltrFlux", s.FiltrFlux);
  out.InformFixed("BackwashFlux", s.BackwashFlux);
  out.InformFixed("CEBFlux", s.CEBFlux);
  out.InformFixed("Crossflow", s.Crossflow);
  out.Inform("UseWay", Int(s.UseWay));
  out.Inform("DgnFlowType", Int(s.DgnFlowType));
  out.Line("ModelName", 18, "", SafeText(s.ModelName.str()));
  WriteModelLines(out, s, doc.App().SystemUnit, catalogue);
  out.InformFixed("GasFlowPerModel", s.GasFlowPerModel);
  out.InformFixed("OutPress", s.OutPress);
  if (s.ElectricPriceKnown != 0) out.InformFixed("ElectricPrice", s.ElectricPrice);
  out.Inform("Racks", Pad(Int(s.Racks), 12));
  out.Inform("BackupRacks", Pad(Int(s.BackupRacks), 12));
  out.Inform("BWRacks", Pad(Int(s.BWRacks), 12));
  out.InformFixed("ContOutlet", s.ContOutlet);
  out.Inform("CalBySameFlux", Pad(TrueFalse(a.CalBySameFlux), 12));
  if (a.CalBySameFlux) {
    out.InformFixed("X1", a.X1);
    out.InformFixed("X2", a.X2);
  } else {
    out.InformFixed("X0", a.X0);
  }
  out.Inform("UseTestData", Pad(TrueFalse(a.UseTestData), 12));
  if (a.UseTestData) {
    out.InformFixed("TestTempt", a.TestTempt);
    out.InformFixed("TestDPress", a.TestDPress);
  }
  out.Inform("LargeSystem", Pad(TrueFalse(a.LargeSystem), 12));
  out.Inform("DayofChemical", Pad(Int(a.DaysofChemStoring), 15));
  out.InformFixed("StrainerRecovery", a.StrainerRecovery);
  out.InformFixed("StrainerPoreSize", a.StrainerPoreSize);
  out.Inform("LetProgramSelModel", Pad(TrueFalse(s.LetProgramSelModel != 0), 12));
  out.InformFixed("PerModelFFFlow", s.PerModelFFFlow);
  out.InformFixed("VelocityFeedValue", s.VelocityFeedValue);
  out.InformFixed("VelocityPermeateValue", s.VelocityPermeateValue);
  out.InformFixed("VelocityBWInletValue", s.VelocityBWInletValue);
  out.InformFixed("VelocityFFInletValue", s.VelocityFFInletValue);
  out.InformFixed("VelocityFFOutValue", s.VelocityFFOutValue);
  out.InformFixed("VelocityAirInletValue", s.VelocityAirInletValue);
  out.InformFixed("VelocityBWOutValue", s.VelocityBWOutValue);
}

void WriteRuntime(InputText& out, const CSystemParam& s, const CProcedureParam& p) {
  out.Raw("\n\n[Runtime]");
  out.Raw("\n;ID                      Time            Units   ");
  out.RuntimeTime("CrossFlowFreq", s.CrossFlowFreq, kMinutes);
  out.RuntimeTime("CrossFlowTime", s.CrossFlowTime, kMinutes);
  out.RuntimeTime("BackWashFreq", p.BackWashFreq, kMinutes);
  out.Runtime("BackWashRepTimes", Int(p.BackWashRepTimes));
  out.RuntimeTime("UpBackWashTime", p.UpBackWashTime, kSeconds);
  out.RuntimeTime("DownBackWashTime", p.DownBackWashTime, kSeconds);
  out.Runtime("GasWashFrq", Fixed(p.GasWashFrq) + " " + kMinutes);
  out.RuntimeTime("Bleed", p.Bleed, kSeconds);
  out.RuntimeTime("GasFwdWashTime", p.GasFwdWashTime, kSeconds);
  out.RuntimeTime("ForwardFlushTime", p.ForwardFlushTime, kSeconds);
  out.RuntimeTime("CEBFullingTime", p.CEBFullingTime, kSeconds);
  out.RuntimeTime("CEBWIthAlkFreq", p.CEBWIthAlkFreq, kHours);
  out.RuntimeTime("CEBDipinTime", p.CEBDipinTime, kMinutes);
  out.RuntimeTime("CEBWIthAcidFreq", p.CEBWIthAcidFreq, kHours);
  out.RuntimeTime("ValveActTime", p.ValveActTime, kSeconds);
  out.RuntimeTime("CIPFreq", p.CIPFreq, kDays);
  out.RuntimeTime("CIPDur", p.CIPDur, kMinutes);
  out.Runtime("CIPMinFlow", Fixed(p.CIPMinFlow));
  out.Runtime("CIPLiquorReptTimes", Pad(Int(p.CIPLiquorReptTimes), 15));
  out.Runtime("CIPRacks", Pad(Int(p.CIPRacks), 15));
}

void WriteChemicals(InputText& out, const CQuorelDoc& doc) {
  out.Raw("\n\n[Chemical]");
  out.Raw("\n;ID            Concentrate     Price       DoseCont   Density    name ");
  for (size_t slot = 0; slot < kChemicalSlotCount; ++slot) {
    const CChemicalParam& c = doc.Chemicals[slot];
    const std::string price = c.PriceKnown != 0 ? Fixed(c.Price) : "false";
    out.Line(kChemicalSlotKeywords[slot], 12, "  ",
             Fixed(c.Concentrate) + "  " + price + "  " + Fixed(c.DoseCont) + "  " + Fixed(c.Density) +
                 " \"" + SafeText(c.ChemName.str()) + "\"");
  }
}

void WritePumps(InputText& out, const CQuorelDoc& doc) {
  out.Raw("\n\n[Pump]");
  out.Raw("\n;ID            coef1          coef2");
  auto pump = [&](const char* keyword, const CPowerConsumeParam& p) {
    out.Line(keyword, 12, "  ", Fixed(p.PumpEfficiency) + "  " + Fixed(p.MotorEfficiency));
  };
  for (size_t i = 0; i < std::size(kPumpKeywords); ++i) pump(kPumpKeywords[i], doc.Powers[i]);
  pump(kCebOxidantPumpKeyword, doc.Powers[kCebAlkaliPumpRecord]);
}

void WriteOptions(InputText& out, const CQuorelDoc& doc) {
  const CSystemParam& s = doc.System;
  out.Raw("\n\n[Option]");
  for (const UnitOption& o : kUnitOptions) out.Option(o.key, UnitKeyword(doc.App().SystemUnit, o.category));
  // A stored index outside its table writes no line: the engine's default applies.
  out.Option("FFWaterType", KeywordAt(kFFWaterTypeKeywords, s.FFWaterType));
  out.Option("BWWaterType", KeywordAt(kBWWaterTypeKeywords, s.BWWaterType));
  out.Option("CEBChemical", AcidAlkaliKeyword(s.CEBChemical));
  out.Option("CIPChemical", AcidAlkaliKeyword(s.CIPChemical));
  out.Option("OxidDose", KeywordAt(kOxidDoseKeywords, s.OxidDose));
  out.Option("FiltrateType", KeywordAt(kFiltrateTypeKeywords, s.FiltrateType));
  if (s.FiltrateType != kFiltrateFull) {
    if ((s.CrossFlowCalType & kCrossFlowByPercent) != 0)
      out.Option("CrossFlowCalType", "BYPERCENT");
    else if ((s.CrossFlowCalType & kCrossFlowByFlow) != 0)
      out.Option("CrossFlowCalType", "BYFLOW");
  }
  out.Option("AddSACD", TrueFalse(s.AddSACD != 0));
  out.Option("AddSFLC", TrueFalse(s.AddSFLC != 0));
  const char* language = KeywordAt(kReportLanguageKeywords, doc.App().ReportSettings.ReportLanguage);
  out.Option("ReportLangue", language != nullptr ? language : kReportLanguageOtherwise);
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
  out.Raw("\n\n[END]");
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
