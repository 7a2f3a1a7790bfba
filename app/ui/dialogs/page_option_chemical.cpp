/*
 * Lets the user edit the chemical library on a private copy, so that nothing reaches the
 * application's library before OK. The constructor makes the copy and puts a list model on it;
 * Add, Edit and Delete change the copy through that model, and ShowRows then rebuilds the tree
 * from the model's rows. Rows are identified by the name in column 0, which carries the selection
 * across a rebuild and tells the model what to edit or delete. Costs pass between the model and
 * the editor dialog in display units.
 */
#include "page_option_chemical.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>

#include "chemical_dialog_model.h"
#include "dlg_add_chemical.h"
#include "language_package.h"
#include "msgbox.h"
#include "string_table.h"
#include "translate_dialog.h"

namespace quorel {
namespace {

constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdList = 1002;
constexpr int kIdUnits = 1003;
constexpr int kIdAdd = 1004;
constexpr int kIdEdit = 1005;
constexpr int kIdDelete = 1006;

// Returns the pointer with its own type, so a widget can be created, tagged and assigned in one
// expression.
template <class W>
W* WithId(W* widget, int id) {
  widget->setProperty(kControlIdProperty, id);
  return widget;
}

}  // namespace

// The order matters: the working library must exist before the model is built on a reference to
// it. The header declares the library before the model, so the model is also destroyed first.
CPageOptionChemical::CPageOptionChemical(CChemicalLibrary& appLibrary, const CSystemUnit& units,
                                         QWidget* parent)
    : CDialog(kChemicalLibraryDialogId, parent),
      m_pAppLibrary(&appLibrary),
      units_(units),
      m_pWorkLibrary(std::make_unique<CChemicalLibrary>()) {
  m_pWorkLibrary->CopyFrom(*m_pAppLibrary);
  list_ = std::make_unique<ChemicalListModel>(*m_pWorkLibrary, ChemicalCostFactor(units_));
  BuildControls();
}

// Defined here because the header only forward-declares ChemicalListModel, and unique_ptr needs
// the complete type to delete it.
CPageOptionChemical::~CPageOptionChemical() = default;

void CPageOptionChemical::BuildControls() {
  setWindowTitle(QStringLiteral("Chemical Library"));
  auto* ok = WithId(new QPushButton(QStringLiteral("&OK"), this), kIdOk);
  ok->setDefault(true);
  auto* cancel = WithId(new QPushButton(QStringLiteral("&Cancel"), this), kIdCancel);
  m_listCtrl = WithId(new QTreeWidget(this), kIdList);
  m_listCtrl->setRootIsDecorated(false);
  m_listCtrl->setItemsExpandable(false);
  m_listCtrl->setUniformRowHeights(true);
  // Several rows may be selected for Delete; Edit works on exactly one.
  m_listCtrl->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_listCtrl->setAllColumnsShowFocus(true);
  m_listCtrl->header()->setSectionsClickable(false);
  m_listCtrl->header()->setSectionsMovable(false);
  // A stretched last column would ignore the width that ShowRows gives it.
  m_listCtrl->header()->setStretchLastSection(false);
  m_listCtrl->setMinimumSize(400, 220);
  unitLines_ = WithId(new QLabel(this), kIdUnits);
  unitLines_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* add = WithId(new QPushButton(QStringLiteral("&Add..."), this), kIdAdd);
  edit_ = WithId(new QPushButton(QStringLiteral("&Edit..."), this), kIdEdit);
  delete_ = WithId(new QPushButton(QStringLiteral("&Delete"), this), kIdDelete);

  auto* left = new QVBoxLayout;
  left->addWidget(m_listCtrl, 1);
  left->addWidget(unitLines_);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addSpacing(24);
  buttons->addWidget(add);
  buttons->addWidget(edit_);
  buttons->addWidget(delete_);
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(12);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &CPageOptionChemical::OnOK);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(add, &QPushButton::clicked, this, &CPageOptionChemical::OnAdd);
  connect(edit_, &QPushButton::clicked, this, &CPageOptionChemical::OnEdit);
  connect(delete_, &QPushButton::clicked, this, &CPageOptionChemical::OnDelete);
}

// FillList comes first because it sets m_strUnits, which the exchange then puts into the label.
void CPageOptionChemical::OnInitDialog() {
  FillList();
  UpdateData(false);
}

void CPageOptionChemical::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, unitLines_, m_strUnits);
}

// The column count and the model's rows must be in place before ShowRows, which measures each
// column's texts and titles. The final column widths then give the list's minimum width.
void CPageOptionChemical::FillList() {
  QStringList titles;
  for (const ChemicalListColumn& column : kChemicalListColumns) {
    std::string title;
    LoadAppString(column.titleId, title);
    titles << QString::fromStdString(title);
  }
  m_listCtrl->setColumnCount(kChemicalListColumnCount);
  m_listCtrl->setHeaderLabels(titles);
  m_strUnits = ChemicalUnitLines(units_);
  list_->Fill();
  ShowRows({});
  // The dialog opens wide enough for every column without scrolling sideways.
  const int frame = m_listCtrl->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_listCtrl);
  // The vertical scroll bar is counted even while it is hidden, so its appearance later does not
  // cover a column. With a frame of 1, a bar of 16 and columns totalling 500, the sum is 2 + 4 +
  // 16 + 500 = 522.
  int total = 2 * frame + 4 + m_listCtrl->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < kChemicalListColumnCount; ++c) total += m_listCtrl->columnWidth(c);
  m_listCtrl->setMinimumWidth(std::max(m_listCtrl->minimumWidth(), total));
}

