#include "dlg_add_chemical.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>
#include <QVariant>

#include "chemical_dialog_model.h"
#include "float_edit.h"
#include "float_edit_model.h"
#include "msgbox.h"
#include "translate_dialog.h"

namespace quorel {
namespace {

constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdLabel = -1;
constexpr int kIdName = 1006;
constexpr int kIdType = 1007;
constexpr int kIdCost = 1008;
constexpr int kIdConcentrate = 1009;
constexpr int kIdCostUnit = 1010;
constexpr int kIdDensity = 1011;
constexpr int kIdDensityUnit = 1012;
constexpr int kIdPriceKnown = 1042;

constexpr int kCostDecimals = 2;
constexpr int kConcentrateDecimals = 1;
constexpr int kDensityDecimals = 3;

// The name edit takes no text of more than kChemicalNameBytes UTF-8 bytes; a name that was longer
// already may only get shorter. Refusing the edit as a whole never leaves half a character.
class ChemicalNameValidator : public QValidator {
 public:
  explicit ChemicalNameValidator(QLineEdit* edit) : QValidator(edit) {
    connect(edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { previousBytes_ = static_cast<size_t>(text.toUtf8().size()); });
  }
  State validate(QString& input, int&) const override {
    return ChemicalNameFits(static_cast<size_t>(input.toUtf8().size()), previousBytes_) ? Acceptable
                                                                                        : Invalid;
  }

 private:
  size_t previousBytes_ = 0;
};

template <class W>
W* WithId(W* widget, int id) {
  widget->setProperty(kControlIdProperty, id);
  return widget;
}

QLabel* Label(const char* text, QWidget* parent) {
  auto* label = WithId(new QLabel(QString::fromUtf8(text), parent), kIdLabel);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

}  // namespace

CDlgAddChemical::CDlgAddChemical(const CSystemUnit& units, QWidget* parent)
    : CDialog(kChemicalDialogId, parent), units_(units) {
  BuildControls();
}

CDlgAddChemical::~CDlgAddChemical() = default;

void CDlgAddChemical::BuildControls() {
  setWindowTitle(QStringLiteral("Chemical"));
  // The controls are made in the order of the dialog resource, which is also the tab order.
  ok_ = WithId(new QPushButton(QStringLiteral("&OK"), this), kIdOk);
  ok_->setDefault(true);
  auto* cancel = WithId(new QPushButton(QStringLiteral("&Cancel"), this), kIdCancel);
  QLabel* nameLabel = Label("Chemical Name:", this);
  QLabel* typeLabel = Label("Chemical Type:", this);
  QLabel* costLabel = Label("Chemical Cost:", this);
  QLabel* concentrateLabel = Label("Bulk Concentration:", this);
  name_ = WithId(new QLineEdit(this), kIdName);
  name_->setValidator(new ChemicalNameValidator(name_));
  m_editCost = WithId(new CFloatEdit(this), kIdCost);
  m_editConcentrate = WithId(new CFloatEdit(this), kIdConcentrate);
  costUnit_ = WithId(new QLabel(this), kIdCostUnit);
  QLabel* percent = WithId(new QLabel(QStringLiteral("%"), this), kIdLabel);
  type_ = WithId(new QComboBox(this), kIdType);
  QLabel* densityLabel = Label("Density:", this);
  m_editDensity = WithId(new CFloatEdit(this), kIdDensity);
  densityUnit_ = WithId(new QLabel(this), kIdDensityUnit);
  priceKnown_ = WithId(new QCheckBox(QStringLiteral("Known Chemical Cost"), this), kIdPriceKnown);

  for (QWidget* w :
       std::initializer_list<QWidget*>{name_, type_, m_editCost, m_editConcentrate, m_editDensity})
    w->setMinimumWidth(150);
  for (QLabel* unit : {costUnit_, percent, densityUnit_}) unit->setMinimumWidth(70);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(8);
  grid->addWidget(nameLabel, 0, 0);
  grid->addWidget(name_, 0, 1, 1, 2);
  grid->addWidget(typeLabel, 1, 0);
  grid->addWidget(type_, 1, 1);
  grid->addWidget(priceKnown_, 2, 1, 1, 2);
  grid->addWidget(costLabel, 3, 0);
  grid->addWidget(m_editCost, 3, 1);
  grid->addWidget(costUnit_, 3, 2);
  grid->addWidget(concentrateLabel, 4, 0);
  grid->addWidget(m_editConcentrate, 4, 1);
  grid->addWidget(percent, 4, 2);
  grid->addWidget(densityLabel, 5, 0);
  grid->addWidget(m_editDensity, 5, 1);
  grid->addWidget(densityUnit_, 5, 2);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  buttons->addStretch(1);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(16);
  layout->addLayout(grid, 1);
  layout->addLayout(buttons);

  connect(ok_, &QPushButton::clicked, this, &CDlgAddChemical::OnOK);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(priceKnown_, &QCheckBox::clicked, this, [this] { UpdateData(true); });
  m_editConcentrate->installEventFilter(this);
}

bool CDlgAddChemical::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_editConcentrate && event->type() == QEvent::FocusOut) {
    // Only a move of the focus inside the dialog: the focus also leaves when a box opens or the
    // user turns to another window, and checking then would ask again and again. The message box
    // is shown once the focus has settled, not from inside the change of focus.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      QTimer::singleShot(0, this, &CDlgAddChemical::OnKillFocusConcentration);
  }
  return CDialog::eventFilter(watched, event);
}

