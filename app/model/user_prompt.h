// What the model says to the user and asks: the message boxes of the settings, the project file
// and the design run. The GUI shows boxes; tests and the command-line harness record the texts
// and answer at once.
#pragma once

#include <string>

namespace quorel {

enum class PromptIcon { None, Error, Warning, Information, Question };

class IUserPrompt {
 public:
  virtual ~IUserPrompt() = default;

  // A box with an OK button. An empty caption means the application's own.
  virtual void Message(const std::string& text, const std::string& caption = std::string(),
                       PromptIcon icon = PromptIcon::None) = 0;
  // A box with Yes and No buttons; true for Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
};

}  // namespace quorel
