// What the engine reads of the design input file the program writes: every unit choice arrives as
// the choice the program holds, and a project text, however long, stays inside its own line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document_fakes.h"
#include "input_vocabulary.h"
#include "utf8.h"
#include "veskal.h"

namespace quorel {
namespace {

using test::DocumentTestBase;
using test::ReadFile;
using test::SplitLines;

class EngineInputReadingTest : public DocumentTestBase {
 protected:
  void SetUp() override {
    MakeDocument(true, true);
    ASSERT_TRUE(doc->OnNewDocument());
  }
  int32_t OpenEngine() {
    return EXOpen(doc->WorkFiles[WORK_FILE_DESIGN_INPUT].c_str(), doc->WorkFiles[WORK_FILE_RESULT].c_str(),
                  doc->WorkFiles[WORK_FILE_ERROR].c_str());
  }
};

TEST_F(EngineInputReadingTest, EveryUnitChoiceReachesTheEngineAsTheSameChoice) {
  struct Category {
    int category;
    int32_t (*getter)(int32_t*);
  };
  const Category categories[] = {
      {UNIT_PRESSURE, EXGetPressUnits}, {UNIT_FLOW, EXGetFlowUnits},
      {UNIT_FLUX, EXGetFluxUnits},      {UNIT_VELOCITY, EXGetVelocityUnits},
      {UNIT_LENGTH, EXGetLengthUnits},  {UNIT_CAPACITY, EXGetCapacityUnits},
      {UNIT_MASS, EXGetMassUnits},      {UNIT_TEMPERATURE, EXGetTemptUnits},
      {UNIT_MONEY, EXGetMoneyUnits},    {UNIT_TIME, EXGetTimeUnits},
      {UNIT_POWER, EXGetPowerUnits},
  };
  for (const Category& c : categories) {
    const int32_t kept = app->SystemUnit.UnitIndex[c.category];
    for (int32_t index = 0; index < UnitCount(c.category); ++index) {
      app->SystemUnit.UnitIndex[c.category] = index;
      WriteInputFile();
      ASSERT_EQ(OpenEngine(), VESKAL_OK) << UnitCategoryName(c.category) << " " << index;
      int32_t read = -1;
      EXPECT_EQ(c.getter(&read), VESKAL_OK);
      EXPECT_EQ(read, index) << UnitCategoryName(c.category) << " " << FindUnit(c.category, index)->keyword;
      EXClose();
    }
    app->SystemUnit.UnitIndex[c.category] = kept;
  }
}

// A project text long enough to reach the engine's line limit, and the text after which the
// engine would have read a line of its own had the line been split.
struct LongText {
  const char* name;
  std::string ProjectData::*field;
  std::string_view key;
  std::string text;
};

const std::string kFiller(8170, 'x');

const LongText kLongTexts[] = {
    {"DesignerBeforeAnEnd", &ProjectData::Designer, input::key::Designer, kFiller + "[END] ;"},
    {"ProjectBeforeAnOptionHeader", &ProjectData::ProjectName, input::key::Project, kFiller + "[Option]"},
    {"DesignDateOfTwoByteCharacters", &ProjectData::DesignDate, input::key::DesignDate,
     [] {
       std::string text;
       for (int i = 0; i < 5000; ++i) text += "\xC3\xA9";  // U+00E9
       return text;
     }()},
};

void PrintTo(const LongText& t, std::ostream* os) {
  *os << t.name;
}

// ` <key padded to 18> "` and the closing quote.
constexpr size_t kQuotedTextLineFrame = 1 + 18 + 1 + 2;

class LongTextTest : public EngineInputReadingTest, public testing::WithParamInterface<LongText> {};

TEST_P(LongTextTest, IsCutAtACharacterSoThatItsLineFitsTheEnginesLineBuffer) {
  const LongText& t = GetParam();
  (*doc).*t.field = "short";
  const size_t usualLines = SplitLines(WriteInputFile()).size();
  (*doc).*t.field = t.text;
  const std::vector<std::string> lines = SplitLines(WriteInputFile());

  EXPECT_EQ(lines.size(), usualLines);
  size_t headers = 0, textLines = 0;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), input::kLongestLine) << line.substr(0, 30);
    headers += !line.empty() && line[0] == '[';
    if (line.compare(0, t.key.size() + 2, " " + std::string(t.key) + " ") != 0) continue;
    ++textLines;
    ASSERT_GT(line.size(), kQuotedTextLineFrame);
    EXPECT_EQ(line.back(), '"');
    const std::string cut = line.substr(kQuotedTextLineFrame - 1, line.size() - kQuotedTextLineFrame);
    EXPECT_EQ(t.text.compare(0, cut.size(), cut), 0) << "not a beginning of the text";
    EXPECT_EQ(Utf8Repair(cut), cut) << "cut inside a character";
    // No more than one character short of the line limit.
    EXPECT_GE(line.size() + 1, input::kLongestLine);
  }
  EXPECT_EQ(textLines, 1u);
  EXPECT_EQ(headers, 8u);
}

