// CStartPageView: the start page (page 199) with its links to a new project, an existing project,
// the folder settings and the projects opened last, which the view writes into the page.
#pragma once

#include <string>
#include <vector>

#include "dhtml_view.h"

namespace quorel {

// The recent-project table of the start page, every path shown exactly as it is written.
QString RecentFileTableHtml(const std::vector<std::string>& paths);

class CStartPageView : public CDHTMLView {
  Q_OBJECT
 public:
  explicit CStartPageView(QWidget* parent = nullptr);

  // The base's initial update, then page 199: the page is reloaded for every new or opened project.
  void OnInitialUpdate() override;
  void OnDocumentComplete(const QString& url) override;
  const DHtmlEventMapEntry* GetDHtmlEventMap() const override;

  // Writes the recent-project table into the page's "fileList" element.
  void FillRecentFileList();

  HRESULT OnHotElementOver(const CHtmlElement& source);
  HRESULT OnHotElementOut(const CHtmlElement& source);
  HRESULT OnNewProject(const CHtmlElement& source);
  HRESULT OnOpenProject(const CHtmlElement& source);
  HRESULT OnRecentFile(const CHtmlElement& source);
  HRESULT OnFolderSettings(const CHtmlElement& source);

 protected:
  void paintEvent(QPaintEvent*) override {}
};

}  // namespace quorel
