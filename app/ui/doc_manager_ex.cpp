#include "doc_manager_ex.h"

#include "file_chooser.h"
#include "winapp.h"

namespace quorel {

CDocManagerEx::CDocManagerEx(std::function<std::string()> projectFolder)
    : projectFolder_(std::move(projectFolder)) {}

bool CDocManagerEx::DoPromptFileName(std::string& fileName, unsigned titleId, uint32_t flags, bool open,
                                     CDocTemplate* docTemplate) {
  FileDialogRequest request = BuildFileRequest(fileName, titleId, flags, open, docTemplate);
  // Not the folder used last or the working folder: the Project folder, with one separator.
  std::string folder = projectFolder_ ? projectFolder_() : std::string();
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  request.initialFolder = folder + "/";
  CWinApp* app = AfxGetApp();
  return ShowFileDialog(app ? app->MainFrame() : nullptr, request, fileName);
}

}  // namespace quorel
