#include "quorel_doc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>

#include "file_versions.h"
#include "float_to_int.h"
#include "ostrel.h"
#include "veskal.h"

namespace quorel {

QUOREL_IMPLEMENT_DYNAMIC(CQuorelDoc, CDocument)

namespace {

struct ChemicalDefault {
  const char* name;
  float dose;
};

// By ChemicalSlot.
constexpr ChemicalDefault kChemicalDefaults[kChemicalSlotCount] = {
    {"HCl", 1.5f},      {"FeCl3", 1.5f},  {"NaOCl", 15.0f},  {"HCl", 1000.0f},   {"NaOH", 500.0f},
    {"NaOCl", 1000.0f}, {"HCl", 2000.0f}, {"NaOH", 1000.0f}, {"NaOCl", 2000.0f},
};

constexpr const char kDefaultProjectName[] = "Project";
constexpr const char kDefaultNotes[] = "UF System Design";

// FeedWaterType
constexpr int32_t kWasteWater = 0, kSurfaceWater = 1, kGroundWater = 5;
constexpr float kTurbidSurfaceWaterCode = 15.0f;      // from this range code on, surface water class 1
constexpr int32_t kFirstPlainWaterClass = WATER_SEA;  // the class of type 2; types 2 to 5 follow in order

// The recommended air and forward-flush flows per module scale with the module's cross-section,
// relative to a module of 0.165 m: 7 normal m3/h of air (at most 12) and 1 m3/h of forward flush
// for the cleanest water, half as much again for the dirtiest.
constexpr double kReferenceSectionM2 = 0.027225;
constexpr double kReferenceAirFlow = 7.0;
constexpr double kMostAirFlow = 12.0;
constexpr double kDirtiestWaterExtraFlush = 0.5;
constexpr int32_t kCleanestWaterClass = WATER_WELL;

// The suggested CEB mode that sets both CEB chemicals.
constexpr int32_t kCebAcidAndAlkali = input::kAcidFlag | input::kAlkaliFlag;
constexpr int32_t kSuggestedCebBoth = 2;

constexpr int32_t kNoIndex = 0;

std::string WithTrailingSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  return folder;
}

// A new empty file "<folder>TolXXXXXX.tmp"; its path, or empty when none could be created. Without
// a folder there is none: the working folder is never the Temporary folder.
std::string CreateUniqueFile(const std::string& folder) {
  if (folder.empty()) return std::string();
  const std::string prefix(kDesignInputFilePrefix, kDesignInputPrefixLetters);
  const std::string suffix = ".tmp";
  std::string name = folder + prefix + "XXXXXX" + suffix;
  const int fd = ::mkstemps(name.data(), static_cast<int>(suffix.size()));
  if (fd < 0) return std::string();
  ::close(fd);
  return name;
}

// Creates the file empty unless it is there already; false when it is missing and cannot be made.
bool CreateIfMissing(const std::string& path) {
  if (path.empty()) return false;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  return errno == EEXIST;
}

float FiniteOr(float value, float otherwise) {
  return std::isfinite(value) ? value : otherwise;
}

// The value as a float when it is finite and within the range of a float, else `otherwise`.
float FiniteFloatOr(double value, float otherwise) {
  return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max()
             ? static_cast<float>(value)
             : otherwise;
}

bool IsEmptyFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

std::tm LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm date{};
  localtime_r(&now, &date);
  return date;
}

}  // namespace

int32_t WaterClassOf(int32_t feedWaterType, float ntu) {
  if (feedWaterType == kWasteWater) return WATER_SEWAGE;
  if (feedWaterType == kSurfaceWater)
    return ntu < kTurbidSurfaceWaterCode ? WATER_SURFACE_20 : WATER_SURFACE_50;
  if (feedWaterType > kSurfaceWater && feedWaterType <= kGroundWater)
    return kFirstPlainWaterClass + (feedWaterType - (kSurfaceWater + 1));
  return -1;
}

std::string FormatDesignDate(const std::tm& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
  return text;
}

CQuorelDoc::CQuorelDoc(CAppSettings& app, DocumentServices services)
    : app_(app),
      catalogue_(services.catalogue ? *services.catalogue : OstrelCatalogue()),
      engine_(services.engine ? *services.engine : VeskalEngine()),
      today_(services.today ? std::move(services.today) : LocalToday),
      loadString_(std::move(services.loadString)) {
  CreateWorkFiles();
}

CQuorelDoc::~CQuorelDoc() {
  if (!WorkFiles[WORK_FILE_DESIGN_INPUT].empty()) ::unlink(WorkFiles[WORK_FILE_DESIGN_INPUT].c_str());
}

