// Showing a value never changes it. A design page shows each stored value in a field, a check box
// or a select, and reading the page back stores the same value again unless the user changed what
// the page shows: the design pages view keeps a stored value whenever the page still shows what
// writing that value showed. These are the rules for the values a page cannot show exactly: a
// select without an option for the stored value, a field that cannot hold every character of a
// text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// The option a range select of the feed water page shows for a stored range code. `exactText` is
// the option text the page exchange writes for the code ("<5" for 4, "≥300" for 301, "Unknown"
// for 0). The first option with that text when there is one; otherwise, for a code above 0, the
// option that encloses it: the first "<N" option whose N is above the code, else the "≥N" option.
// -1 when there is no such option.
int RangeOptionToShow(float code, std::string_view exactText, const std::vector<std::string>& optionTexts);

// The option a chemical name select shows for a stored name: the first option whose text is the
// name exactly, else the first whose text cut to `capacity` bytes (at a character boundary) is
// the name, as a library name longer than a chemical slot holds was stored. -1 when none shows it,
// and always for an empty name.
int ChemicalOptionToShow(std::string_view name, const std::vector<std::string>& optionTexts, size_t capacity);

// The text a page's text field shows for a stored text: a single-line field drops every line
// break (CR and LF); a multi-line field shows CR LF and a lone CR as LF.
std::string TextAsShown(std::string_view text, bool multiLine);

}  // namespace quorel
