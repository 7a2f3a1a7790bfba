// The harness's two seams into the program: the message boxes and the file dialogs, recorded and
// answered from the script.
#pragma once

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "harness.h"
#include "harness_util.h"

namespace quorel::uiharness {

// The answer a box gives when nobody answers it: its cancelling button.
inline int CancellingAnswer(uint32_t style) {
  switch (style & MB_BUTTONMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    default: return IDOK;
  }
}

struct UiHarness::PendingAction {
  bool started = false;
  bool finished = false;
};

// The message boxes: each is recorded and answered from the queue the script filled; with a file
// name the real box is shown for a moment and saved as a picture first.
class UiHarness::Boxes : public IMessageBoxes {
 public:
  struct Answer {
    int result;
    std::string screenshot;
  };
  struct Shown {
    std::string text, caption;
    uint32_t style;
  };

  explicit Boxes(UiHarness& h) : h_(h), previous_(SetMessageBoxes(this)) {}
  ~Boxes() override { SetMessageBoxes(previous_); }

  int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                     uint32_t style) override {
    shown.push_back({text, caption, style});
    h_.out_ << "  box (" << caption << ", " << ButtonsName(style) << "): " << text << "\n";
    if (answers.empty()) {
      h_.Check(false, "a box nobody answered: " + text);
      return CancellingAnswer(style);
    }
    const Answer answer = answers.front();
    answers.pop_front();
    if (!answer.screenshot.empty()) {
      std::unique_ptr<QMessageBox> box = BuildMessageBox(owner, text, caption, style);
      box->setWindowModality(Qt::NonModal);
      box->show();
      (void)QTest::qWaitForWindowExposed(box.get(), 2000);
      QTest::qWait(200);
      h_.Check(
          QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(answer.screenshot)),
          "screenshot " + answer.screenshot);
      box->close();
    }
    return answer.result;
  }

  std::deque<Answer> answers;
  std::deque<Shown> shown;

 private:
  UiHarness& h_;
  IMessageBoxes* previous_;
};

// The file dialogs and the folder chooser, recorded and answered from the script.
class UiHarness::Chooser : public IFileChooser {
 public:
  struct Answer {
    bool ok;
    std::string path, screenshot;
  };

  explicit Chooser(UiHarness& h) : h_(h), previous_(SetFileChooser(this)) {}
  ~Chooser() override { SetFileChooser(previous_); }

  bool ChooseFile(QWidget* owner, const FileDialogRequest& request, std::string& path) override {
    requests.push_back(request);
    h_.out_ << "  file dialog (" << request.title << ") in " << request.StartFolder() << " proposing \""
            << request.fileName << "\"\n";
    if (files.empty()) {
      h_.Check(false, "a file dialog nobody answered: " + request.title);
      return false;
    }
    const Answer answer = files.front();
    files.pop_front();
    if (!answer.screenshot.empty()) {
      std::unique_ptr<QFileDialog> dialog = BuildFileDialog(owner, request);
      dialog->setWindowModality(Qt::NonModal);
      dialog->show();
      (void)QTest::qWaitForWindowExposed(dialog.get(), 2000);
      QTest::qWait(400);
      h_.Check(
          QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(answer.screenshot)),
          "screenshot " + answer.screenshot);
      dialog->close();
    }
    if (answer.ok) path = answer.path;
    return answer.ok;
  }

  bool ChooseFolder(QWidget*, const std::string& title, const std::string& startFolder,
                    std::string& folder) override {
    h_.out_ << "  folder chooser (" << title << ") in " << startFolder << "\n";
    if (folders.empty()) {
      h_.Check(false, "a folder chooser nobody answered: " + title);
      return false;
    }
    const Answer answer = folders.front();
    folders.pop_front();
    if (answer.ok) folder = answer.path;
    return answer.ok;
  }

  std::deque<Answer> files, folders;
  std::vector<FileDialogRequest> requests;

 private:
  UiHarness& h_;
  IFileChooser* previous_;
};

}  // namespace quorel::uiharness
