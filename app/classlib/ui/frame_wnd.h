// Frames of the class library: the main window that holds the views, with its menu, accelerators,
// command routing and caption.
//
// Commands are numbers. Each has one action, shared by its menu item, its tool bar button and its
// accelerator; triggering it routes the command to the active view, then to the frame, then to
// the application, and the first that handles it runs it. At idle time every command's update
// handler is asked again (enabled, checked), so menus and buttons follow the program's state; a
// command nobody handles is disabled.
#pragma once

#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <string>
#include <vector>

#include "cmd_target.h"
#include "doc_manager.h"
#include "view.h"

class QMenu;

namespace quorel {

// A menu resource: top-level items, each a command or a pop-up of items (an item with id 0 and
// no text is a separator).
struct MenuItemResource {
  unsigned id = 0;
  std::string text;  // '&' marks the mnemonic, a '\t' starts the shortcut shown
  std::vector<MenuItemResource> items;
};
using MenuResource = std::vector<MenuItemResource>;

// One entry of an accelerator table.
struct AcceleratorResource {
  QKeySequence key;
  unsigned id;
};

class CFrameWnd : public QMainWindow, public CCmdTarget {
  Q_OBJECT
 public:
  explicit CFrameWnd(QWidget* parent = nullptr);
  ~CFrameWnd() override;

  // Creates the frame for resource `resourceId`: its menu, accelerator table and title, then
  // OnCreate (which creates the client through OnCreateClient). False when creation failed.
  bool LoadFrame(unsigned resourceId, CCreateContext* context);

  CView* GetActiveView() const { return m_pViewActive; }
  // Makes `view` the active view: it is told, and with `notify` it also gets the focus.
  void SetActiveView(CView* view, bool notify = true);
  CDocument* GetActiveDocument() const;

  // Every view of the frame, hidden ones included, gets its initial update; with `makeVisible`
  // the frame is shown.
  virtual void InitialUpdateFrame(CDocument* document, bool makeVisible);

  // The caption: the document title, " - ", then the frame's title.
  virtual void OnUpdateFrameTitle();
  void SetTitle(const std::string& title) { m_strTitle = title; }
  const std::string& GetTitle() const { return m_strTitle; }

  // The action of a command (made on first use).
  QAction* CommandAction(unsigned id);
  // Routes command `id` and updates every command afterwards.
  void OnCommand(unsigned id);
  // The update handlers of every command, and the caption.
  virtual void OnIdleUpdateCmdUI();

  // Replaces the menu bar by menu resource `id`; false (menu unchanged) when there is none.
  bool LoadMenuResource(unsigned id);
  unsigned GetMenuId() const { return menuId_; }
  // How often a menu was loaded into the menu bar.
  int MenuLoadCount() const { return menuLoads_; }
  void LoadAccelTable(unsigned id);

  // The tool bar and status bar toggles, and the next and previous pane of a splitter.
  bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;

  // Accepts project files dropped from the desktop; each is opened in turn.
  void DragAcceptFiles(bool accept = true) { setAcceptDrops(accept); }

  unsigned m_nIDHelp = 0;

 protected:
  // The base creates the client (OnCreateClient); -1 fails the creation.
  virtual int OnCreate(CCreateContext* context);
  // The base makes the template's view the frame's only view.
  virtual bool OnCreateClient(CCreateContext* context);
  // Moves the activation to the next (or previous) pane of the active view's splitter.
  virtual void ActivateNextPane(bool previous);

  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

  std::string m_strTitle;

 private:
  void OnFocusChanged(QWidget* now);
  QMenu* PopupMenu(const std::string& title);

  QPointer<CView> m_pViewActive;
  QMetaObject::Connection focusConnection_;
  std::map<unsigned, QAction*> actions_;
  std::map<std::string, QMenu*> popups_;
  std::vector<QAction*> accelerators_;
  unsigned menuId_ = 0;
  int menuLoads_ = 0;
};

// The first CView ancestor of `widget` (itself included), or null.
CView* ViewOf(QWidget* widget);

}  // namespace quorel
