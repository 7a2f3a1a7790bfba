// The file names of the two process flow diagrams a result file shows. The engine writes them and
// the image tool draws one image for every name, so both take the names from here.
#pragma once

#include <string>
#include <vector>

namespace veskal {

// The chemicals dosed in a chemically enhanced backwash, as the first diagram tells them apart.
enum class CebVariant { Full, Oxidant, Alkali, Acid };

// What the diagrams show. ceb is whether any CEB chemical is chosen; cebVariant matters only then.
struct DiagramConditions {
  bool coagulant = false;
  bool ceb = false;
  CebVariant cebVariant = CebVariant::Acid;
  bool oxidantAtSource = false;
  bool cip = false;
  bool chinese = false;  // labels in Chinese
};

// The variant from the CEB oxidant and CEB alkali doses: each counts from 0.000001 on.
CebVariant CebVariantFromDoses(float oxidantDose, float alkaliDose);

// The variant of a design: the oxidant and alkali doses are consumed only in an alkaline CEB, so
// they count only when the CEB alkali is chosen; an acid-only CEB is the acid variant whatever
// they are.
CebVariant CebVariantOf(bool cebAlkaliChosen, float oxidantDose, float alkaliDose);

// "pfd_" [ "coag_" ] [ CEB variant ] "oxdatbw" | "oxdatsource" [ "_cip" ] ".gif"
std::string FirstDiagramName(const DiagramConditions& c);

// [ "cn_" ] [ "ceb_" ] "oxdatbw" | "oxdatsource" [ "_cip" ] ".gif"
std::string SecondDiagramName(const DiagramConditions& c);

// The first diagram as a Chinese report shows it: the result file names only the English first
// diagrams, and the Chinese style sheet puts "cn_" before that name.
std::string ChineseFirstDiagramName(const DiagramConditions& c);

// Every condition set that gives a distinct name: 40 first diagrams (English labels; each also
// drawn with Chinese labels under its Chinese name) and 16 second diagrams (8 of them Chinese).
std::vector<DiagramConditions> AllFirstDiagrams();
std::vector<DiagramConditions> AllSecondDiagrams();

}  // namespace veskal