bool CQuorelDoc::CreateWorkFiles() {
  // The Temporary folder as it stands now: at start-up the built-in one, as the preferences are
  // first loaded by the new project that follows.
  WorkFiles[WORK_FILE_DESIGN_INPUT] =
      CreateUniqueFile(WithTrailingSlash(app_.FilePathSettings.GetTemporaryDir()));
  const std::string folder = WritableFolderFor(app_.FilePathSettings.ProgramFolder());
  WorkFiles[WORK_FILE_RESULT] = folder + kResultFileName;
  WorkFiles[WORK_FILE_ERROR] = folder + kErrorFileName;
  for (const std::string& path : WorkFiles)
    if (!CreateIfMissing(path)) return false;
  return true;
}

bool CQuorelDoc::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return false;
  SetTitle(kNewProjectTitle);
  app_.SystemUnit.ResetPrecisionAndFactors();
  // Whatever cannot be read keeps its value; the defaults are converted with the factors that stand.
  app_.LoadAllSettings();
  SetDefaults();
  // The previous factors are 1.0 now, so this takes the defaults from base to display units.
  RescaleToCurrentUnits();
  RefreshFromCatalogue();
  return true;
}

void CQuorelDoc::SetDefaults() {
  WaterQuality.SetDefaults();
  Procedure.SetDefaults();
  System.SetDefaults();
  for (size_t slot = 0; slot < kChemicalSlotCount; ++slot) {
    Chemicals[slot].ChemName = kChemicalDefaults[slot].name;
    Chemicals[slot].DoseCont = kChemicalDefaults[slot].dose;
  }
  m_nFileVersion = PROJECT_FILE_VERSION;
  ProjectName = kDefaultProjectName;
  DesignDate = FormatDesignDate(today_());
  Notes = kDefaultNotes;
  Designer = app_.ProjectSettings.GetDesigner();
}

void CQuorelDoc::RescaleToCurrentUnits() {
  const CSystemUnit& u = app_.SystemUnit;
  System.RescaleUnits(&u);
  WaterQuality.ConvertTemperatures(&u);
  u.RescaleInPlace(Procedure.CIPMinFlow, SLOT_FLOW);
  for (CChemicalParam& c : Chemicals) u.RescaleInPlace(c.Price, SLOT_MONEY_PER_MASS);
  // The air flow (row 10) is always in normal m3/h; row 11 is never used.
  for (size_t i = 0; i < FLOW_AIR; ++i)
    for (float* flow : {&Flows[i].MaxFlow, &Flows[i].MinFlow, &Flows[i].AvgFlow})
      u.RescaleInPlace(*flow, SLOT_FLOW);
  for (CPowerConsumeParam& p : Powers) {
    u.RescaleInPlace(p.Head, SLOT_HEAD);
    u.RescaleInPlace(p.DesignHead, SLOT_PRESSURE);
    u.RescaleInPlace(p.PumpFlow, SLOT_FLOW);
    u.RescaleInPlace(p.Power, SLOT_POWER);
  }
  for (CTankParam& t : Tanks) u.RescaleInPlace(t.Volume, SLOT_CAPACITY);
  for (size_t i = 0; i < kRunCostRecordCount; ++i) {
    CRunCostParam& r = RunCosts[i];
    const bool chemical = i < kChemicalSlotCount;
    u.RescaleInPlace(r.Amount, chemical ? SLOT_MASS_PER_TIME : SLOT_POWER);
    u.RescaleInPlace(r.UnitPrice, chemical ? SLOT_MONEY_PER_MASS : SLOT_MONEY_PER_POWER);
    u.RescaleInPlace(r.Cost, SLOT_MONEY_PER_TIME);
  }
  for (CTotalCostParam& t : TotalCosts) {
    u.RescaleInPlace(t.UnitCost, SLOT_UNIT_COST);
    u.RescaleInPlace(t.TotalCost, SLOT_TOTAL_COST);
  }
  UpdateAllViews(nullptr);
}

