/*
 * Builds the image file names of the two flow diagrams from a set of plant conditions and lists
 * the condition sets to draw. Doses are first reduced to a variant, which the first diagram's name
 * spells out, while the second diagram's name tells only whether there is a CEB. The listing
 * functions loop over just the conditions their name builder reads, so no two entries share a
 * name.
 */
#include "diagram_names.h"

namespace veskal {
namespace {

// The threshold itself counts as dosed; a NaN dose fails the comparison and counts as none.
constexpr float kDoseThreshold = 0.000001f;

const char* VariantPrefix(CebVariant v) {
  switch (v) {
    case CebVariant::Full: return "ceb_";
    case CebVariant::Oxidant: return "ceboxd_";
    case CebVariant::Alkali: return "cebalk_";
    case CebVariant::Acid: return "cebacd_";
  }
  // Reached only by a value outside the four enumerators, which is then named like Acid.
  return "cebacd_";
}

const char* OxidantPart(const DiagramConditions& c) {
  return c.oxidantAtSource ? "oxdatsource" : "oxdatbw";
}

}  // namespace

CebVariant CebVariantFromDoses(float oxidantDose, float alkaliDose) {
  bool oxidant = oxidantDose >= kDoseThreshold;
  bool alkali = alkaliDose >= kDoseThreshold;
  if (oxidant && alkali) return CebVariant::Full;
  if (oxidant) return CebVariant::Oxidant;
  if (alkali) return CebVariant::Alkali;
  return CebVariant::Acid;
}

CebVariant CebVariantOf(bool cebAlkaliChosen, float oxidantDose, float alkaliDose) {
  return cebAlkaliChosen ? CebVariantFromDoses(oxidantDose, alkaliDose) : CebVariant::Acid;
}

// Coagulant, oxidant-only CEB, dosing at source and CIP together give
// "pfd_coag_ceboxd_oxdatsource_cip.gif". The chinese flag is not read here.
std::string FirstDiagramName(const DiagramConditions& c) {
  std::string name = "pfd_";
  if (c.coagulant) name += "coag_";
  if (c.ceb) name += VariantPrefix(c.cebVariant);
  name += OxidantPart(c);
  if (c.cip) name += "_cip";
  return name + ".gif";
}

std::string SecondDiagramName(const DiagramConditions& c) {
  std::string name = c.chinese ? "cn_" : "";
  if (c.ceb) name += "ceb_";
  name += OxidantPart(c);
  if (c.cip) name += "_cip";
  return name + ".gif";
}

std::string ChineseFirstDiagramName(const DiagramConditions& c) {
  return "cn_" + FirstDiagramName(c);
}

std::vector<DiagramConditions> AllFirstDiagrams() {
  std::vector<DiagramConditions> all;
  // Here -1 stands for no CEB and 0 to 3 for the variants, giving 2 x 5 x 2 x 2 = 40 sets. The
  // enumerators must stay consecutive from 0 with Acid last, or the loop misses some.
  for (bool coagulant : {false, true})
    for (int ceb = -1; ceb <= static_cast<int>(CebVariant::Acid); ++ceb)
      for (bool atSource : {false, true})
        for (bool cip : {false, true}) {
          DiagramConditions c;
          c.coagulant = coagulant;
          c.ceb = ceb >= 0;
          if (c.ceb) c.cebVariant = static_cast<CebVariant>(ceb);
          c.oxidantAtSource = atSource;
          c.cip = cip;
          all.push_back(c);
        }
  return all;
}

std::vector<DiagramConditions> AllSecondDiagrams() {
  std::vector<DiagramConditions> all;
  for (bool chinese : {false, true})
    for (bool ceb : {false, true})
      for (bool atSource : {false, true})
        for (bool cip : {false, true}) {
          DiagramConditions c;
          c.chinese = chinese;
          c.ceb = ceb;
          c.oxidantAtSource = atSource;
          c.cip = cip;
          all.push_back(c);
        }
  return all;
}

}  // namespace veskal
