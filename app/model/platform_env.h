// What the settings take from the system: the program folder, the temporary folder and the
// default locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorel {

// GetExeFolder: the folder of the running executable, ending in '/'. The data files (style
// sheets, language packages, images) and the engine's result and error files lie there.
std::string GetExeFolder();

// The system's temporary folder: $TMPDIR when set, else /tmp/; ends in '/'.
std::string SystemTempFolder();

// The per-user folder of the program's writable files: $XDG_DATA_HOME/Quorel/, or
// ~/.local/share/Quorel/ when that is not set; ends in '/'.
std::string UserDataFolder();

// Where the files the program writes beside itself (the engine's result and error files, the
// default Project and Report folders) live: the program folder when the user may write it, else
// UserDataFolder(). Read-only data (style sheets, language packages, images) stay beside the
// program whatever this says.
std::string WritableFolderFor(const std::string& programFolder);

// Creates `folder` with its Project and Report folders where they are missing; false when one
// cannot be made.
bool EnsureWritableFolders(const std::string& folder);

// Windows locale identifiers the program tells apart.
constexpr uint32_t kLocaleChineseTaiwan = 1028;
constexpr uint32_t kLocaleEnglishUS = 1033;
constexpr uint32_t kLocaleJapanese = 1041;
constexpr uint32_t kLocaleChinesePrc = 2052;
constexpr uint32_t kLocaleUnknown = 0;

// The locale identifier of a POSIX locale name such as "zh_CN.UTF-8" or "de_DE@euro": by language
// and territory, by language alone when the territory is not known, 1033 for "C" and "POSIX",
// kLocaleUnknown for a language not in the table.
uint32_t LocaleIdFromPosixLocale(std::string_view name);

// The system default locale identifier, from the first of LC_ALL, LC_CTYPE and LANG that is set
// and not empty (1033 when none is).
uint32_t SystemDefaultLocaleId();

}  // namespace quorel
