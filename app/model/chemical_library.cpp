/*
 * Keeps owned chemicals in ascending name order and moves them to and from project archives and
 * the registry. Add, CopyFrom and both loads go through InsertSorted, which finds the place by
 * binary search, refuses a repeated name or a full library, and renumbers from that place on. The
 * copy constructor skips the search and relies on the order of its source. A chemical's name must
 * not change while it is in the array, because the search trusts the order.
 */
#include "chemical_library.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "archive.h"
#include "file_versions.h"
#include "record_io.h"

namespace quorel {

QUOREL_IMPLEMENT_SERIAL(CChemical, CObject, 1)
QUOREL_IMPLEMENT_DYNAMIC(CChemicalLibrary, CObject)

namespace {

constexpr const char* kChemicalsKey = "ChemicalManager\\Settings\\Chemicals";
constexpr size_t kKeyDigits = 4;

// Load and save share these value names, so renaming one would leave chemicals already stored
// unreadable.
constexpr const char* kName = "Name";
constexpr const char* kType = "Type";
constexpr const char* kCost = "Cost";
constexpr const char* kConcentrate = "Concentrate";
constexpr const char* kDensity = "Density";
constexpr const char* kIsKnownPrice = "Isknownprice";

// Names are read into the chemical's own buffer, not the 200 bytes of the other texts, so that
// every name the library can hold loads back.
constexpr size_t kNameBuffer = ChemicalName::kCapacity + 1;

// The smallest chemical in a file: the object tag alone.
constexpr size_t kMinChemicalBytes = 2;

// Fills the digits from the last to the first, so 42 becomes "0042". Position 10000 would wrap to
// "0000", which the capacity rules out.
std::string KeyName(size_t position) {
  std::string name(kKeyDigits, '0');
  for (size_t i = kKeyDigits; i-- > 0; position /= 10) name[i] = static_cast<char>('0' + position % 10);
  return name;
}

// The position a numbered key stands for, or -1 for any other subkey.
long KeyPosition(const std::string& name) {
  // "0042" gives 42, while "42" and "00a2" give -1, so a save leaves such subkeys alone.
  if (name.size() != kKeyDigits) return -1;
  long position = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return -1;
    position = position * 10 + (c - '0');
  }
  return position;
}

// Copies Index and the raw price flag too, unlike CopyFrom, which sets both anew.
std::unique_ptr<CChemical> CopyOf(const CChemical& c) {
  return std::make_unique<CChemical>(c);
}

}  // namespace

void CChemical::Serialize(CArchive& ar) {
  // The order of the fields is the file layout, and the same calls serve loading and storing.
  Exchange(ar, Index, Type, Name, Cost, Concentrate);
  // An older file carries no density, so a newly created chemical keeps the default of 1; likewise
  // its price counts as unknown without the flag.
  if (ChemicalHasDensity(ar.GetFileVersion())) Exchange(ar, Density);
  if (ChemicalHasPriceKnown(ar.GetFileVersion())) Exchange(ar, PriceKnown);
  if (ar.IsLoading()) FiniteValues();
}

void CChemical::FiniteValues() {
  if (!std::isfinite(Cost)) Cost = 0;
  if (!std::isfinite(Concentrate)) Concentrate = kDefaultConcentrate;
  if (!std::isfinite(Density)) Density = kDefaultDensity;
}

