// Message boxes of the class library.
//
// Every box the program shows goes through one replaceable implementation: by default modal Qt
// boxes, in tests a scripted one that records the texts and answers at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class QMessageBox;
class QWidget;

namespace quorel {

// Buttons and icon of a box, combined with '|'.
enum MessageBoxStyle : uint32_t {
  MB_OK = 0x00,
  MB_OKCANCEL = 0x01,
  MB_YESNOCANCEL = 0x03,
  MB_YESNO = 0x04,
  MB_BUTTONMASK = 0x0F,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30,
  MB_ICONINFORMATION = 0x40,
  MB_ICONMASK = 0xF0,
};

// The button that closed a box.
enum MessageBoxResult : int {
  IDOK = 1,
  IDCANCEL = 2,
  IDYES = 6,
  IDNO = 7,
};

// The class library's own prompts (not translated by language packages).
enum ClassLibraryPrompt : uint32_t {
  IDP_PARSE_INT = 61712,   // "Please enter an integer."
  IDP_PARSE_REAL = 61713,  // "Please enter a number."
};

// The caption of the application's own boxes.
constexpr const char kAppCaption[] = "Quorel";

// What shows a box; texts are UTF-8.
class IMessageBoxes {
 public:
  virtual ~IMessageBoxes() = default;
  // owner may be null (a box of the application); returns one of MessageBoxResult.
  virtual int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                             uint32_t style) = 0;
};

// Replaces the implementation (null restores the Qt boxes); returns the one replaced. The caller
// keeps ownership.
IMessageBoxes* SetMessageBoxes(IMessageBoxes* boxes);

// The Qt box the default implementation shows (not yet shown).
std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* owner, const std::string& text,
                                             const std::string& caption, uint32_t style);

// A box owned by a window.
int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption, uint32_t style);

// A box of the application, over its active window, with the application's caption.
int AfxMessageBox(const std::string& text, uint32_t style = MB_OK);
int AfxMessageBox(ClassLibraryPrompt prompt, uint32_t style = MB_OK);

// The text of a class-library prompt; empty for an unknown id.
const char* ClassLibraryPromptText(uint32_t promptId);

}  // namespace quorel
