// The words of a harness script line, shared by the document harness and the user-interface one.
#pragma once

#include <string>
#include <vector>

namespace quorel::harness {

// Words separated by blanks; a word in double quotes may hold blanks. \n, \r, \t, \" and \\ stand
// for their characters everywhere. False with a reason for an unterminated quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error);

}  // namespace quorel::harness