bool CSortObArray::FindIndex(const CObject& key, size_t& position) const {
  // Signed bounds: hi runs to -1 when the key sorts before everything.
  long lo = 0, hi = static_cast<long>(elements_.size()) - 1;
  // With A, C, E and the key D, mid 1 (C) moves lo to 2, mid 2 (E) moves hi to 1, and the loop
  // ends with position 2, between C and E. An empty array skips the loop and gives position 0.
  while (hi >= lo) {
    const long mid = (lo + hi) / 2;
    const int c = CompareElements(*elements_[static_cast<size_t>(mid)], key);
    if (c == 0) {
      position = static_cast<size_t>(mid);
      return true;
    }
    if (c < 0)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  position = static_cast<size_t>(lo);
  return false;
}

// The casts hold because InsertAt, the one way in, takes chemicals only.
int CSortTypedPtrArray::CompareElements(const CObject& a, const CObject& b) const {
  const int c = std::strcmp(static_cast<const CChemical&>(a).Name.c_str(),
                            static_cast<const CChemical&>(b).Name.c_str());
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The order is not checked here; the caller must pass the position that FindIndex gave or append
// from a sorted source.
void CSortTypedPtrArray::InsertAt(size_t position, std::unique_ptr<CChemical> chemical) {
  elements_.insert(elements_.begin() + static_cast<long>(position), std::move(chemical));
}

std::unique_ptr<CChemical> CSortTypedPtrArray::RemoveAt(size_t position) {
  // Ownership leaves the slot before the erase, which would otherwise destroy the chemical. The
  // position must be in range; CChemicalLibrary::RemoveAt checks it.
  std::unique_ptr<CChemical> chemical(static_cast<CChemical*>(elements_[position].release()));
  elements_.erase(elements_.begin() + static_cast<long>(position));
  return chemical;
}

void CSortTypedPtrArray::RemoveAll() {
  while (!elements_.empty()) elements_.pop_back();
}

CChemicalLibrary::CChemicalLibrary(const CChemicalLibrary& other) : CObject(other) {
  for (size_t i = 0; i < other.GetSize(); ++i) chemicals_.InsertAt(i, CopyOf(*other.GetAt(i)));
}

CChemicalLibrary& CChemicalLibrary::operator=(const CChemicalLibrary& other) {
  if (this != &other) {
    // The copy is complete before the swap, so an exception while copying leaves this library as
    // it was. The old chemicals go with `copy`.
    CChemicalLibrary copy(other);
    Swap(copy);
  }
  return *this;
}

bool CChemicalLibrary::InsertSorted(std::unique_ptr<CChemical>& chemical) {
  size_t position;
  // `position` is set only when the library has room, as the capacity test comes first. The
  // chemical must not be null here; Add checks that for its callers.
  if (GetSize() >= kChemicalLibraryCapacity || chemicals_.FindIndex(*chemical, position)) return false;
  chemicals_.InsertAt(position, std::move(chemical));
  // The chemicals behind the new one have moved up: an insert at 1 among three gives Index 1, 2
  // and 3 from there on.
  RenumberFrom(position);
  return true;
}

bool CChemicalLibrary::Add(std::unique_ptr<CChemical>& chemical) {
  return chemical != nullptr && InsertSorted(chemical);
}

void CChemicalLibrary::RenumberFrom(size_t position) {
  for (size_t i = position; i < GetSize(); ++i) GetAt(i)->Index = static_cast<int32_t>(i);
}

CChemical* CChemicalLibrary::FindByName(std::string_view name) const {
  for (size_t i = 0; i < GetSize(); ++i)
    if (GetAt(i)->Name == name) return GetAt(i);
  return nullptr;
}

std::unique_ptr<CChemical> CChemicalLibrary::RemoveAt(size_t position) {
  if (position >= GetSize()) return nullptr;
  std::unique_ptr<CChemical> chemical = chemicals_.RemoveAt(position);
  // The chemical taken out keeps its former Index.
  RenumberFrom(position);
  return chemical;
}

void CChemicalLibrary::CopyFrom(const CChemicalLibrary& other) {
  // Without this check RemoveAll would empty the source as well.
  if (&other == this) return;
  RemoveAll();
  for (size_t i = 0; i < other.GetSize(); ++i) {
    const CChemical& source = *other.GetAt(i);
    auto copy = std::make_unique<CChemical>();
    copy->Type = source.Type;
    copy->Name = source.Name;
    copy->Cost = source.Cost;
    copy->Concentrate = source.Concentrate;
    copy->Density = source.Density;
    // Any nonzero flag becomes 1. Index is left out because InsertSorted assigns it.
    copy->PriceKnown = source.PriceKnown != 0 ? 1 : 0;
    InsertSorted(copy);
  }
}

int CChemicalLibrary::GetNamesOfType(uint8_t type, std::vector<std::string>& names) const {
  names.clear();
  for (size_t i = 0; i < GetSize(); ++i)
    if (GetAt(i)->Type == type) names.push_back(GetAt(i)->Name.str());
  return static_cast<int>(names.size());
}

std::string CChemicalLibrary::RegistryKeyPath(size_t position) {
  return std::string(kChemicalsKey) + "\\" + KeyName(position);
}

bool CChemicalLibrary::LoadFromRegistry(IRegistryRoot& registry) {
  RemoveAll();
  for (size_t i = 0; i < kChemicalLibraryCapacity; ++i) {
    std::unique_ptr<IRegistryKey> key = registry.OpenKey(RegistryKeyPath(i));
    // A gap ends the list: with keys 0000, 0001 and 0003, two chemicals load.
    if (!key) return true;
    std::string name;
    uint32_t type, priceKnown;
    float cost, concentrate, density;
    // The uninitialized numbers above are used only once every read has succeeded.
    if (!key->ReadString(kName, name, kNameBuffer) || !key->ReadDword(kType, type) ||
        !key->ReadFloat(kCost, cost) || !key->ReadFloat(kConcentrate, concentrate) ||
        !key->ReadFloat(kDensity, density) || !key->ReadDword(kIsKnownPrice, priceKnown))
      return false;
    auto chemical = std::make_unique<CChemical>();
    chemical->Name = name;
    // Only the low byte counts, so a stored 258 loads as type 2.
    chemical->Type = static_cast<uint8_t>(type & 0xFF);
    chemical->Cost = cost;
    chemical->Concentrate = concentrate;
    chemical->Density = density;
    chemical->PriceKnown = static_cast<uint8_t>(priceKnown & 0xFF);
    chemical->FiniteValues();
    // The result is ignored on purpose: a refused duplicate is still owned by `chemical` and is
    // freed at the end of the pass.
    InsertSorted(chemical);
  }
  return true;
}

bool CChemicalLibrary::SaveToRegistry(IRegistryRoot& registry) const {
  const size_t n = GetSize();
  std::unique_ptr<IRegistryKey> chemicals = registry.OpenKey(kChemicalsKey);
  if (chemicals) {
    // Every numbered key from n on goes, highest first, whatever gaps lie between them, so that no
    // old chemical comes back at the next load and no missing key blocks the save.
    std::vector<std::pair<long, std::string>> surplus;
    // The names are collected before anything is deleted, so the deletions cannot disturb the
    // listing. With three chemicals "0003" and "0010" are surplus, while "0002" stays to be
    // overwritten.
    for (const std::string& name : chemicals->SubkeyNames()) {
      const long position = KeyPosition(name);
      if (position >= 0 && static_cast<size_t>(position) >= n) surplus.emplace_back(position, name);
    }
    std::sort(surplus.begin(), surplus.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& key : surplus)
      if (!chemicals->DeleteSubkey(key.second)) return false;
  } else if (n == 0) {
    // An empty library needs only its key; a missing one loads as empty too, so not having had
    // it is no reason to fail the save.
    return registry.CreateKey(kChemicalsKey) != nullptr;
  }
  // The parent key is released here; each chemical's key is opened by its full path below.
  chemicals.reset();

  for (size_t i = 0; i < n; ++i) {
    const CChemical& c = *GetAt(i);
    const std::string path = RegistryKeyPath(i);
    std::unique_ptr<IRegistryKey> key = OpenOrCreateKey(registry, path);
    if (!key || !key->WriteString(kName, c.Name.str()) || !key->WriteDword(kType, c.Type) ||
        !key->WriteFloat(kCost, c.Cost) || !key->WriteFloat(kConcentrate, c.Concentrate) ||
        !key->WriteFloat(kDensity, c.Density) || !key->WriteDword(kIsKnownPrice, c.PriceKnown != 0 ? 1 : 0))
      return false;
  }
  return true;
}

void CChemicalLibrary::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(GetSize()));
    for (size_t i = 0; i < GetSize(); ++i) ar.WriteObject(GetAt(i));
    return;
  }
  // The earlier chemicals are gone before anything is read, so a load that throws leaves just
  // those inserted up to then.
  RemoveAll();
  const uint32_t count = ar.ReadCount(kMinChemicalBytes);
  // The count is checked before the first object is read, since InsertSorted would silently drop
  // everything beyond the capacity.
  if (count > kChemicalLibraryCapacity) throw CArchiveException(ArchiveError::BadLength);
  for (uint32_t i = 0; i < count; ++i) {
    std::unique_ptr<CChemical> chemical = ar.ReadNewObject<CChemical>();
    InsertSorted(chemical);
  }
  RenumberFrom(0);
}

}  // namespace quorel
