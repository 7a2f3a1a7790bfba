// Whole project files of any version built from the format's tables, independent of the
// production writer, and the checks of which members a load carried.
#pragma once

#include <string>
#include <vector>

#include "project_file.h"
#include "record_layouts.h"
#include "settings_layouts.h"

namespace quorel::test {

// Range codes of the form 5k - 1 below the thresholds migrate to themselves from every version.
inline void StableRangeCodes(CWaterQualityParam& w, int seed) {
  // Each value is a multiple of five less one, for example 49 = 5 x 10 - 1 and 4 = 5 x 1 - 1. Only
  // the parity of the seed matters: seeds 1 and 3 give the same three values, seeds 1 and 2
  // different ones.
  w.NTU = seed % 2 ? 49.0f : 9.0f;
  w.TOC = seed % 2 ? 39.0f : 4.0f;
  w.TSS = seed % 2 ? 14.0f : 19.0f;
}

// Every stored member of every record different from the others and from another seed's.
inline void FillProject(ProjectData& p, int seed) {
  // Seeds are 100 apart and each record starts from its own offset within that range. With seed 2
  // the third flow record is filled from 200 + 20 + 2 = 222. A new group of records needs an
  // offset that does not run into its neighbours.
  const int base = seed * 100;
  p.Designer = "designer " + std::to_string(seed);
  p.ProjectName = "project " + std::to_string(seed);
  // The day stays between 10 and 29, two digits for any seed that is not negative; seed 7 gives
  // 17.
  p.DesignDate = "2024-01-" + std::to_string(10 + seed % 20);
  p.Notes = "notes " + std::to_string(seed) + " 水处理";
  FillDistinct(SystemLayout(), p.System, base + 1);
  FillDistinct(WaterLayout(), p.WaterQuality, base + 2);
  // Has to come after the general fill, which would overwrite these values with numbers that a
  // load may migrate to something else.
  StableRangeCodes(p.WaterQuality, seed);
  FillDistinct(ProcedureLayout(), p.Procedure, base + 3);
  for (size_t i = 0; i < p.Chemicals.size(); ++i)
    FillDistinct(ChemicalLayout(), p.Chemicals[i], base + 10 + int(i));
  for (size_t i = 0; i < p.Flows.size(); ++i) FillDistinct(FluxLayout(), p.Flows[i], base + 20 + int(i));
  for (size_t i = 0; i < p.Powers.size(); ++i) FillDistinct(PowerLayout(), p.Powers[i], base + 40 + int(i));
  for (size_t i = 0; i < p.Tanks.size(); ++i) FillDistinct(TankLayout(), p.Tanks[i], base + 60 + int(i));
  for (size_t i = 0; i < p.RunCosts.size(); ++i)
    FillDistinct(RunCostLayout(), p.RunCosts[i], base + 70 + int(i));
  for (size_t i = 0; i < p.TotalCosts.size(); ++i)
    FillDistinct(TotalCostLayout(), p.TotalCosts[i], base + 90 + int(i));
}

// Compares a loaded project with two others: members that version v carries must equal the source,
// and the rest must still equal what was planted before the load. Source and planted therefore
// need different seeds, or a member that was never read would pass.
inline void ExpectProjectLoaded(const ProjectData& loaded, const ProjectData& source,
                                const ProjectData& planted, uint32_t v) {
  EXPECT_EQ(loaded.m_nFileVersion, v);
  EXPECT_EQ(loaded.Designer, source.Designer);
  EXPECT_EQ(loaded.ProjectName, source.ProjectName);
  EXPECT_EQ(loaded.DesignDate, source.DesignDate);
  EXPECT_EQ(loaded.Notes, source.Notes);
  ExpectLoaded(SystemLayout(), loaded.System, source.System, planted.System, v);
  ExpectLoaded(WaterLayout(), loaded.WaterQuality, source.WaterQuality, planted.WaterQuality, v);
  ExpectLoaded(ProcedureLayout(), loaded.Procedure, source.Procedure, planted.Procedure, v);
  for (size_t i = 0; i < loaded.Chemicals.size(); ++i)
    ExpectLoaded(ChemicalLayout(), loaded.Chemicals[i], source.Chemicals[i], planted.Chemicals[i], v);
  // Stops at the stored count and not at the size of the array, which has one record more.
  for (size_t i = 0; i < kStoredFlowRecordCount; ++i)
    ExpectLoaded(FluxLayout(), loaded.Flows[i], source.Flows[i], planted.Flows[i], v);
  // The twelfth flow record is never stored.
  ExpectLoaded(FluxLayout(), loaded.Flows[kStoredFlowRecordCount], planted.Flows[kStoredFlowRecordCount],
               planted.Flows[kStoredFlowRecordCount], v);
  for (size_t i = 0; i < loaded.Powers.size(); ++i)
    ExpectLoaded(PowerLayout(), loaded.Powers[i], source.Powers[i], planted.Powers[i], v);
  for (size_t i = 0; i < loaded.Tanks.size(); ++i)
    ExpectLoaded(TankLayout(), loaded.Tanks[i], source.Tanks[i], planted.Tanks[i], v);
  for (size_t i = 0; i < loaded.RunCosts.size(); ++i)
    ExpectLoaded(RunCostLayout(), loaded.RunCosts[i], source.RunCosts[i], planted.RunCosts[i], v);
  for (size_t i = 0; i < loaded.TotalCosts.size(); ++i)
    ExpectLoaded(TotalCostLayout(), loaded.TotalCosts[i], source.TotalCosts[i], planted.TotalCosts[i], v);
}

// A project file as the format describes it.
struct ProjectFixture {
  ProjectData project;
  CAnalysisParam analysis;
  CReportSettings report;
  CSystemUnit units;
  std::vector<CChemical> chemicals;
  std::vector<std::string> discarded = {"", "", ""};
  bool header = true;  // the first version had none; the program writes one for every version
  uint32_t skip = 0;   // bytes of junk after the header

