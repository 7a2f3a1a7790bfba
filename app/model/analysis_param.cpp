/*
 * Moves the analysis settings between the object and two stores: the registry, where values are
 * found by name, and project files, where they are found by position. The two hold different sets,
 * since the test values go only through Serialize.
 */
#include "analysis_param.h"

#include "file_versions.h"
#include "record_io.h"

namespace quorel {

QUOREL_IMPLEMENT_DYNAMIC(CAnalysisParam, CObject)

namespace {

constexpr const char* kRegistryArea = "Analysis\\Settings\\";
constexpr const char* kConstantFlux = "ConstantFlux";
constexpr const char* kC0 = "C0";
constexpr const char* kC1 = "C1";
constexpr const char* kC2 = "C2";
constexpr const char* kLargeSystem = "LargeSystem";
constexpr const char* kStrainerRecovery = "StrainerRecovery";
constexpr const char* kStrainerPoreSize = "StrainerPoreSize";
constexpr const char* kDaysofChemStoring = "DaysofChemStoring";

}  // namespace

bool CAnalysisParam::LoadFromRegistry(IRegistryRoot& registry) {
  std::unique_ptr<IRegistryKey> key = registry.OpenKey(kRegistryArea);
  if (!key) return false;
  // Everything is read into locals first, so a failure at the last value still leaves the members
  // as they were.
  uint32_t constantFlux, largeSystem, days;
  double c0, c1, c2, recovery, poreSize;
  if (!key->ReadDword(kConstantFlux, constantFlux) || !key->ReadDouble(kC0, c0) ||
      !key->ReadDouble(kC1, c1) || !key->ReadDouble(kC2, c2) || !key->ReadDword(kLargeSystem, largeSystem) ||
      !key->ReadDouble(kStrainerRecovery, recovery) || !key->ReadDouble(kStrainerPoreSize, poreSize) ||
      !key->ReadDword(kDaysofChemStoring, days))
    return false;
  // Any non-zero value counts as true, and saving turns it into 1.
  CalBySameFlux = constantFlux != 0;
  X0 = c0;
  X1 = c1;
  X2 = c2;
  LargeSystem = largeSystem != 0;
  StrainerRecovery = recovery;
  StrainerPoreSize = poreSize;
  // The sign survives the round trip: -1 is stored as 4294967295 and comes back as -1.
  DaysofChemStoring = static_cast<int32_t>(days);
  return true;
}

bool CAnalysisParam::SaveToRegistry(IRegistryRoot& registry) const {
  std::unique_ptr<IRegistryKey> key = OpenOrCreateKey(registry, kRegistryArea);
  return key && key->WriteDword(kConstantFlux, CalBySameFlux ? 1 : 0) && key->WriteDouble(kC0, X0) &&
         key->WriteDouble(kC1, X1) && key->WriteDouble(kC2, X2) &&
         key->WriteDword(kLargeSystem, LargeSystem ? 1 : 0) &&
         key->WriteDouble(kStrainerRecovery, StrainerRecovery) &&
         key->WriteDouble(kStrainerPoreSize, StrainerPoreSize) &&
         key->WriteDword(kDaysofChemStoring, static_cast<uint32_t>(DaysofChemStoring));
}

void CAnalysisParam::Serialize(CArchive& ar) {
  // The order is the file format, for reading and writing alike. When an older file without the
  // tail is read, the four tail members keep the values they had.
  Exchange(ar, UseTestData, CalBySameFlux, X0, X1, X2, TestTempt, TestDPress);
  if (AnalysisHasTail(ar.GetFileVersion()))
    Exchange(ar, LargeSystem, DaysofChemStoring, StrainerRecovery, StrainerPoreSize);
}

}  // namespace quorel
