/*
 * Shows file and folder dialogs through a chooser that can be replaced. ShowFileDialog and
 * BrowseForFolder forward to the chooser set last, which is the Qt one until SetFileChooser
 * changes it. The Qt chooser builds its file dialog from the request with BuildFileDialog, runs it
 * and writes the result only when the user accepts. The current chooser is a plain global pointer
 * that owns nothing, so an installed object must live until it is replaced.
 */
#include "file_chooser.h"

#include <QFileDialog>
#include <QFileSystemModel>

namespace quorel {
namespace {

QString Text(const std::string& text) {
  return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

// Qt reads a filter's patterns from the parentheses at the end of its name.
QString QtFilterName(const FileFilter& filter) {
  // "Text" with the pattern "*.txt" becomes "Text (*.txt)". A name that already ends in a
  // parenthesis is kept, and Qt then takes the patterns from it, not from the pattern field.
  const QString name = Text(filter.name);
  if (name.endsWith(')')) return name;
  return name + QStringLiteral(" (") + Text(filter.pattern) + ')';
}

class QtFileChooser : public IFileChooser {
 public:
  bool ChooseFile(QWidget* owner, const FileDialogRequest& request, std::string& path) override {
    std::unique_ptr<QFileDialog> dialog = BuildFileDialog(owner, request);
    // On Cancel the caller's path keeps its old value.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return false;
    path = dialog->selectedFiles().front().toStdString();
    return true;
  }

  bool ChooseFolder(QWidget* owner, const std::string& title, const std::string& startFolder,
                    std::string& folder) override {
    QFileDialog dialog(owner, Text(title), Text(startFolder));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    folder = dialog.selectedFiles().front().toStdString();
    return true;
  }
};

QtFileChooser g_qtChooser;
IFileChooser* g_chooser = &g_qtChooser;

}  // namespace

std::string FileDialogRequest::StartFolder() const {
  // The slash is kept, so "/w/a.qrl" gives "/w/" and "/a.qrl" gives "/" rather than an empty
  // folder.
  const size_t slash = fileName.rfind('/');
  return slash == std::string::npos ? initialFolder : fileName.substr(0, slash + 1);
}

IFileChooser* SetFileChooser(IFileChooser* chooser) {
  IFileChooser* previous = g_chooser;
  // Null brings back the Qt chooser. The previous one is returned so that a caller can restore it
  // later.
  g_chooser = chooser ? chooser : &g_qtChooser;
  return previous;
}

bool ShowFileDialog(QWidget* owner, const FileDialogRequest& request, std::string& path) {
  return g_chooser->ChooseFile(owner, request, path);
}

bool BrowseForFolder(QWidget* owner, const std::string& title, const std::string& startFolder,
                     std::string& folder) {
  return g_chooser->ChooseFolder(owner, title, startFolder, folder);
}

std::unique_ptr<QFileDialog> BuildFileDialog(QWidget* owner, const FileDialogRequest& request) {
  auto dialog = std::make_unique<QFileDialog>(owner, Text(request.title));
  // Qt's own dialog everywhere, so that it behaves the same on every desktop (and in tests).
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  dialog->setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  // The must-exist flag counts only when opening; a save has to accept names that do not exist
  // yet.
  dialog->setFileMode(request.open && (request.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                          : QFileDialog::AnyFile);
  // The Qt option has the opposite sense of the flag, hence the test for zero.
  dialog->setOption(QFileDialog::DontConfirmOverwrite, (request.flags & OFN_OVERWRITEPROMPT) == 0);
  QStringList names;
  for (const FileFilter& f : request.filters) names << QtFilterName(f);
  dialog->setNameFilters(names);
  if (!request.defaultExtension.empty()) dialog->setDefaultSuffix(Text(request.defaultExtension));
  // A name with a slash brings its own folder, so initialFolder is used only for a bare name.
  if (request.fileName.find('/') != std::string::npos) {
    dialog->selectFile(Text(request.fileName));
  } else {
    if (!request.initialFolder.empty()) dialog->setDirectory(Text(request.initialFolder));
    if (!request.fileName.empty()) dialog->selectFile(Text(request.fileName));
  }
  // "*.*" lists every file, as it does on the system the filter names come from, not only the
  // names with a dot.
  std::vector<FileFilter> filters = request.filters;
  QFileDialog* raw = dialog.get();
  // The filters are captured by copy because the request may be gone when the user switches
  // filters. The dialog is also the receiver of the connection, which therefore ends with it.
  auto everyFile = [raw, filters](const QString& name) {
    for (const FileFilter& f : filters)
      if (QtFilterName(f) == name && f.pattern == "*.*")
        if (auto* model = raw->findChild<QFileSystemModel*>()) model->setNameFilters({QStringLiteral("*")});
  };
  QObject::connect(raw, &QFileDialog::filterSelected, raw, everyFile);
  // The names were set before the signal was connected, so the first filter has to be applied by
  // hand.
  if (!names.isEmpty()) everyFile(names.front());
  return dialog;
}

}  // namespace quorel
