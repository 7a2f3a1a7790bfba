// Language packages: small text files beside the program (".lng") whose section "Translation"
// replaces the texts the program loads by string id, and the captions and control texts of three
// dialogs. There is no cache: every lookup opens the package in effect, reads it and closes it, so
// choosing another package takes effect with the next text looked up.
//
// Packages are UTF-8; every length below is in bytes and every cut falls on a character boundary.
// A translation of a text that is a format (it carries conversion specifiers) is used only when it
// carries the same specifiers in the same order, so a package can never make a format read
// arguments it was not given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// The sizes of the buffers the lookups fill, terminating zero included.
constexpr size_t kIniValueBuffer = 256;   // ReadIniValue: a value of at most 255 bytes
constexpr size_t kIniLineBuffer = 256;    // a line is read in pieces of at most 255 bytes
constexpr size_t kTextBuffer = 260;       // the usual caller's buffer: at most 259 bytes
constexpr size_t kAppStringBuffer = 255;  // LoadAppString: at most 254 bytes

constexpr const char kInfoSection[] = "Info";
constexpr const char kLanguageNameKey[] = "LanguageName";
constexpr const char kTranslationSection[] = "Translation";
constexpr const char kLanguagePackagePattern[] = ".lng";

// The value of `key` in the first section named `section` of the package at `path`: the text after
// the first '=' of the first matching line, trimmed and cut to 255 bytes. Sections and keys are
// compared exactly; a ';' starts a comment anywhere in a line. False when the file cannot be read
// or holds no such entry.
bool ReadIniValue(const std::string& path, std::string_view section, std::string_view key,
                  std::string& value);

// When `value` starts with a double quote and holds another one after it: the text between the
// first and the last of them, cut to size - 1 bytes, and true. Otherwise `out` is emptied: false.
bool StripQuotes(std::string& out, size_t size, std::string_view value);

// Where the lookups without a path find the package in effect: the application sets this to its
// GetLanguageFile. Without a source every lookup finds nothing.
void SetLanguageFileSource(std::function<std::string()> source);
std::string CurrentLanguageFile();

// The quoted translation of `id` ("%d" in section "Translation") in the package at `path`, cut to
// size - 1 bytes. A translation of a format text whose specifiers differ from the built-in text's
// is not used. When nothing usable is found `text` is emptied and the result is false.
bool LoadTranslatedString(const std::string& path, uint32_t id, std::string& text, size_t size = kTextBuffer);
// The same in the package in effect.
bool LoadTranslatedString(uint32_t id, std::string& text, size_t size = kTextBuffer);
// The same for the id of a dialog or of one of its controls, which may be -1 (the key "-1").
bool LoadTranslatedText(int32_t id, std::string& text, size_t size = kTextBuffer);

// The built-in text of `id`, cut to 259 bytes; for an id without one `text` is left as it was.
bool LoadResourceString(uint32_t id, std::string& text);

// The translated text (at most 254 bytes), else the built-in text; for an id with neither `text`
// keeps what it held. The result is plain text, never a format to fill.
bool LoadAppString(uint32_t id, std::string& text);

// The usual lookup: the translation, else the built-in text (empty when there is neither).
std::string TranslatedText(uint32_t id);

// Whether two format texts carry the same conversion specifiers in the same order (flags, widths
// and precisions aside; a '*' counts as an argument, "%%" is no specifier). A malformed specifier
// matches nothing.
bool SameFormatSpecifiers(std::string_view a, std::string_view b);

// One package of a folder, as the language list shows it.
struct LanguagePackageEntry {
  std::string name;  // the quoted "LanguageName" of section "Info" (259 bytes at most), or empty
  std::string path;  // the folder followed by the file name
};

// Every "*.lng" file of `folder` (which ends in '/'), letter case of the extension ignored, in the
// order the file system lists them.
std::vector<LanguagePackageEntry> ListLanguagePackages(const std::string& folder);

// Where a name goes in a list kept sorted by name, letter case ignored: after every entry it does
// not sort before, so equal names keep the order they came in.
size_t SortedInsertPosition(const std::vector<std::string>& names, const std::string& name);

// The entry of a sorted list to select for the package whose language name is `current`: the first
// whose text begins with it, letter case ignored (an empty name gives the first entry), else the
// first entry; -1 for an empty list.
int LanguageEntryToSelect(const std::vector<std::string>& names, const std::string& current);

}  // namespace quorel
