// Every image name a result file can carry exists in the program folder after the build, as a
// GIF that reads back with the size of the drawing.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <set>
#include <string>
#include <vector>

#include "diagram_names.h"
#include "plant_diagram.h"

namespace {

std::string ProgramFile(const std::string& name) {
  return std::string(QUOREL_PROGRAM_DIR) + "/" + name;
}

TEST(VeskalDiagramImages, EveryNameOfTheNamingRulesIsInTheProgramFolder) {
  std::set<std::string> names;
  for (const veskal::DiagramConditions& c : veskal::AllFirstDiagrams())
    names.insert(veskal::FirstDiagramName(c));
  for (const veskal::DiagramConditions& c : veskal::AllSecondDiagrams())
    names.insert(veskal::SecondDiagramName(c));
  EXPECT_EQ(names.size(), 56u);
  EXPECT_EQ(names.count("pfd_oxdatbw.gif"), 1u);
  EXPECT_EQ(names.count("pfd_coag_cebacd_oxdatsource_cip.gif"), 1u);
  EXPECT_EQ(names.count("oxdatbw.gif"), 1u);
  EXPECT_EQ(names.count("cn_ceb_oxdatsource_cip.gif"), 1u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    QFile file(QString::fromStdString(ProgramFile(name)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(6), QByteArray("GIF89a"));
    file.close();
    QImage image(QString::fromStdString(ProgramFile(name)), "gif");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 900);
    EXPECT_EQ(image.height(), 450);
  }
}

// The drawings differ where their names do: each condition changes the picture it belongs to.
TEST(VeskalDiagramImages, EachConditionChangesTheDrawing) {
  using quorel_tools::DiagramDetail;
  using veskal::DiagramConditions;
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
  EXPECT_EQ(draw(chinese, DiagramDetail::Full), full);  // the first diagrams are English only
  EXPECT_NE(draw(chinese, DiagramDetail::Outline), outline);

  std::vector<QImage> variants;
  for (veskal::CebVariant v : {veskal::CebVariant::Full, veskal::CebVariant::Oxidant,
                               veskal::CebVariant::Alkali, veskal::CebVariant::Acid}) {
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
