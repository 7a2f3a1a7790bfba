/*
 * Creates, opens, saves and closes documents by way of templates. The manager asks its templates
 * how well a path fits and gives the file to the best one; a single-document template then reuses
 * or builds its document and frame, loads the file and updates the views. The manager owns the
 * templates, and each single-document template owns its document and deletes its frame, always
 * before the document. The application object may be null: opening then goes on without the save
 * question and the recent file list, while saving fails.
 */
#include "doc_manager.h"

#include <QDir>
#include <QFileInfo>

#include "file_chooser.h"
#include "frame_wnd.h"
#include "view.h"
#include "winapp.h"

namespace quorel {
namespace {

// The fields of a document string: separated by '\n', missing ones empty.
std::string DocStringField(const std::string& docString, int index) {
  // For "A\nB\nC" and index 1, the first separator is at 1, so the field starts at 2 and ends
  // before 3, giving "B". In the last field find returns npos, and the still huge length makes
  // substr take the rest.
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = docString.find('\n', start);
    if (start == std::string::npos) return std::string();
    ++start;
  }
  return docString.substr(start, docString.find('\n', start) - start);
}

// An empty suffix matches nothing, and the comparison is exact, so ".qrl" does not fit "a.QRL".
bool EndsWith(const std::string& text, const std::string& suffix) {
  return !suffix.empty() && text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

QWidget* DialogOwner() {
  CWinApp* app = AfxGetApp();
  return app ? app->MainFrame() : nullptr;
}

}  // namespace

std::string AbsoluteFilePath(const std::string& path) {
  if (path.empty()) return path;
  const QString cleaned = QDir::cleanPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
  return cleaned.toStdString();
}

CDocTemplate::CDocTemplate(unsigned resourceId, const QMetaObject* viewClass, ViewFactory viewFactory)
    : m_nIDResource(resourceId), viewClass_(viewClass), viewFactory_(std::move(viewFactory)) {}

CDocTemplate::~CDocTemplate() = default;

bool CDocTemplate::GetDocString(std::string& text, DocStringIndex index) const {
  CWinApp* app = AfxGetApp();
  // The caller's text is overwritten even on failure, when it becomes empty.
  text = app ? DocStringField(app->LoadString(m_nIDResource), index) : std::string();
  return !text.empty();
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(const std::string& path, CDocument*& match) const {
  match = nullptr;
  // A document that has no path yet never counts as already open.
  CDocument* open = GetOnlyDocument();
  // Paths are compared exactly: letter case tells files apart here.
  if (open != nullptr && !open->GetPathName().empty() && open->GetPathName() == path) {
    match = open;
    return yesAlreadyOpen;
  }
  std::string extension;
  // A file with another extension still gets a positive answer, so a lone template is offered any
  // file.
  if (GetDocString(extension, filterExt) && EndsWith(path, extension)) return yesAttemptNative;
  return yesAttemptForeign;
}

CSingleDocTemplate::CSingleDocTemplate(unsigned resourceId, DocumentFactory documentFactory,
                                       FrameFactory frameFactory, const QMetaObject* viewClass,
                                       ViewFactory viewFactory)
    : CDocTemplate(resourceId, viewClass, std::move(viewFactory)),
      documentFactory_(std::move(documentFactory)),
      frameFactory_(std::move(frameFactory)) {}

CSingleDocTemplate::~CSingleDocTemplate() {
  // The frame is held by a QPointer, which deletes nothing by itself; without this call it would
  // outlive the document it shows.
  CloseAllDocuments();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const std::string& path) {
  CWinApp* app = AfxGetApp();
  CDocument* document = m_pOnlyDoc.get();
  bool documentMade = false;
  if (document != nullptr) {
    // Asked before anything is touched, so Cancel leaves the document and its frame as they are.
    if (app && !app->SaveModifiedDocument(*document)) return nullptr;
  } else {
    if (!documentFactory_) return nullptr;
    m_pOnlyDoc = documentFactory_();
    document = m_pOnlyDoc.get();
    if (document == nullptr) return nullptr;
    documentMade = true;
  }
  bool frameMade = false;
  if (!frame_) {
    CFrameWnd* frame = frameFactory_ ? frameFactory_() : nullptr;
    CCreateContext context{document, this};
    if (frame == nullptr || !frame->LoadFrame(m_nIDResource, &context)) {
      // The frame has not been stored in frame_ yet, so it is deleted directly; a null one is
      // harmless. A reused document is kept.
      delete frame;
      if (documentMade) m_pOnlyDoc.reset();
      return nullptr;
    }
    frame_ = frame;
    frameMade = true;
    // Only the first frame becomes the main window; one made later by another template does not
    // take its place.
    if (app && !app->m_pMainWnd) app->m_pMainWnd = frame;
  }
  // Does nothing for a reused document. The main window is compared before the delete, because
  // deleting the frame sets frame_ to null and the match would be lost.
  auto undoMade = [&] {
    if (!documentMade) return;
    if (app && app->m_pMainWnd == frame_) app->m_pMainWnd = nullptr;
    delete frame_.data();
    m_pOnlyDoc.reset();
  };
  if (path.empty()) {
    if (!document->OnNewDocument()) {
      undoMade();
      return nullptr;
    }
  } else {
    // Remembered before the open, which may change the flag. Restoring it on failure keeps unsaved
    // changes subject to the save question.
    const bool wasModified = document->IsModified();
    // A failed open has told the user and left the document as it was.
    if (!document->OpenDocumentFile(path)) {
      if (documentMade)
        undoMade();
      else
        document->SetModifiedFlag(wasModified);
      return nullptr;
    }
    if (app) app->AddToRecentFileList(path);
  }
  // A frame made just now is shown by the application once it is ready.
  frame_->InitialUpdateFrame(document, !frameMade);
  return document;
}

void CSingleDocTemplate::CloseAllDocuments() {
  // The frame with its views first, then the document they showed.
  if (frame_) {
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == frame_) app->m_pMainWnd = nullptr;
    // This also nulls frame_, so a second call, such as the one from the destructor, finds nothing
    // left to delete.
    delete frame_.data();
  }
  m_pOnlyDoc.reset();
}

CDocManager::CDocManager() = default;

CDocManager::~CDocManager() {
  // The templates hold the frames and documents; they go in reverse order of registration.
  while (!templates_.empty()) templates_.pop_back();
}

void CDocManager::AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate) {
  if (docTemplate) templates_.push_back(std::move(docTemplate));
}

