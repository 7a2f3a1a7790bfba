// The process flow diagrams of the report: one description of the plant's parts and pipes, drawn
// for the treatments a diagram name stands for.
#pragma once

#include <QImage>
#include <QStringList>

#include "diagram_names.h"

namespace quorel_tools {

// The first diagrams (Full, 900 x 450) show the plant's parts, pumps and pipes with every dosing
// point the name tells (coagulant, each CEB chemical of the variant); the second ones (Outline,
// 900 x 360) the plant as blocks. Both are labelled in English or, with `chinese`, in Chinese.
enum class DiagramDetail { Full, Outline };

QImage DrawPlantDiagram(const veskal::DiagramConditions& c, DiagramDetail detail);

// The CEB chemical tanks a first diagram draws, left to right, by their English labels: "Acid"
// for "cebacd_", "Alkali" for "cebalk_", "Oxidant" for "ceboxd_", and "Alkali" and "Oxidant" for
// "ceb_" (the oxidant is dosed only in an alkaline CEB); none without a CEB.
QStringList CebTanksDrawn(const veskal::DiagramConditions& c);

}  // namespace quorel_tools