void CDlgAddChemical::OnInitDialog() {
  m_editCost->SetGrouping(false);
  m_editCost->SetDecimals(kCostDecimals);
  m_editConcentrate->SetGrouping(false);
  m_editConcentrate->SetDecimals(kConcentrateDecimals);
  m_editDensity->SetGrouping(false);
  m_editDensity->SetDecimals(kDensityDecimals);

  type_->clear();
  for (int type = 0; type < kChemicalTypeCount; ++type)
    type_->addItem(QString::fromStdString(ChemicalTypeText(type)));

  m_strCostUnit = ChemicalCostUnit(units_);
  m_strDensityUnit = "kg/L";

  // Before the exchange, so that what the exchange shows wins over a package's texts.
  TranslateDialog(this, kChemicalDialogId);
  SetEditValues(true);
  UpdateData(false);
  // The name is what the user types first; OK, first in the tab order, starts disabled.
  name_->setFocus(Qt::OtherFocusReason);
}

void CDlgAddChemical::DoDataExchange(CDataExchange* pDX) {
  DDX_CBIndex(pDX, type_, m_nType);
  DDX_Text(pDX, name_, m_strName);
  DDX_Text(pDX, costUnit_, m_strCostUnit);
  DDX_Text(pDX, densityUnit_, m_strDensityUnit);
  DDX_Check(pDX, priceKnown_, m_bPriceKnown);
}

void CDlgAddChemical::SetEditValues(bool toEdits) {
  if (toEdits) {
    m_editCost->SetValue(RoundHalfAwayFromZero(m_fCost, kCostDecimals));
    m_editConcentrate->SetValue(RoundHalfAwayFromZero(m_fConcentrate, kConcentrateDecimals));
    m_editDensity->SetValue(RoundHalfAwayFromZero(m_fDensity, kDensityDecimals));
  } else {
    m_fCost = static_cast<float>(m_editCost->Value());
    m_fConcentrate = static_cast<float>(m_editConcentrate->Value());
    m_fDensity = static_cast<float>(m_editDensity->Value());
  }
}

bool CDlgAddChemical::CheckConcentration() {
  if (ConcentrationAcceptable(m_fConcentrate)) return true;
  messageShown_ = true;
  MessageBox(ConcentrationRangeMessage(), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  messageShown_ = false;
  FocusAndSelectAll(m_editConcentrate);
  return false;
}

void CDlgAddChemical::OnKillFocusConcentration() {
  // Nothing to say once the dialog has closed, while the message is up, or when the focus has
  // come back to the edit (OK has checked it then).
  if (!isVisible() || messageShown_ || m_editConcentrate->hasFocus()) return;
  SetEditValues(false);
  UpdateData(true);
  CheckConcentration();
}

void CDlgAddChemical::OnOK() {
  if (!ok_->isEnabled()) return;
  SetEditValues(false);
  UpdateData(true);
  // A concentration confirmed with Enter never left its edit: it is checked here as well.
  if (!CheckConcentration()) return;
  accept();
}

void CDlgAddChemical::OnKickIdle() {
  UpdateData(true);
  ok_->setEnabled(!m_strName.empty());
  m_editCost->setEnabled(m_bPriceKnown);
}

}  // namespace quorel
