/*
 * Works out folders and a locale number from the environment, /proc and the file system, with a
 * fallback for each source that gives nothing. GetExeFolder keeps its first answer for the life of
 * the process, while the other functions ask the system again on each call. Folder names pass
 * through WithTrailingSlash or are cut after a slash, so a file name can be appended directly.
 */
#include "platform_env.h"

#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace quorel {
namespace {

// A language needs a row with an empty territory; without it, a territory that is not listed would
// end in kLocaleUnknown.
struct LocaleEntry {
  const char* language;
  const char* territory;  // empty: the language's default
  uint32_t id;
};

// Language defaults come after the territories of their language.
constexpr LocaleEntry kLocales[] = {
    {"zh", "CN", kLocaleChinesePrc},
    {"zh", "TW", kLocaleChineseTaiwan},
    {"zh", "HK", 3076},
    {"zh", "SG", 4100},
    {"zh", "MO", 5124},
    {"zh", "", kLocaleChinesePrc},
    {"ja", "JP", kLocaleJapanese},
    {"ja", "", kLocaleJapanese},
    {"en", "US", kLocaleEnglishUS},
    {"en", "GB", 2057},
    {"en", "AU", 3081},
    {"en", "CA", 4105},
    {"en", "NZ", 5129},
    {"en", "IE", 6153},
    {"en", "ZA", 7177},
    {"en", "IN", 16393},
    {"en", "", kLocaleEnglishUS},
    {"de", "DE", 1031},
    {"de", "CH", 2055},
    {"de", "AT", 3079},
    {"de", "", 1031},
    {"fr", "FR", 1036},
    {"fr", "BE", 2060},
    {"fr", "CA", 3084},
    {"fr", "CH", 4108},
    {"fr", "", 1036},
    {"es", "ES", 3082},
    {"es", "MX", 2058},
    {"es", "", 3082},
    {"it", "IT", 1040},
    {"it", "", 1040},
    {"ko", "KR", 1042},
    {"ko", "", 1042},
    {"ru", "RU", 1049},
    {"ru", "", 1049},
    {"pt", "BR", 1046},
    {"pt", "PT", 2070},
    {"pt", "", 1046},
    {"nl", "NL", 1043},
    {"nl", "", 1043},
    {"pl", "PL", 1045},
    {"pl", "", 1045},
};

// Folds only A to Z and so does not depend on the C library's locale; "ZH_cn" finds the same row
// as "zh_CN".
bool SameAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string WithTrailingSlash(std::string folder) {
  // An empty name would become "/", the root folder, which is why the readers of environment
  // variables below replace an empty value first.
  if (folder.empty() || folder.back() != '/') folder.push_back('/');
  return folder;
}

std::string FindExeFolder() {
  char path[PATH_MAX];
  // readlink writes no terminating zero, so the string is built from the returned length.
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n > 0) {
    const std::string exe(path, static_cast<size_t>(n));
    const size_t slash = exe.rfind('/');
    if (slash != std::string::npos) return exe.substr(0, slash + 1);
  }
  // Without /proc the working folder is the best guess left.
  if (::getcwd(path, sizeof path) != nullptr) return WithTrailingSlash(path);
  return "./";
}

}  // namespace

std::string GetExeFolder() {
  static const std::string folder = FindExeFolder();
  return folder;
}

std::string SystemTempFolder() {
  const char* dir = std::getenv("TMPDIR");
  return WithTrailingSlash(dir != nullptr && *dir != '\0' ? dir : "/tmp");
}

std::string UserDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as it would depend on the working folder; HOME is used
  // then.
  if (data != nullptr && *data == '/') return WithTrailingSlash(data) + "Quorel/";
  const char* home = std::getenv("HOME");
  return WithTrailingSlash(home != nullptr && *home != '\0' ? home : "/tmp") + ".local/share/Quorel/";
}

std::string WritableFolderFor(const std::string& programFolder) {
  // Creating a file in a folder takes search permission as well as write permission. A folder that
  // does not exist fails here too.
  if (::access(programFolder.c_str(), W_OK | X_OK) == 0) return WithTrailingSlash(programFolder);
  return UserDataFolder();
}

bool EnsureWritableFolders(const std::string& folder) {
  namespace fs = std::filesystem;
  bool ok = true;
  // The empty entry stands for the folder itself. A failure does not end the loop, so the other
  // folders are still tried.
  for (const char* sub : {"", "Project", "Report"}) {
    std::error_code ec;
    const fs::path path = fs::path(folder) / sub;
    if (fs::is_directory(path, ec)) continue;
    // Makes missing parents as well and sets ec anew, so an error left by the test above does not
    // count.
    fs::create_directories(path, ec);
    ok = ok && !ec;
  }
  return ok;
}

uint32_t LocaleIdFromPosixLocale(std::string_view name) {
  if (name.empty() || name == "C" || name == "POSIX" || name.substr(0, 2) == "C.") return kLocaleEnglishUS;
  // "de_DE@euro" splits at 2 into "de" and "DE@euro", which is cut at the '@' to "DE" and gives
  // 1031. Without a separator the whole name is the language.
  const size_t languageEnd = name.find_first_of("_.@");
  const std::string_view language = name.substr(0, languageEnd);
  std::string_view territory;
  if (languageEnd != std::string_view::npos && name[languageEnd] == '_') {
    territory = name.substr(languageEnd + 1);
    territory = territory.substr(0, territory.find_first_of(".@"));
  }
  // A name without a territory finds its default row already in this pass, because both
  // territories are empty.
  for (const LocaleEntry& e : kLocales)
    if (SameAscii(language, e.language) && SameAscii(territory, e.territory)) return e.id;
  // "pt_AO" has no row of its own and gets 1046 from the default row of "pt".
  for (const LocaleEntry& e : kLocales)
    if (SameAscii(language, e.language) && *e.territory == '\0') return e.id;
  return kLocaleUnknown;
}

uint32_t SystemDefaultLocaleId() {
  // The first variable with a value decides, even when its language is unknown and the result is
  // kLocaleUnknown.
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return LocaleIdFromPosixLocale(value);
  }
  return kLocaleEnglishUS;
}

}  // namespace quorel
