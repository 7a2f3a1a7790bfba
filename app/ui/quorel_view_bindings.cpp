// CQuorelView::DoDataExchange: for each design page, which element shows which value of the
// project or of the application's settings, with which exchange operation, in the page's order.
// Writing puts every value into the page; reading takes back the values the user can change and
// writes again the ones that are only shown (limits, unit indexes, recommended and computed
// values), which the page's script uses. A read that fails ends the exchange: the values before
// it are stored and the rest keep theirs. The report (page 0) and other ids exchange nothing.
//
// A read keeps a stored value while the page still shows what writing it showed: a real that the
// page shows with fewer digits, a text whose line breaks a field cannot hold, a select with no
// option for the value or with nothing selected, a check box that stands for several bits.
#include <functional>
#include <string>
#include <vector>

#include "ddx.h"
#include "design_page_ring.h"
#include "dhtml_view.h"
#include "quorel_doc.h"
#include "quorel_view.h"
#include "shown_values.h"
#include "veskal.h"
#include "web_page.h"

namespace quorel {
namespace {

const QString kValue = QStringLiteral("value");
const QString kChecked = QStringLiteral("checked");
const QString kIndeterminate = QStringLiteral("indeterminate");
const QString kSelectedIndex = QStringLiteral("selectedIndex");

// The capacity of a chemical slot's name, terminating zero included.
constexpr size_t kChemicalNameBuffer = RecordName::kCapacity + 1;

// An exchange that goes on with a page to exchange with.
CDHTMLView* LiveView(CDataExchange* pDX) {
  // After a failed step the helpers below find no page and change nothing more. The null argument
  // further down only asks whether a document exists, without fetching it.
  if (pDX->HasFailed()) return nullptr;
  auto* view = qobject_cast<CDHTMLView*>(pDX->m_pDlgWnd);
  return view && view->GetDHtmlDocument(nullptr) == S_OK ? view : nullptr;
}

// A read whose stored value stays: the page still shows what writing it showed.
bool Keeps(CDataExchange* pDX, const std::function<bool(CDHTMLView&)>& stillShown) {
  // When writing, the view is null and the result false, so a caller of the form "if Keeps,
  // return" falls through to its write. The comparison runs only for a read with a page present.
  CDHTMLView* view = pDX->m_bSaveAndValidate ? LiveView(pDX) : nullptr;
  return view && stillShown(*view);
}

std::string PageText(const CDHTMLView& view, const char* id) {
  // A missing element reads as empty text, the same as an empty field.
  const QVariant v = view.GetElementProperty(QString::fromUtf8(id), kValue);
  return v.isValid() && !v.isNull() ? v.toString().toStdString() : std::string();
}

bool PageFlag(const CDHTMLView& view, const char* id, const QString& property) {
  return view.GetElementProperty(QString::fromUtf8(id), property).toBool();
}

// The selected index of a select; -1 when nothing is selected or there is no such select.
int PageSelection(const CDHTMLView& view, const char* id) {
  const QVariant v = view.GetElementProperty(QString::fromUtf8(id), kSelectedIndex);
  return v.isValid() ? v.toInt() : -1;
}

// The texts stay in the select's order, so a position found in this list can be used directly as
// the selected index.
std::vector<std::string> OptionTexts(const CDHTMLView& view, const char* id) {
  std::vector<std::string> texts;
  for (const QString& text : view.GetElementInterface(QString::fromUtf8(id)).GetOptionTexts())
    texts.push_back(text.toStdString());
  return texts;
}

void SelectOption(CDHTMLView& view, const char* id, int index) {
  view.SetElementProperty(QString::fromUtf8(id), kSelectedIndex, index);
}

// A value the page only shows: written by either direction, never read back.
void Shown(CDataExchange* pDX, const std::function<void(CDataExchange*)>& write) {
  if (pDX->HasFailed()) return;
  if (!pDX->m_bSaveAndValidate) return write(pDX);
  // A second exchange on the same window, set to write. The callback must use the exchange it is
  // given and not the outer one, which is still reading. A failure in it stays in this local
  // object and does not stop the outer exchange.
  CDataExchange writing(pDX->m_pDlgWnd, false);
  write(&writing);
}

void Text(CDataExchange* pDX, const char* id, std::string& value, bool multiLine = false) {
  if (Keeps(pDX, [&](CDHTMLView& v) { return PageText(v, id) == TextAsShown(value, multiLine); })) return;
  DDX_DHtml_ElementText(pDX, id, value);
}

// Needs no comparison with the page: an integer is shown in full, so reading back an untouched
// field gives the same number.
void Int(CDataExchange* pDX, const char* id, int32_t& value) {
  DDX_DHtml_ElementText(pDX, id, value);
}

void Long(CDataExchange* pDX, const char* id, int32_t& value) {
  DDX_DHtml_ElementTextWithFormat(pDX, id, value, "%ld");
}

void Format(CDataExchange* pDX, const char* id, int32_t& value, const char* format) {
  DDX_DHtml_ElementTextWithFormat(pDX, id, value, format);
}

// The comparison is between texts, not numbers. If 1.2345678 is shown as 1.23457 and the field
// still says 1.23457, the stored 1.2345678 stays; without this each visit to a page would round
// the value. An edited text goes on to be converted.
template <typename Real>
void RealWithDigits(CDataExchange* pDX, const char* id, Real& value, int digits) {
  const std::string written = DHtmlFormatReal(value, digits);
  // An empty formatted text never counts as a match, so an emptied field goes to the conversion
  // and does not pass as unchanged.
  if (Keeps(pDX, [&](CDHTMLView& v) { return !written.empty() && PageText(v, id) == written; })) return;
  DDX_DHtml_ElementText(pDX, id, value);
}

void Real(CDataExchange* pDX, const char* id, float& value) {
  RealWithDigits(pDX, id, value, kFloatDigits);
}

void Real15(CDataExchange* pDX, const char* id, double& value) {
  RealWithDigits(pDX, id, value, kDoubleDigits);
}

// A radio group into a narrower member; with no radio checked the member stays.
template <typename Member>
void Radio(CDataExchange* pDX, const char* id, Member& member) {
  // The exchange needs a full integer, so the member is copied out and, on a read, copied back. A
  // group with nothing checked gives a negative index, which must not be cast into the member.
  int32_t index = static_cast<int32_t>(member);
  DDX_DHtml_Radio(pDX, id, index);
  if (pDX->m_bSaveAndValidate && index >= 0) member = static_cast<Member>(index);
}

void Index(CDataExchange* pDX, const char* id, int32_t& value) {
  // A select with nothing selected gives -1. Reading that would replace a valid unit index, which
  // is later used to pick a factor.
  if (Keeps(pDX, [&](CDHTMLView& v) { return PageSelection(v, id) < 0; })) return;
  DDX_SelectIndexInt(pDX, id, value);
}

void Range(CDataExchange* pDX, const char* id, float& code) {
  // Works out the option for the stored code in the same way for both directions. If the code is
  // shown as option 2 and option 2 is still selected, the exact code stays; choosing option 3
  // replaces it with that option's value.
  const auto shownFor = [&](CDHTMLView& v) {
    return RangeOptionToShow(code, RangeOptionTextForValue(code), OptionTexts(v, id));
  };
  if (pDX->m_bSaveAndValidate) {
    if (Keeps(pDX, [&](CDHTMLView& v) {
          const int selected = PageSelection(v, id);
          return selected < 0 || selected == shownFor(v);
        }))
      return;
    DDX_RangeSelect(pDX, id, code);
  } else if (CDHTMLView* view = LiveView(pDX)) {
    // A code without an option of its own shows the range that holds it.
    SelectOption(*view, id, shownFor(*view));
  }
}

void CheckBox(CDataExchange* pDX, const char* id, int32_t& bits) {
  if (Keeps(pDX, [&](CDHTMLView& v) {
        // Rebuilds the two low bits from the box: 1 for checked, 2 for indeterminate. A stored 5
        // shows as checked, and since 5 & 3 is 1 an untouched box keeps the whole 5, including the
        // bit the box cannot show.
        const int32_t shown = (PageFlag(v, id, kChecked) ? 1 : 0) | (PageFlag(v, id, kIndeterminate) ? 2 : 0);
        return shown == (bits & 3);
      }))
    return;
  DDX_DHtml_CheckBox(pDX, id, bits);
}

void Bits(CDataExchange* pDX, const char* id, int32_t& word, int32_t mask) {
  if (Keeps(pDX, [&](CDHTMLView& v) {
        // An indeterminate box counts as on. While the box agrees with how the stored word is
        // shown, the word is left alone, so a mask of two bits with only one of them set is not
        // filled up or cleared by a mere read.
        const bool on = PageFlag(v, id, kChecked) || PageFlag(v, id, kIndeterminate);
        return on == CheckBoxFlagShown(word, mask);
      }))
    return;
  DDX_CheckBoxFlag(pDX, id, word, mask);
}

void Model(CDataExchange* pDX, RecordName& code) {
  // The exchange works on a std::string, so the code goes through a copy. Only a read assigns it
  // back; writing leaves the stored code untouched.
  std::string text = code.str();
  DDX_ModuleType(pDX, text);
  if (pDX->m_bSaveAndValidate) code = text;
}

void PoreSize(CDataExchange* pDX, double& size) {
  if (Keeps(pDX, [&](CDHTMLView& v) {
        const int selected = PageSelection(v, kStrainerPoreSizeId);
        // The stored size is matched to its place in the list again. While that place is still
        // selected the size stays, even if it is not exactly one of the listed sizes.
        return selected < 0 || selected == StrainerPoreSizeIndex(size, kStrainerPoreSizes);
      }))
    return;
  DDX_StrainerPoreSize(pDX, size);
}

void Price(CDataExchange* pDX, float& price, int32_t& known) {
  // The text stands for the price and the known flag together, so an unchanged text keeps both.
  if (Keeps(pDX, [&](CDHTMLView& v) { return PageText(v, kElecPriceId) == FormatElecPrice(price, known); }))
    return;
  DDX_ElecPrice(pDX, price, known);
}

// A chemical name select: a stored name that the library no longer offers (or never did) is
// offered as an option of its own, so that it is shown and kept.
void Chemical(CDataExchange* pDX, const char* id, RecordName& name) {
  // The capacity is part of the comparison because a RecordName holds no more than that many
  // characters, while an option's text may be longer.
  const auto shownFor = [&](CDHTMLView& v) {
    return ChemicalOptionToShow(name, OptionTexts(v, id), RecordName::kCapacity);
  };
  if (pDX->m_bSaveAndValidate) {
    if (Keeps(pDX, [&](CDHTMLView& v) {
          const int selected = PageSelection(v, id);
          return selected < 0 || selected == shownFor(v);
        }))
      return;
    // Starts zeroed and has room for a full name and its terminator. It is copied to the name only
    // when the read succeeded; otherwise an empty buffer would wipe out the stored chemical.
    char buffer[kChemicalNameBuffer] = {};
    DDX_SelectStringBuffer(pDX, id, buffer, sizeof buffer);
    if (!pDX->HasFailed()) name = buffer;
    return;
  }
  CDHTMLView* view = LiveView(pDX);
  if (!view || view->GetElementInterface(QString::fromUtf8(id)).IsNull()) return;
  int index = shownFor(*view);
  // An empty name gets no option of its own. For any other name without an option the script adds
  // one, and the index is looked up again since the list has grown.
  if (index < 0 && !name.empty()) {
    CHtmlDocument document;
    CWebPage page;
    if (view->GetDHtmlDocument(&document) == S_OK && page.SetDocument(document))
      page.CallJScript("AddOption", name.str(), name.str(), id);
    index = shownFor(*view);
  }
  // If the script could not add the option the index is still -1 and the select shows nothing. A
  // later read then finds no selection and keeps the stored name, so it is not lost.
  SelectOption(*view, id, index);
}

}  // namespace

void CQuorelView::DoDataExchange(CDataExchange* pDX) {
  switch (m_nPageId) {
    case PAGE_PROJECT_INFORMATION: return ExchangeProjectInformation(pDX);
    case PAGE_PROJECT_SETTING: return ExchangeProjectSetting(pDX);
    case PAGE_FEED_WATER_DATA: return ExchangeFeedWaterData(pDX);
    case PAGE_SYSTEM_PARAMETERS: return ExchangeSystemParameters(pDX);
    case PAGE_SYSTEM_CONFIGURATION: return ExchangeSystemConfiguration(pDX);
    default: return;
  }
}

void CQuorelView::ExchangeProjectInformation(CDataExchange* pDX) {
  CQuorelDoc* doc = Document();
  if (!doc) return;
  Text(pDX, "projectname", doc->ProjectName);
  Text(pDX, "designdate", doc->DesignDate);
  Text(pDX, "designer", doc->Designer);
  Text(pDX, "prjnotes", doc->Notes, true);
}

void CQuorelView::ExchangeProjectSetting(CDataExchange* pDX) {
  // These values belong to the settings object, not to the project's own parameter groups, so
  // saving them as defaults and loading defaults act on what this page edits.
  CAppSettings* app = Settings();
  if (!app) return;
  CSystemUnit& u = app->SystemUnit;
  CAnalysisParam& a = app->AnalysisParam;
  Radio(pDX, "unitssystem", u.UnitSystem);
  // Each select stores its position as the unit index, so the order of the page's options is part
  // of the stored meaning; moving an option would change the unit of existing projects.
  Index(pDX, "pressureunits", u.UnitIndex[UNIT_PRESSURE]);
  Index(pDX, "flowunits", u.UnitIndex[UNIT_FLOW]);
  Index(pDX, "fluxunits", u.UnitIndex[UNIT_FLUX]);
  Index(pDX, "temperatureunits", u.UnitIndex[UNIT_TEMPERATURE]);
  Index(pDX, "velocityunits", u.UnitIndex[UNIT_VELOCITY]);
  Index(pDX, "lengthunits", u.UnitIndex[UNIT_LENGTH]);
  Index(pDX, "cubageunits", u.UnitIndex[UNIT_CAPACITY]);
  Index(pDX, "massunits", u.UnitIndex[UNIT_MASS]);
  Index(pDX, "moneyunits", u.UnitIndex[UNIT_MONEY]);
  Index(pDX, "timeunits", u.UnitIndex[UNIT_TIME]);
  Index(pDX, "powerunits", u.UnitIndex[UNIT_POWER]);
  Radio(pDX, "analysismode", a.CalBySameFlux);
  // A text here that does not convert ends the read: the units above are already stored, while the
  // strainer values below keep theirs. OnValueChanged then still computes the factors for those
  // units.
  Format(pDX, "daysofchemrefill", a.DaysofChemStoring, "%d");
  Real15(pDX, "strainrecov", a.StrainerRecovery);
  PoreSize(pDX, a.StrainerPoreSize);
}

void CQuorelView::ExchangeFeedWaterData(CDataExchange* pDX) {
  CQuorelDoc* doc = Document();
  if (!doc) return;
  CWaterQualityParam& w = doc->WaterQuality;
  int32_t& temperatureUnit = doc->App().SystemUnit.UnitIndex[UNIT_TEMPERATURE];
  // Written before the fields are read, on a read as well, so the page's script has the current
  // unit and limits. Both temperature fields get the same pair of limits.
  Shown(pDX, [&](CDataExchange* dx) {
    Format(dx, "minttemptunit", temperatureUnit, "%d");
    Real(dx, "mintmaxtlimit", w.TemperatureMax);
    Real(dx, "mintmintlimit", w.TemperatureMin);
    Format(dx, "avgttemptunit", temperatureUnit, "%d");
    Real(dx, "avgtmaxtlimit", w.TemperatureMax);
    Real(dx, "avgtmintlimit", w.TemperatureMin);
  });
  Index(pDX, "feedwatertype", w.FeedWaterType);
  Range(pDX, "feedwaterntu", w.NTU);
  Range(pDX, "feedwatertoc", w.TOC);
  Range(pDX, "feedwatertss", w.TSS);
  Real(pDX, "mint", w.Mintemp);
  Real(pDX, "avgt", w.Avgtemp);
  Text(pDX, "dgnotes", w.DesignNote, true);
}

void CQuorelView::ExchangeSystemParameters(CDataExchange* pDX) {
  CQuorelDoc* doc = Document();
  if (!doc) return;
  CSystemParam& s = doc->System;
  CProcedureParam& p = doc->Procedure;
  // A reference to the settings' own indexes and not a copy, so the page always gets the units now
  // in force.
  std::array<int32_t, kUnitCategoryCount>& unit = doc->App().SystemUnit.UnitIndex;
  // These all go through dx, the writing exchange. Using pDX in here would, on a read, take limits
  // and recommended values back from the page into the project.
  Shown(pDX, [&](CDataExchange* dx) {
    Format(dx, "flowunit", unit[UNIT_FLOW], "%d");
    Format(dx, "fluxunit", unit[UNIT_FLUX], "%d");
    Format(dx, "pressureunit", unit[UNIT_PRESSURE], "%d");
    Format(dx, "velocityunit", unit[UNIT_VELOCITY], "%d");
    Format(dx, "moneyunit", unit[UNIT_MONEY], "%d");
    Format(dx, "powerunit", unit[UNIT_POWER], "%d");
    Real(dx, "maxfiltrateflux", s.FiltrFluxMax);
    Real(dx, "minbackwashflux", s.BackwashFluxMin);
    Real(dx, "maxbackwashflux", s.BackwashFluxMax);
    // The CEB flux has the backwash flux's upper limit.
    Real(dx, "maxcebflux", s.BackwashFluxMax);
    Real(dx, "minffflow", s.PerModelFFFlowMin);
    Real(dx, "maxffflow", s.PerModelFFFlowMax);
    Real(dx, "maxfiltratepress", s.OutPressMax);
    Format(dx, "minbackwashfreq", p.BackWashFreqMin, "%ld");
    Format(dx, "maxbackwashfreq", p.BackWashFreqMax, "%ld");
    Real(dx, "minairscourfreq", p.GasWashFrqMin);
    Real(dx, "maxairscourfreq", p.GasWashFrqMax);
    Real(dx, "recomdfiltrateflux", s.RecommendedFiltrFlux);
    Real(dx, "recomdbackwashfreq", p.RecommendedBackWashFreq);
    Real(dx, "recomdairscourfreq", p.RecommendedGasWashFrq);
    Real(dx, "recomdairinletflow", s.RecommendedGasFlow);
    Real(dx, "recomdffflow", s.RecommendedFFFlow);
  });
  CheckBox(pDX, "doseacidinfw", s.AddSACD);
  CheckBox(pDX, "dosecoaginfw", s.AddSFLC);
  // A CEB doses alkali and acid together.
  Bits(pDX, "doseinceb", s.CEBChemical, input::kAlkaliFlag | input::kAcidFlag);
  // Two boxes share one word, each with its own flag, so changing the alkali box leaves the acid
  // flag as it is.
  Bits(pDX, "dosealkincip", s.CIPChemical, input::kAlkaliFlag);
  Bits(pDX, "doseacidincip", s.CIPChemical, input::kAcidFlag);
  Model(pDX, s.ModelName);
  Real(pDX, "feedflow", s.FeedFlow);
  Real(pDX, "netfiltrateflow", s.DesignFlow);
  Real(pDX, "rorecovery", s.RoRecovery);
  Real(pDX, "ropermeateflow", s.ROPermeateFlow);
  Real(pDX, "filtrateflux", s.FiltrFlux);
  Real(pDX, "backwashflux", s.BackwashFlux);
  Real(pDX, "cebflux", s.CEBFlux);
  Long(pDX, "backwashfreq", p.BackWashFreq);
  Real(pDX, "airscourfreq", p.GasWashFrq);
  Real(pDX, "filtratepress", s.OutPress);
  // This group has no row in the event map; a change is picked up the next time something else
  // causes the page to be read.
  Int(pDX, "flowtype", s.DgnFlowType);
  Real(pDX, "airinletflow", s.GasFlowPerModel);
  Real(pDX, "ffflow", s.PerModelFFFlow);
  Real(pDX, "feedflowvelocity", s.VelocityFeedValue);
  Real(pDX, "permeatevelocity", s.VelocityPermeateValue);
  Real(pDX, "bwinletvelocity", s.VelocityBWInletValue);
  Real(pDX, "bwoutletvelocity", s.VelocityBWOutValue);
  Real(pDX, "ffinletvelocity", s.VelocityFFInletValue);
  Real(pDX, "ffoutletvelocity", s.VelocityFFOutValue);
  Real(pDX, "airinletvelocity", s.VelocityAirInletValue);
  Long(pDX, "bwtimes", p.BackWashRepTimes);
  Long(pDX, "airinletdur", p.GasFwdWashTime);
  Long(pDX, "draindur", p.Bleed);
  Long(pDX, "bw1dur", p.UpBackWashTime);
  Long(pDX, "bw2dur", p.DownBackWashTime);
  Long(pDX, "ffdur", p.ForwardFlushTime);
  Long(pDX, "vopendur", p.ValveActTime);
  Index(pDX, "ffwatertype", s.FFWaterType);
  Index(pDX, "bwwatertype", s.BWWaterType);
  Long(pDX, "cebalkfreq", p.CEBWIthAlkFreq);
  Long(pDX, "cebacidfreq", p.CEBWIthAcidFreq);
  Long(pDX, "chemsoakdur", p.CEBDipinTime);
  Long(pDX, "cipfreq", p.CIPFreq);
  Long(pDX, "cipcleandur", p.CIPDur);
  Real(pDX, "cipcleanflow", p.CIPMinFlow);
  Int(pDX, "cipreusetime", p.CIPLiquorReptTimes);
  Int(pDX, "cipskids", p.CIPRacks);

  auto& c = doc->Chemicals;
  // Ties a name select and its dosage field to one slot of the array, so a name cannot end up
  // beside another chemical's dosage.
  const auto chemical = [&](const char* nameId, const char* dosageId, size_t slot) {
    Chemical(pDX, nameId, c[slot].ChemName);
    Real(pDX, dosageId, c[slot].DoseCont);
  };
  chemical("regacidname", "regaciddosage", CHEMICAL_FEED_ACID);
  chemical("regcoagname", "regcoagdosage", CHEMICAL_FEED_COAGULANT);
  chemical("regoxidname", "regoxiddosage", CHEMICAL_OXIDANT);
  Index(pDX, "regoxidloc", s.OxidDose);
  chemical("cebacidname", "cebaciddosage", CHEMICAL_CEB_ACID);
  chemical("cebalkname", "cebalkdosage", CHEMICAL_CEB_ALKALI);
  chemical("ceboxidname", "ceboxiddosage", CHEMICAL_CEB_OXIDANT);
  chemical("cipacidname", "cipaciddosage", CHEMICAL_CIP_ACID);
  chemical("cipalkname", "cipalkdosage", CHEMICAL_CIP_ALKALI);
  chemical("cipoxidname", "cipoxiddosage", CHEMICAL_CIP_OXIDANT);

  Price(pDX, s.ElectricPrice, s.ElectricPriceKnown);
  // The position of a row is the index into Powers: row 2, bwpeffic and bwmeffic, is Powers[2].
  // Reordering the rows would exchange the efficiencies of the pumps, and a new row needs a
  // matching element there.
  const char* const efficiencies[][2] = {
      {"feedpeffic", "feedmeffic"}, {"recpeffic", "recmeffic"},   {"bwpeffic", "bwmeffic"},
      {"cippeffic", "cipmeffic"},   {"oxidpeffic", "oxidmeffic"}, {"acidpeffic", "acidmeffic"},
      {"alkpeffic", "alkmeffic"},
  };
  for (size_t i = 0; i < std::size(efficiencies); ++i) {
    Real(pDX, efficiencies[i][0], doc->Powers[i].PumpEfficiency);
    Real(pDX, efficiencies[i][1], doc->Powers[i].MotorEfficiency);
  }
}

void CQuorelView::ExchangeSystemConfiguration(CDataExchange* pDX) {
  CQuorelDoc* doc = Document();
  if (!doc) return;
  CSystemParam& s = doc->System;
  // The option is held in the settings, while the numbers below are in the project. It comes
  // first, so it is stored even when one of those numbers does not convert.
  DDX_LargeSystem(pDX, doc->App().AnalysisParam.LargeSystem);
  Int(pDX, "skidsnumber", s.Racks);
  Int(pDX, "backupskids", s.BackupRacks);
  Int(pDX, "perskidmodulenumber", s.PerRackModel);
  Int(pDX, "totalskids", s.TotalRacks);
  Int(pDX, "totalmodules", s.TotalModules);
  // The estimate is only shown, next to the total that is read back, so a read of the page cannot
  // overwrite it.
  Shown(pDX, [&](CDataExchange* dx) { Format(dx, "caltotalmodules", s.ModuleEstimate, "%d"); });
  Int(pDX, "bwracks", s.BWRacks);
}

}  // namespace quorel
