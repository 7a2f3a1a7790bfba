/*
 * Finds replacement texts in an INI-like file and falls back to the built-in strings. The loaders
 * by id meet in LookUpTranslation, where ReadIniValue scans the lines, StripQuotes takes out the
 * quoted part and SameFormatSpecifiers compares the arguments of a format. A failure in one of
 * these steps empties the text and gives false, which LoadAppString and TranslatedText answer with
 * LoadResourceString. The loaders without a path share the function kept in LanguageFileSource, so
 * it must be set before they can find anything.
 */
#include "language_package.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "string_table.h"
#include "utf8.h"

namespace quorel {
namespace {

// The C library's white space (in the C locale); bytes with the high bit set never are.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The result is a view into the caller's bytes and is valid only as long as they are.
std::string_view TrimLeft(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return text.substr(i);
}

std::string_view TrimRight(std::string_view text) {
  size_t n = text.size();
  while (n > 0 && IsBlank(text[n - 1])) --n;
  return text.substr(0, n);
}

std::string_view Trim(std::string_view text) {
  return TrimRight(TrimLeft(text));
}

// The package's lines as the reader sees them: each line ends after its line feed or after 255
// bytes (cut at a character boundary), whichever comes first; the rest of a long line is a line
// of its own.
class LineReader {
 public:
  explicit LineReader(std::string text) : text_(std::move(text)) {}

  // The line keeps its line feed and points into text_, so it must not outlive the reader. A line
  // of 300 ASCII bytes and a feed comes out as 255 bytes, then as 46.
  bool Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    const std::string_view rest = std::string_view(text_).substr(pos_);
    constexpr size_t kMax = kIniLineBuffer - 1;
    // Only the first 255 bytes are searched: a feed at index 254 still ends this line, while one
    // at index 255 becomes a line of its own in the next call.
    const size_t feed = rest.substr(0, kMax).find('\n');
    size_t length;
    if (feed != std::string_view::npos) {
      length = feed + 1;
    } else if (rest.size() <= kMax) {
      length = rest.size();
    } else {
      length = Utf8CutLength(rest, kMax);
      if (length == 0) length = kMax;  // no boundary at all: bytes, so that reading goes on
    }
    line = rest.substr(0, length);
    pos_ += length;
    return true;
  }

