// Checks that need a real display with window activation: run under Xvfb (ctest does when
// xvfb-run is there); elsewhere they are skipped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ddx.h"
#include "dhtml_view.h"
#include "test_support.h"

namespace quorel::test {
namespace {

using ::testing::ElementsAre;

class BlurExchangeView : public CDHTMLView {
 public:
  std::vector<std::string> calls;
  int32_t first = 0, second = 0;
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_DHtml_ElementText(pDX, "int1", first);
    DDX_DHtml_ElementText(pDX, "int2", second);
  }
  HRESULT OnBlur(const CHtmlElement& e) {
    calls.push_back("exchange:" + e.GetId().toStdString());
    UpdateData(true);
    return S_OK;
  }
  const DHtmlEventMapEntry* GetDHtmlEventMap() const override {
    static const DHtmlEventMapEntry map[] = {
        {DHTMLEVENTMAPENTRY_ELEMENT, DISPID_ONBLUR, "int1", DHtmlHandler(&BlurExchangeView::OnBlur)},
        {DHTMLEVENTMAPENTRY_ELEMENT, DISPID_ONBLUR, "int2", DHtmlHandler(&BlurExchangeView::OnBlur)},
        {DHTMLEVENTMAPENTRY_END, 0, nullptr, nullptr},
    };
    return map;
  }
};

TEST(Xvfb, ARealPromptTakingTheFocusStartsNoSecondExchange) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
  BlurExchangeView view;
  ShowView(view);
  view.activateWindow();
  QApplication::setActiveWindow(&view);
  ASSERT_TRUE(LoadPage(view, kExchangePage));
  Eval(view, "document.getElementById('int1').value = 'abc'; document.getElementById('int2').value = '2';");

  // Answers every box as a user would, a moment after it has taken the focus.
  std::vector<std::string> prompts;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if (QApplication::activeWindow() != box) {
      // What a window manager does: the box takes the focus from the page's window.
      box->activateWindow();
      QApplication::setActiveWindow(box);
      return;
    }
    prompts.push_back(box->text().toStdString());
    if (prompts.size() > 5) return answer.stop();
    box->accept();
  });
  answer.start(100);

  // A user leaving a bad field: one prompt, the focus back on it.
  Click(view, "int1");
  Click(view, "int2");
  QTest::qWait(800);
  EXPECT_THAT(prompts, ElementsAre("Please enter an integer."));
  EXPECT_THAT(view.calls, ElementsAre("exchange:int1"));
  EXPECT_EQ(Eval(view, "document.activeElement.id").toString(), "int1");

  // An exchange outside a page event (a menu command) while another field has the focus: the box
  // takes the focus, which blurs that field; its handler must not start a second exchange.
  Eval(view, "document.getElementById('int1').value = '1'");
  Click(view, "int2");
  ASSERT_EQ(Eval(view, "document.activeElement.id").toString(), "int2");
  Eval(view, "document.getElementById('int1').value = 'abc'");
  view.calls.clear();
  prompts.clear();
  EXPECT_FALSE(view.UpdateData(true));
  QTest::qWait(800);
  EXPECT_THAT(prompts, ElementsAre("Please enter an integer."));
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(Eval(view, "document.activeElement.id").toString(), "int1");
}

}  // namespace
}  // namespace quorel::test
