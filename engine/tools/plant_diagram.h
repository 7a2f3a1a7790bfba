// The process flow diagrams of the report: one description of the plant's parts and pipes, drawn
// for the treatments a diagram name stands for.
#pragma once

#include <QImage>

#include "diagram_names.h"

namespace quorel_tools {

// The first diagrams show every dosing point (coagulant, each CEB chemical) with English labels;
// the second ones the plant in outline, labelled in English or Chinese.
enum class DiagramDetail { Full, Outline };

QImage DrawPlantDiagram(const veskal::DiagramConditions& c, DiagramDetail detail);

}  // namespace quorel_tools
