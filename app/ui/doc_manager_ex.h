// CDocManagerEx: the program's document manager. Its file dialogs start in the Project folder of
// the folder preferences unless the proposed name carries a folder of its own.
#pragma once

#include <functional>
#include <string>

#include "doc_manager.h"

namespace quorel {

class CDocManagerEx : public CDocManager {
 public:
  // `projectFolder` gives the Project folder at the moment a dialog opens.
  explicit CDocManagerEx(std::function<std::string()> projectFolder);

  bool DoPromptFileName(std::string& fileName, unsigned titleId, uint32_t flags, bool open,
                        CDocTemplate* docTemplate) override;

 private:
  std::function<std::string()> projectFolder_;
};

}  // namespace quorel
