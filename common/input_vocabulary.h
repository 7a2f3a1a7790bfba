// The design input file's vocabulary: its line limit, section headers, keys and keywords, with the
// values the keywords stand for. The program's writer writes these words and the engine's reader
// matches them (as prefixes, ASCII letters without regard to case; keys in list order, keywords of
// one list by the longest match), so a word changed here changes both sides at once.
//
// The unit keywords of "[Option]" are in unit_vocabulary.h, with the units they name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorel::input {

// A keyword and the value it stands for.
struct Keyword {
  std::string_view word;
  int32_t value;
};

// The engine reads its input in pieces of at most this many bytes, the line feed included; a
// longer line is split and its rest read as a line of its own.
constexpr size_t kLinePieceBytes = 8191;
// The longest line the writer writes: its bytes and the line feed after them fit one piece.
constexpr size_t kLongestLine = kLinePieceBytes - 1;

// Sections, in the reader's matching order.
enum Section : int {
  SECTION_SOURCE,
  SECTION_QUALITY,
  SECTION_DESIGN_INFORM,
  SECTION_OPTION,
  SECTION_RUNTIME,
  SECTION_CHEMICAL,
  SECTION_PUMP,
  SECTION_END,
  kSectionCount
};
inline constexpr std::string_view kSectionHeaders[kSectionCount] = {
    "[Source]", "[Quality]", "[DesignInform]", "[Option]", "[Runtime]", "[Chemical]", "[Pump]", "[END]"};

