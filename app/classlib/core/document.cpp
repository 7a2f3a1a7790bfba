/*
 * Keeps a document's path, title and modified flag in step with opening and saving, and passes
 * changes on to its observers. The public steps call the virtual OnOpenDocument or OnSaveDocument
 * first and take over the new path only when that succeeds, so a failure leaves path and title
 * alone.
 */
#include "document.h"

#include <algorithm>

namespace quorel {

QUOREL_IMPLEMENT_DYNAMIC(CDocument, CObject)

std::string DocumentTitleFromPath(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // A leading dot starts a hidden file's name, not an extension.
  const size_t dot = name.find_last_of('.');
  // Cuts at the last dot only: "a.tar.gz" becomes "a.tar", while ".profile" stays whole.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

void CDocument::SetPathName(const std::string& path) {
  m_strPathName = path;
  SetTitle(DocumentTitleFromPath(path));
}

void CDocument::AddObserver(IDocObserver* observer) {
  if (observer != nullptr && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
    observers_.push_back(observer);
}

void CDocument::RemoveObserver(IDocObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void CDocument::UpdateAllViews(IDocObserver* pSender, intptr_t lHint, CObject* pHint) {
  // An observer may remove itself or others while it is told.
  const std::vector<IDocObserver*> observers = observers_;
  // Walks the copy but looks each observer up in the live list, so one removed meanwhile is not
  // called and one added meanwhile waits for the next update.
  for (IDocObserver* o : observers)
    if (o != pSender && std::find(observers_.begin(), observers_.end(), o) != observers_.end())
      o->OnDocumentUpdate(pSender, lHint, pHint);
}

bool CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.clear();
  SetModifiedFlag(false);
  return true;
}

bool CDocument::OnOpenDocument(const std::string&) {
  return false;
}

bool CDocument::OnSaveDocument(const std::string&) {
  return false;
}

bool CDocument::OpenDocumentFile(const std::string& path) {
  if (!OnOpenDocument(path)) return false;
  SetPathName(path);
  SetModifiedFlag(false);
  return true;
}

bool CDocument::DoSave(const std::string& path, IDocumentSaveUi& ui) {
  // A copy, because the prompt rewrites it and DoFileSave passes m_strPathName itself as the path.
  std::string target = path;
  if (target.empty()) {
    target = m_strPathName.empty() ? m_strTitle + GetDefaultExtension() : m_strPathName;
    if (!ui.PromptSavePath(target) || target.empty()) return false;
  }
  if (!OnSaveDocument(target)) return false;
  SetPathName(target);
  return true;
}

bool CDocument::SaveModified(IDocumentSaveUi& ui) {
  if (!IsModified()) return true;
  const std::string& name = m_strPathName.empty() ? m_strTitle : m_strPathName;
  switch (ui.AskSaveChanges(name)) {
    // A cancelled path prompt or a failed save also gives false, which keeps the document open.
    case SaveChangesAnswer::Save: return DoFileSave(ui);
    case SaveChangesAnswer::Discard: return true;
    case SaveChangesAnswer::Cancel: return false;
  }
  return false;
}

}  // namespace quorel
