// Commands of the class library: the standard command ids, the object that routes them and the
// state an update handler gives a command's menu item and tool bar button.
#pragma once

#include <cstdint>

namespace quorel {

// The class library's standard commands and status bar panes.
enum StandardCommandId : unsigned {
  ID_SEPARATOR = 0,
  ID_FILE_NEW = 57600,
  ID_FILE_OPEN = 57601,
  ID_FILE_SAVE = 57603,
  ID_FILE_SAVE_AS = 57604,
  ID_APP_ABOUT = 57664,
  ID_APP_EXIT = 57665,
  ID_NEXT_PANE = 57680,
  ID_PREV_PANE = 57681,
  ID_INDICATOR_CAPS = 59137,
  ID_INDICATOR_NUM = 59138,
  ID_INDICATOR_SCRL = 59139,
  ID_VIEW_TOOLBAR = 59392,
  ID_VIEW_STATUS_BAR = 59393,
};

// What the update handler of a command decides: enabled (by default) and checked.
class CCmdUI {
 public:
  explicit CCmdUI(unsigned id) : m_nID(id) {}

  void Enable(bool enable = true) { m_bEnabled = enable; }
  void SetCheck(int check = 1) {
    m_bChecked = check != 0;
    m_bCheckable = true;
  }

  const unsigned m_nID;
  bool m_bEnabled = true;
  bool m_bChecked = false;
  bool m_bCheckable = false;  // the handler set a check state
};

// Something commands are routed to: the active view, the frame, the application.
class CCmdTarget {
 public:
  virtual ~CCmdTarget() = default;

  // With `pCmdUI` null, runs command `id`; otherwise lets its update handler fill `pCmdUI`. True
  // when this target handles the command (a command nobody handles is disabled).
  virtual bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI);
};

inline bool CCmdTarget::OnCmdMsg(unsigned, CCmdUI*) {
  return false;
}

}  // namespace quorel
