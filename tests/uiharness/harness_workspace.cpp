// The harness commands on the workspace: the control panel driven with the mouse, page fields
// typed into and left, the report waited for, the design runs and their progress strip watched,
// and the time from a selection to the page painted with its values.
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <functional>
#include <ostream>

#include "control_view.h"
#include "harness.h"
#include "harness_util.h"
#include "main_frame.h"
#include "progress_dlg.h"
#include "quorel_app.h"
#include "quorel_view.h"

namespace quorel::uiharness {
namespace {

// Watches a widget's paints and tells each one.
class PaintWatch : public QObject {
 public:
  // Whatever the callback captures has to outlive the time this filter is installed, since it runs
  // on each paint of the watched widget.
  explicit PaintWatch(std::function<void()> painted) : painted_(std::move(painted)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A filter sees the event before the widget does, so the callback runs as the paint begins,
    // not once it is done. The base class returns false, which lets the paint go on to the widget.
    if (event->type() == QEvent::Paint) painted_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> painted_;
};

// The design runs of the project: each is counted, and its progress strip can be pictured when
// the run reaches a position.
class WatchedProgressHost : public IProgressHost {
 public:
  // The real progress strips are made by strips_; this host only wraps them, so the user-visible
  // behaviour stays that of the program.
  explicit WatchedProgressHost(QWidget* mainWindow) : strips_(mainWindow) {}

  std::unique_ptr<IProgress> CreateProgress() override {
    // A run is counted when its strip is created, so one that is broken off counts too. The strip
    // returned refers back to this host, which must therefore outlive it.
    ++runs;
    return std::make_unique<Progress>(strips_.CreateProgress(), *this);
  }

  // Grows for as long as this host lives; a repeated watch-runs on the same window doesn't set it
  // back.
  int runs = 0;
  int pictureAt = -1;
  QString pictureFile;
  bool pictured = false;

 private:
  class Progress : public IProgress {
   public:
    Progress(std::unique_ptr<IProgress> strip, WatchedProgressHost& host)
        : strip_(std::move(strip)), host_(host) {}
    void SetPos(int position) override {
      // The real strip moves first, so the picture shows the position asked for and not the one
      // before.
      strip_->SetPos(position);
      // The strip has repainted itself by now, as the run never returns to the event loop.
      if (position != host_.pictureAt || host_.pictureFile.isEmpty()) return;
      // Needs an exact hit: with pictureAt 50, a run that goes from 40 to 60 takes no picture. A
      // later run reaching 50 overwrites the file and the result.
      host_.pictured = QGuiApplication::primaryScreen()->grabWindow(0).save(host_.pictureFile);
    }

   private:
    std::unique_ptr<IProgress> strip_;
    WatchedProgressHost& host_;
  };

