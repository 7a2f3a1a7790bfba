// The class library's archive: its binary format, byte for byte.
//
// Everything is little-endian and written back to back: bytes, words, double words, ints, IEEE
// floats and doubles (bit-exact); short texts (a double-word length, then the bytes); strings
// (a 1, 3 or 7-byte length prefix, then the bytes; a reader also accepts the wide form, UTF-16LE,
// and converts it to UTF-8); counts (a word, or 0xFFFF and a double word); objects (a word tag that
// introduces a new class by its schema and name, refers to a class met before, or refers to an
// object met before, followed by the data of a new object).
//
// Loading treats the bytes as outside input: every length, count, tag and class is checked
// against the bytes that remain and against the class table before anything is allocated or
// created, and a violation throws CArchiveException, whose text is the class library's
// "Unexpected file format.".
//
// The archive carries the project file version of the document it belongs to; the records read
// their layout gates from it.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "file.h"
#include "object.h"

namespace quorel {

// The class library's one message for every malformed archive.
extern const char* const kUnexpectedFileFormat;

enum class ArchiveError {
  EndOfFile,  // fewer bytes than the format promises
  BadLength,  // a length beyond what the format or the target holds
  BadTag,     // a null or back-reference where a new object must stand, or an index out of range
  BadClass,   // a class name that is not in the table or not of the expected kind
  BadSchema   // a schema other than the class's
};

class CArchiveException : public std::runtime_error {
 public:
  explicit CArchiveException(ArchiveError cause) : std::runtime_error(kUnexpectedFileFormat), cause_(cause) {}
  ArchiveError Cause() const { return cause_; }

 private:
  ArchiveError cause_;
};

class CArchive {
 public:
  enum Mode { store, load };

  // `classes` lists what a loading archive may create by name; without it every object is refused.
  CArchive(CFile& file, Mode mode, const CClassTable* classes = nullptr);
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsStoring() const { return mode_ == store; }
  bool IsLoading() const { return mode_ == load; }
  CFile& GetFile() { return file_; }

  // The project file version that selects the records' layouts.
  uint32_t GetFileVersion() const { return fileVersion_; }
  void SetFileVersion(uint32_t version) { fileVersion_ = version; }

  // Storing. The writers throw std::logic_error on a loading archive and pass on CFileException.
  void Write(const void* data, size_t size);
  void WriteByte(uint8_t value);
  void WriteWord(uint16_t value);
  void WriteDword(uint32_t value);
  void WriteInt(int32_t value);
  void WriteFloat(float value);
  void WriteDouble(double value);
  // A double-word length and the bytes, no terminator.
  void WriteShortText(std::string_view text);
  // The class library's string: the narrow form with the shortest prefix.
  void WriteString(std::string_view text);
  void WriteCount(uint32_t count);
  // Null, a reference to an object written before, or the object's class and data.
  void WriteObject(const CObject* object);

  // Loading. The readers throw CArchiveException on malformed bytes and std::logic_error on a
  // storing archive.
  void Read(void* data, size_t size);
  uint8_t ReadByte();
  uint16_t ReadWord();
  uint32_t ReadDword();
  int32_t ReadInt();
  float ReadFloat();
  double ReadDouble();
  // A short text of at most `maxLength` bytes; a longer one is refused, never cut.
  std::string ReadShortText(size_t maxLength);
  // A string in the narrow or the wide form, as UTF-8.
  std::string ReadString();
  // A count of elements that take at least `minElementSize` bytes each in what remains.
  uint32_t ReadCount(size_t minElementSize = 1);
  // A new object of `expected` or a class derived from it, created from the class table and
  // entered in the archive's map before its data is read. Null elements and references to an
  // earlier object are refused: an owner of what it reads can never hold one object twice.
  std::unique_ptr<CObject> ReadNewObject(const CRuntimeClass* expected);
  template <class T>
  std::unique_ptr<T> ReadNewObject() {
    return std::unique_ptr<T>(static_cast<T*>(ReadNewObject(RuntimeClassOf<T>()).release()));
  }

  // Up to `size` bytes, fewer at the end; never an error.
  size_t ReadAvailable(void* data, size_t size);
  void Skip(uint64_t size);
  void SeekToBegin();
  uint64_t Remaining() const { return file_.Remaining(); }

 private:
  struct LoadedEntry {
    bool isClass;
    const CRuntimeClass* cls;
  };

  void RequireStoring() const;
  void RequireLoading() const;
  void WriteIndexTag(uint32_t index, bool isClass);
  const CRuntimeClass* ReadNewClass();
  uint64_t ReadStringLength(bool& wide);

  CFile& file_;
  Mode mode_;
  const CClassTable* classes_;
  uint32_t fileVersion_ = 0;

  // Classes and objects share one numbering from 1, in both directions.
  uint32_t nextIndex_ = 1;
  std::unordered_map<const CRuntimeClass*, uint32_t> storedClasses_;
  std::unordered_map<const CObject*, uint32_t> storedObjects_;
  std::vector<LoadedEntry> loaded_ = {{false, nullptr}};  // entry 0 is the null object
};

}  // namespace quorel
