// The records' file layouts written out as tables, member by member and version by version, from
// the format's description and independent of the records' own Serialize. A table builds the
// bytes a record must store under a version, fills a record with values that tell every member
// apart, and checks which members a load carried.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "archive.h"
#include "byte_builder.h"
#include "procedure_param.h"
#include "row_params.h"
#include "system_param.h"
#include "water_quality_param.h"

namespace quorel::test {

using VersionTest = bool (*)(uint32_t);
// Serves as the default rule, so a table names a version test just for members that came later.
inline bool Always(uint32_t) {
  return true;
}
// The bound is a template argument, so each one becomes a plain function that fits VersionTest
// without storing anything. The first version is included: From<0x20000> already holds at 0x20000.
template <uint32_t First>
bool From(uint32_t v) {
  return v >= First;
}

// How a member is written.
enum class Form {
  Plain,               // by its type: int, DWORD, float, short text, string
  SecondsUpTo0x13000,  // int minutes, written as seconds in files up to 0x13000
  IntBefore0x12000,    // float, written as a whole-number int in files before 0x12000
  ZeroDword,           // no member: a 4-byte value written as 0
};

// One entry of a layout table. The order of entries is the order in the file, and the functions
// below walk the same table to build bytes, to fill a record and to check it.
template <class T>
struct Field {
  // Used in failure messages, so a mismatch names its member.
  const char* name;
  // The alternative held decides the encoding. A null pointer marks a value in the file with no
  // member behind it; none of the std::get_if tests below match it, so such an entry is never read
  // from or written to a record.
  std::variant<int32_t T::*, uint32_t T::*, float T::*, RecordName T::*, std::string T::*, std::nullptr_t>
      member;
  // Decides by file version whether the entry takes any bytes at all.
  VersionTest carried = Always;
  Form form = Form::Plain;
};

// The identity every record starts with.
template <class T>
std::vector<Field<T>> Identity() {
  // The casts matter when Name and ID are declared in a base class: &T::Name then has the base's
  // pointer type, which has to be turned into a pointer to a member of T.
  return {{"Name", static_cast<RecordName T::*>(&T::Name)}, {"ID", static_cast<uint32_t T::*>(&T::ID)}};
}

// Puts the identity in front of a record's own members, so the tables below list just what is
// particular to them.
template <class T>
std::vector<Field<T>> WithIdentity(std::vector<Field<T>> own) {
  std::vector<Field<T>> all = Identity<T>();
  all.insert(all.end(), own.begin(), own.end());
  return all;
}

// Builds the expected bytes from the table alone, without calling Serialize, so a mistake there
// cannot hide in the expectation.
template <class T>
std::vector<uint8_t> LayoutBytes(const std::vector<Field<T>>& fields, const T& r, uint32_t v) {
  ByteBuilder b;
  for (const auto& f : fields) {
    // A member the version lacks leaves no gap; the next one follows directly.
    if (!f.carried(v)) continue;
    // Tested first because this entry has no member for the type tests to find.
    if (f.form == Form::ZeroDword) {
      b.u32(0);
    } else if (auto i = std::get_if<int32_t T::*>(&f.member)) {
      // The bound is inclusive: 5 minutes are written as 300 up to 0x13000 and as 5 from 0x13001
      // on.
      b.i32(f.form == Form::SecondsUpTo0x13000 && v <= 0x13000 ? r.*(*i) * 60 : r.*(*i));
    } else if (auto u = std::get_if<uint32_t T::*>(&f.member)) {
      b.u32(r.*(*u));
    } else if (auto x = std::get_if<float T::*>(&f.member)) {
      // Here the bound is exclusive, so 0x12000 itself already stores a float. The cast would cut
      // off a fraction, which is why FillDistinct plants whole numbers.
      if (f.form == Form::IntBefore0x12000 && v < 0x12000)
        b.i32(static_cast<int32_t>(r.*(*x)));
      else
        b.f32(r.*(*x));
    } else if (auto t = std::get_if<RecordName T::*>(&f.member)) {
      b.shortText((r.*(*t)).str());
    } else if (auto s = std::get_if<std::string T::*>(&f.member)) {
      b.str(r.*(*s));
    }
  }
  return b.bytes();
}

// Values that differ between members and between seeds; floats are whole numbers and the codes
// stay below 15 characters, so every form holds them exactly.
template <class T>
void FillDistinct(const std::vector<Field<T>>& fields, T& r, int seed) {
  int n = 0;
  for (const auto& f : fields) {
    ++n;
    // The third entry gets 103 under seed 1 and 203 under seed 2. Values of the two seeds stay
    // apart as long as a table has fewer than 100 entries.
    const int value = seed * 100 + n;
    if (auto i = std::get_if<int32_t T::*>(&f.member)) r.*(*i) = value;
    // The high byte is set as well, so a value stored or read with fewer than four bytes is
    // noticed: entry 3 of seed 1 becomes 0x01000067.
    if (auto u = std::get_if<uint32_t T::*>(&f.member)) r.*(*u) = 0x01000000u + static_cast<uint32_t>(value);
    if (auto x = std::get_if<float T::*>(&f.member)) r.*(*x) = static_cast<float>(value);
    if (auto t = std::get_if<RecordName T::*>(&f.member)) r.*(*t) = "t" + std::to_string(value);
    if (auto s = std::get_if<std::string T::*>(&f.member)) r.*(*s) = "note " + std::to_string(value);
  }
}

// Members the version carries equal `source`; the others kept what `planted` held.
template <class T>
void ExpectLoaded(const std::vector<Field<T>>& fields, const T& loaded, const T& source, const T& planted,
                  uint32_t v) {
  for (const auto& f : fields) {
    // No member exists to compare; that its four bytes were consumed is shown by the count of
    // bytes left over.
    if (f.form == Form::ZeroDword) continue;
    // A member the version carries must have been overwritten, and any other must still hold its
    // earlier value and not be reset.
    const T& want = f.carried(v) ? source : planted;
    // The version appears in decimal here, so 0x12000 reads as 73728; the trace in
    // CheckLayoutAtEveryVersion gives it in hex.
    const std::string where = std::string(f.name) + " at version " + std::to_string(v);
    if (auto i = std::get_if<int32_t T::*>(&f.member)) {
      EXPECT_EQ(loaded.*(*i), want.*(*i)) << where;
    }
    if (auto u = std::get_if<uint32_t T::*>(&f.member)) {
      EXPECT_EQ(loaded.*(*u), want.*(*u)) << where;
    }
    if (auto x = std::get_if<float T::*>(&f.member)) {
      // Exact comparison is fine for these floats, since small whole numbers survive every form
      // without rounding.
      EXPECT_EQ(loaded.*(*x), want.*(*x)) << where;
    }
    if (auto t = std::get_if<RecordName T::*>(&f.member)) {
      EXPECT_EQ(loaded.*(*t), want.*(*t)) << where;
    }
    if (auto s = std::get_if<std::string T::*>(&f.member)) {
      EXPECT_EQ(loaded.*(*s), want.*(*s)) << where;
    }
  }
}

// Every version at which some layout changes, one between two steps, and the current one.
inline const std::vector<uint32_t>& LayoutVersions() {
  // 0x12001 and 0x13001 lie directly behind a bound and catch a rule that is off by one. A layout
  // that changes at a new version needs that version in this list, or the change goes untested.
  static const std::vector<uint32_t> versions = {0x10000, 0x11000, 0x12000, 0x12001, 0x13000,
                                                 0x13001, 0x14000, 0x20000, 0x20100, 0x22000,
                                                 0x22100, 0x30000, 0x30100};
  return versions;
}

// The six row records.
inline std::vector<Field<CChemicalParam>> ChemicalLayout() {
  using C = CChemicalParam;
  // Both late members stand at the end, so an older file is simply shorter: up to 0x20000 a row
  // ends after Consumption, and from 0x20100 it also has Density.
  return WithIdentity<C>({
      {"ChemName", &C::ChemName},
      {"Type", &C::Type},
      {"Concentrate", &C::Concentrate},
      {"DoseCont", &C::DoseCont},
      {"Price", &C::Price},
      {"Consumption", &C::Consumption},
      {"Density", &C::Density, From<0x20100>},
      {"PriceKnown", &C::PriceKnown, From<0x22100>},
  });
}

inline std::vector<Field<CFluxParam>> FluxLayout() {
  using C = CFluxParam;
  // The average comes before the minimum in the file. Swapping the two would keep the length and
  // still load, but with the values exchanged.
  return WithIdentity<C>(
      {{"ItemID", &C::ItemID}, {"MaxFlow", &C::MaxFlow}, {"AvgFlow", &C::AvgFlow}, {"MinFlow", &C::MinFlow}});
}

inline std::vector<Field<CPowerConsumeParam>> PowerLayout() {
  using C = CPowerConsumeParam;
  // Every version stores the whole row, so a change here would need a version rule to keep old
  // files readable.
  return WithIdentity<C>({{"ItemID", &C::ItemID},
                          {"PumpEfficiency", &C::PumpEfficiency},
                          {"MotorEfficiency", &C::MotorEfficiency},
                          {"PumpFlow", &C::PumpFlow},
                          {"Head", &C::Head},
                          {"DesignHead", &C::DesignHead},
                          {"Power", &C::Power},
                          {"RunFraction", &C::RunFraction}});
}

inline std::vector<Field<CTankParam>> TankLayout() {
  using C = CTankParam;
  return WithIdentity<C>({{"ItemID", &C::ItemID}, {"Count", &C::Count}, {"Volume", &C::Volume}});
}

inline std::vector<Field<CRunCostParam>> RunCostLayout() {
  using C = CRunCostParam;
  // Amount, unit price and cost follow the row's ItemID in this order at every version.
  return WithIdentity<C>(
      {{"ItemID", &C::ItemID}, {"Amount", &C::Amount}, {"UnitPrice", &C::UnitPrice}, {"Cost", &C::Cost}});
}

inline std::vector<Field<CTotalCostParam>> TotalCostLayout() {
  using C = CTotalCostParam;
  return WithIdentity<C>({{"ItemID", &C::ItemID}, {"UnitCost", &C::UnitCost}, {"TotalCost", &C::TotalCost}});
}

inline std::vector<Field<CSystemParam>> SystemLayout() {
  using C = CSystemParam;
  // Late members follow the old ones, grouped by the version that brought them. At 0x12000
  // LetProgramSelModel is followed by four zero bytes; at 0x12001 those are gone, and from 0x13000
  // RoRecovery stands in that place. Dropping the extra entry would leave the 0x12000 bytes four
  // short.
  return WithIdentity<C>({
      {"ModelName", &C::ModelName},
      {"DesignFlow", &C::DesignFlow},
      {"FiltrFlux", &C::FiltrFlux},
      {"ResultFiltrFlux", &C::ResultFiltrFlux},
      {"ReservedAreaA", &C::ReservedAreaA},
      {"ReservedAreaB", &C::ReservedAreaB},
      {"PerRackModel", &C::PerRackModel},
      {"Racks", &C::Racks},
      {"BackupRacks", &C::BackupRacks},
      {"ModuleEstimate", &C::ModuleEstimate},
      {"CrossFlowFreq", &C::CrossFlowFreq},
      {"CrossFlowTime", &C::CrossFlowTime},
      {"Crossflow", &C::Crossflow},
      {"ContOutlet", &C::ContOutlet},
      {"GasFlowPerModel", &C::GasFlowPerModel},
      {"OutPress", &C::OutPress},
      {"ReservedFloat", &C::ReservedFloat},
      {"BackwashFlux", &C::BackwashFlux},
      {"ReservedCapacity", &C::ReservedCapacity},
      {"ReservedLength", &C::ReservedLength},
      {"ElectricPrice", &C::ElectricPrice},
      {"FFWaterType", &C::FFWaterType},
      {"BWWaterType", &C::BWWaterType},
      {"CEBChemical", &C::CEBChemical},
      {"CIPChemical", &C::CIPChemical},
      {"OxidDose", &C::OxidDose},
      {"UseWay", &C::UseWay},
      {"CrossFlowCalType", &C::CrossFlowCalType},
      {"AddSACD", &C::AddSACD},
      {"AddSFLC", &C::AddSFLC},
      {"FiltrateType", &C::FiltrateType},
      {"Recovery", &C::Recovery},
      {"AverageToPeakRatio", &C::AverageToPeakRatio},
      {"LetProgramSelModel", &C::LetProgramSelModel, From<0x12000>},
      {"extra value of 0x12000", nullptr, [](uint32_t v) { return v == 0x12000; }, Form::ZeroDword},
      {"RoRecovery", &C::RoRecovery, From<0x13000>},
      {"DgnFlowType", &C::DgnFlowType, From<0x20000>},
      {"SuggestedCEBMode", &C::SuggestedCEBMode, From<0x20000>},
      {"ROPermeateFlow", &C::ROPermeateFlow, From<0x20000>},
      {"FeedFlow", &C::FeedFlow, From<0x20000>},
      {"PerModelFFFlow", &C::PerModelFFFlow, From<0x20000>},
      {"VelocityFeedValue", &C::VelocityFeedValue, From<0x20000>},
      {"VelocityPermeateValue", &C::VelocityPermeateValue, From<0x20000>},
      {"VelocityBWInletValue", &C::VelocityBWInletValue, From<0x20000>},
      {"VelocityBWOutValue", &C::VelocityBWOutValue, From<0x20000>},
      {"VelocityFFInletValue", &C::VelocityFFInletValue, From<0x20000>},
      {"VelocityFFOutValue", &C::VelocityFFOutValue, From<0x20000>},
      {"VelocityAirInletValue", &C::VelocityAirInletValue, From<0x20000>},
      {"ElectricPriceKnown", &C::ElectricPriceKnown, From<0x22100>},
      {"CEBFlux", &C::CEBFlux, From<0x30000>},
      {"BWRacks", &C::BWRacks, From<0x30100>},
  });
}

inline std::vector<Field<CWaterQualityParam>> WaterLayout() {
  using C = CWaterQualityParam;
  // The note is carried above 0x13000 and not at it, unlike the From rules, which include their
  // bound. So 0x13000 ends after Avgtemp, 0x13001 adds the note, and 0x20000 adds TSS behind it.
  return WithIdentity<C>({
      {"FeedWaterType", &C::FeedWaterType},
      {"NTU", &C::NTU},
      {"TOC", &C::TOC},
      {"CODMn", &C::CODMn},
      {"CODCr", &C::CODCr},
      {"Grease", &C::Grease},
      {"Fe", &C::Fe},
      {"ReservedQuality", &C::ReservedQuality},
      {"NH3N", &C::NH3N},
      {"pH", &C::pH},
      {"Mintemp", &C::Mintemp},
      {"Avgtemp", &C::Avgtemp},
      {"DesignNote", &C::DesignNote, [](uint32_t v) { return v > 0x13000; }},
      {"TSS", &C::TSS, From<0x20000>},
  });
}

inline std::vector<Field<CProcedureParam>> ProcedureLayout() {
  using C = CProcedureParam;
  // Two members change their form and not their presence: GasWashFrq is a whole number before
  // 0x12000, and CEBDipinTime is in seconds up to 0x13000. Both take the same room either way, so
  // a wrong form would show in the value and not in the length. BackWashRepTimes appears only
  // above 0x13000.
  return WithIdentity<C>({
      {"BackWashFreq", &C::BackWashFreq},
      {"UpBackWashTime", &C::UpBackWashTime},
      {"DownBackWashTime", &C::DownBackWashTime},
      {"GasWashFrq", &C::GasWashFrq, Always, Form::IntBefore0x12000},
      {"Bleed", &C::Bleed},
      {"GasFwdWashTime", &C::GasFwdWashTime},
      {"ForwardFlushTime", &C::ForwardFlushTime},
      {"CEBDipinTime", &C::CEBDipinTime, Always, Form::SecondsUpTo0x13000},
      {"CEBFullingTime", &C::CEBFullingTime},
      {"ValveActTime", &C::ValveActTime},
      {"CEBWIthAlkFreq", &C::CEBWIthAlkFreq},
      {"ReservedTimeA", &C::ReservedTimeA},
      {"CEBWIthAcidFreq", &C::CEBWIthAcidFreq},
      {"ReservedTimeB", &C::ReservedTimeB},
      {"ReservedTimeC", &C::ReservedTimeC},
      {"ReservedTimeD", &C::ReservedTimeD},
      {"CIPDur", &C::CIPDur},
      {"CIPFreq", &C::CIPFreq},
      {"ReservedRate", &C::ReservedRate},
      {"CIPMinFlow", &C::CIPMinFlow},
      {"ReservedCount", &C::ReservedCount},
      {"CIPLiquorReptTimes", &C::CIPLiquorReptTimes},
      {"CIPRacks", &C::CIPRacks},
      {"ReservedFlag", &C::ReservedFlag},
      {"BackWashRepTimes", &C::BackWashRepTimes, [](uint32_t v) { return v > 0x13000; }},
  });
}

// The bytes a record stores under a version.
template <class T>
std::vector<uint8_t> StoreRecord(T& r, uint32_t v) {
  CMemFile file;
  CArchive ar(file, CArchive::store);
  // Set before Serialize runs, because the record picks its members by the archive's version.
  ar.SetFileVersion(v);
  r.Serialize(ar);
  return file.Bytes();
}

// Loads `bytes` into `r` under a version; returns the bytes left over.
template <class T>
uint64_t LoadRecord(T& r, const std::vector<uint8_t>& bytes, uint32_t v) {
  CMemFile file(bytes);
  CArchive ar(file, CArchive::load);
  // The bytes carry no version of their own, so the caller must pass the one they were built for.
  ar.SetFileVersion(v);
  r.Serialize(ar);
  // Zero means that the record read everything; a remainder means that it skipped a member the
  // version has.
  return ar.Remaining();
}

// At every layout version: storing writes the table's bytes, and loading them carries exactly
// the members the version holds, the others keeping what the record held before. `adjust` brings
// values a version migrates on loading into a form that migrates to itself.
template <class T>
void CheckLayoutAtEveryVersion(const std::vector<Field<T>>& fields,
                               void (*adjust)(T&, int seed, uint32_t v) = nullptr) {
  // Each version starts from new records, so nothing loaded under one version can cover a gap in
  // the next.
  for (uint32_t v : LayoutVersions()) {
    SCOPED_TRACE(testing::Message() << "version 0x" << std::hex << v);
    T source;
    FillDistinct(fields, source, 1);
    // Runs before the expected bytes are built, so the bytes and the later comparison both use the
    // adjusted values.
    if (adjust) adjust(source, 1, v);
    const std::vector<uint8_t> expected = LayoutBytes(fields, source, v);
    // Compared as hex text, which makes the differing position readable in a failure.
    EXPECT_EQ(Hex(StoreRecord(source, v)), Hex(expected));

    // The second seed gives every member a value the file does not contain, so a member left alone
    // can be told from one that was loaded.
    T planted;
    FillDistinct(fields, planted, 2);
    if (adjust) adjust(planted, 2, v);
    // A copy is loaded into, since planted itself is still needed for the comparison.
    T loaded = planted;
    // Loads the table's bytes and not the record's own output. Otherwise a mistake made the same
    // way in storing and loading would cancel out.
    EXPECT_EQ(LoadRecord(loaded, expected, v), 0u);
    ExpectLoaded(fields, loaded, source, planted, v);
  }
}

}  // namespace quorel::test