void CQuorelDoc::ApplyCatalogueSuggestions() {
  const CSystemUnit& u = app_.SystemUnit;
  const int32_t waterClass = WaterClassOf(WaterQuality.FeedWaterType, WaterQuality.NTU);
  // Its status is not looked at: lookups on a closed catalogue answer nothing.
  catalogue_.Open();
  if (waterClass >= 0) {
    int32_t mode;
    if (catalogue_.GetSuggestInt(waterClass, SUGGEST_CEB_MODE, kNoIndex, mode))
      System.SuggestedCEBMode = mode;
    float flux;
    if (catalogue_.GetSuggestFloat(waterClass, SUGGEST_FILTRATE_FLUX, kNoIndex, flux))
      System.RecommendedFiltrFlux = static_cast<float>(double(flux) * u.CurrentFactor[SLOT_FLUX]);
    float frequency;
    if (catalogue_.GetSuggestFloat(waterClass, SUGGEST_BACKWASH_FREQUENCY, kNoIndex, frequency)) {
      Procedure.RecommendedBackWashFreq = frequency;
      Procedure.RecommendedGasWashFrq = frequency;
    }
  }
  float diameter;
  if (catalogue_.GetModelFloatByName(System.ModelName.str(), MODEL_DIAMETER, diameter)) {
    const double section = double(diameter) * diameter / kReferenceSectionM2;
    const double air = kReferenceAirFlow * section;
    System.RecommendedGasFlow = static_cast<float>(air >= kMostAirFlow ? kMostAirFlow : air);
    // The forward flush depends on the water class; without one it keeps its value.
    if (waterClass >= 0) {
      const double dirt = kDirtiestWaterExtraFlush * (kCleanestWaterClass - waterClass) / kCleanestWaterClass;
      System.RecommendedFFFlow = static_cast<float>(section * (1.0 + dirt) * u.CurrentFactor[SLOT_FLOW]);
    }
  }
  catalogue_.Close();
}

void CQuorelDoc::ApplyRecommended() {
  if (System.SuggestedCEBMode == kSuggestedCebBoth)
    System.CEBChemical |= kCebAcidAndAlkali;
  else
    System.CEBChemical &= ~kCebAcidAndAlkali;
  System.FiltrFlux = System.RecommendedFiltrFlux;
  Procedure.BackWashFreq = SaturatingTrunc(Procedure.RecommendedBackWashFreq);
  Procedure.GasWashFrq = Procedure.RecommendedGasWashFrq;
  System.GasFlowPerModel = System.RecommendedGasFlow;
  System.PerModelFFFlow = System.RecommendedFFFlow;
  SetModifiedFlag();
}

void CQuorelDoc::SyncChemicalsFromLibrary() {
  constexpr float kUnknownPrice = 0.0f;
  for (CChemicalParam& slot : Chemicals) {
    const CChemical* c = app_.ChemicalLibrary.FindByName(slot.ChemName);
    if (c == nullptr) {
      slot.Concentrate = kDefaultConcentrate;
      slot.Price = kUnknownPrice;
      slot.Density = kDefaultDensity;
      continue;
    }
    // A library chemical or a factor from a damaged file must not leave a NaN or infinity in the
    // slot, where the next save would store it.
    slot.Concentrate = FiniteOr(c->Concentrate, kDefaultConcentrate);
    slot.Type = c->Type;
    slot.PriceKnown = c->PriceKnown != 0 ? 1 : 0;
    // The library keeps its costs in base units.
    slot.Price =
        FiniteFloatOr(double(c->Cost) * app_.SystemUnit.CurrentFactor[SLOT_MONEY_PER_MASS], kUnknownPrice);
    slot.Density = FiniteOr(c->Density, kDefaultDensity);
  }
}

void CQuorelDoc::RefreshFromCatalogue() {
  System.LoadLimits(catalogue_, app_.SystemUnit);
  Procedure.LoadLimits(catalogue_);
  WaterQuality.LoadTemperatureLimits(catalogue_, app_.SystemUnit);
  ApplyCatalogueSuggestions();
}

void CQuorelDoc::Serialize(CArchive& ar) {
  SerializeProject(ar, *this, app_.ProjectFileObjects(), app_.Prompt());
}

bool CQuorelDoc::OnOpenDocument(const std::string& path) {
  // An empty file opens and changes nothing, so there is nothing to refresh after it either.
  const bool empty = IsEmptyFile(path);
  if (!LoadProjectFile(path, *this, app_.ProjectFileObjects(), app_.Prompt())) return false;
  // Such a file brought its units, with every previous factor 1.0, so the limits convert from base
  // units. The recommended values are only offered; no design value changes.
  if (!empty && ProjectHasSettingsObjects(m_nFileVersion)) RefreshFromCatalogue();
  return true;
}

bool CQuorelDoc::OnSaveDocument(const std::string& path) {
  std::string question = loadString_ ? loadString_(kVersionQuestionStringId) : std::string();
  if (question.empty()) question = kVersionQuestion;
  AskToUpdateFileVersion(*this, app_.Prompt(), question);
  if (!SaveProjectFile(path, *this, app_.ProjectFileObjects(), app_.Prompt())) return false;
  SetModifiedFlag(false);
  return true;
}

}  // namespace quorel
