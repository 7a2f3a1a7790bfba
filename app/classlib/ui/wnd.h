// Windows of the class library and their data exchange.
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

namespace quorel {

class CWnd;

// One run of a window's data exchange. Once an operation has failed (and told the user why), the
// exchange is abandoned: every later operation of the run does nothing, so the values read before
// the failure are stored and the rest keep theirs.
class CDataExchange {
 public:
  CDataExchange(CWnd* window, bool saveAndValidate)
      : m_pDlgWnd(window), m_bSaveAndValidate(saveAndValidate) {}

  void Fail() { m_failed = true; }
  bool HasFailed() const { return m_failed; }

  CWnd* const m_pDlgWnd;
  // true: from the controls into the variables, with validation; false: variables into the controls.
  const bool m_bSaveAndValidate;

 private:
  bool m_failed = false;
};

class CWnd : public QWidget {
  Q_OBJECT
 public:
  explicit CWnd(QWidget* parent = nullptr);

  // Runs DoDataExchange in the given direction; false when one of its operations failed.
  bool UpdateData(bool saveAndValidate = true);

  // A message box owned by this window; returns one of MessageBoxResult (msgbox.h).
  int MessageBox(const std::string& text, const std::string& caption, uint32_t style);

 protected:
  // The window's exchange operations, in order; the base exchanges nothing.
  virtual void DoDataExchange(CDataExchange* pDX);
};

}  // namespace quorel