// The keys, named as they are spelled.
namespace key {
// "[Source]" and "[Quality]"
inline constexpr std::string_view DsgnBasis = "DsgnBasis";
inline constexpr std::string_view NTU = "NTU";
inline constexpr std::string_view TOC = "TOC";
inline constexpr std::string_view TSS = "TSS";
inline constexpr std::string_view CODMn = "CODMn";
inline constexpr std::string_view CODCr = "CODCr";
inline constexpr std::string_view Grease = "Grease";
inline constexpr std::string_view Fe = "Fe";
inline constexpr std::string_view Al = "Al";
inline constexpr std::string_view NH3N = "NH3N";
inline constexpr std::string_view pH = "pH";
inline constexpr std::string_view Mintemp = "Mintemp";
inline constexpr std::string_view Avgtemp = "Avgtemp";

// "[DesignInform]": texts, switches and numbers
inline constexpr std::string_view Path = "Path";
inline constexpr std::string_view Designer = "Designer";
inline constexpr std::string_view Project = "Project";
inline constexpr std::string_view DesignDate = "DesignDate";
inline constexpr std::string_view ModelName = "ModelName";
inline constexpr std::string_view CalBySameFlux = "CalBySameFlux";
inline constexpr std::string_view UseTestData = "UseTestData";
inline constexpr std::string_view LetProgramSelModel = "LetProgramSelModel";
inline constexpr std::string_view LargeSystem = "LargeSystem";
inline constexpr std::string_view DesignFlow = "DesignFlow";
inline constexpr std::string_view FiltrFlux = "FiltrFlux";
inline constexpr std::string_view BackwashFlux = "BackwashFlux";
inline constexpr std::string_view CEBFlux = "CEBFlux";
inline constexpr std::string_view Racks = "Racks";
inline constexpr std::string_view PerRackModel = "PerRackModel";
inline constexpr std::string_view BackupRacks = "BackupRacks";
inline constexpr std::string_view BWRacks = "BWRacks";
inline constexpr std::string_view UseWay = "UseWay";
inline constexpr std::string_view ContOutlet = "ContOutlet";
inline constexpr std::string_view Crossflow = "Crossflow";
inline constexpr std::string_view ModelAreaIn = "ModelAreaIn";
inline constexpr std::string_view ModelAreaOut = "ModelAreaOut";
inline constexpr std::string_view ModelLength = "ModelLength";
inline constexpr std::string_view ModelCubage = "ModelCubage";
inline constexpr std::string_view OutPress = "OutPress";
inline constexpr std::string_view RoRecovery = "RoRecovery";
inline constexpr std::string_view ElectricPrice = "ElectricPrice";
inline constexpr std::string_view X0 = "X0";
inline constexpr std::string_view X1 = "X1";
inline constexpr std::string_view X2 = "X2";
inline constexpr std::string_view TestTempt = "TestTempt";
inline constexpr std::string_view TestDPress = "TestDPress";
inline constexpr std::string_view GasFlowPerModel = "GasFlowPerModel";
inline constexpr std::string_view PerModelFFFlow = "PerModelFFFlow";
inline constexpr std::string_view DgnFlowType = "DgnFlowType";
inline constexpr std::string_view VelocityFeedValue = "VelocityFeedValue";
inline constexpr std::string_view VelocityPermeateValue = "VelocityPermeateValue";
inline constexpr std::string_view VelocityBWInletValue = "VelocityBWInletValue";
inline constexpr std::string_view VelocityBWOutValue = "VelocityBWOutValue";
inline constexpr std::string_view VelocityFFInletValue = "VelocityFFInletValue";
inline constexpr std::string_view VelocityFFOutValue = "VelocityFFOutValue";
inline constexpr std::string_view VelocityAirInletValue = "VelocityAirInletValue";
inline constexpr std::string_view DayofChemical = "DayofChemical";
inline constexpr std::string_view StrainerRecovery = "StrainerRecovery";
inline constexpr std::string_view StrainerPoreSize = "StrainerPoreSize";

// "[Runtime]"
inline constexpr std::string_view CrossFlowFreq = "CrossFlowFreq";
inline constexpr std::string_view CrossFlowTime = "CrossFlowTime";
inline constexpr std::string_view BackWashFreq = "BackWashFreq";
inline constexpr std::string_view BackWashRepTimes = "BackWashRepTimes";
inline constexpr std::string_view UpBackWashTime = "UpBackWashTime";
inline constexpr std::string_view DownBackWashTime = "DownBackWashTime";
inline constexpr std::string_view GasWashFrq = "GasWashFrq";
inline constexpr std::string_view Bleed = "Bleed";
inline constexpr std::string_view GasFwdWashTime = "GasFwdWashTime";
inline constexpr std::string_view ForwardFlushTime = "ForwardFlushTime";
inline constexpr std::string_view CEBFullingTime = "CEBFullingTime";  // written, and ignored by the reader
inline constexpr std::string_view CEBDipinTime = "CEBDipinTime";
inline constexpr std::string_view CEBWIthAlkFreq = "CEBWIthAlkFreq";
inline constexpr std::string_view CEBWIthAcidFreq = "CEBWIthAcidFreq";
inline constexpr std::string_view ValveActTime = "ValveActTime";
inline constexpr std::string_view IntegralityCheckFreq = "IntegralityCheckFreq";
inline constexpr std::string_view IntegralityCheckTime = "IntegralityCheckTime";
inline constexpr std::string_view IntegralitycheckRacks = "IntegralitycheckRacks";
inline constexpr std::string_view CIPFreq = "CIPFreq";
inline constexpr std::string_view CIPDur = "CIPDur";
inline constexpr std::string_view CIPFluxAddRate = "CIPFluxAddRate";
inline constexpr std::string_view CIPLiquorReptTimes = "CIPLiquorReptTimes";
inline constexpr std::string_view CIPMinFlow = "CIPMinFlow";
inline constexpr std::string_view CIPRacks = "CIPRacks";

// "[Option]"
inline constexpr std::string_view TimeUnit = "TimeUnit";
inline constexpr std::string_view PowerUnit = "PowerUnit";
inline constexpr std::string_view FiltrateType = "FiltrateType";
inline constexpr std::string_view AddSACD = "AddSACD";
inline constexpr std::string_view AddSFLC = "AddSFLC";
inline constexpr std::string_view CrossFlowCalType = "CrossFlowCalType";
inline constexpr std::string_view Units = "Units";
inline constexpr std::string_view FlowUnit = "FlowUnit";
inline constexpr std::string_view FluxUnit = "FluxUnit";
inline constexpr std::string_view PressUnit = "PressUnit";
inline constexpr std::string_view VeloctyUnit = "VeloctyUnit";
inline constexpr std::string_view LengthUnit = "LengthUnit";
inline constexpr std::string_view CapcUnit = "CapcUnit";
inline constexpr std::string_view MassUnit = "MassUnit";
inline constexpr std::string_view MassflowUnit = "MassflowUnit";
inline constexpr std::string_view TmptUnit = "TmptUnit";
inline constexpr std::string_view MoneyUnit = "MoneyUnit";
inline constexpr std::string_view FFWaterType = "FFWaterType";
inline constexpr std::string_view BWWaterType = "BWWaterType";
inline constexpr std::string_view CEBChemical = "CEBChemical";
inline constexpr std::string_view CIPChemical = "CIPChemical";
inline constexpr std::string_view OxidDose = "OxidDose";
inline constexpr std::string_view CalWay = "CalWay";
inline constexpr std::string_view ReportLangue = "ReportLangue";
}  // namespace key

// "[Source]": the water class line, by WaterClass.
inline constexpr std::string_view kWaterClassNames[] = {"Sewage",   "SurfaceWater50",       "SurfaceWater20",
                                                        "SeaWater", "SurfaceWaterFiltered", "TapWater",
                                                        "WellWater"};

// "[DesignInform]" switches, in the order they are tried.
inline constexpr Keyword kSwitchWords[] = {{"FALSE", 0}, {"TRUE", 1}};

// "[Runtime]": the unit word after a time. A time without one of these words (the writer's
// "second(s)" among them) is in seconds.
inline constexpr std::string_view kSecondsWord = "second(s)";
inline constexpr std::string_view kMinutesWord = "minute(s)";
inline constexpr std::string_view kHoursWord = "hour(s)";
inline constexpr std::string_view kDaysWord = "day(s)";
inline constexpr std::string_view kMonthsWord = "month(s)";
// The words the reader knows, in the order it tries them, with their seconds.
inline constexpr Keyword kTimeWordSeconds[] = {
    {kMinutesWord, 60}, {kHoursWord, 3600}, {kDaysWord, 86400}, {kMonthsWord, 2592000}};