CDocument* CDocManager::GetOpenDocument() const {
  for (const auto& t : templates_)
    if (CDocument* d = t->GetOnlyDocument()) return d;
  return nullptr;
}

void CDocManager::OnFileNew() {
  // The only template that names new documents makes them, without asking which.
  for (const auto& t : templates_) {
    std::string name;
    // The name serves only as a test for being non-empty. The first such template in order of
    // registration wins; if there is none, nothing happens.
    if (t->GetDocString(name, CDocTemplate::fileNewName)) {
      t->OpenDocumentFile(std::string());
      return;
    }
  }
}

void CDocManager::OnFileOpen() {
  std::string path;
  if (!DoPromptFileName(path, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, true, nullptr)) return;
  OpenDocumentFile(path);
}

CDocument* CDocManager::OpenDocumentFile(const std::string& path) {
  // Templates compare paths as strings, so different spellings must become one first: in /w, both
  // "a.qrl" and "x/../a.qrl" give "/w/a.qrl".
  const std::string full = AbsoluteFilePath(path);
  if (full.empty()) return nullptr;
  CDocTemplate* best = nullptr;
  CDocTemplate::Confidence bestConfidence = CDocTemplate::noAttempt;
  for (const auto& t : templates_) {
    CDocument* match = nullptr;
    const CDocTemplate::Confidence confidence = t->MatchDocType(full, match);
    if (confidence == CDocTemplate::yesAlreadyOpen) {
      // An open document ends the search at once, whatever fit an earlier template offered.
      if (CFrameWnd* frame = t->GetFrame()) frame->activateWindow();
      return match;
    }
    // Strictly greater, so the template registered first wins a tie: confidences 3, 4, 4 choose
    // the second one.
    if (confidence > bestConfidence) {
      bestConfidence = confidence;
      best = t.get();
    }
  }
  return best ? best->OpenDocumentFile(full) : nullptr;
}

bool CDocManager::OnFileSave() {
  CDocument* document = GetOpenDocument();
  CWinApp* app = AfxGetApp();
  if (document == nullptr || app == nullptr || !document->DoFileSave(app->DocumentSaveUi())) return false;
  // The path is read after the save, so one that changed during it is the one listed.
  app->AddToRecentFileList(document->GetPathName());
  return true;
}

bool CDocManager::OnFileSaveAs() {
  CDocument* document = GetOpenDocument();
  CWinApp* app = AfxGetApp();
  if (document == nullptr || app == nullptr || !document->DoSave(std::string(), app->DocumentSaveUi()))
    return false;
  app->AddToRecentFileList(document->GetPathName());
  return true;
}

bool CDocManager::SaveAllModified() {
  CWinApp* app = AfxGetApp();
  // Stops at the first Cancel; documents of earlier templates may have been saved by then.
  for (const auto& t : templates_)
    if (CDocument* d = t->GetOnlyDocument())
      if (app && !app->SaveModifiedDocument(*d)) return false;
  return true;
}

void CDocManager::CloseAllDocuments() {
  for (const auto& t : templates_) t->CloseAllDocuments();
}

FileDialogRequest CDocManager::BuildFileRequest(const std::string& fileName, unsigned titleId, uint32_t flags,
                                                bool open, CDocTemplate* docTemplate) const {
  CWinApp* app = AfxGetApp();
  FileDialogRequest request;
  request.open = open;
  request.title = app ? app->LoadString(titleId) : std::string();
  // Combined with the caller's flags, so a caller can add flags but cannot turn these two off.
  request.flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | flags;
  request.fileName = fileName;
  auto addFilter = [&](const CDocTemplate& t) {
    std::string name, extension;
    // A template lacking either the filter name or the extension is left out of the list.
    if (!t.GetDocString(name, CDocTemplate::filterName) ||
        !t.GetDocString(extension, CDocTemplate::filterExt))
      return;
    request.filters.push_back({name, "*" + extension});
    // The first filter added decides the default extension. The comparison yields 1 or 0, so
    // ".qrl" becomes "qrl" and "qrl" stays whole; GetDocString has already ruled out an empty
    // string.
    if (request.defaultExtension.empty()) request.defaultExtension = extension.substr(extension[0] == '.');
  };
  if (docTemplate != nullptr) {
    addFilter(*docTemplate);
  } else {
    for (const auto& t : templates_) addFilter(*t);
  }
  // Added last, so that the filters of the templates come first and one of them is the initial
  // choice.
  request.filters.push_back({app ? app->LoadString(AFX_IDS_ALLFILTER) : std::string(), "*.*"});
  return request;
}

bool CDocManager::DoPromptFileName(std::string& fileName, unsigned titleId, uint32_t flags, bool open,
                                   CDocTemplate* docTemplate) {
  const FileDialogRequest request = BuildFileRequest(fileName, titleId, flags, open, docTemplate);
  return ShowFileDialog(DialogOwner(), request, fileName);
}

}  // namespace quorel