 private:
  std::string text_;
  size_t pos_ = 0;
};

bool ReadWholeFile(const std::string& path, std::string& text) {
  std::error_code ec;
  // Folders and named pipes are turned away before the open, which for a pipe could wait without
  // end for a writer.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The name of a section header line (leading white space already removed), or false.
bool SectionName(std::string_view line, std::string_view& name) {
  if (line.empty() || line[0] != '[') return false;
  const size_t close = line.find(']', 1);
  if (close == std::string_view::npos) return false;
  // For "[Info]" the bracket closes at 5, so four characters from index 1 are the name. Text after
  // the bracket is ignored.
  name = Trim(line.substr(1, close - 1));
  return true;
}

std::function<std::string()>& LanguageFileSource() {
  // A local static is built at the first call, so the source can be set even while other static
  // objects are still being constructed.
  static std::function<std::string()> source;
  return source;
}

// The argument kinds a printf format consumes, one letter each; false for a malformed specifier
// or one that writes through its argument (%n).
bool ArgumentKinds(std::string_view format, std::string& kinds) {
  // "%s must be between %.*f and %.*f." gives "s if if ": each '*' adds an 'i' in front of the 'f'
  // it belongs to, because printf takes the precision argument first.
  kinds.clear();
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (++i >= format.size()) return false;
    if (format[i] == '%') continue;
    while (i < format.size() && std::string_view("-+ #0'").find(format[i]) != std::string_view::npos) ++i;
    auto widthOrPrecision = [&] {
      if (i < format.size() && format[i] == '*') {
        kinds.push_back('i');
        ++i;
        return;
      }
      while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
    };
    widthOrPrecision();
    if (i < format.size() && format[i] == '.') {
      ++i;
      widthOrPrecision();
    }
    std::string length;
    while (i < format.size() && std::string_view("hlLqjzt").find(format[i]) != std::string_view::npos)
      length.push_back(format[i++]);
    // Two letters let "hh" and "ll" through. They become part of the result, so "%ld" ("li ") does
    // not match "%d" ("i ").
    if (i >= format.size() || length.size() > 2) return false;
    const char c = format[i];
    char kind;
    if (c == 'd' || c == 'i') {
      kind = 'i';
    } else if (std::string_view("ouxX").find(c) != std::string_view::npos) {
      kind = 'u';
    } else if (std::string_view("eEfFgGaA").find(c) != std::string_view::npos) {
      kind = 'f';
    } else if (c == 'c' || c == 's' || c == 'p') {
      kind = c;
    } else {
      return false;
    }
    kinds += length;
    kinds.push_back(kind);
    // The blank marks the end of a conversion: "%d%d" gives "i i " while "%*d" gives "ii ", so the
    // two do not match.
    kinds.push_back(' ');
  }
  return true;
}

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Bytes are compared as unsigned, so UTF-8 bytes above 127 sort after ASCII whether or not char is
// signed. When one text begins with the other, the shorter comes first.
int CompareNoCase(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = static_cast<unsigned char>(LowerAscii(a[i]));
    const unsigned char y = static_cast<unsigned char>(LowerAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

// The quoted translation of `key` in section "Translation"; a translation of a built-in text that is
// a format must read the same arguments.
bool LookUpTranslation(const std::string& path, const std::string& key, const char* builtIn,
                       std::string& text, size_t size) {
  std::string value;
  if (path.empty() || !ReadIniValue(path, kTranslationSection, key, value) ||
      !StripQuotes(text, size, value)) {
    text.clear();
    return false;
  }
  // A text the program fills as a format keeps its arguments; other texts are shown as they are.
  if (builtIn != nullptr && std::string_view(builtIn).find('%') != std::string_view::npos &&
      !SameFormatSpecifiers(builtIn, text)) {
    text.clear();
    return false;
  }
  return true;
}

}  // namespace

bool ReadIniValue(const std::string& path, std::string_view section, std::string_view key,
                  std::string& value) {
  std::string text;
  if (!ReadWholeFile(path, text)) return false;
  LineReader lines(std::move(text));
  std::string_view line;
  bool inSection = false;
  while (!inSection && lines.Next(line)) {
    std::string_view name;
    // SectionName tests the first character, so the indentation has to go first. The loop stops at
    // the first match; a later section of the same name is never read.
    inSection = SectionName(TrimLeft(line), name) && name == section;
  }
  if (!inSection) return false;
  while (lines.Next(line)) {
    line = TrimLeft(line);
    // A '[' ends the section even when no ']' follows, although SectionName would not take such a
    // line for a header.
    if (!line.empty() && line[0] == '[') return false;
    // Quotes do not protect a ';': from 1="a;b" only 1="a is left, and StripQuotes then refuses
    // the value. Without a ';' find gives npos and the line stays whole.
    line = line.substr(0, line.find(';'));
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    if (TrimRight(line.substr(0, equals)) != key) continue;
    value = Utf8Cut(Trim(line.substr(equals + 1)), kIniValueBuffer - 1);
    return true;
  }
  return false;
}

bool StripQuotes(std::string& out, size_t size, std::string_view value) {
  const size_t last = value.find_last_of('"');
  // A last quote at index 0 is the opening one, so the text was never closed. This also happens
  // when the closing quote fell behind the point where LineReader cut a long line.
  if (value.empty() || value[0] != '"' || last == 0 || last == std::string_view::npos) {
    out.clear();
    return false;
  }
  // Quotes inside the text stay: in "a"b" the last quote is at 4, so three characters from index 1
  // give a"b. The test for 0 keeps size - 1 from wrapping round to a huge length.
  out = Utf8Cut(value.substr(1, last - 1), size > 0 ? size - 1 : 0);
  return true;
}

void SetLanguageFileSource(std::function<std::string()> source) {
  LanguageFileSource() = std::move(source);
}

std::string CurrentLanguageFile() {
  const std::function<std::string()>& source = LanguageFileSource();
  return source ? source() : std::string();
}

bool LoadTranslatedString(const std::string& path, uint32_t id, std::string& text, size_t size) {
  return LookUpTranslation(path, std::to_string(id), BuiltInString(id), text, size);
}

bool LoadTranslatedString(uint32_t id, std::string& text, size_t size) {
  return LoadTranslatedString(CurrentLanguageFile(), id, text, size);
}

// A negative id is looked up by its key alone. There is no built-in text to compare it with, so a
// translation with '%' signs is taken as it is.
bool LoadTranslatedText(int32_t id, std::string& text, size_t size) {
  return LookUpTranslation(CurrentLanguageFile(), std::to_string(id),
                           id >= 0 ? BuiltInString(static_cast<uint32_t>(id)) : nullptr, text, size);
}

bool LoadResourceString(uint32_t id, std::string& text) {
  const char* builtIn = BuiltInString(id);
  if (builtIn == nullptr) return false;
  text = Utf8Cut(builtIn, kTextBuffer - 1);
  return true;
}

bool LoadAppString(uint32_t id, std::string& text) {
  // A failed lookup empties the string it was given. The separate string keeps that from the
  // caller's text, which must survive when there is no built-in text either.
  std::string translated;
  if (LoadTranslatedString(id, translated, kAppStringBuffer)) {
    text = std::move(translated);
    return true;
  }
  return LoadResourceString(id, text);
}

std::string TranslatedText(uint32_t id) {
  std::string text;
  if (!LoadTranslatedString(id, text, kTextBuffer)) LoadResourceString(id, text);
  return text;
}

bool SameFormatSpecifiers(std::string_view a, std::string_view b) {
  std::string kindsA, kindsB;
  return ArgumentKinds(a, kindsA) && ArgumentKinds(b, kindsB) && kindsA == kindsB;
}

std::vector<LanguagePackageEntry> ListLanguagePackages(const std::string& folder) {
  std::vector<LanguagePackageEntry> entries;
  std::error_code ec;
  const std::string_view extension = kLanguagePackagePattern;
  // The forms with an error code do not throw: a folder that cannot be opened gives an empty list,
  // and an error on the way ends the list with the entries found so far.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    // Kept apart from ec, so that a file whose type cannot be read is skipped without ending the
    // loop.
    std::error_code typeError;
    // The length test comes first because the subtraction below would wrap for a shorter name. It
    // also drops a file called just ".lng".
    if (file.size() <= extension.size() || !it->is_regular_file(typeError) ||
        CompareNoCase(std::string_view(file).substr(file.size() - extension.size()), extension) != 0)
      continue;
    LanguagePackageEntry entry;
    entry.path = folder + file;
    std::string value;
    // A package without a usable name is still listed, with the name left empty.
    if (ReadIniValue(entry.path, kInfoSection, kLanguageNameKey, value))
      StripQuotes(entry.name, kTextBuffer, value);
    entries.push_back(std::move(entry));
  }
  return entries;
}

// The names must already be in CompareNoCase order, since upper_bound searches by halves. Putting
// "English" into "Deutsch", "english" gives position 2.
size_t SortedInsertPosition(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<size_t>(
      std::upper_bound(names.begin(), names.end(), name,
                       [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; }) -
      names.begin());
}

int LanguageEntryToSelect(const std::vector<std::string>& names, const std::string& current) {
  if (names.empty()) return -1;
  for (size_t i = 0; i < names.size(); ++i)
    if (StartsWithNoCase(names[i], current)) return static_cast<int>(i);
  return 0;
}

}  // namespace quorel
