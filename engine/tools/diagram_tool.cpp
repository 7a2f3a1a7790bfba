// Draws every process flow diagram a report can show into the program folder: each name a result
// file can carry, and the first diagrams with Chinese labels that the Chinese report shows.
//   QuorelDiagramTool <folder>
// Runs at build time (QT_QPA_PLATFORM=offscreen). Exit status 1 when an image cannot be written.
#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "diagram_names.h"
#include "palette.h"
#include "plant_diagram.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);
  const std::string folder = std::string(argv[1]) + "/";
  int failures = 0;
  auto draw = [&](const veskal::DiagramConditions& c, quorel_tools::DiagramDetail detail,
                  const std::string& name) {
    QImage image = quorel_tools::DrawPlantDiagram(c, detail);
    if (!quorel_tools::WriteGif(quorel_tools::ToPaletteImage(image), folder + name)) {
      std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), name.c_str());
      ++failures;
    }
  };
  for (veskal::DiagramConditions c : veskal::AllFirstDiagrams()) {
    draw(c, quorel_tools::DiagramDetail::Full, veskal::FirstDiagramName(c));
    c.chinese = true;
    draw(c, quorel_tools::DiagramDetail::Full, veskal::ChineseFirstDiagramName(c));
  }
  for (const veskal::DiagramConditions& c : veskal::AllSecondDiagrams())
    draw(c, quorel_tools::DiagramDetail::Outline, veskal::SecondDiagramName(c));
  return failures == 0 ? 0 : 1;
}
