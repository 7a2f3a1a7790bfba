// The frame's shortcuts come before the page; every other key reaches the page's field.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include "dhtml_view.h"
#include "test_support.h"

namespace quorel::test {
namespace {

class Keyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* save = window.menuBar()->addMenu("&File")->addAction("&Save Project");
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QObject::connect(save, &QAction::triggered, [this] { ++saves; });
    exit = new QAction("E&xit", &window);
    exit->setShortcut(Qt::Key_Escape);
    window.addAction(exit);
    QObject::connect(exit, &QAction::triggered, [this] { ++exits; });
    // A key the browser would otherwise take for itself as an editing command.
    auto* selectAll = new QAction("Select All", &window);
    selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    window.addAction(selectAll);
    QObject::connect(selectAll, &QAction::triggered, [this] { ++selectAlls; });
    view = new CDHTMLView;
    window.setCentralWidget(view);
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Without a window manager (Xvfb) activation is only what the application says it is.
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowActive(&window, 1000);
    ASSERT_EQ(QApplication::activeWindow(), &window);
    view->OnInitialUpdate();
    ASSERT_TRUE(LoadPage(*view, kEventsPage));
    // As a user does: a click into the field.
    Click(*view, "field");
    ASSERT_EQ(Eval(*view, "document.activeElement.id").toString(), "field");
  }

  QMainWindow window;
  CDHTMLView* view = nullptr;
  QAction* exit = nullptr;
  int saves = 0;
  int exits = 0;
  int selectAlls = 0;
};

TEST_F(Keyboard, TheFramesShortcutsWinInAPageField) {
  QWidget* browser = view->GetBrowserWindow();
  QTest::keyClick(browser, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(saves, 1);
  QTest::keyClick(browser, Qt::Key_Escape);
  EXPECT_EQ(exits, 1);
  QTest::keyClick(browser, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(selectAlls, 1);
  EXPECT_EQ(Eval(*view, "document.getElementById('field').value").toString(), "");
}

TEST_F(Keyboard, OtherKeysReachThePage) {
  QWidget* browser = view->GetBrowserWindow();
  QTest::keyClicks(browser, "ab");
  EXPECT_EQ(Eval(*view, "document.getElementById('field').value").toString(), "ab");
  // A shortcut the frame has disabled is no longer the frame's.
  exit->setEnabled(false);
  QTest::keyClick(browser, Qt::Key_Tab);
  EXPECT_EQ(Eval(*view, "document.activeElement.id").toString(), "other");
  EXPECT_EQ(saves + exits + selectAlls, 0);
}

}  // namespace
}  // namespace quorel::test
