// Inputs at the edges: every divisor of the calculation at 0, values at the ends of the float and
// integer ranges, negative times, and a randomized sweep over generated design input files. No
// run may crash, and no value it leaves in the state (which the getters and the result file read)
// may be infinite or NaN.
#include <cctype>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "veskal.h"

namespace veskal_test {
namespace {

// Every float of the state that a getter or the result file reads.
void ExpectFiniteState(const std::string& context) {
  const veskal::EngineState& s = State();
  // Each value travels with a name, so that a failure message can say which one went wrong. For
  // table rows the name gives the table and the row, as in "power3", but not the field.
  std::vector<std::pair<std::string, float>> values = {
      {"FiltrFlux", s.in.FiltrFlux},           {"FluxAtMinTemp", s.calc.FluxAtMinTemp},
      {"InitialTmpMin", s.calc.InitialTmpMin}, {"InitialTmpAvg", s.calc.InitialTmpAvg},
      {"Recovery", s.kept.Recovery},           {"NetFiltrateRatio", s.kept.NetFiltrateRatio}};
  for (int i = 0; i < veskal::kDailyEntries; ++i) {
    values.push_back({"DailyTime" + std::to_string(i), s.calc.DailyTime[i]});
    values.push_back({"DailyVolume" + std::to_string(i), s.calc.DailyVolume[i]});
  }
  // The tables may be absent, and then only the single values and the daily entries are checked.
  if (s.tables) {
    const veskal::ResultTables& t = *s.tables;
    for (int i = 0; i < veskal::kChemicalRows; ++i) {
      const auto& r = t.chemicals[i];
      for (float v : {r.Dose, r.Price, r.Concentration, r.Density, r.DailyUsage, r.DoseFlow})
        values.push_back({"chemical" + std::to_string(i), v});
    }
    for (int i = 0; i < veskal::kFlowRows; ++i)
      for (float v : {t.flows[i].Maximum, t.flows[i].Minimum, t.flows[i].Average})
        values.push_back({"flow" + std::to_string(i), v});
    for (int i = 0; i < veskal::kPowerRows; ++i) {
      const auto& r = t.power[i];
      for (float v : {r.PumpEfficiency, r.MotorEfficiency, r.MaxHead, r.DesignHead, r.Flow, r.RunFraction,
                      r.PumpPower, r.SpecificEnergy})
        values.push_back({"power" + std::to_string(i), v});
    }
    for (int i = 0; i < veskal::kRunCostRows; ++i)
      for (float v : {t.runCosts[i].Quantity, t.runCosts[i].UnitPrice, t.runCosts[i].Cost})
        values.push_back({"runcost" + std::to_string(i), v});
    for (int i = 0; i < veskal::kTotalCostRows; ++i)
      for (float v : {t.totals[i].DailyCost, t.totals[i].UnitCost})
        values.push_back({"total" + std::to_string(i), v});
    for (int i = 0; i < veskal::kTankRows; ++i)
      values.push_back({"tank" + std::to_string(i), t.tanks[i].Volume});
    for (int i = 0; i < veskal::kValveRows; ++i)
      for (float v : {t.valves[i].Class, t.valves[i].Velocity, t.valves[i].Size})
        values.push_back({"valve" + std::to_string(i), v});
  }
  // EXPECT rather than ASSERT lets the loop go on, so one failing run lists all its bad values
  // together.
  for (const auto& [name, v] : values) EXPECT_TRUE(std::isfinite(v)) << context << ": " << name << " = " << v;
}

// No attribute of the result file holds an infinite or NaN number, however its writer spells them.
void ExpectFiniteResultFile(const std::string& xml, const std::string& context) {
  // Attributes are recognised by the two characters =' and end at the next single quote. In
  // a='1.5' the match is at the equals sign, the value starts two characters later, and the search
  // resumes from there. Attributes in double quotes would not be seen.
  for (size_t at = xml.find("='"); at != std::string::npos; at = xml.find("='", at + 2)) {
    size_t end = xml.find('\'', at + 2);
    // Without a closing quote the value runs to the end of the text, so a file cut short is still
    // searched.
    std::string value = xml.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2);
    // Lower case lets one search find NaN, nan, INF and Infinity. The cast to unsigned char is
    // needed because tolower is undefined for negative char values other than EOF.
    for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The search is for substrings, so an attribute holding ordinary text such as 'Info' would
    // fail too. The message shows up to 80 characters, starting at most 40 before the match.
    EXPECT_TRUE(value.find("nan") == std::string::npos && value.find("inf") == std::string::npos)
        << context << ": " << xml.substr(at > 40 ? at - 40 : 0, 80);
  }
}

// The configuration list as the program reads it, with a bound on the rows.
void ListConfigurations() {
  // Integer division gives the starting skid count: an estimate of 900 starts at 6. A failed
  // EXRunFirst clears the estimate, and the list then starts at 0. The same four variables go into
  // every call, so each call sees what the previous one left; their values are not checked, only
  // that the calls return.
  int32_t skids = State().kept.ModuleEstimate / 150, modules = 0, standby = 0, offline = 0;
  for (int row = 0; row < 500; ++row)
    if (EXRunNext(&skids, &modules, &standby, &offline) != VESKAL_RUNNEXT_ROW) break;
}

// Switches on both kinds of cleaning chemical and both feed additions, so that zeros in the cases
// reach the chemical calculations. A case's own lines are appended to this text, so "chemicals
// without strength" gives SACD, CNAOH and COXD a second time.
const char kAllChemicals[] =
    "[Option]\nCEBChemical BOTH\nCIPChemical BOTH\nAddSACD TRUE\nAddSFLC TRUE\n"
    "[Runtime]\nCEBWIthAcidFreq 72 hour(s)\nCEBWIthAlkFreq 48 hour(s)\nCIPFreq 30 day(s)\n"
    "[Chemical]\nSACD 35 0.4 5 1.19 HCl\nCNAOH 30 2 500 1.3 NaOH\nCOXD 12 0.8 100 1.15 NaOCl\n";

class VeskalExtremeInputs : public EngineTest {};

TEST_F(VeskalExtremeInputs, ZeroDivisorsGiveFiniteResults) {
  // The status is the one expected from EXSolve alone. The results of EXReport and EXRunFirst are
  // not fixed per case, since those calls are there to exercise the state.
  struct Case {
    const char* name;
    const char* lines;
    int32_t status;
  };
  // Each case sets one divisor, or a small group of related values, to an edge. The huge values
  // sit just inside their types: 3e38 is below the float maximum of about 3.4e38, so doubling it
  // overflows, and 2000000000 is below 2147483647, so skids times modules, 4e18, no longer fits 32
  // bits. The expected status separates inputs that must be refused from those that must still
  // give a finite design. The RO recovery case also selects ROPUR as backwash water.
  const Case cases[] = {
      {"no skids", "[DesignInform]\nRacks 0\n", VESKAL_NOT_CLOSED},
      {"no modules per skid", "[DesignInform]\nPerRackModel 0\n", VESKAL_NOT_CLOSED},
      {"no membrane area", "[DesignInform]\nModelAreaOut 0\n", VESKAL_NOT_CLOSED},
      {"no flux", "[DesignInform]\nFiltrFlux 0\n", VESKAL_NOT_CLOSED},
      {"no feed to design", "[DesignInform]\nDesignFlow 0\nDgnFlowType 1\n", VESKAL_NOT_CLOSED},
      {"negative design flow", "[DesignInform]\nDesignFlow -100\n", VESKAL_NOT_CLOSED},
      {"no backwash group", "[DesignInform]\nBWRacks 0\n", VESKAL_OK},
      {"no skids cleaned", "[Runtime]\nCIPRacks 0\n", VESKAL_OK},
      {"no cleaning interval", "[Runtime]\nCIPFreq 0\n", VESKAL_OK},
      {"no strainer recovery", "[DesignInform]\nStrainerRecovery 0\n", VESKAL_CALC_ORDER},
      {"no RO recovery", "[Option]\nBWWaterType ROPUR\n[DesignInform]\nRoRecovery 0\n", VESKAL_BEYOND_LIMITS},
      {"no velocities",
       "[DesignInform]\nVelocityFeedValue 0\nVelocityPermeateValue 0\nVelocityBWInletValue 0\n"
       "VelocityBWOutValue 0\nVelocityFFInletValue 0\nVelocityFFOutValue 0\nVelocityAirInletValue 0\n",
       VESKAL_OK},
      {"no efficiencies",
       "[Pump]\nFeedPump 0 0\nRecircPump 0 0\nBWPump 0 0\nCleaningPump 0 0\nOXDPump 0 0\nCEBAcidPump 0 0\n"
       "CEBOXDPump 0 0\nCEBAlkaPump 0 0\n",
       VESKAL_OK},
      {"chemicals without strength",
       "[Chemical]\nSACD 0 0.4 5 0\nOXD 0 0.8 10 0\nCACD 0 0.5 200 0\nCNAOH 30 2 500 0\nCOXD 0 0.8 100 1\n",
       VESKAL_OK},
      {"no prices", "[DesignInform]\nElectricPrice 0\n[Chemical]\nCACD 30 0 200 1.15\n", VESKAL_OK},
      {"no air", "[DesignInform]\nGasFlowPerModel 0\n", VESKAL_OK},
      {"no module length or volume", "[DesignInform]\nModelLength 0\nModelCubage 0\n", VESKAL_OK},
      {"a negative temperature coefficient",
       "[DesignInform]\nCalBySameFlux FALSE\nX0 -1.02\n[Quality]\nAvgtemp 20.5\n", VESKAL_NOT_CLOSED},
      {"a negative pressure base", "[DesignInform]\nX1 -5\n[Quality]\nMintemp 10.5\n", VESKAL_OK},
      {"the heater above its temperature", "[Quality]\nAvgtemp 60\n", VESKAL_OK},
      {"a huge design flow", "[DesignInform]\nDesignFlow 3e38\n", VESKAL_OK},
      {"a tiny design flow", "[DesignInform]\nDesignFlow 1e-30\n", VESKAL_OK},
      {"huge skid counts",
       "[DesignInform]\nRacks 2000000000\nPerRackModel 2000000000\nBackupRacks 2000000000\n", VESKAL_OK},
      {"negative counts", "[DesignInform]\nRacks -4\nBWRacks -1\nBackupRacks -3\n", VESKAL_NOT_CLOSED},
      {"negative times", "[Runtime]\nUpBackWashTime -1000\nCIPDur -2000000000\nBackWashFreq -5\n", VESKAL_OK},
      {"huge times",
       "[Runtime]\nCIPFreq 2000000000\nCEBWIthAcidFreq 1\nCEBDipinTime 0\nBleed 0\nUpBackWashTime 0\n"
       "DownBackWashTime 0\nGasFwdWashTime 0\nForwardFlushTime 0\nValveActTime 0\n",
       VESKAL_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case that fails to open ends the whole test here, because the remaining steps would only
    // report that the engine is closed.
    ASSERT_EQ(OpenText(BasePlant(std::string(kAllChemicals) + c.lines)), VESKAL_OK) << Report();
    EXPECT_EQ(EXSolve(), c.status);
    ExpectFiniteState(c.name);
    // The report is requested even when the calculation failed. The file is read only on
    // VESKAL_OK, as otherwise case.xml could be missing or left over from an earlier case.
    int32_t report = EXReport(dir_.Path("case.xml").c_str());
    if (report == VESKAL_OK) ExpectFiniteResultFile(ReadFile(dir_.Path("case.xml")), c.name);
    // The return value is ignored on purpose: whether the run succeeds or fails, the state it
    // leaves must be finite, which the next line checks.
    EXRunFirst();
    ExpectFiniteState(c.name);
    // Comes after EXRunFirst because the listing starts from the module estimate which that call
    // sets or clears.
    ListConfigurations();
    int32_t standby = 0;
    EXConfigSkids(7, &standby);
    EXPECT_GE(standby, 0);
    ExpectFiniteState(c.name);
    // Closes the engine before the next case opens its own input.
    EXClose();
  }
}

// One generated design input file: each value drawn from ordinary, zero, negative, tiny and
// huge choices, so that runs meet every branch and every divisor.
class InputGenerator {
 public:
  // The text of every file follows from the seed and the order of the draws. Adding, removing or
  // moving one draw in Next changes everything generated after it.
  explicit InputGenerator(uint32_t seed) : random_(seed) {}

  std::string Next() {
    // A third of the files hold ordinary values only, so that designs come out; the others meet
    // an edge value in about one of eight places.
    edges_ = Pick(3) != 0;
    std::ostringstream f;
    f << "[Option]\nReportLangue ENGLISH\n";
    // Option words come from fixed lists and never take an edge value; only numbers do.
    Option(f, "FFWaterType", {"HEADSTREAM", "PERM", "OTHERSOURCE"});
    Option(f, "BWWaterType", {"UFPUR", "ROCON", "ROPUR"});
    Option(f, "CEBChemical", {"ACID", "ALK", "BOTH"});
    Option(f, "CIPChemical", {"ACID", "ALK", "BOTH"});
    Option(f, "OxidDose", {"ATBW", "ATSOURCE"});
    Option(f, "FiltrateType", {"FULL", "CROSS"});
    Option(f, "AddSACD", {"TRUE", "FALSE"});
    Option(f, "AddSFLC", {"TRUE", "FALSE"});
    Option(f, "FlowUnit", {"CMH", "GPM", "LPS", "MGD"});
    Option(f, "FluxUnit", {"LMH", "GFD", "LMD"});
    Option(f, "LengthUnit", {"M", "FT", "INCH"});
    Option(f, "CapcUnit", {"L", "M3", "G"});
    Option(f, "TmptUnit", {"C"});
    f << "[DesignInform]\n";
    // These keys share one ordinary range, 1 to 100, whatever their unit, so even a file without
    // edge values can describe an odd plant.
    for (const char* key : {"DesignFlow",
                            "FiltrFlux",
                            "BackwashFlux",
                            "CEBFlux",
                            "ContOutlet",
                            "ModelAreaOut",
                            "ModelLength",
                            "ModelCubage",
                            "GasFlowPerModel",
                            "PerModelFFFlow",
                            "OutPress",
                            "ElectricPrice",
                            "VelocityFeedValue",
                            "VelocityPermeateValue",
                            "VelocityBWInletValue",
                            "VelocityBWOutValue",
                            "VelocityFFInletValue",
                            "VelocityFFOutValue",
                            "VelocityAirInletValue",
                            "CIPMinFlow"})
      f << key << ' ' << Real(1, 100) << '\n';
    // The two recoveries are drawn on different scales: the first as a fraction from 0.5 to 1, the
    // second as a percentage from 90 to 100.
    f << "RoRecovery " << Real(0.5, 1) << "\nStrainerRecovery " << Real(90, 100) << '\n';
    // The ordinary numbers are printed with six decimals, so X2 keeps at most four significant
    // digits, as in 0.000432, and a draw below 0.0000005 becomes a plain zero.
    f << "X0 " << Real(1, 1.05) << "\nX1 " << Real(0.9, 1) << "\nX2 " << Real(0, 0.001) << '\n';
    for (const char* key : {"Racks", "PerRackModel", "BWRacks", "DayofChemical"})
      f << key << ' ' << Count(1, 20) << '\n';
    // DgnFlowType is drawn through Count like the real counts, so in a file with edges it can also
    // be -100 or 100000, which is neither of its two ordinary values.
    f << "BackupRacks " << Count(0, 4) << "\nDgnFlowType " << Count(0, 1) << '\n';
    Option(f, "CalBySameFlux", {"TRUE", "FALSE"});
    Option(f, "LargeSystem", {"TRUE", "FALSE"});
    // The two temperatures are drawn independently, so the minimum can lie above the average even
    // in a file without edge values.
    f << "[Quality]\nMintemp " << Real(1, 30) << "\nAvgtemp " << Real(1, 30) << '\n';
    f << "[Runtime]\n";
    // The times are written as bare numbers, without the unit words that kAllChemicals uses, as in
    // "72 hour(s)".
    for (const char* key : {"BackWashFreq", "GasWashFrq", "CEBWIthAcidFreq", "CEBWIthAlkFreq", "CIPFreq"})
      f << key << ' ' << Time(1800, 3000000) << '\n';
    // CIPRacks is a count, but it is drawn here with the times and so ranges from 0 to 60 or takes
    // one of their edges.
    for (const char* key : {"UpBackWashTime", "DownBackWashTime", "Bleed", "GasFwdWashTime",
                            "ForwardFlushTime", "ValveActTime", "CEBDipinTime", "CIPDur", "CIPRacks"})
      f << key << ' ' << Time(0, 60) << '\n';
    f << "[Chemical]\n";
    // Chemical and pump numbers go through NonNegative, so the sweep meets zero, tiny and huge
    // values here but no negative ones.
    for (const char* slot : {"SACD", "SFLC", "OXD", "CACD", "CNAOH", "COXD", "PACD", "PNAOH", "POXD"})
      f << slot << ' ' << NonNegative(1, 100) << ' ' << NonNegative(0, 10) << ' ' << NonNegative(0, 1000)
        << ' ' << NonNegative(0.9, 1.6) << '\n';
    f << "[Pump]\n";
    for (const char* pump : {"FeedPump", "RecircPump", "BWPump", "CleaningPump", "OXDPump", "CEBAcidPump",
                             "CEBOXDPump", "CEBAlkaPump"})
      f << pump << ' ' << NonNegative(40, 100) << ' ' << NonNegative(60, 100) << '\n';
    f << "[END]\n";
    return f.str();
  }

 private:
  // Gives 0 to n - 1, both included, which fits an index into n choices. n must be at least 1,
  // because the distribution needs its lower bound not to exceed its upper one.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
  // In a file of ordinary values edges_ is false and the expression stops there, so no draw is
  // spent on the decision.
  bool Edge() { return edges_ && Pick(8) == 0; }

  void Option(std::ostringstream& f, const char* key, std::initializer_list<const char*> words) {
    // An initializer_list has no index operator, hence the step through begin().
    f << key << ' ' << words.begin()[Pick(static_cast<int>(words.size()))] << '\n';
  }
  std::string Real(double lo, double hi) {
    if (Edge()) {
      // The edges are kept as text because std::to_string would print 1e-30 as 0.000000 and lose
      // the tiny value.
      const char* edges[] = {"0", "-7.5", "1e-30", "3e38", "1e20", "-3e38"};
      return edges[Pick(6)];
    }
    return std::to_string(Uniform(lo, hi));
  }
  std::string NonNegative(double lo, double hi) {
    if (Edge()) {
      // The same edges as in Real without the two negative ones.
      const char* edges[] = {"0", "1e-30", "3e38", "1e20"};
      return edges[Pick(4)];
    }
    return std::to_string(Uniform(lo, hi));
  }
  std::string Count(int lo, int hi) {
    if (Edge()) {
      const char* edges[] = {"0", "-1", "-100", "2147483520", "100000"};  // the largest float below 2^31
      return edges[Pick(5)];
    }
    // Both ends are included: Count(1, 20) calls Pick(20), which gives 0 to 19, and the sum is 1
    // to 20.
    return std::to_string(lo + Pick(hi - lo + 1));
  }
  std::string Time(int lo, int hi) {
    if (Edge()) {
      // Differs from Count in its edges: the larger negative -100000, and 1 as the shortest
      // positive time.
      const char* edges[] = {"0", "-1", "-100000", "2147483520", "1"};
      return edges[Pick(5)];
    }
    return std::to_string(lo + Pick(hi - lo + 1));
  }

  // Set anew by each call of Next, so it holds for one whole file and not for a single value.
  bool edges_ = false;
  // Runs on from file to file, so a given file can be generated again only by producing all those
  // before it.
  std::mt19937 random_;
};

TEST_F(VeskalExtremeInputs, GeneratedInputFilesNeverYieldNonFiniteValues) {
  // The fixed seed repeats the same 600 files on every run with one standard library. The engine's
  // sequence is standardised but the distributions are not, so another library may generate
  // different files.
  InputGenerator generator(20240611);
  int opened = 0, solved = 0;
  for (int run = 0; run < 600; ++run) {
    const std::string text = generator.Next();
    std::string context = "run " + std::to_string(run);
    // A refused input is no failure of the sweep, since edge values may be rejected on reading.
    // EXClose is called here as well, so each run starts from a closed engine.
    if (OpenText(text) != VESKAL_OK) {
      EXClose();
      continue;
    }
    ++opened;
    // Failed calculations are not counted, but the state check below applies to them as well.
    if (EXSolve() == VESKAL_OK) ++solved;
    ExpectFiniteState(context);
    // Every fourth result file is read back: printing huge numbers in full is slow without
    // optimisation.
    if (run % 4 == 0 && EXReport(dir_.Path("run.xml").c_str()) == VESKAL_OK)
      ExpectFiniteResultFile(ReadFile(dir_.Path("run.xml")), context);
    EXRunFirst();
    ListConfigurations();
    int32_t standby = 0;
    // The skid count rises with the run: run 0 passes -100, run 14 passes -2, run 15 passes 5 and
    // run 599 passes 4093. The first fifteen runs thus try negative counts, and standby must not
    // be negative for them either.
    EXConfigSkids(static_cast<int32_t>(run) * 7 - 100, &standby);
    EXPECT_GE(standby, 0) << context;
    ExpectFiniteState(context);
    EXClose();
    // Stops at the first failing run and prints its complete input, which can then be opened by
    // itself without repeating the earlier draws.
    if (HasFailure()) {
      ADD_FAILURE() << "input of " << context << ":\n" << text;
      break;
    }
  }
  // The sweep means something only when many files load and some designs succeed.
  EXPECT_GT(opened, 300);
  // At least 21 of the 600 runs must give a design; otherwise the finite checks would mostly have
  // seen states left by failed calculations.
  EXPECT_GT(solved, 20);
}

}  // namespace
}  // namespace veskal_test
