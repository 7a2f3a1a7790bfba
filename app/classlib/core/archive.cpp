/*
 * Turns values and object graphs into little-endian bytes and back over a CFile. Typed writers end
 * in Write and typed readers in Read, which check the archive's direction and, on loading, the
 * bytes left. Objects rest on a numbering that both directions must build alike: a new class takes
 * the next number, then its object, and only then does the object's Serialize run, which may nest
 * further objects. The storing side keeps the numbers in two maps, the loading side as positions
 * in loaded_. A changed order on one side makes later tags point at the wrong entry.
 */
#include "archive.h"

#include <cstring>

namespace quorel {

const char* const kUnexpectedFileFormat = "Unexpected file format.";

namespace {

// Object tags.
constexpr uint16_t kNullTag = 0;
constexpr uint16_t kNewClassTag = 0xFFFF;
// Word-sized class indexes stay below 0x7FFF, so a class word is at most 0xFFFE and cannot be
// mistaken for kNewClassTag.
constexpr uint16_t kClassTag = 0x8000;
constexpr uint16_t kBigObjectTag = 0x7FFF;  // a double word with the index follows
constexpr uint32_t kBigClassTag = 0x80000000;
constexpr size_t kMaxClassNameLength = 63;

// Length prefixes of strings and counts.
constexpr uint8_t kByteLengthEscape = 0xFF;
constexpr uint16_t kWordLengthEscape = 0xFFFF;
// A narrow length of 0xFFFE would read as this marker, so WriteString goes over to the double-word
// form from that length on.
constexpr uint16_t kWideMarker = 0xFFFE;
constexpr uint32_t kDwordLengthEscape = 0xFFFFFFFF;
constexpr uint64_t kMaxQwordLength = 0x7FFFFFFF;
constexpr uint16_t kCountEscape = 0xFFFF;

// Picks the shortest form by range and puts six bits in each trailing byte: 0x20AC gives E2 82 AC.
// Surrogates are not checked here; Utf16LeToUtf8 replaces them first.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// UTF-16LE to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16LeToUtf8(const std::vector<uint8_t>& bytes) {
  constexpr uint32_t kReplacement = 0xFFFD;
  std::string out;
  out.reserve(bytes.size());
  const size_t units = bytes.size() / 2;
  auto unit = [&](size_t i) { return static_cast<uint32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
  for (size_t i = 0; i < units; ++i) {
    uint32_t u = unit(i);
    // The bound is tested before the next unit is read, so a high surrogate at the very end falls
    // through to the replacement.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the extra ++i then steps over
      // the low half.
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

}  // namespace

// Holds the file by reference and the class table by pointer, so both must outlive the archive.
CArchive::CArchive(CFile& file, Mode mode, const CClassTable* classes)
    : file_(file), mode_(mode), classes_(classes) {}

// Using the archive in the wrong direction is a mistake in the program, hence std::logic_error and
// not the CArchiveException that bad bytes raise.
void CArchive::RequireStoring() const {
  if (!IsStoring()) throw std::logic_error("write to a loading archive");
}

void CArchive::RequireLoading() const {
  if (!IsLoading()) throw std::logic_error("read from a storing archive");
}

// Storing

void CArchive::Write(const void* data, size_t size) {
  RequireStoring();
  file_.Write(data, size);
}

void CArchive::WriteByte(uint8_t value) {
  Write(&value, 1);
}

void CArchive::WriteWord(uint16_t value) {
  uint8_t b[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
  Write(b, sizeof b);
}

void CArchive::WriteDword(uint32_t value) {
  uint8_t b[4];
  for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(value >> (8 * i));
  Write(b, sizeof b);
}

void CArchive::WriteInt(int32_t value) {
  WriteDword(static_cast<uint32_t>(value));
}

void CArchive::WriteFloat(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  WriteDword(bits);
}

void CArchive::WriteDouble(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  // Low half first, which makes the eight bytes one little-endian value: 1.0 becomes 00 00 00 00
  // 00 00 F0 3F.
  WriteDword(static_cast<uint32_t>(bits));
  WriteDword(static_cast<uint32_t>(bits >> 32));
}

void CArchive::WriteShortText(std::string_view text) {
  if (text.size() > UINT32_MAX) throw std::length_error("short text too long for the archive");
  WriteDword(static_cast<uint32_t>(text.size()));
  Write(text.data(), text.size());
}

// A length of 254 is the byte FE, 255 is FF FF 00, and 0xFFFE is FF FF FF FE FF 00 00. A text too
// long for the double word throws before anything is written.
void CArchive::WriteString(std::string_view text) {
  const size_t n = text.size();
  if (n < kByteLengthEscape) {
    WriteByte(static_cast<uint8_t>(n));
  } else if (n < kWideMarker) {
    WriteByte(kByteLengthEscape);
    WriteWord(static_cast<uint16_t>(n));
  } else if (n < kDwordLengthEscape) {
    WriteByte(kByteLengthEscape);
    WriteWord(kWordLengthEscape);
    WriteDword(static_cast<uint32_t>(n));
  } else {
    throw std::length_error("string too long for the archive");
  }
  Write(text.data(), n);
}

// The escape value itself needs the long form: 0xFFFF is written as FF FF FF FF 00 00.
void CArchive::WriteCount(uint32_t count) {
  if (count < kCountEscape) {
    WriteWord(static_cast<uint16_t>(count));
  } else {
    WriteWord(kCountEscape);
    WriteDword(count);
  }
}

void CArchive::WriteIndexTag(uint32_t index, bool isClass) {
  if (index < kBigObjectTag) {
    WriteWord(static_cast<uint16_t>(isClass ? (kClassTag | index) : index));
  } else {
    WriteWord(kBigObjectTag);
    WriteDword(isClass ? (kBigClassTag | index) : index);
  }
}

// Objects are recognized by address, so one already written must stay alive and in place while the
// archive is in use.
void CArchive::WriteObject(const CObject* object) {
  RequireStoring();
  if (object == nullptr) {
    WriteWord(kNullTag);
    return;
  }
  if (auto known = storedObjects_.find(object); known != storedObjects_.end()) {
    WriteIndexTag(known->second, false);
    return;
  }
  const CRuntimeClass* cls = object->GetRuntimeClass();
  if (!cls->IsSerializable()) throw std::logic_error("object of a class that cannot be serialized");
  if (auto known = storedClasses_.find(cls); known != storedClasses_.end()) {
    WriteIndexTag(known->second, true);
  } else {
    const size_t nameLength = std::strlen(cls->className);
    if (nameLength > kMaxClassNameLength) throw std::logic_error("class name too long for the archive");
    WriteWord(kNewClassTag);
    WriteWord(cls->schema);
    WriteWord(static_cast<uint16_t>(nameLength));
    Write(cls->className, nameLength);
    // The class takes its number before its object does, as in ReadNewClass: the first object
    // written is number 2, its class number 1.
    storedClasses_.emplace(cls, nextIndex_++);
  }
  // Numbered before Serialize runs, so that nested objects get later numbers and one that leads
  // back here is written as a reference instead of recursing without end.
  storedObjects_.emplace(object, nextIndex_++);
  // One Serialize serves both directions, so it cannot take a const object.
  const_cast<CObject*>(object)->Serialize(*this);
}

// Loading

void CArchive::Read(void* data, size_t size) {
  RequireLoading();
  // Tested before the read, so a request that is too long leaves the position where it was.
  if (size > file_.Remaining()) throw CArchiveException(ArchiveError::EndOfFile);
  if (file_.Read(data, size) != size) throw CArchiveException(ArchiveError::EndOfFile);
}

uint8_t CArchive::ReadByte() {
  uint8_t b;
  Read(&b, 1);
  return b;
}

uint16_t CArchive::ReadWord() {
  uint8_t b[2];
  Read(b, sizeof b);
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t CArchive::ReadDword() {
  uint8_t b[4];
  Read(b, sizeof b);
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | b[i];
  return value;
}

int32_t CArchive::ReadInt() {
  return static_cast<int32_t>(ReadDword());
}

float CArchive::ReadFloat() {
  uint32_t bits = ReadDword();
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

double CArchive::ReadDouble() {
  uint64_t bits = ReadDword();
  // A statement of its own, since the order of two reads within one expression is not fixed and
  // the low half must come first.
  bits |= static_cast<uint64_t>(ReadDword()) << 32;
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::string CArchive::ReadShortText(size_t maxLength) {
  const uint32_t n = ReadDword();
  if (n > maxLength) throw CArchiveException(ArchiveError::BadLength);
  if (n > Remaining()) throw CArchiveException(ArchiveError::EndOfFile);
  std::string text(n, '\0');
  Read(text.data(), n);
  return text;
}

// Each prefix size ends in an escape that leads to the next: one byte, a word, a double word,
// eight bytes. For example FF FE FF 03 is a wide string of three units.
uint64_t CArchive::ReadStringLength(bool& wide) {
  wide = false;
  uint8_t b = ReadByte();
  if (b < kByteLengthEscape) return b;
  uint16_t w = ReadWord();
  if (w == kWideMarker) {
    // The marker counts once: in the prefix that follows, 0xFFFE is a length.
    wide = true;
    b = ReadByte();
    if (b < kByteLengthEscape) return b;
    w = ReadWord();
  }
  if (w < kWordLengthEscape) return w;
  uint32_t d = ReadDword();
  if (d < kDwordLengthEscape) return d;
  uint64_t q = ReadDword();
  q |= static_cast<uint64_t>(ReadDword()) << 32;
  if (q > kMaxQwordLength) throw CArchiveException(ArchiveError::BadLength);
  return q;
}

std::string CArchive::ReadString() {
  bool wide;
  const uint64_t length = ReadStringLength(wide);
  // A wide length counts two-byte units. The length is at most 0xFFFFFFFE here, so doubling it
  // cannot overflow 64 bits.
  const uint64_t bytes = wide ? 2 * length : length;
  if (bytes > Remaining()) throw CArchiveException(ArchiveError::EndOfFile);
  if (!wide) {
    std::string text(static_cast<size_t>(bytes), '\0');
    Read(text.data(), text.size());
    return text;
  }
  std::vector<uint8_t> units(static_cast<size_t>(bytes));
  Read(units.data(), units.size());
  return Utf16LeToUtf8(units);
}

uint32_t CArchive::ReadCount(size_t minElementSize) {
  uint32_t count = ReadWord();
  if (count == kCountEscape) count = ReadDword();
  // Bounds the count by what could still follow: 1000 elements of at least 2 bytes need 2000 bytes
  // left. Callers can then size a container by it.
  if (static_cast<uint64_t>(count) * minElementSize > Remaining())
    throw CArchiveException(ArchiveError::EndOfFile);
  return count;
}

const CRuntimeClass* CArchive::ReadNewClass() {
  const uint16_t schema = ReadWord();
  const uint16_t nameLength = ReadWord();
  if (nameLength > kMaxClassNameLength) throw CArchiveException(ArchiveError::BadClass);
  // Has no room for a terminator, so the name is only used together with its length.
  char name[kMaxClassNameLength];
  Read(name, nameLength);
  const CRuntimeClass* cls = classes_ ? classes_->Find(std::string_view(name, nameLength)) : nullptr;
  if (cls == nullptr) throw CArchiveException(ArchiveError::BadClass);
  if (schema != cls->schema) throw CArchiveException(ArchiveError::BadSchema);
  loaded_.push_back({true, cls});
  return cls;
}

std::unique_ptr<CObject> CArchive::ReadNewObject(const CRuntimeClass* expected) {
  RequireLoading();
  const uint16_t tag = ReadWord();
  const CRuntimeClass* cls;
  if (tag == kNewClassTag) {
    cls = ReadNewClass();
  } else {
    uint32_t index;
    bool isClass;
    if (tag == kBigObjectTag) {
      const uint32_t big = ReadDword();
      isClass = (big & kBigClassTag) != 0;
      index = big & ~kBigClassTag;
    } else {
      isClass = (tag & kClassTag) != 0;
      index = tag & ~kClassTag;
    }
    // A null element or a second reference to an object: neither may enter an owning list.
    if (!isClass) throw CArchiveException(ArchiveError::BadTag);
    // After one new item the table holds null, class 1 and object 2: tag 0x8002 names an object
    // and 0x8003 lies past the end, and both are refused.
    if (index == 0 || index >= loaded_.size() || !loaded_[index].isClass)
      throw CArchiveException(ArchiveError::BadTag);
    cls = loaded_[index].cls;
  }
  // Checked before creation, so a class that is in the table but of another kind is neither
  // constructed nor given any bytes.
  if (!cls->IsDerivedFrom(expected)) throw CArchiveException(ArchiveError::BadClass);
  std::unique_ptr<CObject> object = cls->CreateObject();
  if (!object) throw CArchiveException(ArchiveError::BadClass);
  // Takes the number before the data is read, matching WriteObject; entries for objects only keep
  // the count and let class tags that name them be refused.
  loaded_.push_back({false, cls});
  object->Serialize(*this);
  return object;
}

size_t CArchive::ReadAvailable(void* data, size_t size) {
  RequireLoading();
  return file_.Read(data, size);
}

void CArchive::Skip(uint64_t size) {
  RequireLoading();
  // Seek clamps to the end, which would hide the shortfall, so it is checked first.
  if (size > Remaining()) throw CArchiveException(ArchiveError::EndOfFile);
  file_.Seek(file_.GetPosition() + size);
}

// Moves only the file position: the class and object numbering and the file version carry on as
// they were.
void CArchive::SeekToBegin() {
  RequireLoading();
  file_.SeekToBegin();
}

}  // namespace quorel
