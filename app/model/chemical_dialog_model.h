// What the chemical library dialogs show and do, free of widgets: the list's columns, unit lines
// and row texts, the order of its rows, and the add, edit, merge and delete rules on the working
// library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "chemical_library.h"
#include "system_unit.h"

namespace quorel {

// The longest chemical name in UTF-8 bytes that the editor takes: the size of the page field
// that shows it.
constexpr size_t kChemicalNameBytes = 15;

// Whether the editor takes a name of this many bytes when it held one of `previousBytes`: up to
// kChemicalNameBytes, or no longer than before, so that a name already longer can be shortened.
inline bool ChemicalNameFits(size_t bytes, size_t previousBytes) {
  return bytes <= kChemicalNameBytes || bytes <= previousBytes;
}

constexpr int kChemicalTypeCount = 4;
constexpr int kChemicalListColumnCount = 5;

struct ChemicalListColumn {
  uint32_t titleId;  // the string of the title
  int width;         // pixels
};
// Name, type, cost, bulk concentration, density.
extern const std::array<ChemicalListColumn, kChemicalListColumnCount> kChemicalListColumns;

// The type's text (strings 305 to 308 through the language package); empty for another type.
std::string ChemicalTypeText(int type);
// "money/mass" of the current display units, e.g. "US$/lb".
std::string ChemicalCostUnit(const CSystemUnit& units);
// Display cost = stored cost x this factor (slot 18); 1 when the slot does not hold a usable one.
float ChemicalCostFactor(const CSystemUnit& units);
// The three lines of the unit text (cost, bulk concentration, density), each ended by '\n'.
std::string ChemicalUnitLines(const CSystemUnit& units);
// The texts of a row: name, type, cost ("%.2f" in display units, or "Unknown" when the price is
// not known), concentration ("%.1f"), density ("%.3f").
using ChemicalRowTexts = std::array<std::string, kChemicalListColumnCount>;
ChemicalRowTexts ChemicalRowTextsOf(const CChemical& chemical, float costFactor);

// The concentration the editor accepts: 0 < c <= 100.
bool ConcentrationAcceptable(double concentration);
// Message 400 for the concentration: "Concentration must be between 0 and 100."
std::string ConcentrationRangeMessage();
// Question 500 for a name already in the library.
std::string ReplaceChemicalQuestion(const std::string& name);

// What the editor gives back: the cost in display units.
struct ChemicalEntry {
  int type = kChemicalAcid;
  bool priceKnown = false;
  std::string name;
  float cost = 0;
  float concentrate = kDefaultConcentrate;
  float density = kDefaultDensity;
};
// The editor's start for an existing chemical: its values, the cost in display units.
ChemicalEntry EntryOf(const CChemical& chemical, float costFactor);

// The list of the library dialog over its working library. Rows are put at the top of the list
// and the list is then sorted by type with a stable sort, so the types are grouped acid, alkali,
// oxidant, coagulant, each group's rows in the order they were put in.
class ChemicalListModel {
 public:
  struct Row {
    std::string name;
    int type;
    ChemicalRowTexts texts;
  };
  // Asked when a name is already in the library; true (Yes) merges.
  using ReplaceQuestion = std::function<bool(const std::string& name)>;

  enum class Result {
    Unchanged,  // cancelled by the question, or nothing to do
    Added,      // a new chemical
    Replaced,   // the chemical edited took the new values in place
    Merged,     // the chemical of that name took the new values
    Failed,     // the library could not take the chemical; it is as it was
  };

  // `library` must outlive the model.
  ChemicalListModel(CChemicalLibrary& library, float costFactor);

  // One row per chemical, put in in library order.
  void Fill();
  const std::vector<Row>& Rows() const { return rows_; }
  // The row of that name, or -1.
  int FindRow(const std::string& name) const;

  // Adds the editor's chemical. A name already there asks `ask`: Yes gives that chemical the
  // type, concentration, cost and density (its price flag stays), No changes nothing.
  Result Add(const ChemicalEntry& entry, const ReplaceQuestion& ask);
  // Replaces the chemical `oldName` with the editor's one. The same name: in place. A new name:
  // the new chemical is added before the old one goes. The name of another chemical asks `ask`:
  // Yes merges into that one (as Add does) and the edited one goes, No changes nothing.
  Result Edit(const std::string& oldName, const ChemicalEntry& entry, const ReplaceQuestion& ask);
  // Removes the chemicals and rows of these names; returns how many went.
  size_t Delete(const std::vector<std::string>& names);

 private:
  std::unique_ptr<CChemical> MakeChemical(const ChemicalEntry& entry) const;
  void Merge(CChemical& target, const ChemicalEntry& entry) const;
  bool RemoveChemical(const std::string& name);
  void PutRowOnTop(const CChemical& chemical);
  void RefreshRow(const CChemical& chemical);
  void RemoveRow(const std::string& name);
  void Sort();

  CChemicalLibrary& library_;
  float factor_;
  std::vector<Row> rows_;
};

}  // namespace quorel
