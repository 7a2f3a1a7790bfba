/*
 * Runs a window's data exchange, with a new CDataExchange each time so no earlier failure carries
 * over, and shows its message boxes.
 */
#include "wnd.h"

#include "msgbox.h"

namespace quorel {

CWnd::CWnd(QWidget* parent) : QWidget(parent) {}

bool CWnd::UpdateData(bool saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return !dx.HasFailed();
}

int CWnd::MessageBox(const std::string& text, const std::string& caption, uint32_t style) {
  return ShowMessageBox(this, text, caption, style);
}

void CWnd::DoDataExchange(CDataExchange*) {}

}  // namespace quorel
