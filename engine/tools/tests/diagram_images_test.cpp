// Every image a report can show exists in the program folder after the build, as a GIF that reads
// back with the size of its drawing; the drawings show what their names stand for, and no two
// images of one report are the same picture.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <map>
#include <string>
#include <vector>

#include "diagram_names.h"
#include "plant_diagram.h"

namespace {

using quorel_tools::DiagramDetail;
using veskal::CebVariant;
using veskal::DiagramConditions;

std::string ProgramFile(const std::string& name) {
  return std::string(QUOREL_PROGRAM_DIR) + "/" + name;
}

QByteArray FileBytes(const std::string& name) {
  QFile file(QString::fromStdString(ProgramFile(name)));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each name with the size it is drawn at: the result file's 56 names and the 40 Chinese first
// diagrams.
std::map<std::string, QSize> AllImages() {
  std::map<std::string, QSize> images;
  for (DiagramConditions c : veskal::AllFirstDiagrams()) {
    images[veskal::FirstDiagramName(c)] = QSize(900, 450);
    images[veskal::ChineseFirstDiagramName(c)] = QSize(900, 450);
  }
  for (const DiagramConditions& c : veskal::AllSecondDiagrams())
    images[veskal::SecondDiagramName(c)] = QSize(900, 360);
  return images;
}

TEST(VeskalDiagramImages, EveryImageAReportCanShowIsInTheProgramFolder) {
  const std::map<std::string, QSize> images = AllImages();
  EXPECT_EQ(images.size(), 96u);
  for (const char* name :
       {"pfd_oxdatbw.gif", "pfd_coag_cebacd_oxdatsource_cip.gif", "oxdatbw.gif", "cn_ceb_oxdatsource_cip.gif",
        "cn_pfd_oxdatbw.gif", "cn_pfd_coag_ceb_oxdatbw_cip.gif"})
    EXPECT_EQ(images.count(name), 1u) << name;
  for (const auto& [name, size] : images) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FileBytes(name).left(6), QByteArray("GIF89a"));
    QImage image(QString::fromStdString(ProgramFile(name)), "gif");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), size);
  }
}

// A report shows the first diagram and the overview of one condition set, in one language: the
// two are never the same file, and the Chinese first diagram is not the English one.
TEST(VeskalDiagramImages, NoReportShowsTheSamePictureTwice) {
  for (DiagramConditions c : veskal::AllFirstDiagrams()) {
    const std::string english = veskal::FirstDiagramName(c);
    SCOPED_TRACE(english);
    const QByteArray first = FileBytes(english);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, FileBytes(veskal::SecondDiagramName(c)));
    c.chinese = true;
    const QByteArray chinese = FileBytes(veskal::ChineseFirstDiagramName(c));
    EXPECT_NE(chinese, first);
    EXPECT_NE(chinese, FileBytes(veskal::SecondDiagramName(c)));
  }
}

struct CebDrawing {
  CebVariant variant;
  QStringList tanks;
};

class VeskalCebDrawing : public testing::TestWithParam<CebDrawing> {};

TEST_P(VeskalCebDrawing, DrawsTheChemicalsTheVariantStandsFor) {
  DiagramConditions c;
  c.ceb = true;
  c.cebVariant = GetParam().variant;
  EXPECT_EQ(quorel_tools::CebTanksDrawn(c), GetParam().tanks);
  c.ceb = false;
  EXPECT_TRUE(quorel_tools::CebTanksDrawn(c).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Variants, VeskalCebDrawing,
                         testing::Values(CebDrawing{CebVariant::Acid, {"Acid"}},
                                         CebDrawing{CebVariant::Alkali, {"Alkali"}},
                                         CebDrawing{CebVariant::Oxidant, {"Oxidant"}},
                                         CebDrawing{CebVariant::Full, {"Alkali", "Oxidant"}}));

// The drawings differ where their names do: each condition changes the picture it belongs to.
TEST(VeskalDiagramImages, EachConditionChangesTheDrawing) {
  auto draw = [](const DiagramConditions& c, DiagramDetail d) {
    return quorel_tools::DrawPlantDiagram(c, d);
  };
  auto with = [](auto change) {
    DiagramConditions c;
    change(c);
    return c;
  };
  const DiagramConditions base;
  const QImage full = draw(base, DiagramDetail::Full), outline = draw(base, DiagramDetail::Outline);
  EXPECT_NE(full.size(), outline.size());

  DiagramConditions coagulant = with([](DiagramConditions& c) { c.coagulant = true; });
  EXPECT_NE(draw(coagulant, DiagramDetail::Full), full);
  EXPECT_EQ(draw(coagulant, DiagramDetail::Outline), outline);  // no second name says coagulant
  DiagramConditions atSource = with([](DiagramConditions& c) { c.oxidantAtSource = true; });
  EXPECT_NE(draw(atSource, DiagramDetail::Full), full);
  EXPECT_NE(draw(atSource, DiagramDetail::Outline), outline);
  DiagramConditions cip = with([](DiagramConditions& c) { c.cip = true; });
  EXPECT_NE(draw(cip, DiagramDetail::Full), full);
  EXPECT_NE(draw(cip, DiagramDetail::Outline), outline);
  DiagramConditions chinese = with([](DiagramConditions& c) { c.chinese = true; });
  EXPECT_NE(draw(chinese, DiagramDetail::Full), full);
  EXPECT_NE(draw(chinese, DiagramDetail::Outline), outline);

  std::vector<QImage> variants;
  for (CebVariant v : {CebVariant::Full, CebVariant::Oxidant, CebVariant::Alkali, CebVariant::Acid}) {
    DiagramConditions ceb = with([v](DiagramConditions& c) {
      c.ceb = true;
      c.cebVariant = v;
    });
    variants.push_back(draw(ceb, DiagramDetail::Full));
    EXPECT_NE(variants.back(), full);
    EXPECT_NE(draw(ceb, DiagramDetail::Outline), outline);
  }
  for (size_t i = 0; i < variants.size(); ++i)
    for (size_t j = i + 1; j < variants.size(); ++j) EXPECT_NE(variants[i], variants[j]) << i << " " << j;
}

}  // namespace
