/*
 * Walks a format once and takes one typed argument per conversion. A mismatch makes FillFormat
 * fail, which tells LoadFormattedString to fill the built-in text instead.
 */
#include "message_format.h"

#include "language_package.h"
#include "numbers.h"
#include "string_table.h"

namespace quorel {

bool FillFormat(std::string_view format, const std::vector<FormatArg>& args, std::string& out) {
  out.clear();
  size_t used = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out.push_back(format[i]);
      continue;
    }
    const std::string_view rest = format.substr(i + 1);
    if (!rest.empty() && rest[0] == '%') {
      out.push_back('%');
      ++i;
    } else if (!rest.empty() && rest[0] == 's' && used < args.size() && !args[used].fixed) {
      out.append(args[used++].text);
      ++i;
    } else if (rest.substr(0, 3) == ".*f" && used < args.size() && args[used].fixed) {
      out.append(FormatFixed(args[used].value, args[used].decimals));
      ++used;
      // Passes the three characters after the '%'; the loop's own step passes the '%'.
      i += 3;
    } else {
      out.clear();
      return false;
    }
  }
  // An argument left over is a failure too, so a text that drops a value is not shown.
  if (used == args.size()) return true;
  out.clear();
  return false;
}

std::string LoadFormattedString(uint32_t id, const std::vector<FormatArg>& args) {
  std::string format, text;
  LoadAppString(id, format);
  if (FillFormat(format, args, text)) return text;
  const char* builtIn = BuiltInString(id);
  // For an id without built-in text the empty format leaves the result empty, whatever the
  // arguments.
  FillFormat(builtIn ? builtIn : "", args, text);
  return text;
}

}  // namespace quorel
