// The image names of the result file: the CEB variant of the first name follows the chemicals the
// design consumes, and the Chinese report's first image is that name with "cn_" before it.
#include "diagram_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using veskal::CebVariant;

struct VariantCase {
  bool alkaliChosen;
  float oxidantDose, alkaliDose;
  CebVariant variant;
  const char* first;
};

class VeskalCebVariant : public testing::TestWithParam<VariantCase> {};

TEST_P(VeskalCebVariant, NamesTheChemicalsTheCebDoses) {
  const VariantCase& v = GetParam();
  EXPECT_EQ(veskal::CebVariantOf(v.alkaliChosen, v.oxidantDose, v.alkaliDose), v.variant);
  veskal::DiagramConditions c;
  c.ceb = true;
  c.cebVariant = v.variant;
  EXPECT_EQ(veskal::FirstDiagramName(c), v.first);
  EXPECT_EQ(veskal::SecondDiagramName(c), "ceb_oxdatbw.gif");
  EXPECT_EQ(veskal::ChineseFirstDiagramName(c), std::string("cn_") + v.first);
}

INSTANTIATE_TEST_SUITE_P(
    Doses, VeskalCebVariant,
    testing::Values(
        // An acid-only CEB never consumes the alkali or oxidant doses a project still holds.
        VariantCase{false, 200, 500, CebVariant::Acid, "pfd_cebacd_oxdatbw.gif"},
        VariantCase{false, 0, 0, CebVariant::Acid, "pfd_cebacd_oxdatbw.gif"},
        VariantCase{true, 200, 500, CebVariant::Full, "pfd_ceb_oxdatbw.gif"},
        VariantCase{true, 200, 0, CebVariant::Oxidant, "pfd_ceboxd_oxdatbw.gif"},
        VariantCase{true, 0, 500, CebVariant::Alkali, "pfd_cebalk_oxdatbw.gif"},
        VariantCase{true, 0, 0, CebVariant::Acid, "pfd_cebacd_oxdatbw.gif"},
        // A dose counts from 0.000001 on.
        VariantCase{true, 0.000001f, 0.00000099f, CebVariant::Oxidant, "pfd_ceboxd_oxdatbw.gif"}));

TEST(VeskalDiagramNames, TheChineseFirstNameKeepsEveryConditionOfTheEnglishOne) {
  veskal::DiagramConditions c;
  c.coagulant = true;
  c.ceb = true;
  c.cebVariant = CebVariant::Alkali;
  c.oxidantAtSource = true;
  c.cip = true;
  EXPECT_EQ(veskal::FirstDiagramName(c), "pfd_coag_cebalk_oxdatsource_cip.gif");
  EXPECT_EQ(veskal::ChineseFirstDiagramName(c), "cn_pfd_coag_cebalk_oxdatsource_cip.gif");
  c.chinese = true;  // the language changes only the second name
  EXPECT_EQ(veskal::FirstDiagramName(c), "pfd_coag_cebalk_oxdatsource_cip.gif");
  EXPECT_EQ(veskal::SecondDiagramName(c), "cn_ceb_oxdatsource_cip.gif");
}

}  // namespace
