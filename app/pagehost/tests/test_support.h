// Helpers of the page host tests: a shown view waiting for its pages, real mouse input on page
// elements, and message boxes that answer at once.
#pragma once

#include <QPoint>
#include <QString>
#include <QVariant>
#include <functional>
#include <string>
#include <vector>

#include "dhtml_view.h"
#include "msgbox.h"

class QWebFrame;

namespace quorel::test {

// Fixture page ids (tests/fixtures.qrc).
constexpr int kEventsPage = 9001;
constexpr int kSecondPage = 9002;
constexpr int kRemotePage = 9003;
constexpr int kElementsPage = 9004;
constexpr int kExchangePage = 9005;

// Shows the view offscreen and gives it its browser.
void ShowView(CDHTMLView& view);
// Loads a page resource and waits until it has completed.
bool LoadPage(CDHTMLView& view, int pageId);
// Waits until the current navigation has completed at `url` (or failed, for a false return).
bool WaitForUrl(CDHTMLView& view, const QString& url);

QWebFrame* MainFrame(CDHTMLView& view);
// Runs test script in the page (the tests' own, never the program's way into a page).
QVariant Eval(CDHTMLView& view, const QString& script);

// The first element matching a CSS selector.
CHtmlElement FindElement(CDHTMLView& view, const QString& selector);

// Real mouse input at an element's centre.
QPoint Centre(CDHTMLView& view, const QString& id);
void Click(CDHTMLView& view, const QString& id);
void MoveTo(CDHTMLView& view, const QString& id);

// Records every box and answers it with `answer`; `during` runs while a box is "open".
class ScriptedMessageBoxes : public IMessageBoxes {
 public:
  ScriptedMessageBoxes();
  ~ScriptedMessageBoxes() override;
  int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                     uint32_t style) override;

  std::vector<std::string> texts;
  int answer = IDOK;
  std::function<void()> during;

 private:
  IMessageBoxes* previous_;
};

}  // namespace quorel::test
