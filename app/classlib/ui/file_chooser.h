// The file dialogs of the class library (open, save, choose a folder) behind one replaceable
// implementation, as the message boxes are: by default Qt dialogs, in tests a scripted chooser
// that records what was asked and answers at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QFileDialog;
class QWidget;

namespace quorel {

// The dialog options a caller may ask for, combined with '|'.
enum FileDialogFlags : uint32_t {
  OFN_READONLY = 0x00000001,
  OFN_OVERWRITEPROMPT = 0x00000002,
  OFN_HIDEREADONLY = 0x00000004,
  OFN_PATHMUSTEXIST = 0x00000800,
  OFN_FILEMUSTEXIST = 0x00001000,
};

struct FileFilter {
  std::string name;     // as listed, e.g. "Quorel Files (*.qrl)"
  std::string pattern;  // e.g. "*.qrl"; "*.*" takes every file
};

struct FileDialogRequest {
  bool open = true;  // an open dialog, else a save dialog
  std::string title;
  std::string initialFolder;  // empty: the dialog's own choice
  std::string fileName;       // proposed; one that carries a folder starts the dialog there
  std::vector<FileFilter> filters;
  std::string defaultExtension;  // without the dot; added to a typed name that has none
  uint32_t flags = 0;

  // The folder the dialog opens: the proposed name's own folder when it carries one, else the
  // initial folder.
  std::string StartFolder() const;
};

class IFileChooser {
 public:
  virtual ~IFileChooser() = default;

  // A file dialog; false when the user cancelled, else `path` holds the chosen file.
  virtual bool ChooseFile(QWidget* owner, const FileDialogRequest& request, std::string& path) = 0;
  // A folder chooser starting in `startFolder`; false when the user cancelled.
  virtual bool ChooseFolder(QWidget* owner, const std::string& title, const std::string& startFolder,
                            std::string& folder) = 0;
};

// Replaces the implementation (null restores the Qt dialogs); returns the one replaced. The caller
// keeps ownership.
IFileChooser* SetFileChooser(IFileChooser* chooser);

bool ShowFileDialog(QWidget* owner, const FileDialogRequest& request, std::string& path);
bool BrowseForFolder(QWidget* owner, const std::string& title, const std::string& startFolder,
                     std::string& folder);

// The Qt dialog the default implementation shows for a request (not yet shown).
std::unique_ptr<QFileDialog> BuildFileDialog(QWidget* owner, const FileDialogRequest& request);

}  // namespace quorel
