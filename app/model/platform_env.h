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
