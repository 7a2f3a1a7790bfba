// The settings objects' and the chemical library's project-file layouts, byte by byte from the
// format's description and independent of their own Serialize.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis_param.h"
#include "byte_builder.h"
#include "chemical_library.h"
#include "report_settings.h"
#include "system_unit.h"

namespace quorel::test {

inline ByteBuilder AnalysisBytes(const CAnalysisParam& a, uint32_t v) {
  ByteBuilder b;
  b.u8(a.UseTestData ? 1 : 0).u8(a.CalBySameFlux ? 1 : 0);
  b.f64(a.X0).f64(a.X1).f64(a.X2).f64(a.TestTempt).f64(a.TestDPress);
  if (v >= 0x22000)
    b.u8(a.LargeSystem ? 1 : 0).i32(a.DaysofChemStoring).f64(a.StrainerRecovery).f64(a.StrainerPoreSize);
  return b;
}

inline ByteBuilder ReportBytes(const CReportSettings& r) {
  return ByteBuilder().i32(r.ReportLanguage).u32(r.ReportContent);
}

// 11 precisions, 27 factors, [27 previous factors], 11 unit indices from Flow, Flux, Pressure on.
inline ByteBuilder UnitsBytes(const CSystemUnit& u, bool withPrevious) {
  ByteBuilder b;
  for (int32_t p : u.Precision) b.i32(p);
  for (float f : u.CurrentFactor) b.f32(f);
  if (withPrevious)
    for (float f : u.PreviousFactor) b.f32(f);
  for (int c : {UNIT_FLOW, UNIT_FLUX, UNIT_PRESSURE, UNIT_VELOCITY, UNIT_LENGTH, UNIT_CAPACITY, UNIT_MASS,
                UNIT_TEMPERATURE, UNIT_MONEY, UNIT_TIME, UNIT_POWER})
    b.i32(u.UnitIndex[c]);
  return b;
}

// One chemical's data, after its object tag.
inline ByteBuilder ChemicalData(const CChemical& c, uint32_t v) {
  ByteBuilder b;
  b.i32(c.Index).u8(c.Type).shortText(c.Name.str()).f32(c.Cost).f32(c.Concentrate);
  if (v >= 0x20100) b.f32(c.Density);
  if (v >= 0x22100) b.u8(c.PriceKnown);
  return b;
}

// The count, the class CChemical introduced once with the first chemical, then tag 0x8001.
inline ByteBuilder LibraryBytes(const std::vector<CChemical>& chemicals, uint32_t v) {
  ByteBuilder b;
  b.count(static_cast<uint32_t>(chemicals.size()));
  for (size_t i = 0; i < chemicals.size(); ++i) {
    if (i == 0)
      b.u16(0xFFFF).u16(1).u16(9).raw("CChemical");
    else
      b.u16(0x8001);
    b.raw(ChemicalData(chemicals[i], v).bytes());
  }
  return b;
}

inline CChemical MakeChemical(const std::string& name, uint8_t type, float cost, float concentrate = 100.0f,
                              float density = 1.0f, uint8_t priceKnown = 0) {
  CChemical c;
  c.Name = name;
  c.Type = type;
  c.Cost = cost;
  c.Concentrate = concentrate;
  c.Density = density;
  c.PriceKnown = priceKnown;
  return c;
}

}  // namespace quorel::test
