// The widget half of the language packages: the translation of a dialog's caption and control
// texts, and the list of the packages beside the program.
#pragma once

#include <string>
#include <vector>

class QComboBox;
class QWidget;

namespace quorel {

// The property that gives a dialog's widget its control id (an int); labels without an id of
// their own carry -1.
constexpr const char kControlIdProperty[] = "controlId";

// Sets the caption of `dialog` to the package's translation of `dialogId`, then the text of every
// widget of the dialog that carries a control id to the translation of that id, in the order the
// widgets were made; widgets without a translation keep their texts.
void TranslateDialog(QWidget* dialog, int dialogId);

// Fills `list` with the language names of the packages in `programFolder` (which ends in '/'),
// sorted by name, each entry's data its package path, and selects the package whose language name
// `currentPackage` carries. `paths`, when given, receives the paths in the list's order.
void FillLanguageList(QComboBox* list, const std::string& programFolder, const std::string& currentPackage,
                      std::vector<std::string>* paths = nullptr);

}  // namespace quorel
