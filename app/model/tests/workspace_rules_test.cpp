// The workspace's rules that need no window: the ring of pages, the page buttons, what a page
// shows for values it cannot show exactly, and the project file's bytes as a change detector.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design_page_ring.h"
#include "document_fakes.h"
#include "project_snapshot.h"
#include "quorel_doc.h"
#include "shown_values.h"

namespace quorel {
namespace {

struct RingCase {
  int32_t page;
  const char* previous;
  const char* next;
};

TEST(DesignPageRingTest, NextRunsRoundTheRingAndPreviousStopsAtTheFirstPage) {
  const RingCase cases[] = {
      {PAGE_PROJECT_INFORMATION, "Project Information", "Project Setting"},
      {PAGE_PROJECT_SETTING, "Project Information", "Feed Water Data"},
      {PAGE_FEED_WATER_DATA, "Project Setting", "System Parameters"},
      {PAGE_SYSTEM_PARAMETERS, "Feed Water Data", "System Configuration"},
      {PAGE_SYSTEM_CONFIGURATION, "System Parameters", "Report"},
      {PAGE_REPORT, "System Configuration", "Project Information"},
      {-1, "Project Information", "Project Information"},   // before the first page
      {199, "Project Information", "Project Information"},  // the start page is no design page
  };
  for (const RingCase& c : cases) {
    EXPECT_STREQ(PreviousPageCaption(c.page), c.previous) << c.page;
    EXPECT_STREQ(NextPageCaption(c.page), c.next) << c.page;
  }
}

TEST(DesignPageRingTest, NextFromEachPageReachesEveryPageOnceAndComesBack) {
  const int32_t pages[] = {PAGE_PROJECT_INFORMATION, PAGE_PROJECT_SETTING,      PAGE_FEED_WATER_DATA,
                           PAGE_SYSTEM_PARAMETERS,   PAGE_SYSTEM_CONFIGURATION, PAGE_REPORT};
  for (size_t i = 0; i < std::size(pages); ++i) {
    const int32_t after = pages[(i + 1) % std::size(pages)];
    EXPECT_STREQ(NextPageCaption(pages[i]), DesignPageCaption(after)) << pages[i];
  }
  EXPECT_EQ(DesignPageCaption(199), nullptr);
}

TEST(DesignPageRingTest, EachPageButtonSelectsItsNeighbour) {
  const std::pair<const char*, const char*> cases[] = {
      {"fpinext", "Project Setting"},
      {"funitprev", "Project Information"},
      {"funitnext", "Feed Water Data"},
      {"ffwdprev", "Project Setting"},
      {"ffwdnext", "System Parameters"},
      {"sysparamprev", "Feed Water Data"},
      {"sysparamnext", "System Configuration"},
      {"syscfgprev", "System Parameters"},
      {"syscfgnext", "Report"},
  };
  for (const auto& [button, caption] : cases) EXPECT_STREQ(PageButtonCaption(button), caption) << button;
  for (const char* other : {"", "fpiprev", "FPINEXT", "syscfgnext ", "settoregister"})
    EXPECT_EQ(PageButtonCaption(other), nullptr) << other;
}

const std::vector<std::string> kTurbidityOptions = {"Unknown",
                                                    "<5",
                                                    "<10",
                                                    "<15",
                                                    "<20",
                                                    "<25",
                                                    "<30",
                                                    "<35",
                                                    "<40",
                                                    "<45",
                                                    "<50",
                                                    "<100",
                                                    "<200",
                                                    "<300",
                                                    "\xE2\x89\xA5"
                                                    "300"};
const std::vector<std::string> kTssOptions = {"Unknown",
                                              "<5",
                                              "<10",
                                              "<15",
                                              "<20",
                                              "<25",
                                              "<30",
                                              "<35",
                                              "<40",
                                              "<45",
                                              "<50",
                                              "<60",
                                              "<70",
                                              "<80",
                                              "<90",
                                              "\xE2\x89\xA5"
                                              "100"};

const std::vector<std::string> kNoTopRange = {"Unknown", "<5"};
const std::vector<std::string> kNoOptions;

struct RangeCase {
  float code;
  const char* exactText;  // as the page exchange writes the code
  const std::vector<std::string>* options;
  int shown;
};

TEST(ShownValuesTest, ARangeCodeShowsItsOwnOptionElseTheOneThatEnclosesIt) {
  const RangeCase cases[] = {
      {4, "<5", &kTurbidityOptions, 1},
      {49, "<50", &kTurbidityOptions, 10},
      {301,
       "\xE2\x89\xA5"
       "300",
       &kTurbidityOptions, 14},
      {0, "Unknown", &kTurbidityOptions, 0},
      {-1, "Unknown", &kTurbidityOptions, 0},
      // 50 NTU of an old file: no "<55", so the range below 100.
      {54, "<55", &kTurbidityOptions, 11},
      {150, "<151", &kTurbidityOptions, 12},
      // Above every bound, and between the last bound below and the top range.
      {1000, "<1001", &kTurbidityOptions, 14},
      {95, "<96", &kTssOptions, 15},
      // A select without a top range or without any option.
      {400, "<401", &kNoTopRange, -1},
      {4, "<5", &kNoOptions, -1},
  };
  for (const RangeCase& c : cases)
    EXPECT_EQ(RangeOptionToShow(c.code, c.exactText, *c.options), c.shown) << c.code << " " << c.exactText;
}

TEST(ShownValuesTest, AChemicalNameShowsItsOptionOrTheOptionItWasCutFrom) {
  const std::vector<std::string> options = {"HCl", "Citric acid", "Sodium hypochlorite 12%", "H2SO4"};
  struct Case {
    const char* name;
    int shown;
  } cases[] = {
      {"HCl", 0},
      {"H2SO4", 3},
      {"Sodium hypochlo", 2},  // the library's long name cut to the slot's 15 bytes
      {"Sodium", -1},          // a prefix that is no cut of 15 bytes
      {"hcl", -1},             // letter case counts
      {"", -1},
      {"NaOH", -1},  // gone from the library: the view adds it as an option
  };
  for (const Case& c : cases) EXPECT_EQ(ChemicalOptionToShow(c.name, options, 15), c.shown) << c.name;
  // A cut never falls inside a character: 15 bytes of three-byte characters are five of them.
  const std::vector<std::string> chinese = {"次氯酸钠溶液十二"};
  EXPECT_EQ(ChemicalOptionToShow("次氯酸钠溶", chinese, 15), 0);
  EXPECT_EQ(ChemicalOptionToShow("次氯酸钠溶", chinese, 16), 0);  // 16 bytes cut to 15 as well
  EXPECT_EQ(ChemicalOptionToShow("次氯酸钠溶", chinese, 18), -1);
}

TEST(ShownValuesTest, TextFieldsShowLineBreaksAsTheBrowserKeepsThem) {
  struct Case {
    const char* text;
    bool multiLine;
    const char* shown;
  } cases[] = {
      {"Plant \"A\" & <b>B</b>", false, "Plant \"A\" & <b>B</b>"},
      {"first\nsecond", false, "firstsecond"},
      {"first\r\nsecond\r", false, "firstsecond"},
      {"first\r\nsecond", true, "first\nsecond"},
      {"a\rb\n\nc\r\n\r\n", true, "a\nb\n\nc\n\n"},
      {"水处理\n项目", true, "水处理\n项目"},
      {"", true, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TextAsShown(c.text, c.multiLine), c.shown) << c.text;
}

class ProjectSnapshotTest : public test::DocumentTestBase {};

TEST_F(ProjectSnapshotTest, TheBytesChangeExactlyWhenWhatTheFileStoresChanges) {
  CQuorelDoc& doc = MakeDocument();
  CAppSettings& settings = *app;
  const std::vector<uint8_t> before = ProjectFileBytes(doc);
  EXPECT_EQ(ProjectFileBytes(doc), before);

  // Settings the project file carries: the report settings and the chemical library.
  settings.ReportSettings.ReportLanguage = settings.ReportSettings.ReportLanguage == 0 ? 1 : 0;
  EXPECT_NE(ProjectFileBytes(doc), before);
  settings.ReportSettings.ReportLanguage = settings.ReportSettings.ReportLanguage == 0 ? 1 : 0;
  EXPECT_EQ(ProjectFileBytes(doc), before);
  auto chemical = std::make_unique<CChemical>();
  chemical->Name = "PAC";
  ASSERT_TRUE(settings.ChemicalLibrary.Add(chemical));
  EXPECT_NE(ProjectFileBytes(doc), before);

  // The folders are no part of a project file.
  settings.ChemicalLibrary.RemoveAll();
  settings.FilePathSettings.ProjectDir = "/elsewhere";
  EXPECT_EQ(ProjectFileBytes(doc), before);
  doc.System.FeedFlow += 1;
  EXPECT_NE(ProjectFileBytes(doc), before);
}

}  // namespace
}  // namespace quorel
