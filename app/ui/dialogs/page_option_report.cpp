/*
 * Lets the user choose the report's sections and language. On opening, the stored content mask is
 * split into an All flag and one flag per section, and the exchange moves these and the language
 * between members and controls. Idle processing keeps the members current and locks the section
 * boxes while All is checked. Only OK joins the flags into a mask again and writes the settings.
 */
#include "page_option_report.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QVariant>

#include "translate_dialog.h"

namespace quorel {
namespace {

constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdContentGroup = 1012;
constexpr int kIdLanguageGroup = 1013;
constexpr int kIdAll = 1014;
constexpr int kIdChinese = 1026;
constexpr int kIdEnglish = 1027;

// Hands back the same pointer with its type kept, so creation, tagging and assignment fit in one
// expression.
template <class W>
W* WithId(W* widget, int id) {
  widget->setProperty(kControlIdProperty, id);
  return widget;
}

}  // namespace

// Only the address of the settings is kept here; their values are read when the dialog
// initializes.
CPageOptionReport::CPageOptionReport(CReportSettings& settings, QWidget* parent)
    : CDialog(kReportOptionsDialogId, parent), m_pSettings(&settings) {
  BuildControls();
}

void CPageOptionReport::BuildControls() {
  setWindowTitle(QStringLiteral("Select Report Content and Language"));
  auto* ok = WithId(new QPushButton(QStringLiteral("&OK"), this), kIdOk);
  ok->setDefault(true);
  auto* cancel = WithId(new QPushButton(QStringLiteral("&Cancel"), this), kIdCancel);
  auto* content = WithId(new QGroupBox(QStringLiteral("Report Content"), this), kIdContentGroup);
  auto* language = WithId(new QGroupBox(QStringLiteral("Report Language"), this), kIdLanguageGroup);
  all_ = WithId(new QCheckBox(QStringLiteral("&All"), content), kIdAll);
  // One index serves kReportSections, sections_ and m_bSection, so the three must keep the same
  // order.
  for (int i = 0; i < kReportSectionCount; ++i)
    sections_[i] = WithId(new QCheckBox(QString::fromUtf8(kReportSections[i].text), content),
                          kReportSections[i].controlId);
  // Both radio buttons have the language group as parent, which makes Qt treat them as mutually
  // exclusive.
  chinese_ = WithId(new QRadioButton(QStringLiteral("Simple Chi&nese"), language), kIdChinese);
  english_ = WithId(new QRadioButton(QStringLiteral("&English"), language), kIdEnglish);

  // All on top, the sections below it in two columns, in control order down each column.
  auto* boxes = new QGridLayout(content);
  boxes->setHorizontalSpacing(24);
  boxes->addWidget(all_, 0, 0);
  // Rounded up so that an odd count leaves the spare place in the second column. Seven sections
  // would give 4 rows, and section 5 would go to grid row 1 + 5 % 4 = 2, column 5 / 4 = 1.
  const int rows = (kReportSectionCount + 1) / 2;
  for (int i = 0; i < kReportSectionCount; ++i) boxes->addWidget(sections_[i], 1 + i % rows, i / rows);
  auto* radios = new QHBoxLayout(language);
  radios->addWidget(chinese_);
  radios->addWidget(english_);
  radios->addStretch(1);

  auto* groups = new QVBoxLayout;
  groups->addWidget(content);
  groups->addWidget(language);
  groups->addStretch(1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(12);
  layout->addLayout(groups, 1);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &CPageOptionReport::OnOK);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CPageOptionReport::OnInitDialog() {
  CDialog::OnInitDialog();
  m_bAll = ReportContentIsAll(m_pSettings->ReportContent);
  m_bSection = ReportSectionsOf(m_pSettings->ReportContent);
  m_nLanguage = m_pSettings->ReportLanguage;
  // Before the exchange, so that the marks set by the exchange win over a package's texts.
  TranslateDialog(this, kReportOptionsDialogId);
  UpdateData(false);
}

// Runs in both directions. The order of the radio buttons in the list matters, since m_nLanguage
// is an index into it.
void CPageOptionReport::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, all_, m_bAll);
  for (int i = 0; i < kReportSectionCount; ++i) DDX_Check(pDX, sections_[i], m_bSection[i]);
  DDX_Radio(pDX, {chinese_, english_}, m_nLanguage);
}

void CPageOptionReport::OnKickIdle() {
  // Reads the boxes into the members first, so m_bAll reflects the latest click without a handler
  // for it.
  UpdateData(true);
  // With All checked the sections keep their marks but cannot be changed.
  for (QCheckBox* box : sections_) box->setEnabled(!m_bAll);
}

// The controls are read again because a click may not have been followed by an idle pass yet.
void CPageOptionReport::OnOK() {
  const int32_t stored = m_pSettings->ReportLanguage;
  UpdateData(true);
  m_pSettings->ReportContent = ReportContentOf(m_bAll, m_bSection);
  // The previous language serves as the fallback when m_nLanguage is still -1.
  m_pSettings->ReportLanguage = ReportLanguageOf(m_nLanguage, stored);
  accept();
}

}  // namespace quorel
