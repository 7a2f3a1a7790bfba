// CPageOptionChemical: dialog 115 "Chemical Library", the list of the application's chemicals with
// Add, Edit and Delete, on a working copy of the library.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chemical_library.h"
#include "dialog.h"
#include "system_unit.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace quorel {

class CDlgAddChemical;
class ChemicalListModel;
struct ChemicalEntry;

constexpr unsigned kChemicalLibraryDialogId = 115;

// The constructor copies `appLibrary` into the working library. OK copies the working library
// back into `appLibrary` (CChemicalLibrary::CopyFrom) and DoModal returns QDialog::Accepted;
// Cancel, Esc and the close box leave `appLibrary` as it was and DoModal returns
// QDialog::Rejected. Nothing is written to the preferences or to a file; the project file carries
// the library, so a caller marks the project modified on QDialog::Accepted. `appLibrary` and
// `units` (the application's display units) must outlive the dialog.
class CPageOptionChemical : public CDialog {
  Q_OBJECT
 public:
  CPageOptionChemical(CChemicalLibrary& appLibrary, const CSystemUnit& units, QWidget* parent = nullptr);
  ~CPageOptionChemical() override;

  // The copy the dialog edits.
  const CChemicalLibrary& WorkingLibrary() const { return *m_pWorkLibrary; }

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnKickIdle() override;

 private:
  void BuildControls();
  void FillList();
  // The rows of the list model, the rows of these names selected.
  void ShowRows(const std::vector<std::string>& selected);
  std::vector<std::string> SelectedNames() const;
  int SelectedCount() const;
  bool AskReplace(const std::string& name);
  static ChemicalEntry EntryOfEditor(const CDlgAddChemical& editor);
  void OnOK();
  void OnAdd();
  void OnEdit();
  void OnDelete();

  QTreeWidget* m_listCtrl = nullptr;
  std::string m_strUnits;  // static 1003
  QLabel* unitLines_ = nullptr;
  QPushButton* edit_ = nullptr;
  QPushButton* delete_ = nullptr;
  CChemicalLibrary* m_pAppLibrary;
  const CSystemUnit& units_;
  std::unique_ptr<CChemicalLibrary> m_pWorkLibrary;
  std::unique_ptr<ChemicalListModel> list_;
};

}  // namespace quorel