  CProgressDlgHost strips_;
};

// Turns text into a quoted script string by way of JSON: it is wrapped in an array and the two
// brackets are cut off again, so say "hi" becomes "say \"hi\"" with its outer quotes included.
QString ScriptLiteral(const QString& text) {
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  QString literal = QString::fromUtf8(array.mid(1, array.size() - 2));
  // These two separators may stand unescaped in JSON, but older script engines treat them as line
  // ends, which would break the string in the middle.
  return literal.replace(QChar(0x2028), QLatin1String("\\u2028"))
      .replace(QChar(0x2029), QLatin1String("\\u2029"));
}

}  // namespace

struct UiHarness::WorkspaceState {
  // The design runs, for the program whose main window this is (null once that window is gone).
  QPointer<QWidget> watchedFrame;
  // The document is given a plain pointer to this host, so it has to stay alive while design runs
  // can start.
  std::unique_ptr<WatchedProgressHost> runs;
  // measure-select
  std::unique_ptr<PaintWatch> paintWatch;
  QPointer<QWidget> watchedBrowser;
  QElapsedTimer selectClock;
  int targetPage = -1;
  // Stays -1 until the awaited paint happens, which also makes it the sign that measure-select is
  // still waiting.
  qint64 paintedAfterMs = -1;
};

// Created at first use. A shared_ptr remembers how to delete its object, so the class can hold one
// although the struct is complete only in this source file.
UiHarness::WorkspaceState& UiHarness::Workspace() {
  if (!workspace_) workspace_ = std::make_shared<WorkspaceState>();
  return *workspace_;
}

// Gives null if there is no program, no such template or no view yet, so callers test one pointer
// for all three cases. It is fetched anew for each command because the view can come and go.
CControlBox* UiHarness::ControlPanel() const {
  CSDIDocTemplate* panel = app_ ? app_->GetTemplateByViewClass(&CControlView::staticMetaObject) : nullptr;
  auto* view = panel ? qobject_cast<CControlView*>(panel->m_pView.data()) : nullptr;
  return view ? &view->GetControlBox() : nullptr;
}

CQuorelView* UiHarness::DesignView() const {
  CSDIDocTemplate* pages = app_ ? app_->GetTemplateByViewClass(&CQuorelView::staticMetaObject) : nullptr;
  return pages ? qobject_cast<CQuorelView*>(pages->m_pView.data()) : nullptr;
}

Step UiHarness::ResizeWindow(const Args& a) {
  int width, height;
  if (a.size() != 2 || !ParseInt(a[0], width) || !ParseInt(a[1], height)) return Usage("resize");
  if (!Check(Frame() != nullptr, "resize: no main window")) return Step::Done;
  // The window leaves the maximised state before it is resized, since a maximised window doesn't
  // keep a size of its own. The wait afterwards lets the layout settle.
  Frame()->showNormal();
  Frame()->resize(width, height);
  QTest::qWait(50);
  return Step::Done;
}

Step UiHarness::Select(const Args& a) {
  if (a.size() != 1) return Usage("select");
  CControlBox* box = ControlPanel();
  int index = -1;
  if (box) box->FindItem(QString::fromStdString(a[0]), &index);
  // An unknown line gives an empty rectangle, and so height 0. A line that currently takes no room
  // has height 0 too, so one check covers both: there is nothing to click.
  const QRect line = box && index >= 0 ? box->GetItemRect(index) : QRect();
  if (!Check(line.height() > 0, "no control panel line \"" + a[0] + "\" to click")) return Step::Done;
  QPointer<QWidget> viewport = box->viewport();
  const QPoint at = line.center();
  // The click is posted with the position worked out now, so the lines must not move before it
  // runs. The QPointer covers a panel that is gone by then.
  Post([viewport, at] {
    if (viewport) QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
  });
  return Step::Done;
}

Step UiHarness::PanelHover(const Args& a) {
  if (a.size() != 1) return Usage("panel-hover");
  CControlBox* box = ControlPanel();
  if (!Check(box != nullptr, "panel-hover: no control panel")) return Step::Done;
  // For "none" the pointer goes just inside the bottom right corner: in a viewport of 200 by 600
  // that is (198, 598). This relies on the lines not reaching that far.
  QPoint at(box->viewport()->width() - 2, box->viewport()->height() - 2);
  if (a[0] != "none") {
    int index = -1;
    box->FindItem(QString::fromStdString(a[0]), &index);
    const QRect line = index >= 0 ? box->GetItemRect(index) : QRect();
    if (!Check(line.height() > 0, "no control panel line \"" + a[0] + "\" to hover")) return Step::Done;
    at = line.center();
  }
  // The pointer itself is moved, and then a move event is sent directly, so the panel learns of it
  // even where the platform delivers none by itself.
  QTest::mouseMove(box->viewport(), at);
  QMouseEvent move(QEvent::MouseMove, at, box->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(box->viewport(), &move);
  return Step::Done;
}

Step UiHarness::ExpectPanel(const Args& a) {
  if (a.size() != 2) return Usage("expect-panel");
  CControlBox* box = ControlPanel();
  if (!Check(box != nullptr, "expect-panel: no control panel")) return Step::Done;
  // A negative index and a missing item both read as "none", so a script can check that nothing is
  // selected or hot.
  const auto caption = [box](int index) {
    CListItem* item = index >= 0 ? box->GetItem(index) : nullptr;
    return item ? item->Caption().toStdString() : std::string("none");
  };
  std::string shown;
  if (a[0] == "selected") {
    shown = caption(box->SelectedIndex());
  } else if (a[0] == "hot") {
    shown = caption(box->HotIndex());
  } else if (a[0] == "caret") {
    shown = caption(box->CaretIndex());
  } else if (a[0] == "lines") {
    // The lines that take room, as a user sees them.
    int lines = 0;
    // Each comparison adds 0 or 1, so of 10 items with 4 taking no height, 6 are counted.
    for (int i = 0; i < box->GetCount(); ++i) lines += box->GetItemRect(i).height() > 0;
    shown = std::to_string(lines);
  } else if (a[0] == "cursor") {
    shown = box->viewport()->cursor().shape() == Qt::PointingHandCursor ? "hand" : "arrow";
  } else {
    return Usage("expect-panel");
  }
  Check(shown == a[1], "the control panel's " + a[0] + " is " + shown);
  return Step::Done;
}

Step UiHarness::Type(const Args& a) {
  if (a.size() != 2) return Usage("type");
  QWebElement element;
  std::string why;
  // Only the element is waited for, as the page may still be loading. Whether the text arrived has
  // to be checked by a later line.
  if (!OneElement(a[0], element, why)) {
    if (!TimedOut()) return Step::Again;
    Check(false, why);
    return Step::Done;
  }
  // As typed: the field takes the focus, its text is selected and replaced, and the page's input
  // handlers run for each change.
  const QString text = QString::fromStdString(a[1]);
  // The lambda is mutable because running a script is not a const call on the captured element.
  // The copy is a handle to the same page element, not a second one.
  Post([element, text]() mutable {
    // An editing command is used because setting the value directly would not run the input
    // handlers. Both places of %1 receive the literal, which brings its own quotes. An empty text
    // takes the delete branch, so the selected old text is removed.
    element.evaluateJavaScript(QStringLiteral("this.focus(); if (this.select) this.select();"
                                              "if (%1.length) document.execCommand('insertText', false, %1);"
                                              "else document.execCommand('delete', false, null);")
                                   .arg(ScriptLiteral(text)));
  });
  return Step::Done;
}

Step UiHarness::FocusElement(const Args& a) {
  if (a.size() != 1) return Usage("focus");
  QWebElement element;
  std::string why;
  if (!Check(OneElement(a[0], element, why), why)) return Step::Done;
  Post([element]() mutable { element.evaluateJavaScript(QStringLiteral("this.focus()")); });
  return Step::Done;
}

// Takes the focus away without giving it to another field, so the page's handlers for leaving a
// field run. Like FocusElement it doesn't wait: the element must already be there.
Step UiHarness::Leave(const Args& a) {
  if (a.size() != 1) return Usage("leave");
  QWebElement element;
  std::string why;
  if (!Check(OneElement(a[0], element, why), why)) return Step::Done;
  Post([element]() mutable { element.evaluateJavaScript(QStringLiteral("this.blur()")); });
  return Step::Done;
}

Step UiHarness::ExpectFocused(const Args& a) {
  if (a.size() != 1) return Usage("expect-focused");
  QWebFrame* frame = PageFrame();
  // With no field focused, the active element is usually the page's body, whose id is normally
  // empty. An expected "" therefore means that no named field has the focus; a missing page reads
  // the same.
  const std::string id = frame ? frame
                                     ->evaluateJavaScript(QStringLiteral(
                                         "document.activeElement ? document.activeElement.id : ''"))
                                     .toString()
                                     .toStdString()
                               : std::string();
  if (id != a[0] && !TimedOut()) return Step::Again;
  Check(id == a[0], "the page's focus is on \"" + id + "\"");
  return Step::Done;
}

Step UiHarness::ExpectReport(const Args& a) {
  if (a.size() != 1) return Usage("expect-report");
  CQuorelView* view = DesignView();
  const QString url = view ? view->GetCurrentUrl() : QString();
  // The word "failed" stands for the page shown in place of a report, recognised by its data:
  // address. Any other argument is a file whose address must match exactly.
  const bool failed = a[0] == "failed";
  const QString wanted = QUrl::fromLocalFile(QString::fromStdString(Path(a[0]))).toString();
  const bool shown =
      view && view->GetPageId() == 0 && (failed ? url.startsWith(QLatin1String("data:")) : url == wanted);
  if (!shown && !TimedOut()) return Step::Again;
  // The address is cut to 120 characters because a data: address contains the whole page.
  Check(shown, "the report shown is not " + a[0] + " (page " + std::to_string(view ? view->GetPageId() : -1) +
                   ", " + url.left(120).toStdString() + ")");
  return Step::Done;
}

Step UiHarness::ExpectPageText(const Args& a) {
  bool wanted;
  if (a.size() != 2 || !ParseFlag(a[1], wanted)) return Usage("expect-page-text");
  QWebFrame* frame = PageFrame();
  const QString text = frame ? frame->toPlainText() : QString();
  // With the flag 0 the text has to be absent, which also holds while no page is shown. A script
  // should therefore first wait for something the page does contain.
  const bool holds = text.contains(QString::fromStdString(a[0])) == wanted;
  if (!holds && !TimedOut()) return Step::Again;
  Check(holds, std::string("the page ") + (wanted ? "does not show" : "shows") + " \"" + a[0] + "\"");
  return Step::Done;
}

Step UiHarness::ExpectImagesLoaded(const Args& a) {
  int n;
  if (a.size() != 1 || !ParseInt(a[0], n)) return Usage("expect-images-loaded");
  QWebFrame* frame = PageFrame();
  int loaded = 0, broken = 0;
  if (frame)
    for (QWebElement image : frame->findAllElements(QStringLiteral("img")))
      (image.evaluateJavaScript(QStringLiteral("this.complete && this.naturalWidth > 0")).toBool()
           ? loaded
           : broken)++;
  const bool holds = loaded == n && broken == 0;
  if (!holds && !TimedOut()) return Step::Again;
  Check(holds, std::to_string(loaded) + " images shown, " + std::to_string(broken) + " not");
  return Step::Done;
}

Step UiHarness::PageShot(const Args& a) {
  if (a.size() != 1) return Usage("page-shot");
  QWebFrame* frame = PageFrame();
  if (!Check(frame != nullptr, "page-shot: no page shown")) return Step::Done;
  // The whole page, also what lies below the view's bottom edge.
  QWebPage* page = frame->page();
  const QSize viewport = page->viewportSize();
  const QPoint scrolled = frame->scrollPosition();
  // The viewport is stretched to the height of the contents, because only what lies inside it is
  // rendered. A page 2000 high in a view of 600 is laid out at 2000 for the moment of the picture.
  page->setViewportSize(QSize(viewport.width(), frame->contentsSize().height()));
  // The size is read again, as the stretched layout may differ from the first. At least one pixel
  // is kept each way, since a painter can't work on an empty image.
  const QSize size = frame->contentsSize().expandedTo(QSize(1, 1));
  QImage picture(size, QImage::Format_ARGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  frame->render(&painter);
  painter.end();
  // The viewport is restored before the scroll position: while the whole page fits there is
  // nothing to scroll, and the position would be cut back to the top.
  page->setViewportSize(viewport);
  frame->setScrollPosition(scrolled);
  Check(picture.save(QString::fromStdString(Path(a[0]))), "page-shot " + a[0]);
  return Step::Done;
}

Step UiHarness::WatchRuns(const Args& a) {
  int position = -1;
  if (a.size() > 2 || (a.size() == 2 && !ParseInt(a[0], position))) return Usage("watch-runs");
  CQuorelDoc* doc = app_ ? app_->GetDocument() : nullptr;
  if (!Check(doc != nullptr, "watch-runs: no project")) return Step::Done;
  WorkspaceState& w = Workspace();
  // A new host is made only for the first watch or for another main window. For the same window it
  // stays, and with it the count of runs so far.
  if (!w.runs || !w.watchedFrame || w.watchedFrame != Frame()) {
    w.runs = std::make_unique<WatchedProgressHost>(Frame());
    w.watchedFrame = Frame();
    doc->SetProgressHost(w.runs.get());
  }
  // These are set on each call, so a second watch-runs asks for a new picture, or for none if no
  // file is given, while the counting goes on.
  w.runs->pictureAt = position;
  w.runs->pictureFile = a.size() == 2 ? QString::fromStdString(Path(a[1])) : QString();
  w.runs->pictured = false;
  return Step::Done;
}

Step UiHarness::ExpectDesignRuns(const Args& a) {
  int n;
  if (a.size() != 1 || !ParseInt(a[0], n)) return Usage("expect-design-runs");
  WorkspaceState& w = Workspace();
  // A count from a window that is gone is not used: -1 says that the present program isn't being
  // watched.
  const int runs = w.runs && w.watchedFrame && w.watchedFrame == Frame() ? w.runs->runs : -1;
  Check(runs == n, "design runs: " + std::to_string(runs) + " (watch-runs first)");
  // If a picture was asked for, a correct number of runs isn't enough: one of them must also have
  // reached the position and the file must have been saved.
  if (w.runs && !w.runs->pictureFile.isEmpty())
    Check(w.runs->pictured, "no run reached " + std::to_string(w.runs->pictureAt) + " to be pictured");
  return Step::Done;
}

// The first pass sets up the watch and posts the click; later passes only wait for the paint.
// linePhase_ keeps a retry from clicking again and restarting the clock.
Step UiHarness::MeasureSelect(const Args& a) {
  if (a.size() != 1) return Usage("measure-select");
  WorkspaceState& w = Workspace();
  CQuorelView* view = DesignView();
  if (linePhase_ == 0) {
    CControlBox* box = ControlPanel();
    int index = -1;
    CListItem* item = box ? box->FindItem(QString::fromStdString(a[0]), &index) : nullptr;
    // Lines that don't stand for a page fail this cast and are refused, as there would be no page
    // to wait for.
    auto* page = dynamic_cast<CControlItem*>(item);
    if (!Check(page && view && view->GetBrowserWindow(), "measure-select: no page item \"" + a[0] + "\""))
      return Step::Done;
    w.targetPage = page->PageId();
    w.paintedAfterMs = -1;
    w.watchedBrowser = view->GetBrowserWindow();
    // The first paint once the page is shown with its values (written as its document completes).
    w.paintWatch = std::make_unique<PaintWatch>([this, &w] {
      CQuorelView* v = DesignView();
      // Paints of the old page or of one still empty don't count. The view must have the target's
      // id and an address; page 0 needs a file: address, so a data: page shown there is not taken
      // for the report.
      const bool loaded = v && v->GetPageId() == w.targetPage &&
                          (w.targetPage != 0 ? !v->GetCurrentUrl().isEmpty()
                                             : v->GetCurrentUrl().startsWith(QLatin1String("file:")));
      // Only the first fitting paint is kept. Later repaints find a value of 0 or more and leave
      // it.
      if (loaded && w.paintedAfterMs < 0) w.paintedAfterMs = w.selectClock.elapsed();
    });
    w.watchedBrowser->installEventFilter(w.paintWatch.get());
    QPointer<QWidget> viewport = box->viewport();
    const QPoint at = box->GetItemRect(index).center();
    // The clock starts before the click is posted, so the time also includes the wait until the
    // click is delivered.
    w.selectClock.start();
    Post([viewport, at] {
      if (viewport) QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    });
    linePhase_ = 1;
    return Step::Again;
  }
  if (w.paintedAfterMs < 0 && !TimedOut()) return Step::Again;
  // The watch is taken off on success and on timeout alike, so later paints don't run the
  // callback. The browser may be gone by now, hence the test.
  if (w.watchedBrowser) w.watchedBrowser->removeEventFilter(w.paintWatch.get());
  if (Check(w.paintedAfterMs >= 0, "measure-select: \"" + a[0] + "\" was never painted"))
    out_ << "selected \"" << a[0] << "\": painted after " << w.paintedAfterMs << " ms\n";
  return Step::Done;
}

}  // namespace quorel::uiharness
