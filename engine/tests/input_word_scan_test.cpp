// Tokens and key matching of the input reader, which scan eight bytes at a time: every separator
// and every byte that resembles one at every position of a group, long keys compared word by
// word, and key lists narrowed by their first byte.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_state.h"
#include "input_lines.h"
#include "test_support.h"
#include "text_match.h"
#include "veskal.h"

namespace veskal_test {
namespace {

using Tokens = std::vector<std::string>;

const std::string kSeparators = std::string(" ,\t\r\n");

// Bytes that are not separators, many of them one bit away from one (0x80 or 0x20 added, or a
// neighbour among the bytes up to ','), in an order that a rotation moves through every position.
const std::string kLookAlikes = std::string("+!#$%&'()*\x01\x0b\x0c\x1f\xa0\xac\x89\x8a\x8d\x7f-.Zz09@", 27);

std::string Rotated(const std::string& text, size_t by) {
  std::string out = text.substr(by % text.size()) + text.substr(0, by % text.size());
  return out;
}

// A run of n separators, starting at the given one and going round all of them.
std::string SeparatorRun(size_t first, size_t n) {
  std::string run;
  for (size_t i = 0; i < n; ++i) run += kSeparators[(first + i) % kSeparators.size()];
  return run;
}

std::string Printable(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7f) {
      out += c;
    } else {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

TEST(VeskalWordScan, EverySeparatorEndsATokenAtEveryPositionOfAGroup) {
  const size_t kRuns[] = {1, 2, 7, 8, 9, 16, 17};
  for (size_t sep = 0; sep < kSeparators.size(); ++sep) {
    for (size_t length = 1; length <= 24; ++length) {
      for (size_t lead : {size_t{0}, size_t{1}, size_t{3}, size_t{8}, size_t{9}}) {
        for (size_t run : kRuns) {
          const std::string first = Rotated(kLookAlikes, length + lead).substr(0, length);
          const std::string second = Rotated(kLookAlikes, run).substr(0, 11);
          // A single separator of this kind, or a run that starts with it and mixes all of them.
          const std::string between = run == 1 ? std::string(1, kSeparators[sep]) : SeparatorRun(sep, run);
          const std::string text =
              SeparatorRun(sep + 1, lead) + first + between + second + SeparatorRun(sep, lead);
          EXPECT_EQ(veskal::Tokenize(text), (Tokens{first, second})) << Printable(text);
        }
      }
    }
  }
}

TEST(VeskalWordScan, BytesThatResembleSeparatorsStayInTheToken) {
  for (size_t by = 0; by < kLookAlikes.size(); ++by)
    for (size_t length = 1; length <= kLookAlikes.size(); ++length) {
      const std::string token = Rotated(kLookAlikes, by).substr(0, length);
      EXPECT_EQ(veskal::Tokenize(token), Tokens{token}) << Printable(token);
      EXPECT_EQ(veskal::Tokenize("k " + token + "\n"), (Tokens{"k", token})) << Printable(token);
    }
}

TEST(VeskalWordScan, QuotedTokensHoldSeparatorsAcrossGroups) {
  // Blanks, commas and tabs at every position; a carriage return or the next quote ends the text.
  const std::string body = "a b,c\td e,f\tg h,i\tj k,l\tm";
  for (size_t by = 0; by < body.size(); ++by)
    for (size_t length = 0; length <= body.size(); ++length) {
      const std::string text = Rotated(body, by).substr(0, length);
      const struct {
        std::string line;
        Tokens tokens;
      } cases[] = {
          {"Name \"" + text + "\" tail\n", {"Name", text, "tail"}},
          {"Name \"" + text + "\"tail\n", {"Name", text, "tail"}},
          {"Name,\"" + text + "\"\n", {"Name", text}},
          {"Name \"" + text + "\rtail\n", {"Name", text, "tail"}},
          {"Name \"" + text + "\n", {"Name", text + "\n"}},  // unclosed: to the end, its LF included
          {"Name \"" + text, {"Name", text}},
      };
      for (const auto& c : cases) EXPECT_EQ(veskal::Tokenize(c.line), c.tokens) << Printable(c.line);
    }
}

TEST(VeskalWordScan, TheTokenLimitHoldsForLongTokens) {
  std::string line;
  Tokens expected;
  for (int i = 0; i < 45; ++i) {
    std::string token =
        std::string(static_cast<size_t>(5 + i % 13), static_cast<char>('a' + i % 26)) + std::to_string(i);
    line += token + SeparatorRun(static_cast<size_t>(i), static_cast<size_t>(1 + i % 9));
    if (i < 40) expected.push_back(token);
  }
  EXPECT_EQ(veskal::Tokenize(line), expected);
}

// Words of 1 to 33 bytes mixing capitals, small letters, the non-letters next to them (one case
// bit away: '@' '`', '[' '{', '^' '~', '_' DEL) and bytes of 128 and above.
const std::string kWordBytes = std::string("DeSiGn[@^_\xc3\xa9Inform]Key\xe4\xb8\xadwORDx`{~", 33);

bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

TEST(VeskalWordScan, LongKeysFoldOnlyAsciiLettersAtEveryPosition) {
  for (size_t by = 0; by < kWordBytes.size(); by += 3) {
    const std::string bytes = Rotated(kWordBytes, by);
    for (size_t n = 1; n <= bytes.size(); ++n) {
      const std::string word = bytes.substr(0, n);
      EXPECT_TRUE(veskal::StartsWithNoCase(word, word)) << Printable(word);
      EXPECT_TRUE(veskal::StartsWithNoCase(word + "Tail\xc3\xa9", word)) << Printable(word);
      EXPECT_TRUE(veskal::StartsWithNoCase("  " + word, word)) << Printable(word);
      EXPECT_FALSE(veskal::StartsWithNoCase(word.substr(0, n - 1), word)) << Printable(word);
      for (size_t p = 0; p < n; ++p) {
        // The case bit: a letter of the other case still matches, any other byte does not
        // (É against é in UTF-8, '{' against '[').
        std::string twin = word;
        twin[p] = static_cast<char>(twin[p] ^ 0x20);
        EXPECT_EQ(veskal::StartsWithNoCase(twin, word), IsAsciiLetter(word[p]))
            << Printable(twin) << " / " << Printable(word);
        std::string other = word;
        other[p] = static_cast<char>(other[p] ^ 0x01);
        EXPECT_FALSE(veskal::StartsWithNoCase(other, word)) << Printable(other) << " / " << Printable(word);
      }
    }
  }
}

constexpr std::string_view Self(std::string_view word) {
  return word;
}

// Several words of one first letter, one of them a prefix of another, words that begin with a
// small letter, with a byte of 128 and above, with '[' and '{'.
constexpr std::string_view kList[] = {"Fe",        "FeedFlow",  "fEEDrate", "\xc3\xa9tat", "Al",
                                      "[Section]", "{Section}", "pH",       "PHX",         "Feed"};
constexpr veskal::FirstByteIndex kListIndex = veskal::IndexByFirstByte(kList, Self);

struct ListCase {
  const char* token;
  int index;
};

const ListCase kListCases[] = {
    {"FeedFlow", 0},
    {"FEEDRATE", 0},
    {"fe", 0},
    {"F", -1},
    {"ALUM", 4},
    {"al", 4},
    {"\xc3\xa9tat2", 3},
    {"\xc3\x89tat", -1},
    {"\xe3\xa9tat", -1},
    {"[section]x", 5},
    {"{SECTION}", 6},
    {"{section]", -1},
    {"[Section}", -1},
    {"Ph", 7},
    {"PHX", 7},
    {"phx", 7},
    {"", -1},
    {"  fe", 0},
    {"Xe", -1},
    {"\xc6\x65", -1},
};

TEST(VeskalWordScan, KeyListsNarrowedByTheirFirstByteKeepListOrder) {
  for (const ListCase& c : kListCases) {
    const std::string_view text = veskal::MatchText(c.token);
    EXPECT_EQ(veskal::FirstIndexedMatch(text, kList, kListIndex, Self), c.index) << Printable(c.token);
    EXPECT_EQ(veskal::FirstMatch(c.token, kList), c.index) << Printable(c.token);
  }
}

TEST(VeskalWordScan, AnIndexHoldsSixtyFourWords) {
  // All 64 share their first byte, so the last one is bit 63 of one entry.
  static std::string words[64];
  static std::string_view views[64];
  for (size_t i = 0; i < 64; ++i) {
    words[i] = "k" + std::string(i, 'z') + "!";
    views[i] = words[i];
  }
  const veskal::FirstByteIndex index = veskal::IndexByFirstByte(views, Self);
  for (size_t i = 0; i < 64; ++i) {
    EXPECT_EQ(veskal::FirstIndexedMatch("K" + std::string(i, 'Z') + "!tail", views, index, Self),
              static_cast<int>(i));
  }
  EXPECT_EQ(veskal::FirstIndexedMatch("K" + std::string(64, 'Z'), views, index, Self), -1);
}

// Through the reader: the real key lists with keys of one first letter, in capitals, small
// letters, and with bytes of 128 and above after the key.
class VeskalKeyLists : public EngineTest {};

struct KeyCase {
  const char* lines;  // the body of the input file after "[Option]\nReportLangue ENGLISH\n"
  std::function<double(const veskal::EngineState&)> field;
  double value;
};

const KeyCase kKeyCases[] = {
    {"[Runtime]\nCIPRACKS 3\n", [](const veskal::EngineState& s) { return s.in.CIPRacks; }, 3},
    {"[Runtime]\ncipracks\xc3\xa9 4\n", [](const veskal::EngineState& s) { return s.in.CIPRacks; }, 4},
    {"[Runtime]\nCIPRacks 2\nC\xc3\x8dPRacks 4\n", [](const veskal::EngineState& s) { return s.in.CIPRacks; },
     2},
    {"[Runtime]\ncebwithacidfreqX 7\n", [](const veskal::EngineState& s) { return s.in.CEBWIthAcidFreq; }, 7},
    {"[Runtime]\nCEBWIthAcidFreq 3\nCEBWIthAcidFre 7\n",
     [](const veskal::EngineState& s) { return s.in.CEBWIthAcidFreq; }, 3},
    {"[Runtime]\nCEBWIthAlkFreq 8\nCEBWIthAcidFreq 9\n",
     [](const veskal::EngineState& s) { return s.in.CEBWIthAlkFreq * 100 + s.in.CEBWIthAcidFreq; }, 809},
    {"[Runtime]\nINTEGRALITYCHECKRACKS 5\nintegralitycheckfreq 6\n",
     [](const veskal::EngineState& s) {
       return s.in.IntegralitycheckRacks * 100 + s.in.IntegralityCheckFreq;
     },
     506},
    {"[DesignInform]\nVELOCITYAIRINLETVALUEX 9\n",
     [](const veskal::EngineState& s) { return s.tables->valves[6].Velocity; }, 9},
    {"[DesignInform]\nvelocityffoutvalue 4\nVelocityAirInletValue 2\nVelocityAirInletValu 9\n",
     [](const veskal::EngineState& s) {
       return s.tables->valves[5].Velocity * 100 + s.tables->valves[6].Velocity;
     },
     402},
    {"[DesignInform]\ndesignflow\xe4\xb8\xad 700\nDgnFlowType 1\nDayofChemical 12\n",
     [](const veskal::EngineState& s) { return s.kept.DgnFlowType * 100 + s.in.DayofChemical; }, 112},
    {"[DesignInform]\nDESIGNFLOWrate 350\n", [](const veskal::EngineState& s) { return s.in.DesignFlow; },
     350},
    {"[Quality]\nFEEDIRON 2\n", [](const veskal::EngineState& s) { return s.in.Fe; }, 2},
    {"[Quality]\nPH 7.5\n", [](const veskal::EngineState& s) { return s.in.pH; }, 7.5},
    {"[Pump]\nceboxdpump 54 80\n",
     [](const veskal::EngineState& s) { return s.tables->power[6].MotorEfficiency * 100; }, 80},
};

TEST_F(VeskalKeyLists, KeysOfOneFirstLetterMatchInListOrderWithoutRegardToCase) {
  for (const KeyCase& c : kKeyCases) {
    ASSERT_EQ(OpenText(std::string("[Option]\nReportLangue ENGLISH\n") + c.lines + "[END]\n"), VESKAL_OK)
        << Printable(c.lines) << Report();
    EXPECT_FLOAT_EQ(static_cast<float>(c.field(veskal::GlobalState())), static_cast<float>(c.value))
        << Printable(c.lines);
    EXClose();
  }
}

TEST_F(VeskalKeyLists, TextKeysComeBeforeNumericKeysOfTheSameLetter) {
  ASSERT_EQ(OpenText("[Option]\nReportLangue ENGLISH\n[DesignInform]\nDESIGNDATEfield 5\n"
                     "designer\xc3\xa9 \"Zo\xc3\xa9\"\nDesignFlowX abc\n[END]\n"),
            VESKAL_ILLEGAL_NUMBER);
  EXPECT_EQ(veskal::GlobalState().kept.DesignDate, "5");
  EXPECT_EQ(veskal::GlobalState().kept.Designer, "Zo\xc3\xa9");
  EXPECT_NE(Report().find("\nError 202 at line 6:"), std::string::npos) << Report();
}

}  // namespace
}  // namespace veskal_test
