// CDlgAddChemical: dialog 152 "Chemical", the editor of one chemical of the chemical library
// (name, type, whether its price is known, cost, bulk concentration, density).
#pragma once

#include <string>

#include "chemical_library.h"
#include "dialog.h"
#include "system_unit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorel {

class CFloatEdit;

constexpr unsigned kChemicalDialogId = 152;

// The caller fills the public members (the cost in display units), runs DoModal and, when it
// returns QDialog::Accepted (OK), reads them back; Cancel leaves them as they were. OK is refused,
// with message 400 and the dialog staying open, while the concentration is outside 0 < c <= 100.
class CDlgAddChemical : public CDialog {
  Q_OBJECT
 public:
  // `units` gives the cost unit label; it must outlive the dialog.
  explicit CDlgAddChemical(const CSystemUnit& units, QWidget* parent = nullptr);
  ~CDlgAddChemical() override;

  int m_nType = kChemicalAcid;                 // combo 1007
  bool m_bPriceKnown = false;                  // check box 1042
  std::string m_strName;                       // edit 1006, UTF-8; the edit takes at most 15 bytes
  std::string m_strCostUnit;                   // static 1010
  std::string m_strDensityUnit;                // static 1012
  float m_fCost = 0;                           // display units
  float m_fConcentrate = kDefaultConcentrate;  // percent
  float m_fDensity = kDefaultDensity;          // kg/L

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnKickIdle() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void OnOK();
  void OnKillFocusConcentration();
  // Toward the edits each shows its member rounded half away from zero to its decimals; else the
  // edits' values go into the members.
  void SetEditValues(bool toEdits);
  // True, or message 400 with the focus and selection back in the concentration edit.
  bool CheckConcentration();

  const CSystemUnit& units_;
  QLineEdit* name_ = nullptr;
  QComboBox* type_ = nullptr;
  QCheckBox* priceKnown_ = nullptr;
  QLabel* costUnit_ = nullptr;
  QLabel* densityUnit_ = nullptr;
  CFloatEdit* m_editCost = nullptr;
  CFloatEdit* m_editConcentrate = nullptr;
  CFloatEdit* m_editDensity = nullptr;
  QPushButton* ok_ = nullptr;
  bool messageShown_ = false;
};

}  // namespace quorel
