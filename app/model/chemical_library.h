// The chemical library: the user's named chemicals with price, bulk concentration and density,
// always in ascending name order, kept in the preferences and carried by project files.
//
// CChemical is written into project files as a class-library object under its class name, so the
// name "CChemical" and schema 1 are part of the file format. The library owns its chemicals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fixed_text.h"
#include "object.h"
#include "registry_access.h"

namespace quorel {

// CChemical::Type
constexpr uint8_t kChemicalAcid = 0;
constexpr uint8_t kChemicalAlkali = 1;
constexpr uint8_t kChemicalOxidant = 2;
constexpr uint8_t kChemicalCoagulant = 3;

// A chemical's built-in concentration (percent) and density; a value read from a file or the store
// that is not a finite number takes them, as a price that is not takes 0.
constexpr float kDefaultConcentrate = 100.0f;
constexpr float kDefaultDensity = 1.0f;

// The registry keys of the chemicals have four digits.
constexpr size_t kChemicalLibraryCapacity = 10000;

// A name of up to 262 bytes, as the fixed buffer of 263 held.
using ChemicalName = FixedText<263>;

class CChemical : public CObject {
  QUOREL_DECLARE_SERIAL(CChemical)

 public:
  int32_t Index = -1;  // the position in its library
  uint8_t Type = kChemicalAcid;
  ChemicalName Name;                        // unique in a library
  float Cost = 0;                           // base units, RMB per kg
  float Concentrate = kDefaultConcentrate;  // percent
  float Density = kDefaultDensity;
  uint8_t PriceKnown = 0;  // 1 when the price is known

  // Index, Type, Name (a short text; a longer one than the buffer is a format error), Cost,
  // Concentrate, [Density from 2.01.00], [PriceKnown from 2.21.00]. What a load reads that is not a
  // finite number takes its default (FiniteValues).
  void Serialize(CArchive& ar) override;
  // A cost that is not a finite number becomes 0, a concentration or density that is not takes
  // its default, so that no NaN or infinity goes on to the project's chemical slots.
  void FiniteValues();
};

// An array of owned objects kept in ascending order by CompareElements.
class CSortObArray {
 public:
  virtual ~CSortObArray() = default;

  // Negative, 0 or positive as a sorts before, with or after b.
  virtual int CompareElements(const CObject& a, const CObject& b) const = 0;

  // True and the position of the element equal to `key`; else false and the position at which
  // `key` would be inserted.
  bool FindIndex(const CObject& key, size_t& position) const;
  size_t GetSize() const { return elements_.size(); }

 protected:
  std::vector<std::unique_ptr<CObject>> elements_;
};

// The sorted array of a library's chemicals, by name compared byte by byte as unsigned characters
// (so capitals sort first and HCl and hcl differ).
class CSortTypedPtrArray : public CSortObArray {
 public:
  int CompareElements(const CObject& a, const CObject& b) const override;

  CChemical* GetAt(size_t position) const { return static_cast<CChemical*>(elements_[position].get()); }
  void InsertAt(size_t position, std::unique_ptr<CChemical> chemical);
  std::unique_ptr<CChemical> RemoveAt(size_t position);
  // Deletes every chemical, from the last to the first.
  void RemoveAll();
  void Swap(CSortTypedPtrArray& other) { elements_.swap(other.elements_); }
};

class CChemicalLibrary : public CObject {
  QUOREL_DECLARE_DYNAMIC(CChemicalLibrary)

 public:
  CChemicalLibrary() = default;
  // An exact copy: the same chemicals with every member, in the same order.
  CChemicalLibrary(const CChemicalLibrary& other);
  CChemicalLibrary& operator=(const CChemicalLibrary& other);
  void Swap(CChemicalLibrary& other) { chemicals_.Swap(other.chemicals_); }

  size_t GetSize() const { return chemicals_.GetSize(); }
  CChemical* GetAt(size_t position) const { return chemicals_.GetAt(position); }
  const CSortTypedPtrArray& Chemicals() const { return chemicals_; }

  // Inserts the chemical at its sorted position and takes it (`chemical` is then null). False,
  // with the library unchanged and the chemical left to the caller, when its name is already
  // there or the library is full.
  bool Add(std::unique_ptr<CChemical>& chemical);
  // Index of every chemical from `position` to the end := its position.
  void RenumberFrom(size_t position);
  // The first chemical whose name equals `name` exactly, or null.
  CChemical* FindByName(std::string_view name) const;
  // Takes the chemical at `position` out of the library and renumbers the ones after it.
  std::unique_ptr<CChemical> RemoveAt(size_t position);
  void RemoveAll() { chemicals_.RemoveAll(); }
  // Empties this library and adds a copy of each chemical of `other` in its order; a copy whose
  // name is already present is dropped.
  void CopyFrom(const CChemicalLibrary& other);
  // Empties `names`, then appends the names of the chemicals of `type` in library order; returns
  // their number.
  int GetNamesOfType(uint8_t type, std::vector<std::string>& names) const;

  // The "ChemicalManager" area, keys Chemicals\0000, 0001, ...: reads until the first key that
  // is missing (true); a value that cannot be read ends the load with false, keeping the
  // chemicals read so far. A name already present drops the later chemical; values that are not
  // finite numbers take their defaults (CChemical::FiniteValues).
  bool LoadFromRegistry(IRegistryRoot& registry);
  // Removes the numbered keys from the library's size on and writes one key per chemical, value
  // by value; false at the first failure, with what was written before staying written.
  bool SaveToRegistry(IRegistryRoot& registry) const;

  // A count and one CChemical object per chemical. Loading empties the library first and then
  // inserts the chemicals in name order, dropping repeated names, so that the library's order and
  // uniqueness hold for any file; every chemical is then renumbered.
  void Serialize(CArchive& ar) override;

  // The registry key of the chemical at `position`: "ChemicalManager\Settings\Chemicals\NNNN".
  static std::string RegistryKeyPath(size_t position);

 private:
  // The sorted insert of Add, LoadFromRegistry, CopyFrom and Serialize.
  bool InsertSorted(std::unique_ptr<CChemical>& chemical);

  CSortTypedPtrArray chemicals_;
};

}  // namespace quorel
