// Text escaping of the result file. Its attributes are single-quoted and its text fields carry a
// second level of escaping that the report style sheets undo, so two escapings exist side by side.
#pragma once

#include <string>
#include <string_view>

namespace veskal {

// Replaces, in place, every occurrence of c by text; the inserted text is not scanned again.
void ReplaceCharWithText(std::string& buffer, char c, std::string_view text);

// The characters XML 1.0 does not allow (control bytes other than tab, line feed and carriage
// return, and U+FFFE and U+FFFF) removed; everything else, invalid UTF-8 included, kept.
std::string DropForbiddenXmlCharacters(std::string_view text);

// A designer, project, date or design basis text: "&" becomes "&amp;", then "<" "&amp;lt;", ">"
// "&amp;gt;" and a line feed "&lt;br /&gt;", so that once the XML is read the text holds HTML
// source with its line breaks as <br />. The quote characters are escaped as well, so the text
// can stand in a single-quoted attribute. "%" is an ordinary character.
std::string FormatXmlText(std::string_view text);

// A text that the style sheets take as it is (model and product names, image paths): plain XML
// escaping of "&", "<", ">", "'" and the double quote.
std::string EscapeXmlValue(std::string_view text);

}  // namespace veskal