  // Builds the file in exactly the order a reader meets it. No part is marked in the file, so one
  // block out of place or under the wrong version condition shifts everything after it.
  std::vector<uint8_t> Bytes(uint32_t v) const {
    ByteBuilder b;
    if (header) {
      // The fields add up to 4 + 4 + 2 + 2 + 4 + 48 = 64 bytes, the size that the header states
      // about itself. Junk is added after these and is not included in the 64.
      b.u32(0x00555555).u32(v).u16(64).u16(0).u32(skip).zeros(48);
      for (uint32_t i = 0; i < skip; ++i) b.u8(0xA5);
    }
    b.str(project.Designer).str(project.ProjectName).str(project.DesignDate).str(project.Notes);
    if (v <= 0x14000)
      for (const auto& s : discarded) b.str(s);
    b.raw(LayoutBytes(SystemLayout(), project.System, v));
    b.raw(LayoutBytes(WaterLayout(), project.WaterQuality, v));
    b.raw(LayoutBytes(ProcedureLayout(), project.Procedure, v));
    // The versions that reach this branch are all below 0x14000, so the units here include the
    // previous factors; the units among the settings further down leave them out.
    if (v <= 0x12000) b.raw(UnitsBytes(units, v < 0x14000).bytes());
    for (size_t i = 0; i < kStoredFlowRecordCount; ++i) b.raw(LayoutBytes(FluxLayout(), project.Flows[i], v));
    for (const auto& r : project.Powers) b.raw(LayoutBytes(PowerLayout(), r, v));
    for (const auto& r : project.Tanks) b.raw(LayoutBytes(TankLayout(), r, v));
    for (const auto& r : project.RunCosts) b.raw(LayoutBytes(RunCostLayout(), r, v));
    for (const auto& r : project.TotalCosts) b.raw(LayoutBytes(TotalCostLayout(), r, v));
    for (const auto& r : project.Chemicals) b.raw(LayoutBytes(ChemicalLayout(), r, v));
    // The library must stay last: the test of corrupt files finds its start by taking its size
    // from the end of the file.
    if (v >= 0x20000) {
      b.raw(AnalysisBytes(analysis, v).bytes());
      b.raw(ReportBytes(report).bytes());
      b.raw(UnitsBytes(units, false).bytes());
      b.raw(LibraryBytes(chemicals, v).bytes());
    }
    return b.bytes();
  }
};

}  // namespace quorel::test
