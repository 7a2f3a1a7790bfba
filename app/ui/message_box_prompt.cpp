/*
 * Maps the model's prompt kinds to message box styles and turns the pressed button into an answer.
 */
#include "message_box_prompt.h"

#include <QApplication>

#include "msgbox.h"

namespace quorel {
namespace {

uint32_t IconStyle(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Error: return MB_ICONERROR;
    case PromptIcon::Warning: return MB_ICONEXCLAMATION;
    case PromptIcon::Information: return MB_ICONINFORMATION;
    case PromptIcon::Question: return MB_ICONQUESTION;
    // Adds no icon bits, so Message passes plain MB_OK.
    case PromptIcon::None: break;
  }
  return 0;
}

}  // namespace

void CMessageBoxPrompt::Message(const std::string& text, const std::string& caption, PromptIcon icon) {
  ShowMessageBox(QApplication::activeWindow(), text, caption.empty() ? kAppCaption : caption,
                 MB_OK | IconStyle(icon));
}

bool CMessageBoxPrompt::AskYesNo(const std::string& text) {
  // Any result other than IDYES counts as no.
  return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace quorel
