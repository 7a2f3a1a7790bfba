/*
 * Builds a flat list of named, typed pointers into a document and its settings, then reads, writes
 * and matches values through that list. DocumentFields fills it by way of FieldList and the Add
 * functions, and FieldText, FieldNumber and SetField visit the variant to pick the conversion for
 * the type behind the pointer. Nothing is copied into the list, so a read shows the present value
 * and a write changes the document itself. Numbers typed as text pass through ReadNumber, also on
 * the way to an integer or a bool.
 */
#include "document_fields.h"

#include "numbers.h"
#include "unit_tables.h"

namespace quorel::harness {
namespace {

// Appends to a vector owned by the caller, so the order of the calls becomes the order of the
// fields. The vector must outlive this object.
class FieldList {
 public:
  explicit FieldList(std::vector<Field>& fields) : fields_(fields) {}

  // The type of the pointer selects the alternative of FieldTarget. A member whose type has no
  // alternative there does not compile, and a new type also needs an overload in each of the three
  // visitors below.
  template <class T>
  void Add(const std::string& name, T* target) {
    fields_.push_back({name, target});
  }
  // For values that have no member to point at. The function runs anew at each read, and SetField
  // refuses such a field.
  void Computed(const std::string& name, std::function<std::string()> read) {
    fields_.push_back({name, std::move(read)});
  }

