// The model's questions and messages (IUserPrompt) shown in the class library's message boxes, so
// that every box of the program goes through the one replaceable implementation of msgbox.h.
#pragma once

#include "user_prompt.h"

namespace quorel {

class CMessageBoxPrompt : public IUserPrompt {
 public:
  void Message(const std::string& text, const std::string& caption, PromptIcon icon) override;
  bool AskYesNo(const std::string& text) override;
};

}  // namespace quorel