TEST_P(LongTextTest, DoesNotStopTheDesignRun) {
  const LongText& t = GetParam();
  (*doc).*t.field = t.text;
  EXPECT_EQ(doc->RunDesign(), VESKAL_OK) << doc->LastRunMessage();
  EXPECT_TRUE(prompt.messages.empty());
  const std::string result = ReadFile(doc->WorkFiles[WORK_FILE_RESULT]);
  EXPECT_NE(result.find("</quorelresult>"), std::string::npos);
  // The lines after the text were read as what they are: the design date after the project name,
  // and the project name after the designer.
  if (t.field != &ProjectData::DesignDate) {
    EXPECT_NE(result.find("date='2024-01-02'"), std::string::npos);
  }
  if (t.field == &ProjectData::Designer) {
    EXPECT_NE(result.find("name='Project'"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, LongTextTest, testing::ValuesIn(kLongTexts),
                         [](const testing::TestParamInfo<LongText>& info) { return info.param.name; });

TEST_F(EngineInputReadingTest, ATextThatFitsIsWrittenWholeAndOneByteMoreIsCut) {
  const size_t room = input::kLongestLine - kQuotedTextLineFrame;
  for (size_t size : {room, room + 1}) {
    doc->Designer = std::string(size, 'd');
    const std::string text = WriteInputFile();
    const size_t at = text.find("\n Designer");
    ASSERT_NE(at, std::string::npos);
    const std::string line = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    EXPECT_EQ(line, " Designer           \"" + std::string(room, 'd') + "\"") << size;
  }
}

// The engine ends a quoted text at a double quote and cuts a line at ';': a project, a designer or
// a chemical named with them keeps its whole name, in the full-width forms of the two.
TEST_F(EngineInputReadingTest, QuotesAndSemicolonsInNamesReachTheReport) {
  doc->ProjectName = "Plant \"North\"; Works";
  doc->Designer = "A;B";
  doc->Chemicals[0].ChemName = "HCl \"x\"";
  const std::string text = WriteInputFile();
  EXPECT_NE(text.find("\"Plant \xEF\xBC\x82North\xEF\xBC\x82\xEF\xBC\x9B Works\""), std::string::npos);
  EXPECT_NE(text.find("\"HCl \xEF\xBC\x82x\xEF\xBC\x82\""), std::string::npos);
  EXPECT_EQ(doc->RunDesign(), VESKAL_OK) << doc->LastRunMessage();
  const std::string result = ReadFile(doc->WorkFiles[WORK_FILE_RESULT]);
  EXPECT_NE(result.find("Plant \xEF\xBC\x82North\xEF\xBC\x82\xEF\xBC\x9B Works"), std::string::npos);
  EXPECT_NE(result.find("A\xEF\xBC\x9B"
                        "B"),
            std::string::npos);
}

}  // namespace
}  // namespace quorel