// Clearing the tree deletes its items and with them the selection, so callers must collect the
// names beforehand. A name that no row carries is ignored.
void CPageOptionChemical::ShowRows(const std::vector<std::string>& selected) {
  m_listCtrl->clear();
  QList<QTreeWidgetItem*> items;
  for (const ChemicalListModel::Row& row : list_->Rows()) {
    QStringList texts;
    for (const std::string& text : row.texts) texts << QString::fromStdString(text);
    auto* item = new QTreeWidgetItem(texts);
    item->setData(0, Qt::UserRole, row.type);
    items << item;
  }
  m_listCtrl->addTopLevelItems(items);
  // Selection waits until the items are in the tree; setSelected has no effect on an item that
  // belongs to no tree.
  for (QTreeWidgetItem* item : items)
    if (std::find(selected.begin(), selected.end(), item->text(0).toStdString()) != selected.end())
      item->setSelected(true);
  // The columns are as wide as the built-in widths, or wider where a title or a text needs it.
  for (int c = 0; c < kChemicalListColumnCount; ++c) {
    // Resizing first makes columnWidth return the width the contents need. With a built-in width
    // of 80, contents of 95 and a title of 70, the column ends at 95.
    m_listCtrl->resizeColumnToContents(c);
    const int title = m_listCtrl->header()->sectionSizeHint(c);
    m_listCtrl->setColumnWidth(c,
                               std::max({kChemicalListColumns[c].width, m_listCtrl->columnWidth(c), title}));
  }
}

// Names come back in display order, from top to bottom.
std::vector<std::string> CPageOptionChemical::SelectedNames() const {
  std::vector<std::string> names;
  for (int i = 0; i < m_listCtrl->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = m_listCtrl->topLevelItem(i);
    if (item->isSelected()) names.push_back(item->text(0).toStdString());
  }
  return names;
}

int CPageOptionChemical::SelectedCount() const {
  return static_cast<int>(m_listCtrl->selectedItems().size());
}

// Passed to the model as its callback for a name conflict; an answer other than Yes counts as a
// refusal.
bool CPageOptionChemical::AskReplace(const std::string& name) {
  return MessageBox(ReplaceChemicalQuestion(name), kAppCaption, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

// Cancel in the editor returns before the model is touched. Otherwise the earlier selection is
// read before the rebuild and restored after it, so the added row is not selected by this.
void CPageOptionChemical::OnAdd() {
  CDlgAddChemical editor(units_, this);
  if (editor.DoModal() != QDialog::Accepted) return;
  const std::vector<std::string> selected = SelectedNames();
  list_->Add(EntryOfEditor(editor), [this](const std::string& name) { return AskReplace(name); });
  ShowRows(selected);
  UpdateData(false);
}

void CPageOptionChemical::OnEdit() {
  // The one selected row, whatever row last had the keyboard's mark.
  const std::vector<std::string> selected = SelectedNames();
  // The button's state is refreshed only at idle time, so the count is checked again here.
  if (selected.size() != 1) return;
  const std::string name = selected.front();
  if (const CChemical* chemical = m_pWorkLibrary->FindByName(name)) {
    // The values are copied out, so the pointer into the working library is not needed once the
    // model starts changing that library.
    const ChemicalEntry start = EntryOf(*chemical, ChemicalCostFactor(units_));
    CDlgAddChemical editor(units_, this);
    editor.m_strName = start.name;
    editor.m_nType = start.type;
    editor.m_bPriceKnown = start.priceKnown;
    editor.m_fCost = start.cost;
    editor.m_fConcentrate = start.concentrate;
    editor.m_fDensity = start.density;
    if (editor.DoModal() == QDialog::Accepted) {
      const ChemicalEntry entry = EntryOfEditor(editor);
      const ChemicalListModel::Result result =
          list_->Edit(name, entry, [this](const std::string& other) { return AskReplace(other); });
      // The row keeps its selection when it stays.
      const bool stays = result == ChemicalListModel::Result::Unchanged ||
                         result == ChemicalListModel::Result::Failed || entry.name == name;
      // If only the cost changed, the name still matches and the row stays selected. After a
      // successful rename the old name no longer identifies the row, so nothing is selected.
      ShowRows(stays ? selected : std::vector<std::string>());
    }
  }
  UpdateData(false);
}

// Does nothing without a selection or without a Yes. The names are copied first, and the rebuilt
// list starts with no row selected.
void CPageOptionChemical::OnDelete() {
  const std::vector<std::string> selected = SelectedNames();
  if (selected.empty()) return;
  std::string question;
  LoadAppString(IDS_DELETE_CHEMICALS_QUESTION, question);
  if (ShowMessageBox(nullptr, question, "", MB_YESNO) != IDYES) return;
  list_->Delete(selected);
  ShowRows({});
}

void CPageOptionChemical::OnOK() {
  m_pAppLibrary->CopyFrom(*m_pWorkLibrary);
  accept();
}

// Polling the selection also covers changes made by ShowRows. No row disables both buttons, one
// enables both, and three enable Delete alone.
void CPageOptionChemical::OnKickIdle() {
  const int selected = SelectedCount();
  edit_->setEnabled(selected == 1);
  delete_->setEnabled(selected > 0);
}

// The reverse of the member copying in OnEdit; a new field has to be added in both places. The
// cost stays in display units here.
ChemicalEntry CPageOptionChemical::EntryOfEditor(const CDlgAddChemical& editor) {
  ChemicalEntry entry;
  entry.type = editor.m_nType;
  entry.priceKnown = editor.m_bPriceKnown;
  entry.name = editor.m_strName;
  entry.cost = editor.m_fCost;
  entry.concentrate = editor.m_fConcentrate;
  entry.density = editor.m_fDensity;
  return entry;
}

}  // namespace quorel
