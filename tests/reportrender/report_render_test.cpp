// Every report design of the engine's fixtures (report_design_*.inp), run as the desktop program
// runs a design, transformed by the language's style sheet and shown in the report view's browser
// engine: as a desktop window 1280 pixels wide, at A4 width and printed on A4. The pictures go to
// artifacts/ to be looked at; the checks are what a reader would see at once: every image of the
// plant shown, nothing wider than the window, and a printout.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "report_renderer.h"
#include "report_transform.h"
#include "veskal.h"

namespace quorel {
namespace reportrender {
namespace {

constexpr int kWindowWidth = 1280;
constexpr int kA4Width = 794;  // 210 mm at 96 pixels per inch
constexpr char kDesignPrefix[] = "report_design_";
constexpr char kBasisMark[] = "; basis: ";

struct RenderCase {
  std::string design;  // the fixture's name between the prefix and ".inp"
  bool chinese;
};

std::vector<RenderCase> AllCases() {
  std::vector<std::string> designs;
  for (const auto& entry : std::filesystem::directory_iterator(QUOREL_REPORT_DESIGNS)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(kDesignPrefix, 0) == 0 && entry.path().extension() == ".inp")
      designs.push_back(name.substr(sizeof kDesignPrefix - 1, name.size() - (sizeof kDesignPrefix - 1) - 4));
  }
  std::sort(designs.begin(), designs.end());
  std::vector<RenderCase> cases;
  for (const std::string& d : designs)
    for (bool chinese : {false, true}) cases.push_back({d, chinese});
  return cases;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The design input file as the program writes it on this machine: the diagram folder is the
// program folder, and the report language the one asked for. Lines "; basis: ..." of the fixture
// are the design basis the program passes apart.
std::string DesignInput(const std::string& fixture, bool chinese, std::string* basis) {
  std::istringstream in(fixture);
  std::string out, line;
  while (std::getline(in, line)) {
    if (line.rfind(kBasisMark, 0) == 0)
      *basis += (basis->empty() ? "" : "\n") + line.substr(sizeof kBasisMark - 1);
    if (line.rfind(" Path ", 0) == 0)
      line = std::string(" Path               \"") + QUOREL_PROGRAM_DIR + "/\"";
    if (line.rfind(" ReportLangue ", 0) == 0)
      line = chinese ? " ReportLangue         CHINESE" : " ReportLangue         ENGLISH";
    out += line + "\n";
  }
  return out;
}

class ReportRender : public testing::TestWithParam<RenderCase> {};

TEST_P(ReportRender, ShowsThePlantAtWindowAndA4WidthAndPrintsOnA4) {
  const RenderCase& c = GetParam();
  const std::string folder = QUOREL_REPORT_ARTIFACTS;
  QDir().mkpath(QString::fromStdString(folder));
  const std::string stem = folder + "/" + c.design + (c.chinese ? "_cn" : "_en");

  std::string basis;
  const std::string input =
      DesignInput(ReadText(std::string(QUOREL_REPORT_DESIGNS) + "/" + kDesignPrefix + c.design + ".inp"),
                  c.chinese, &basis);
  WriteText(stem + ".inp", input);
  ASSERT_EQ(EXOpen((stem + ".inp").c_str(), (stem + ".xml").c_str(), (stem + ".err").c_str()), VESKAL_OK);
  EXPECT_EQ(EXSetOption(OPTION_CALCULATION_WAY, "ADJUSTMODELS"), VESKAL_OK);
  if (!basis.empty()) {
    EXPECT_EQ(EXSetOption(OPTION_DESIGN_BASIS, basis.c_str()), VESKAL_OK);
  }
  EXPECT_EQ(EXSolve(), VESKAL_OK);
  EXPECT_EQ(EXSetRunTime(RUNTIME_REPORT_CONTENT, REPORT_CONTENT_ALL), VESKAL_OK);
  EXPECT_EQ(EXReport(""), VESKAL_OK);
  EXClose();

  veskal_test::TransformOutcome html = veskal_test::TransformReport(
      stem + ".xml", c.chinese ? veskal_test::kChineseStyleSheet : veskal_test::kEnglishStyleSheet);
  ASSERT_TRUE(html.ok) << html.errors;
  WriteText(stem + ".html", html.html);

  ReportRenderer renderer;
  ASSERT_TRUE(renderer.Load(QString::fromStdString(stem + ".html")));
  EXPECT_EQ(renderer.ImageCount(), 2);
  EXPECT_EQ(renderer.LoadedImageCount(), renderer.ImageCount()) << "an image of the plant is missing";
  for (int width : {kWindowWidth, kA4Width}) {
    SCOPED_TRACE(width);
    EXPECT_LE(renderer.ContentWidth(width), width) << "the page is wider than the window";
    EXPECT_TRUE(
        renderer.Render(width).save(QString::fromStdString(stem + "_" + std::to_string(width) + ".png")));
  }
  const QVector<QImage> pages = renderer.PrintedPages();
  ASSERT_FALSE(pages.isEmpty());
  EXPECT_TRUE(StackPages(pages).save(QString::fromStdString(stem + "_print.png")));
}

std::string CaseName(const testing::TestParamInfo<RenderCase>& info) {
  return info.param.design + (info.param.chinese ? "_Chinese" : "_English");
}

INSTANTIATE_TEST_SUITE_P(Designs, ReportRender, testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace reportrender
}  // namespace quorel
