// The Qt message boxes of the class library: what the user sees and which answer each button gives.
#include "msgbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <functional>

namespace quorel {
namespace {

// Runs `inside` on the box once it is open; the box must be closed there.
void WhileOpen(std::function<void(QMessageBox*)> inside) {
  QTimer::singleShot(0, [inside] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    inside(box);
  });
}

// The text of the box and whether its label takes it as markup (the label's own rule).
struct ShownText {
  QString text;
  bool markup = false;
};

ShownText Shown(QMessageBox* box) {
  auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label) return {};
  const Qt::TextFormat format = label->textFormat();
  return {label->text(),
          format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label->text()))};
}

TEST(MessageBoxes, TextsFromFilesAndUsersShowAsTheyAre) {
  const std::string texts[] = {
      "Cannot open /home/u/<b>bold</b> & <img src=x>.qrl",
      "<!DOCTYPE html><p>not a paragraph</p>",
      "a &amp; b &lt;",
  };
  for (const std::string& text : texts) {
    ShownText shown;
    WhileOpen([&](QMessageBox* box) {
      shown = Shown(box);
      box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION), IDOK);
    EXPECT_EQ(shown.text.toStdString(), text);
    EXPECT_FALSE(shown.markup) << text;
  }
}

TEST(MessageBoxes, EachButtonGivesItsAnswer) {
  struct Case {
    uint32_t style;
    QMessageBox::StandardButton button;
    int answer;
  };
  const Case cases[] = {
      {MB_OKCANCEL, QMessageBox::Cancel, IDCANCEL},
      {MB_YESNOCANCEL, QMessageBox::No, IDNO},
      {MB_YESNO, QMessageBox::Yes, IDYES},
      {MB_OK, QMessageBox::Ok, IDOK},
  };
  for (const Case& c : cases) {
    WhileOpen([&](QMessageBox* box) { box->button(c.button)->click(); });
    EXPECT_EQ(AfxMessageBox("Question?", c.style | MB_ICONQUESTION), c.answer) << c.style;
  }
}

TEST(MessageBoxes, ClosingWithoutAButtonGivesTheCancellingAnswer) {
  struct Case {
    uint32_t style;
    int answer;
  };
  for (const Case& c : {Case{MB_YESNOCANCEL, IDCANCEL}, Case{MB_OKCANCEL, IDCANCEL}, Case{MB_OK, IDOK}}) {
    WhileOpen([](QMessageBox* box) { box->reject(); });
    EXPECT_EQ(AfxMessageBox("Closed?", c.style), c.answer) << c.style;
  }
}

TEST(MessageBoxes, ClassLibraryPromptsHaveTheirTexts) {
  EXPECT_STREQ(ClassLibraryPromptText(IDP_PARSE_INT), "Please enter an integer.");
  EXPECT_STREQ(ClassLibraryPromptText(IDP_PARSE_REAL), "Please enter a number.");
  EXPECT_STREQ(ClassLibraryPromptText(12345), "");
}

}  // namespace
}  // namespace quorel
