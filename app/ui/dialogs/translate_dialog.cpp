/*
 * Looks up package texts by id and writes them into live widgets, and turns the installed packages
 * into a sorted combo box. TranslateDialog sets the caption, then walks the widgets at every depth
 * and hands each text it finds to SetControlText, which picks the setter by widget class.
 * FillLanguageList works apart from these two.
 */
#include "translate_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

#include "language_package.h"

namespace quorel {
namespace {

// Classes not tested here, and combo boxes that are not editable, keep what they show.
void SetControlText(QWidget* widget, const QString& text) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    // A package's text is text, never markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    group->setTitle(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(text);
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
    edit->setPlainText(text);
  } else if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
    edit->setPlainText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    if (combo->isEditable()) combo->setEditText(text);
  }
}

}  // namespace

void TranslateDialog(QWidget* dialog, int dialogId) {
  if (dialog == nullptr) return;
  std::string text;
  if (LoadTranslatedText(dialogId, text)) dialog->setWindowTitle(QString::fromStdString(text));
  for (QWidget* widget : dialog->findChildren<QWidget*>()) {
    bool isInt = false;
    const int id = widget->property(kControlIdProperty).toInt(&isInt);
    // Without the property the QVariant is invalid, isInt stays false and no lookup is made; an id
    // of -1 is still looked up.
    if (!isInt) continue;
    if (LoadTranslatedText(id, text)) SetControlText(widget, QString::fromStdString(text));
  }
}

void FillLanguageList(QComboBox* list, const std::string& programFolder, const std::string& currentPackage,
                      std::vector<std::string>* paths) {
  list->clear();
  std::vector<std::string> names, sortedPaths;
  for (const LanguagePackageEntry& entry : ListLanguagePackages(programFolder)) {
    // Found once, before either insert, and used for both vectors, so names[i] and sortedPaths[i]
    // stay one package: a name placed at 1 puts its path at 1 too.
    const size_t at = SortedInsertPosition(names, entry.name);
    names.insert(names.begin() + static_cast<std::ptrdiff_t>(at), entry.name);
    sortedPaths.insert(sortedPaths.begin() + static_cast<std::ptrdiff_t>(at), entry.path);
  }
  for (size_t i = 0; i < names.size(); ++i)
    list->addItem(QString::fromStdString(names[i]), QString::fromStdString(sortedPaths[i]));
  std::string value, currentName;
  if (ReadIniValue(currentPackage, kInfoSection, kLanguageNameKey, value))
    StripQuotes(currentName, kTextBuffer, value);
  list->setCurrentIndex(LanguageEntryToSelect(names, currentName));
  if (paths) *paths = std::move(sortedPaths);
}

}  // namespace quorel
