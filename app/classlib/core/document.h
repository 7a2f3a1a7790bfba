// Documents of the class library: the data a program shows in its views, with a title, the path
// of its file and a modified flag.
//
// This half has no windows: views take part as observers, and the questions around saving (the
// "Save changes" box and the Save As dialog) go through an interface the user interface supplies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "object.h"

namespace quorel {

// What shows a document and follows its changes: its views.
class IDocObserver {
 public:
  virtual ~IDocObserver() = default;

  // The document changed. `pSender` is the observer that made the change, or null; it is not told.
  virtual void OnDocumentUpdate(IDocObserver* pSender, intptr_t lHint, CObject* pHint) = 0;
};

// The answers to the question whether to save a modified document.
enum class SaveChangesAnswer { Save, Discard, Cancel };

// The user interface around saving.
class IDocumentSaveUi {
 public:
  virtual ~IDocumentSaveUi() = default;

  // "Save changes to <name>?" with Yes, No and Cancel.
  virtual SaveChangesAnswer AskSaveChanges(const std::string& name) = 0;
  // The Save As dialog, proposing `path`; false when the user cancelled, else `path` holds the
  // chosen one.
  virtual bool PromptSavePath(std::string& path) = 0;
};

class CDocument : public CObject {
  QUOREL_DECLARE_DYNAMIC(CDocument)

 public:
  CDocument() = default;
  CDocument(const CDocument&) = delete;
  CDocument& operator=(const CDocument&) = delete;

  const std::string& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(const std::string& title) { m_strTitle = title; }
  // The file the document was read from or last saved to; empty for a new document.
  const std::string& GetPathName() const { return m_strPathName; }
  // Also sets the title: the file name without its extension.
  virtual void SetPathName(const std::string& path);

  bool IsModified() const { return m_bModified; }
  void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

  // Observers are not owned; one added twice is told once.
  void AddObserver(IDocObserver* observer);
  void RemoveObserver(IDocObserver* observer);
  // Tells every observer but `pSender`, in the order they were added.
  void UpdateAllViews(IDocObserver* pSender, intptr_t lHint = 0, CObject* pHint = nullptr);

  // The new-document step: DeleteContents, no path, not modified.
  virtual bool OnNewDocument();
  // Reads the document from the file; the base reads nothing and fails.
  virtual bool OnOpenDocument(const std::string& path);
  // Writes the document to the file; the base writes nothing and fails.
  virtual bool OnSaveDocument(const std::string& path);
  // Empties the document before a new one or an open; the base has nothing to empty.
  virtual void DeleteContents() {}
  // The extension of the document's files, with its dot, that Save As proposes.
  virtual std::string GetDefaultExtension() const { return std::string(); }

  // Open: OnOpenDocument, then on success the path (and so the title) and not modified.
  bool OpenDocumentFile(const std::string& path);
  // Save to `path`; with an empty one the user is asked for a path first (the document's own, or
  // its title with the default extension, is proposed). On success the path becomes the
  // document's. False when the user cancelled or the save failed (which OnSaveDocument reports).
  bool DoSave(const std::string& path, IDocumentSaveUi& ui);
  // Save under the document's own path, asking for one when it has none.
  bool DoFileSave(IDocumentSaveUi& ui) { return DoSave(m_strPathName, ui); }
  // Before the document is replaced or closed: asks whether to save a modified document and saves
  // it on Yes. True when the document may go (not modified, saved, or changes discarded).
  virtual bool SaveModified(IDocumentSaveUi& ui);

 private:
  std::string m_strTitle;
  std::string m_strPathName;
  bool m_bModified = false;
  std::vector<IDocObserver*> observers_;
};

// The title of a document read from `path`: its file name without the extension.
std::string DocumentTitleFromPath(const std::string& path);

}  // namespace quorel
