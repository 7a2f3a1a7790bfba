/*
 * Turns library chemicals into display rows and carries the editor's entries back into the working
 * library. Costs are multiplied by one factor on the way out and divided by the same factor on the
 * way in, so the library itself keeps base units. A change goes to the library first and then to
 * the rows, which are matched to chemicals by name, not by position. The constructor leaves the
 * rows empty, so Fill has to run before they mirror the library.
 */
#include "chemical_dialog_model.h"

#include <algorithm>
#include <cmath>

#include "language_package.h"
#include "message_format.h"
#include "numbers.h"
#include "string_table.h"

namespace quorel {

// The entries stand in the same order as the texts of ChemicalRowTextsOf, so a column moved here
// must move there too.
const std::array<ChemicalListColumn, kChemicalListColumnCount> kChemicalListColumns = {{
    {IDS_CHEMICAL_NAME, 50},
    {IDS_CHEMICAL_TYPE, 100},
    {IDS_CHEMICAL_COST, 50},
    {IDS_BULK_CONCENTRATION, 100},
    {IDS_DENSITY, 50},
}};

namespace {

constexpr const char kPercent[] = "%";
constexpr const char kDensityUnit[] = "kg/L";
constexpr const char kUnknownCost[] = "Unknown";
// Message 400 names the concentration in English whatever the package.
constexpr const char kConcentrationWord[] = "Concentration";

std::string StringText(uint32_t id) {
  std::string text;
  LoadAppString(id, text);
  return text;
}

// The category indexes UnitIndex unchecked, so it must be a valid one. A unit without a definition
// gives an empty label, and the cost unit then reads like "/lb".
const char* UnitLabel(const CSystemUnit& units, int category) {
  const UnitDefinition* unit = FindUnit(category, units.UnitIndex[category]);
  return unit ? unit->label : "";
}

}  // namespace

std::string ChemicalTypeText(int type) {
  if (type < 0 || type >= kChemicalTypeCount) return {};
  // The type strings need consecutive ids in the order of the type values: type 2, oxidant, reads
  // IDS_TYPE_ACID + 2.
  return StringText(IDS_TYPE_ACID + static_cast<uint32_t>(type));
}

std::string ChemicalCostUnit(const CSystemUnit& units) {
  return std::string(UnitLabel(units, UNIT_MONEY)) + "/" + UnitLabel(units, UNIT_MASS);
}

float ChemicalCostFactor(const CSystemUnit& units) {
  // Zero is refused too, because MakeChemical and Merge divide by this factor.
  const float factor = units.CurrentFactor[SLOT_UNIT_COST];
  // A damaged factor must not turn every cost into an infinity.
  return std::isfinite(factor) && factor != 0 ? factor : 1.0f;
}

std::string ChemicalUnitLines(const CSystemUnit& units) {
  const std::pair<uint32_t, std::string> lines[] = {
      {IDS_CHEMICAL_COST, ChemicalCostUnit(units)},
      {IDS_BULK_CONCENTRATION, kPercent},
      {IDS_DENSITY, kDensityUnit},
  };
  std::string text;
  for (const auto& [title, unit] : lines)
    text +=
        LoadFormattedString(IDS_UNITS_HEADING, {FormatArg::Text(StringText(title)), FormatArg::Text(unit)}) +
        "\n";
  return text;
}

ChemicalRowTexts ChemicalRowTextsOf(const CChemical& chemical, float costFactor) {
  const float shownCost = chemical.Cost * costFactor;
  return {chemical.Name.str(), ChemicalTypeText(chemical.Type),
          chemical.PriceKnown ? FormatFixed(shownCost, 2) : std::string(kUnknownCost),
          FormatFixed(chemical.Concentrate, 1), FormatFixed(chemical.Density, 3)};
}

// A NaN fails the first comparison and is refused as well.
bool ConcentrationAcceptable(double concentration) {
  return concentration > 0 && concentration <= 100;
}

std::string ConcentrationRangeMessage() {
  return LoadFormattedString(IDS_VALUE_OUT_OF_RANGE, {FormatArg::Text(kConcentrationWord),
                                                      FormatArg::Fixed(0, 0), FormatArg::Fixed(0, 100)});
}

std::string ReplaceChemicalQuestion(const std::string& name) {
  return LoadFormattedString(IDS_REPLACE_CHEMICAL_QUESTION, {FormatArg::Text(name)});
}

// MakeChemical and Merge divide the cost again, so the model must hold the same factor for an
// untouched entry to keep its cost, up to float rounding.
ChemicalEntry EntryOf(const CChemical& chemical, float costFactor) {
  ChemicalEntry entry;
  entry.type = chemical.Type;
  entry.priceKnown = chemical.PriceKnown != 0;
  entry.name = chemical.Name.str();
  entry.cost = chemical.Cost * costFactor;
  entry.concentrate = chemical.Concentrate;
  entry.density = chemical.Density;
  return entry;
}

ChemicalListModel::ChemicalListModel(CChemicalLibrary& library, float costFactor)
    : library_(library), factor_(costFactor) {}

void ChemicalListModel::Fill() {
  rows_.clear();
  // Putting each row on top reverses the library order, and the stable sort keeps that reversal
  // within a type: acids A and C with alkali B end as C, A, B.
  for (size_t i = 0; i < library_.GetSize(); ++i) PutRowOnTop(*library_.GetAt(i));
  Sort();
}

int ChemicalListModel::FindRow(const std::string& name) const {
  // The rows are ordered by type, not by name, so the search has to walk them all.
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::unique_ptr<CChemical> ChemicalListModel::MakeChemical(const ChemicalEntry& entry) const {
  auto chemical = std::make_unique<CChemical>();
  chemical->Type = static_cast<uint8_t>(entry.type);
  chemical->Concentrate = entry.concentrate;
  chemical->Cost = entry.cost / factor_;
  chemical->Name = entry.name;
  chemical->Density = entry.density;
  chemical->PriceKnown = entry.priceKnown ? 1 : 0;
  return chemical;
}

// The name stays untouched because it is the library's sort key: changing it in place would break
// the order that the binary search relies on.
void ChemicalListModel::Merge(CChemical& target, const ChemicalEntry& entry) const {
  target.Type = static_cast<uint8_t>(entry.type);
  target.Concentrate = entry.concentrate;
  target.Cost = entry.cost / factor_;
  target.Density = entry.density;
}

ChemicalListModel::Result ChemicalListModel::Add(const ChemicalEntry& entry, const ReplaceQuestion& ask) {
  std::unique_ptr<CChemical> chemical = MakeChemical(entry);
  // The lookup uses the name as the new chemical holds it, not entry.name, so it compares what
  // would really be stored.
  if (CChemical* existing = library_.FindByName(chemical->Name.str())) {
    if (!ask(chemical->Name.str())) return Result::Unchanged;
    Merge(*existing, entry);
    RefreshRow(*existing);
    // The merge may have changed the type, which moves the row to another group.
    Sort();
    return Result::Merged;
  }
  // A successful Add leaves `chemical` null, so the address is kept for the row. It stays valid
  // because the library moves only the owning pointer, not the object.
  const CChemical* added = chemical.get();
  if (!library_.Add(chemical)) return Result::Failed;
  PutRowOnTop(*added);
  Sort();
  return Result::Added;
}

ChemicalListModel::Result ChemicalListModel::Edit(const std::string& oldName, const ChemicalEntry& entry,
                                                  const ReplaceQuestion& ask) {
  CChemical* old = library_.FindByName(oldName);
  if (!old) return Result::Unchanged;
  std::unique_ptr<CChemical> edited = MakeChemical(entry);
  const std::string newName = edited->Name.str();
  if (newName == oldName) {
    Merge(*old, entry);
    // Merge leaves the price flag alone, but an edit of the chemical itself takes it from the
    // editor.
    old->PriceKnown = edited->PriceKnown;
    RefreshRow(*old);
    Sort();
    return Result::Replaced;
  }
  if (CChemical* other = library_.FindByName(newName)) {
    if (!ask(newName)) return Result::Unchanged;
    Merge(*other, entry);
    RefreshRow(*other);
    // This deletes the object `old` points to, so the row is removed by name and `old` must not be
    // used below.
    RemoveChemical(oldName);
    RemoveRow(oldName);
    Sort();
    return Result::Merged;
  }
  // The edited chemical goes in before the old one goes out, so that a failed add loses nothing.
  const CChemical* added = edited.get();
  // Both chemicals are in the library for a moment, so a rename in a library already at capacity
  // returns Failed and the old one stays.
  if (!library_.Add(edited)) return Result::Failed;
  RemoveChemical(oldName);
  RemoveRow(oldName);
  PutRowOnTop(*added);
  Sort();
  return Result::Replaced;
}

size_t ChemicalListModel::Delete(const std::vector<std::string>& names) {
  size_t removed = 0;
  for (const std::string& name : names) {
    // A name that is unknown or listed twice is skipped the second time round and not counted: HCl
    // given twice returns 1. Removing rows keeps the others in order, so no sort follows.
    if (!RemoveChemical(name)) continue;
    RemoveRow(name);
    ++removed;
  }
  return removed;
}

bool ChemicalListModel::RemoveChemical(const std::string& name) {
  // A key with just a name is enough, since CompareElements reads nothing else.
  CChemical key;
  key.Name = name;
  size_t position;
  if (!library_.Chemicals().FindIndex(key, position)) return false;
  return library_.RemoveAt(position) != nullptr;
}

void ChemicalListModel::PutRowOnTop(const CChemical& chemical) {
  rows_.insert(rows_.begin(), Row{chemical.Name.str(), chemical.Type, ChemicalRowTextsOf(chemical, factor_)});
}

// The row keeps its place even when the type changes, so the callers sort afterwards.
void ChemicalListModel::RefreshRow(const CChemical& chemical) {
  const int row = FindRow(chemical.Name.str());
  if (row < 0) return;
  rows_[static_cast<size_t>(row)].type = chemical.Type;
  rows_[static_cast<size_t>(row)].texts = ChemicalRowTextsOf(chemical, factor_);
}

void ChemicalListModel::RemoveRow(const std::string& name) {
  const int row = FindRow(name);
  if (row >= 0) rows_.erase(rows_.begin() + row);
}

void ChemicalListModel::Sort() {
  std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return a.type < b.type; });
}

}  // namespace quorel