// "[Chemical]": the row names by ChemicalSlot, and the price column of a price not known.
inline constexpr std::string_view kChemicalRowNames[] = {"SACD", "SFLC", "OXD",   "CACD", "CNAOH",
                                                         "COXD", "PACD", "PNAOH", "POXD"};
inline constexpr std::string_view kPriceNotKnown = "false";

// "[Pump]": the row names by the engine's power row (0 to 7).
inline constexpr std::string_view kPumpRowNames[] = {"FeedPump", "RecircPump",  "BWPump",     "CleaningPump",
                                                     "OXDPump",  "CEBAcidPump", "CEBOXDPump", "CEBAlkaPump"};

// The values of the "[Option]" keywords, as the engine holds them and the program stores them.

// CEBChemical and CIPChemical: which chemicals a chemically enhanced backwash or a clean in place
// uses, as bits; other bits of the field are kept.
constexpr int32_t kAlkaliFlag = 1;
constexpr int32_t kAcidFlag = 2;
// FFWaterType, BWWaterType, OxidDose, CrossFlowCalType (the engine's: one value, not the
// program's bits), FiltrateType, the calculation way, Units, ReportLangue.
enum FFWaterType : int32_t { kFFHeadstream = 0, kFFPermeate = 1, kFFOtherSource = 2 };
enum BWWaterType : int32_t { kBWFiltrate = 0, kBWRoConcentrate = 1, kBWRoPermeate = 2 };
enum OxidDose : int32_t { kOxidantAtBackwash = 0, kOxidantAtSource = 1 };
enum CrossFlowCalculation : int32_t { kCrossFlowByFlow = 0, kCrossFlowByPercent = 1 };
enum FiltrateType : int32_t { kFiltrateFullFlow = 0, kFiltrateCrossFlow = 1 };
enum CalculationWay : int32_t { kCalculationNormal = 0, kCalculationAdjustModels = 1 };
enum UnitsSystem : int32_t { kUnitsUS = 0, kUnitsSI = 1 };
enum ReportLanguage : int32_t {
  kLanguageChinese = 0,
  kLanguageEnglish = 1,
  kLanguageJapanese = 2,
  kLanguageSpanish = 3,
};

// The keywords of each "[Option]" list. Within a list no keyword of one length matches where
// another of the same length does, so the longest match does not depend on the order.
inline constexpr Keyword kFiltrateTypeWords[] = {{"FULL", kFiltrateFullFlow}, {"CROSS", kFiltrateCrossFlow}};
inline constexpr Keyword kCrossFlowCalTypeWords[] = {{"BYFLOW", kCrossFlowByFlow},
                                                     {"BYPERCENT", kCrossFlowByPercent}};
inline constexpr Keyword kUnitsSystemWords[] = {{"US", kUnitsUS}, {"SI", kUnitsSI}};
// By the mass-flow unit choice; only the engine has one.
inline constexpr Keyword kMassflowUnitWords[] = {{"KGPD", 0}, {"KGPH", 1}, {"LBPD", 2}, {"LBPH", 3}};
inline constexpr Keyword kFFWaterTypeWords[] = {
    {"HEADSTREAM", kFFHeadstream}, {"PERM", kFFPermeate}, {"OTHERSOURCE", kFFOtherSource}};
inline constexpr Keyword kBWWaterTypeWords[] = {
    {"UFPUR", kBWFiltrate}, {"ROCON", kBWRoConcentrate}, {"ROPUR", kBWRoPermeate}};
// CEBChemical and CIPChemical: the chemicals chosen (a choice replaces both flags).
inline constexpr Keyword kCleaningChemicalWords[] = {
    {"ALK", kAlkaliFlag}, {"ACID", kAcidFlag}, {"BOTH", kAcidFlag | kAlkaliFlag}};
inline constexpr Keyword kOxidDoseWords[] = {{"ATBW", kOxidantAtBackwash}, {"ATSOURCE", kOxidantAtSource}};
inline constexpr Keyword kCalculationWayWords[] = {{"NORMAL", kCalculationNormal},
                                                   {"ADJUSTMODELS", kCalculationAdjustModels}};
inline constexpr Keyword kReportLanguageWords[] = {{"CHINESE", kLanguageChinese},
                                                   {"ENGLISH", kLanguageEnglish},
                                                   {"JAPANESE", kLanguageJapanese},
                                                   {"SPANISH", kLanguageSpanish}};

// The word of the first keyword of the list that stands for `value`; empty when none does.
std::string_view WordOf(const Keyword* list, size_t count, int32_t value);
template <size_t N>
std::string_view WordOf(const Keyword (&list)[N], int32_t value) {
  return WordOf(list, N, value);
}

}  // namespace quorel::input
