/*
 * Holds the frame's menus, shortcuts and tool bar as constant data and hands them out by resource
 * id. Both menu bars take in the same three popups, so an edit to one shows in both. Command ids
 * tie the tables together: Ctrl+N, the New Project item and the first tool button all carry
 * ID_FILE_NEW.
 */
#include "frame_resources.h"

#include "cmd_target.h"

namespace quorel {
namespace {

// A popup has id 0 and nests its items. The key after \t is label text; the binding itself is in
// FrameAccelerators.
const MenuItemResource kFileMenu = {0,
                                    "&File",
                                    {{ID_FILE_NEW, "&New Project\tCtrl+N", {}},
                                     {ID_FILE_OPEN, "&Open Project...\tCtrl+O", {}},
                                     {ID_FILE_SAVE, "&Save Project\tCtrl+S", {}},
                                     {ID_FILE_SAVE_AS, "Save &As...", {}},
                                     {ID_SEPARATOR, "", {}},
                                     {ID_APP_EXIT, "E&xit", {}}}};
const MenuItemResource kViewMenu = {
    0, "&View", {{ID_VIEW_TOOLBAR, "&Toolbar", {}}, {ID_VIEW_STATUS_BAR, "&Status Bar", {}}}};
const MenuItemResource kHelpMenu = {0, "&Help", {{ID_APP_ABOUT, "&About Quorel...", {}}}};

// Must stay below the popups it takes in, because these objects are initialized from top to
// bottom. Entries with an id of their own sit beside the popups.
const MenuResource kStartPageMenu = {
    kFileMenu, kViewMenu, kHelpMenu, {ID_CONTROL_PANEL, "Quorel Control &Panel", {}}};
const MenuResource kWorkspaceMenu = {kFileMenu,
                                     kViewMenu,
                                     kHelpMenu,
                                     {ID_START_PAGE, "&Start Page", {}},
                                     {ID_PAGE_PREVIOUS, "&Previous", {}},
                                     {ID_PAGE_NEXT, "&Next", {}}};

}  // namespace

const MenuResource* FrameMenu(unsigned id) {
  switch (id) {
    case IDR_MAIN_FRAME: return &kStartPageMenu;
    case IDR_WORKSPACE_MENU: return &kWorkspaceMenu;
    default: return nullptr;
  }
}

std::vector<AcceleratorResource> FrameAccelerators(unsigned id) {
  // IDR_WORKSPACE_MENU has a menu but no table here, so it gets an empty list.
  if (id != IDR_MAIN_FRAME) return {};
  return {
      {QKeySequence(Qt::Key_Escape), ID_APP_EXIT},
      {QKeySequence(Qt::CTRL + Qt::Key_N), ID_FILE_NEW},
      {QKeySequence(Qt::CTRL + Qt::Key_O), ID_FILE_OPEN},
      {QKeySequence(Qt::CTRL + Qt::Key_S), ID_FILE_SAVE},
      {QKeySequence(Qt::Key_F12), ID_FILE_SAVE_AS},
      {QKeySequence(Qt::Key_F5), ID_NEXT_PANE},
      {QKeySequence(Qt::Key_F6), ID_NEXT_PANE},
      {QKeySequence(Qt::SHIFT + Qt::Key_F5), ID_PREV_PANE},
      {QKeySequence(Qt::SHIFT + Qt::Key_F6), ID_PREV_PANE},
  };
}

const std::vector<unsigned>& FrameToolBarButtons() {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<unsigned> buttons = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR,
                                                ID_APP_ABOUT};
  return buttons;
}

}  // namespace quorel