 private:
  std::vector<Field>& fields_;
};

// Adds "<prefix>.<member>" for each member named.
#define FIELD(prefix, object, member) list.Add(std::string(prefix) + "." #member, &(object).member)

// FIELD takes the name from the spelling of the member, so renaming a member also renames the
// field that scripts use. Moving a line moves the field in every dump.
void AddSystem(FieldList& list, CSystemParam& s) {
  const char* p = "System";
  FIELD(p, s, ModelName);
  FIELD(p, s, DesignFlow);
  FIELD(p, s, ResultFiltrFlux);
  FIELD(p, s, FiltrFlux);
  FIELD(p, s, ReservedAreaA);
  FIELD(p, s, ReservedAreaB);
  FIELD(p, s, PerRackModel);
  FIELD(p, s, Racks);
  FIELD(p, s, BackupRacks);
  FIELD(p, s, BWRacks);
  FIELD(p, s, TotalRacks);
  FIELD(p, s, TotalModules);
  FIELD(p, s, ModuleEstimate);
  FIELD(p, s, CrossFlowFreq);
  FIELD(p, s, CrossFlowTime);
  FIELD(p, s, Crossflow);
  FIELD(p, s, ContOutlet);
  FIELD(p, s, GasFlowPerModel);
  FIELD(p, s, OutPress);
  FIELD(p, s, ReservedFloat);
  FIELD(p, s, BackwashFlux);
  FIELD(p, s, CEBFlux);
  FIELD(p, s, ReservedCapacity);
  FIELD(p, s, ReservedLength);
  FIELD(p, s, ElectricPrice);
  FIELD(p, s, ElectricPriceKnown);
  FIELD(p, s, FFWaterType);
  FIELD(p, s, BWWaterType);
  FIELD(p, s, CEBChemical);
  FIELD(p, s, CIPChemical);
  FIELD(p, s, OxidDose);
  FIELD(p, s, UseWay);
  FIELD(p, s, CrossFlowCalType);
  FIELD(p, s, AddSACD);
  FIELD(p, s, AddSFLC);
  FIELD(p, s, FiltrateType);
  FIELD(p, s, LetProgramSelModel);
  FIELD(p, s, Recovery);
  FIELD(p, s, RoRecovery);
  FIELD(p, s, AverageToPeakRatio);
  FIELD(p, s, DgnFlowType);
  FIELD(p, s, SuggestedCEBMode);
  FIELD(p, s, ROPermeateFlow);
  FIELD(p, s, FeedFlow);
  FIELD(p, s, PerModelFFFlow);
  FIELD(p, s, VelocityFeedValue);
  FIELD(p, s, VelocityPermeateValue);
  FIELD(p, s, VelocityBWInletValue);
  FIELD(p, s, VelocityBWOutValue);
  FIELD(p, s, VelocityFFInletValue);
  FIELD(p, s, VelocityFFOutValue);
  FIELD(p, s, VelocityAirInletValue);
  FIELD(p, s, RecommendedFiltrFlux);
  FIELD(p, s, RecommendedFFFlow);
  FIELD(p, s, RecommendedGasFlow);
  FIELD(p, s, FiltrFluxMin);
  FIELD(p, s, FiltrFluxMax);
  FIELD(p, s, BackwashFluxMin);
  FIELD(p, s, BackwashFluxMax);
  FIELD(p, s, OutPressMin);
  FIELD(p, s, OutPressMax);
  FIELD(p, s, PerModelFFFlowMin);
  FIELD(p, s, PerModelFFFlowMax);
}

void AddWater(FieldList& list, CWaterQualityParam& w) {
  const char* p = "Water";
  FIELD(p, w, FeedWaterType);
  FIELD(p, w, NTU);
  FIELD(p, w, TOC);
  FIELD(p, w, TSS);
  FIELD(p, w, CODMn);
  FIELD(p, w, CODCr);
  FIELD(p, w, Grease);
  FIELD(p, w, Fe);
  FIELD(p, w, ReservedQuality);
  FIELD(p, w, NH3N);
  FIELD(p, w, pH);
  FIELD(p, w, Mintemp);
  FIELD(p, w, Avgtemp);
  FIELD(p, w, DesignNote);
  FIELD(p, w, TemperatureMin);
  FIELD(p, w, TemperatureMax);
}

void AddProcedure(FieldList& list, CProcedureParam& r) {
  const char* p = "Procedure";
  FIELD(p, r, BackWashFreq);
  FIELD(p, r, UpBackWashTime);
  FIELD(p, r, DownBackWashTime);
  FIELD(p, r, GasWashFrq);
  FIELD(p, r, Bleed);
  FIELD(p, r, GasFwdWashTime);
  FIELD(p, r, ForwardFlushTime);
  FIELD(p, r, BackWashRepTimes);
  FIELD(p, r, CEBDipinTime);
  FIELD(p, r, CEBFullingTime);
  FIELD(p, r, ValveActTime);
  FIELD(p, r, CEBWIthAlkFreq);
  FIELD(p, r, ReservedTimeA);
  FIELD(p, r, CEBWIthAcidFreq);
  FIELD(p, r, ReservedTimeB);
  FIELD(p, r, ReservedTimeC);
  FIELD(p, r, ReservedTimeD);
  FIELD(p, r, CIPDur);
  FIELD(p, r, CIPFreq);
  FIELD(p, r, ReservedRate);
  FIELD(p, r, CIPMinFlow);
  FIELD(p, r, ReservedCount);
  FIELD(p, r, CIPLiquorReptTimes);
  FIELD(p, r, CIPRacks);
  FIELD(p, r, ReservedFlag);
  FIELD(p, r, BackWashFreqMin);
  FIELD(p, r, BackWashFreqMax);
  FIELD(p, r, GasWashFrqMin);
  FIELD(p, r, GasWashFrqMax);
  FIELD(p, r, RecommendedGasWashFrq);
  FIELD(p, r, RecommendedBackWashFreq);
}

// Row("Flow", 3) gives "Flow[3]", to which FIELD adds the dot and the member.
std::string Row(const char* table, size_t i) {
  return std::string(table) + "[" + std::to_string(i) + "]";
}

// Takes addresses inside the elements of the tables, so the tables must not move or drop their
// elements while the field list is in use. Rows are counted from 0, and an empty table adds no
// fields.
void AddRows(FieldList& list, CQuorelDoc& d) {
  for (size_t i = 0; i < d.Chemicals.size(); ++i) {
    const std::string p = Row("Chemical", i);
    CChemicalParam& c = d.Chemicals[i];
    FIELD(p, c, ChemName);
    FIELD(p, c, Type);
    FIELD(p, c, DoseCont);
    FIELD(p, c, Price);
    FIELD(p, c, Concentrate);
    FIELD(p, c, Consumption);
    FIELD(p, c, Density);
    FIELD(p, c, PriceKnown);
  }
  for (size_t i = 0; i < d.Flows.size(); ++i) {
    const std::string p = Row("Flow", i);
    FIELD(p, d.Flows[i], MaxFlow);
    FIELD(p, d.Flows[i], MinFlow);
    FIELD(p, d.Flows[i], AvgFlow);
  }
  for (size_t i = 0; i < d.Powers.size(); ++i) {
    const std::string p = Row("Power", i);
    CPowerConsumeParam& r = d.Powers[i];
    FIELD(p, r, PumpEfficiency);
    FIELD(p, r, MotorEfficiency);
    FIELD(p, r, Head);
    FIELD(p, r, DesignHead);
    FIELD(p, r, PumpFlow);
    FIELD(p, r, RunFraction);
    FIELD(p, r, Power);
  }
  for (size_t i = 0; i < d.Tanks.size(); ++i) {
    const std::string p = Row("Tank", i);
    FIELD(p, d.Tanks[i], Count);
    FIELD(p, d.Tanks[i], Volume);
  }
  for (size_t i = 0; i < d.RunCosts.size(); ++i) {
    const std::string p = Row("RunCost", i);
    FIELD(p, d.RunCosts[i], Amount);
    FIELD(p, d.RunCosts[i], UnitPrice);
    FIELD(p, d.RunCosts[i], Cost);
  }
  for (size_t i = 0; i < d.TotalCosts.size(); ++i) {
    const std::string p = Row("TotalCost", i);
    FIELD(p, d.TotalCosts[i], UnitCost);
    FIELD(p, d.TotalCosts[i], TotalCost);
  }
}

void AddSettings(FieldList& list, CAppSettings& app) {
  CSystemUnit& u = app.SystemUnit;
  list.Add("Units.System", &u.UnitSystem);
  // The same index c picks the category's name and its entry in UnitIndex, so the two must keep
  // the same order.
  for (int c = 0; c < kUnitCategoryCount; ++c)
    list.Add(std::string("Units.") + UnitCategoryName(c), &u.UnitIndex[c]);
  const char* a = "Analysis";
  CAnalysisParam& an = app.AnalysisParam;
  FIELD(a, an, UseTestData);
  FIELD(a, an, CalBySameFlux);
  FIELD(a, an, LargeSystem);
  FIELD(a, an, DaysofChemStoring);
  FIELD(a, an, StrainerRecovery);
  FIELD(a, an, StrainerPoreSize);
  FIELD(a, an, X0);
  FIELD(a, an, X1);
  FIELD(a, an, X2);
  FIELD(a, an, TestTempt);
  FIELD(a, an, TestDPress);
  FIELD("Report", app.ReportSettings, ReportContent);
  FIELD("Report", app.ReportSettings, ReportLanguage);
  FIELD("Paths", app.FilePathSettings, TemporaryDir);
  FIELD("Paths", app.FilePathSettings, ProjectDir);
  FIELD("Paths", app.FilePathSettings, ReportDir);
  FIELD("Paths", app.FilePathSettings, LanguageFile);
  FIELD("ProjectSettings", app.ProjectSettings, Designer);
}

#undef FIELD

}  // namespace

// Accepts the text only if the number and the blanks after it use it up: "12.5 " scans 4
// characters, end moves on to 5 and equals the size, while "12x" stops at the x. On failure value
// keeps what it held.
bool ReadNumber(std::string_view text, double& value, std::string& error) {
  const NumberScan scan = ScanNumber(text);
  size_t end = scan.length;
  while (end < text.size() && (text[end] == ' ' || text[end] == '\t')) ++end;
  // The test for length 0 is needed on its own, because for an empty text end already equals the
  // size and the second test would let it through.
  if (scan.length == 0 || end != text.size() || scan.overflow) {
    error = "not a number: " + std::string(text);
    return false;
  }
  value = scan.value;
  return true;
}

// The pointers and the lambdas refer to doc and to the settings behind doc.App(), so both must
// outlive the returned list.
std::vector<Field> DocumentFields(CQuorelDoc& doc) {
  std::vector<Field> fields;
  FieldList list(fields);
  list.Computed("Doc.Title", [&doc] { return doc.GetTitle(); });
  list.Computed("Doc.Path", [&doc] { return doc.GetPathName(); });
  // Given as "1" or "0" rather than as words so that FieldNumber can parse it like a bool field.
  list.Computed("Doc.Modified", [&doc] { return std::string(doc.IsModified() ? "1" : "0"); });
  list.Add("Doc.FileVersion", &doc.m_nFileVersion);
  list.Add("Doc.Designer", &doc.Designer);
  list.Add("Doc.ProjectName", &doc.ProjectName);
  list.Add("Doc.DesignDate", &doc.DesignDate);
  list.Add("Doc.Notes", &doc.Notes);
  AddSystem(list, doc.System);
  AddWater(list, doc.WaterQuality);
  AddProcedure(list, doc.Procedure);
  AddRows(list, doc);
  AddSettings(list, doc.App());
  return fields;
}

// Nine significant digits bring back any float exactly and seventeen any double, so a dumped value
// can be set again without loss.
std::string FieldText(const Field& field) {
  struct Visitor {
    std::string operator()(float* v) const { return FormatGeneral(*v, 9); }
    std::string operator()(double* v) const { return FormatGeneral(*v, 17); }
    std::string operator()(int32_t* v) const { return std::to_string(*v); }
    std::string operator()(uint32_t* v) const { return std::to_string(*v); }
    std::string operator()(uint8_t* v) const { return std::to_string(unsigned(*v)); }
    std::string operator()(bool* v) const { return *v ? "1" : "0"; }
    std::string operator()(std::string* v) const { return *v; }
    std::string operator()(FixedText<16>* v) const { return v->str(); }
    std::string operator()(const std::function<std::string()>& read) const { return read(); }
  };
  return std::visit(Visitor{}, field.target);
}

// The type decides, not the content: a std::string or FixedText field holding "5" is still no
// number. Only a computed field is parsed, so "Doc.Modified" yields 0 or 1. When the result is
// false, value is left as it was.
bool FieldNumber(const Field& field, double& value) {
  struct Visitor {
    double& out;
    bool operator()(float* v) const { return out = *v, true; }
    bool operator()(double* v) const { return out = *v, true; }
    bool operator()(int32_t* v) const { return out = *v, true; }
    bool operator()(uint32_t* v) const { return out = *v, true; }
    bool operator()(uint8_t* v) const { return out = *v, true; }
    bool operator()(bool* v) const { return out = *v ? 1 : 0, true; }
    bool operator()(std::string*) const { return false; }
    bool operator()(FixedText<16>*) const { return false; }
    bool operator()(const std::function<std::string()>& read) const {
      std::string ignored;
      return ReadNumber(read(), out, ignored);
    }
  };
  return std::visit(Visitor{value}, field.target);
}

// A const Field is enough because only the pointer inside it is const, not the value it points at.
// The value is written directly, without marking the document as modified or recalculating
// anything. A refused text leaves the field unchanged.
bool SetField(const Field& field, std::string_view text, std::string& error) {
  struct Visitor {
    std::string_view text;
    std::string& error;
    bool operator()(float* v) const {
      double d;
      if (!ReadNumber(text, d, error)) return false;
      *v = static_cast<float>(d);
      return true;
    }
    bool operator()(double* v) const { return ReadNumber(text, *v, error); }
    bool operator()(int32_t* v) const { return ReadInteger(text, *v, error); }
    bool operator()(uint32_t* v) const { return ReadInteger(text, *v, error); }
    bool operator()(uint8_t* v) const { return ReadInteger(text, *v, error); }
    bool operator()(bool* v) const {
      uint8_t b;
      // Reading into a uint8_t first turns away fractions, negatives and numbers above 255, and b
      // > 1 turns away the rest. Either way this message replaces the one from ReadInteger.
      if (!ReadInteger(text, b, error) || b > 1) return error = "not 0 or 1: " + std::string(text), false;
      *v = b != 0;
      return true;
    }
    // Any text fits, the empty one included, and it is stored without trimming.
    bool operator()(std::string* v) const { return *v = text, true; }
    bool operator()(FixedText<16>* v) const { return *v = text, true; }
    bool operator()(const std::function<std::string()>&) const { return error = "read-only", false; }
  };
  return std::visit(Visitor{text, error}, field.target);
}

// Letter case counts and brackets are plain characters, so "Flow[*].MaxFlow" names that field in
// each row. Take "*.Flow" against "A.Flo.Flow": the first dot matches as far as "Flo", then 'w'
// meets '.', and the search returns to the star, which takes in one more character at a time until
// the second dot fits.
bool MatchesPattern(std::string_view pattern, std::string_view name) {
  // Classic glob with one star at a time and backtracking to the last star.
  size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      // Notes where the star stands and where its run begins, at first with an empty run. A later
      // star replaces an earlier one, which never needs another try because it already took the
      // shortest run that fits.
      star = p++;
      resume = n;
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      // Lengthens the run of the last star by one character and tries the rest of the pattern
      // again from there.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // With the name used up, only stars may be left over: "Flow*" matches "Flow", but "Flow.*" does
  // not.
  return p == pattern.size();
}

}  // namespace quorel::harness
