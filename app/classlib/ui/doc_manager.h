// Document templates and the document manager of the class library.
//
// A template ties a resource id (menu, title, the document string) to the document, frame and view
// it makes. A single-document template holds at most one document and one frame: New and Open
// reuse them, asking first whether to save the changes. The document manager keeps the templates,
// answers New, Open and Save, and shows the file dialogs (DoPromptFileName, through the file
// chooser of file_chooser.h).
#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document.h"

class QMetaObject;

namespace quorel {

class CDocTemplate;
class CFrameWnd;
class CView;
struct FileDialogRequest;

// What a frame is created with: the document it shows and the template that made it.
struct CCreateContext {
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
};

class CDocTemplate {
 public:
  // The fields of a document string, in order, separated by '\n'.
  enum DocStringIndex {
    windowTitle,
    docName,
    fileNewName,
    filterName,
    filterExt,
    regFileTypeId,
    regFileTypeName,
  };
  // How well a file fits a template, the best last.
  enum Confidence {
    noAttempt,
    maybeAttemptForeign,
    maybeAttemptNative,
    yesAttemptForeign,
    yesAttemptNative,
    yesAlreadyOpen,
  };

  // Makes the template's view (a child of the frame that asks).
  using ViewFactory = std::function<CView*()>;

  // `viewClass`: the class the factory makes, for lookups by class.
  CDocTemplate(unsigned resourceId, const QMetaObject* viewClass, ViewFactory viewFactory);
  virtual ~CDocTemplate();
  CDocTemplate(const CDocTemplate&) = delete;
  CDocTemplate& operator=(const CDocTemplate&) = delete;

  unsigned GetResourceId() const { return m_nIDResource; }
  const QMetaObject* GetViewClass() const { return viewClass_; }
  CView* CreateView() const { return viewFactory_ ? viewFactory_() : nullptr; }

  // The field of the document string (the string of the template's resource id); false when it
  // is empty.
  bool GetDocString(std::string& text, DocStringIndex index) const;

  virtual CDocument* GetOnlyDocument() const { return nullptr; }
  virtual CFrameWnd* GetFrame() const { return nullptr; }
  // yesAlreadyOpen (with `match`) for the path of the open document, yesAttemptNative for the
  // template's extension, else yesAttemptForeign.
  virtual Confidence MatchDocType(const std::string& path, CDocument*& match) const;
  // A new document (empty path) or the file; null when that failed or was cancelled.
  virtual CDocument* OpenDocumentFile(const std::string& path) = 0;
  // Destroys the frames and then the documents.
  virtual void CloseAllDocuments() {}

 protected:
  unsigned m_nIDResource;

 private:
  const QMetaObject* viewClass_;
  ViewFactory viewFactory_;
};

class CSingleDocTemplate : public CDocTemplate {
 public:
  using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
  // Makes the frame (not yet created: OpenDocumentFile creates it).
  using FrameFactory = std::function<CFrameWnd*()>;

  CSingleDocTemplate(unsigned resourceId, DocumentFactory documentFactory, FrameFactory frameFactory,
                     const QMetaObject* viewClass, ViewFactory viewFactory);
  ~CSingleDocTemplate() override;

  CDocument* GetOnlyDocument() const override { return m_pOnlyDoc.get(); }
  CFrameWnd* GetFrame() const override { return frame_; }

  // The first call makes the document and the frame. Later ones reuse the document, asking first
  // whether to save its changes (Cancel: null, nothing changed). A failed open leaves the document
  // as it was; when this call had made it, the frame and the document go again. After a new or
  // opened document every view of the frame gets its initial update.
  CDocument* OpenDocumentFile(const std::string& path) override;
  void CloseAllDocuments() override;

 private:
  DocumentFactory documentFactory_;
  FrameFactory frameFactory_;
  std::unique_ptr<CDocument> m_pOnlyDoc;
  QPointer<CFrameWnd> frame_;
};

class CDocManager {
 public:
  CDocManager();
  virtual ~CDocManager();
  CDocManager(const CDocManager&) = delete;
  CDocManager& operator=(const CDocManager&) = delete;

  void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate);
  const std::vector<std::unique_ptr<CDocTemplate>>& Templates() const { return templates_; }
  // The document of the run (the first template that holds one), or null.
  CDocument* GetOpenDocument() const;

  // The template with a file-new name makes a new document.
  virtual void OnFileNew();
  // Asks for a file ("Open") and opens it.
  virtual void OnFileOpen();
  // The document of that path when it is already open (nothing is read or asked); otherwise the
  // template that fits it best opens it. The path is made absolute first. Null on failure.
  virtual CDocument* OpenDocumentFile(const std::string& path);
  // Save and Save As of the open document; true when it was saved.
  bool OnFileSave();
  bool OnFileSaveAs();

  // Asks whether to save a modified document (and saves it); false for Cancel.
  bool SaveAllModified();
  void CloseAllDocuments();

  // The file dialog for Open (`open`) or Save As: title from string `titleId`, the filters of
  // `docTemplate` (or of every template) and "All Files (*.*)", the caller's `flags` with
  // hide-read-only and overwrite-prompt. `fileName` is proposed and receives the chosen path;
  // true only when the user pressed OK.
  virtual bool DoPromptFileName(std::string& fileName, unsigned titleId, uint32_t flags, bool open,
                                CDocTemplate* docTemplate);

 protected:
  // The request the standard dialog is shown with.
  FileDialogRequest BuildFileRequest(const std::string& fileName, unsigned titleId, uint32_t flags, bool open,
                                     CDocTemplate* docTemplate) const;

 private:
  std::vector<std::unique_ptr<CDocTemplate>> templates_;
};

// `path` made absolute against the working folder, with "." and ".." resolved; symbolic links are
// kept as they are named.
std::string AbsoluteFilePath(const std::string& path);

}  // namespace quorel
