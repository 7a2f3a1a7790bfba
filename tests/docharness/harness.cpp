/*
 * Runs a test script, one line at a time, against a real document and its settings, with small
 * classes in place of the message boxes, the progress bar and the configuration list. Execute
 * splits a line into words and Run acts on the first of them. Commands leave their results behind,
 * as messages, progress positions, rows, the last status and named snapshots, and the expect
 * commands compare those or the fields with what the script says. A false return means the script
 * itself is wrong, while a failed check is printed and counted and the script goes on.
 */
#include "harness.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "numbers.h"
#include "script_words.h"
#include "unit_tables.h"

namespace quorel::harness {
namespace {

// None and any value outside the enumeration both come out as "plain".
const char* IconName(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Error: return "error";
    case PromptIcon::Warning: return "warning";
    case PromptIcon::Information: return "information";
    case PromptIcon::Question: return "question";
    case PromptIcon::None: break;
  }
  return "plain";
}

// Puts one space between the words, whatever separated them in the script line. A from at or past
// the end gives an empty text.
std::string Join(const std::vector<std::string>& words, size_t from) {
  std::string text;
  for (size_t i = from; i < words.size(); ++i) text += (i > from ? " " : "") + words[i];
  return text;
}

// Opened as binary so that line ends reach the comparison unchanged. ok tells whether the file
// could be opened, which sets an empty file apart from a missing one, as both give an empty text.
std::string ReadWholeFile(const std::string& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// known keeps an operator that does not exist apart from a comparison that is false, so callers
// can report the first as a script error. Equality is exact, without a tolerance.
bool Compare(double a, const std::string& op, double b, bool& known) {
  known = true;
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  if (op == ">=") return a >= b;
  known = false;
  return false;
}

// Drops the reason for a failure, since the callers answer with their usage line or treat the word
// as text.
bool ParseNumber(const std::string& text, double& value) {
  std::string ignored;
  return ReadNumber(text, value, ignored);
}

// Int sets the range: for a uint8_t, "255" is read and "256" is refused.
template <class Int>
bool ParseInteger(const std::string& text, Int& value) {
  std::string ignored;
  return ReadInteger(text, value, ignored);
}

// The %c catches anything after the day: a clean text converts three items, one with a tail
// converts four and is refused. Since std::tm counts years from 1900 and months from 0, y = 2000
// and m = 3 become 100 and 2. date is filled in before the range test, so it may be used only when
// the result is true.
bool ParseDate(const std::string& text, std::tm& date) {
  int y, m, d;
  char tail;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return false;
  date = std::tm{};
  date.tm_year = y - 1900;
  date.tm_mon = m - 1;
  date.tm_mday = d;
  return m >= 1 && m <= 12 && d >= 1 && d <= 31;
}

// Ignores case, so scripts may write a category in small letters, and returns -1 for an unknown
// name.
int UnitCategoryByName(const std::string& name) {
  for (int c = 0; c < kUnitCategoryCount; ++c) {
    const std::string category = UnitCategoryName(c);
    // Equal lengths are what keep category[i] within bounds in the loop below.
    if (category.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < name.size(); ++i)
      same = same && std::tolower(static_cast<unsigned char>(name[i])) ==
                         std::tolower(static_cast<unsigned char>(category[i]));
    if (same) return c;
  }
  return -1;
}

}  // namespace

// Gives every question the same answer, fixed at construction, so that a script runs without a
// user.
class DocHarness::Prompt : public IUserPrompt {
 public:
  Prompt(std::ostream& out, bool answer) : out_(out), answer_(answer) {}
  // Holds what the last command that was not a check reported. Execute clears it before such a
  // command, so several expect lines in a row look at the same messages.
  std::vector<std::string> lastMessages;

  void Message(const std::string& text, const std::string& caption, PromptIcon icon) override {
    out_ << "  message (" << IconName(icon) << (caption.empty() ? "" : ", " + caption) << "): " << text
         << "\n";
    lastMessages.push_back(text);
  }
  bool AskYesNo(const std::string& text) override {
    out_ << "  question: " << text << " -> " << (answer_ ? "yes" : "no") << "\n";
    // Questions are kept along with messages, so expect-message can find them and
    // expect-no-message fails on them.
    lastMessages.push_back(text);
    return answer_;
  }

 private:
  std::ostream& out_;
  bool answer_;
};

// Records each position instead of drawing it. The record stays here after the bar is gone, so
// checks can read it later.
class DocHarness::Progress : public IProgressHost {
 public:
  std::vector<int> positions;

  std::unique_ptr<IProgress> CreateProgress() override {
    // Each new bar starts the record again, so it holds the positions of the latest one only.
    positions.clear();
    return std::make_unique<Bar>(positions);
  }

 private:
  class Bar : public IProgress {
   public:
    explicit Bar(std::vector<int>& positions) : positions_(positions) {}
    void SetPos(int position) override { positions_.push_back(position); }

   private:
    // Refers to the vector of the enclosing Progress, which must outlive the bar.
    std::vector<int>& positions_;
  };
};

// Keeps the rows of the last "configs" command for expect-rows and expect-row.
class DocHarness::ConfigList : public IConfigListSink {
 public:
  std::vector<ConfigurationRow> rows;
  void DeleteAllItems() override { rows.clear(); }
  void AddNewItem(const ConfigurationRow& row) override { rows.push_back(row); }
};

// The order matters: the store needs the prompt, the registry needs the store, the settings need
// the registry and the document needs the settings.
DocHarness::DocHarness(const HarnessOptions& options, std::ostream& out)
    : out_(out),
      prompt_(std::make_unique<Prompt>(out, options.answerYes)),
      progress_(std::make_unique<Progress>()),
      configs_(std::make_unique<ConfigList>()) {
  store_ = OpenPreferencesStore(*prompt_);
  registry_ = std::make_unique<CPreferencesRegistry>(*store_);
  app_ = std::make_unique<CAppSettings>(*registry_, *prompt_, options.programFolder);
  DocumentServices services;
  std::tm date;
  // A text that is not a date leaves services.today as it was constructed. The lambda copies date,
  // since the local variable is gone by the time the document asks.
  if (ParseDate(options.today, date)) services.today = [date] { return date; };
  doc_ = std::make_unique<CQuorelDoc>(*app_, std::move(services));
  doc_->SetProgressHost(progress_.get());
  // Comes last because the fields point into the document and the settings, which have to exist by
  // then and stay in place afterwards.
  fields_ = DocumentFields(*doc_);
}

// Defined here because the nested classes must be complete types where their owners destroy them.
DocHarness::~DocHarness() = default;

// Blank lines and lines that begin with # succeed without being echoed. Other lines are echoed
// before they are split, so an error message follows the line it belongs to.
bool DocHarness::Execute(const std::string& line) {
  size_t start = line.find_first_not_of(" \t\r");
  if (start == std::string::npos || line[start] == '#') return true;
  std::vector<std::string> words;
  std::string error;
  out_ << "> " << line.substr(start) << "\n";
  if (!SplitWords(line, words, error)) {
    out_ << "script error: " << error << "\n";
    return false;
  }
  // The checks look at what the command before them did.
  if (words[0].compare(0, 6, "expect") != 0) prompt_->lastMessages.clear();
  return Run(words);
}

// Returns true even on failure, so that Run can pass the result on and the script continues. The
// failure lives on in failedChecks_.
bool DocHarness::Check(bool ok, const std::string& what) {
  if (!ok) {
    ++failedChecks_;
    out_ << "CHECK FAILED: " << what << "\n";
  }
  return true;
}

// The work file names are looked up at each use, so they follow the document. For "$PROGRAM/a.txt"
// the slash goes with the prefix, and "a.txt" is joined directly to ProgramFolder(). Other words
// are taken as paths as they stand.
std::string DocHarness::PathArg(const std::string& word) const {
  if (word == "$INPUT") return doc_->WorkFiles[WORK_FILE_DESIGN_INPUT];
  if (word == "$RESULT") return doc_->WorkFiles[WORK_FILE_RESULT];
  if (word == "$ERRORS") return doc_->WorkFiles[WORK_FILE_ERROR];
  const std::string program = "$PROGRAM/";
  if (word.compare(0, program.size(), program) == 0)
    return app_->FilePathSettings.ProgramFolder() + word.substr(program.size());
  return word;
}

// Needs the exact name, letter case included, and takes no patterns. The pointer stays good as
// long as fields_ is not changed.
const Field* DocHarness::FindField(const std::string& name) const {
  for (const Field& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

// Goes through the fields on the outside and the patterns on the inside, so the result keeps the
// order of the list whatever the order of the patterns.
std::vector<const Field*> DocHarness::Matching(const std::vector<std::string>& patterns) const {
  std::vector<const Field*> found;
  for (const Field& f : fields_)
    for (const std::string& p : patterns)
      if (MatchesPattern(p, f.name)) {
        found.push_back(&f);
        // One match is enough; without this a field that fits two patterns would be listed twice.
        break;
      }
  return found;
}

// No pattern at all means every field, while a pattern that fits nothing simply prints nothing.
void DocHarness::Dump(std::ostream& out, const std::vector<std::string>& patterns) const {
  const std::vector<const Field*> fields = patterns.empty() ? Matching({"*"}) : Matching(patterns);
  for (const Field* f : fields) out << f->name << " = " << FieldText(*f) << "\n";
}

void DocHarness::RememberStatus(int32_t status) {
  lastStatus_ = status;
  out_ << "  status " << status << "\n";
}

// Each branch checks the number of words before it reads them by index, and returns false only for
// a mistake in the script.
bool DocHarness::Run(const std::vector<std::string>& w) {
  const std::string& command = w[0];
  const size_t n = w.size();
  // Returns false so that a branch can print its form and leave in one statement.
  auto usage = [&](const char* form) {
    out_ << "script error: usage: " << form << "\n";
    return false;
  };

  if (command == "new") {
    if (!doc_->OnNewDocument()) return Check(false, "new project");
    return true;
  }
  if (command == "open") {
    if (n != 2) return usage("open FILE");
    // A file that does not open is printed but is not a failed check, so a script can open a bad
    // file on purpose and then test the message.
    out_ << "  " << (doc_->OpenDocumentFile(PathArg(w[1])) ? "opened" : "not opened") << "\n";
    return true;
  }
  if (command == "save") {
    if (n != 2) return usage("save FILE");
    // Save As under the given name, as the user would choose it in the dialog.
    struct : IDocumentSaveUi {
      // The path is handed to DoSave, so these answers only complete the interface: no path is
      // ever chosen here.
      SaveChangesAnswer AskSaveChanges(const std::string&) override { return SaveChangesAnswer::Save; }
      bool PromptSavePath(std::string&) override { return false; }
    } ui;
    return Check(doc_->DoSave(PathArg(w[1]), ui), "save " + w[1]);
  }
  if (command == "set") {
    if (n < 3) return usage("set FIELD VALUE");
    const Field* f = FindField(w[1]);
    if (f == nullptr) {
      out_ << "script error: no field " << w[1] << "\n";
      return false;
    }
    std::string error;
    // The value may be several words, joined by single spaces. Unlike "units", this command
    // neither marks the document as modified nor rescales it.
    if (!SetField(*f, Join(w, 2), error)) {
      out_ << "script error: " << w[1] << ": " << error << "\n";
      return false;
    }
    return true;
  }
  if (command == "units") {
    if (n < 2) return usage("units metric|us|CATEGORY=INDEX...");
    CSystemUnit& u = app_->SystemUnit;
    // Arguments apply from left to right, so a preset belongs first: "us Flow=0" takes the US
    // units and then changes one, while the reverse order would overwrite that one.
    for (size_t i = 1; i < n; ++i) {
      if (w[i] == "metric" || w[i] == "us") {
        // The presets replace the whole table, so the time unit is saved and put back to keep it
        // out of the switch.
        const int32_t time = u.UnitIndex[UNIT_TIME];
        u.UnitIndex = w[i] == "metric" ? kMetricUnits : kUsUnits;
        u.UnitIndex[UNIT_TIME] = time;
        continue;
      }
      const size_t eq = w[i].find('=');
      const int category = eq == std::string::npos ? -1 : UnitCategoryByName(w[i].substr(0, eq));
      int32_t index;
      // A word without '=' has category -1 and stops at the first test, before its index is
      // parsed.
      if (category < 0 || !ParseInteger(w[i].substr(eq + 1), index)) return usage("units CATEGORY=INDEX...");
      u.UnitIndex[category] = index;
    }
    // Derived from the indices, since single categories may have been changed after a preset.
    u.UnitSystem = u.DetectUnitSystem();
    // What the Project Setting page does after any of its values changed.
    doc_->SetModifiedFlag();
    // Runs once all indices are final and before the document is rescaled, which goes by the
    // current units.
    u.ComputeFactors();
    doc_->RescaleToCurrentUnits();
    return true;
  }
  if (command == "suggest") {
    doc_->ApplyCatalogueSuggestions();
    return true;
  }
  if (command == "recommend") {
    doc_->ApplyRecommended();
    return true;
  }
  if (command == "library") {
    if (n == 2 && w[1] == "list") {
      for (size_t i = 0; i < app_->ChemicalLibrary.GetSize(); ++i) {
        const CChemical& c = *app_->ChemicalLibrary.GetAt(i);
        out_ << "  " << c.Name.str() << " type " << int(c.Type) << " cost " << FormatGeneral(c.Cost, 9)
             << " concentrate " << FormatGeneral(c.Concentrate, 9) << " density "
             << FormatGeneral(c.Density, 9) << " known " << int(c.PriceKnown) << "\n";
      }
      return true;
    }
    uint8_t type;
    double cost, concentrate, density, known;
    // The count is tested first, so the later tests may read up to w[7]. NAME is a single word.
    if (n != 8 || w[1] != "add" || !ParseInteger(w[3], type) || !ParseNumber(w[4], cost) ||
        !ParseNumber(w[5], concentrate) || !ParseNumber(w[6], density) || !ParseNumber(w[7], known))
      return usage("library add NAME TYPE COST CONCENTRATE DENSITY PRICEKNOWN | library list");
    auto c = std::make_unique<CChemical>();
    c->Name = w[2];
    c->Type = type;
    c->Cost = static_cast<float>(cost);
    c->Concentrate = static_cast<float>(concentrate);
    c->Density = static_cast<float>(density);
    // Any number other than 0 counts as known and is stored as 1.
    c->PriceKnown = known != 0 ? 1 : 0;
    return Check(app_->ChemicalLibrary.Add(c), "library add " + w[2]);
  }
  if (command == "prefs-save") return Check(app_->SaveAllSettings(), "prefs-save");
  if (command == "prefs-load") return Check(app_->LoadAllSettings(), "prefs-load");
  if (command == "write-input") {
    RememberStatus(doc_->WriteEngineInput());
    // The copy is made whatever the status was. With the error_code overload a failed copy becomes
    // a failed check instead of an exception.
    if (n == 2) {
      std::error_code e;
      std::filesystem::copy_file(doc_->WorkFiles[WORK_FILE_DESIGN_INPUT], PathArg(w[1]),
                                 std::filesystem::copy_options::overwrite_existing, e);
      return Check(!e, "copy of the input file to " + w[1]);
    }
    return true;
  }
  if (command == "run") {
    // A run that ends before it creates a progress bar would otherwise show the positions of the
    // run before it.
    progress_->positions.clear();
    RememberStatus(doc_->RunDesign());
    out_ << "  progress";
    for (int p : progress_->positions) out_ << " " << p;
    out_ << "\n";
    return true;
  }
  if (command == "split") {
    RememberStatus(doc_->ComputeSkidSplit(nullptr));
    out_ << "  skids " << doc_->System.Racks << " standby " << doc_->System.BackupRacks << "\n";
    return true;
  }
  if (command == "configs") {
    doc_->RefreshConfigurationList(*configs_);
    out_ << "  module estimate " << doc_->System.ModuleEstimate << ", " << configs_->rows.size() << " rows\n";
    for (const ConfigurationRow& r : configs_->rows) {
      out_ << " ";
      for (const std::string& t : r) out_ << " " << t;
      out_ << "\n";
    }
    return true;
  }
  if (command == "dump") {
    Dump(out_, std::vector<std::string>(w.begin() + 1, w.end()));
    return true;
  }
  if (command == "dump-to") {
    if (n < 2) return usage("dump-to FILE [PATTERN...]");
    // Binary mode keeps "\n" as a single byte on every platform, so dumps can be compared byte by
    // byte.
    std::ofstream file(PathArg(w[1]), std::ios::binary);
    Dump(file, std::vector<std::string>(w.begin() + 2, w.end()));
    // A file that could not be opened leaves the stream in a failed state, which is reported here.
    return Check(static_cast<bool>(file), "dump to " + w[1]);
  }
  if (command == "copy") {
    if (n != 3) return usage("copy FROM TO");
    std::error_code e;
    std::filesystem::copy_file(PathArg(w[1]), PathArg(w[2]),
                               std::filesystem::copy_options::overwrite_existing, e);
    return Check(!e, "copy " + w[1] + " " + w[2]);
  }
  if (command == "snapshot") {
    if (n != 2) return usage("snapshot NAME");
    // Taking a snapshot under a name already in use replaces the old one. It covers all fields, so
    // the later checks can choose any pattern.
    auto& values = snapshots_[w[1]];
    values.clear();
    for (const Field& f : fields_) values[f.name] = FieldText(f);
    return true;
  }
  if (command == "echo") {
    out_ << "  " << Join(w, 1) << "\n";
    return true;
  }

  if (command == "expect") {
    // FIELD [+ FIELD...] OP VALUE
    if (n < 4 || n % 2 != 0) return usage("expect FIELD [+ FIELD...] OP VALUE");
    // The operator and the value are the last two words, with fields at odd positions and plus
    // signs between them. "expect A + B == 3" has 6 words, so the operator is w[4], the value w[5]
    // and the fields w[1] and w[3].
    const std::string& op = w[n - 2];
    const std::string& expected = w[n - 1];
    std::vector<const Field*> terms;
    for (size_t i = 1; i < n - 2; i += 2) {
      if (i > 1 && w[i - 1] != "+") return usage("expect FIELD [+ FIELD...] OP VALUE");
      const Field* f = FindField(w[i]);
      if (f == nullptr) {
        out_ << "script error: no field " << w[i] << "\n";
        return false;
      }
      terms.push_back(f);
    }
    double sum = 0, value, wanted;
    bool numeric = ParseNumber(expected, wanted);
    for (const Field* f : terms) {
      // The first term that is not a number turns numeric off for good, and value is then no
      // longer read, as it may never have been set.
      numeric = numeric && FieldNumber(*f, value);
      sum += numeric ? value : 0;
    }
    std::string shown;
    for (const Field* f : terms) shown += (shown.empty() ? "" : " + ") + f->name + " (" + FieldText(*f) + ")";
    if (numeric) {
      bool known;
      const bool ok = Compare(sum, op, wanted, known);
      if (!known) return usage("expect ... OP VALUE with OP one of == != < <= > >=");
      return Check(ok, shown + " " + op + " " + expected);
    }
    // Texts cannot be added or ordered, so what is left is one field and a test for equality.
    if (terms.size() != 1 || (op != "==" && op != "!=")) return usage("expect TEXTFIELD ==|!= TEXT");
    // For != the right side is false, so the check passes exactly when the texts differ.
    return Check((FieldText(*terms[0]) == expected) == (op == "=="),
                 shown + " " + op + " \"" + expected + "\"");
  }
  if (command == "expect-same" || command == "expect-near") {
    const bool near = command == "expect-near";
    // Position of the first pattern: expect-near has the tolerance in w[2], which moves the
    // patterns on to w[3].
    const size_t first = near ? 3 : 2;
    double tolerance = 0;
    if (n <= first || !snapshots_.count(w[1]) || (near && !ParseNumber(w[2], tolerance)))
      return usage(
          "expect-same NAME PATTERN... | expect-near NAME TOLERANCE PATTERN... (after snapshot NAME)");
    const auto& then = snapshots_[w[1]];
    const std::vector<const Field*> fields = Matching(std::vector<std::string>(w.begin() + first, w.end()));
    // A misspelled pattern would otherwise compare nothing and pass.
    if (fields.empty()) return usage("a pattern that names fields");
    for (const Field* f : fields) {
      const std::string now = FieldText(*f), before = then.at(f->name);
      bool same = now == before;
      double a, b;
      // The tolerance is relative to the larger magnitude: with 0.01, 100 against 101 passes since
      // 1 <= 1.01, but 100 against 102 fails since 2 > 1.02. Texts that are not numbers have to be
      // identical.
      if (!same && near && ParseNumber(now, a) && ParseNumber(before, b))
        same = std::fabs(a - b) <= tolerance * std::max(std::fabs(a), std::fabs(b));
      // The result is not returned, so every field that differs is reported and counted.
      Check(same, f->name + " is " + now + ", was " + before + " in " + w[1]);
    }
    return true;
  }
  if (command == "expect-status") {
    double wanted;
    bool known;
    if (n != 3 || !ParseNumber(w[2], wanted)) return usage("expect-status OP N");
    // lastStatus_ comes from the latest write-input, run or split, and other commands in between
    // do not reset it.
    const bool ok = Compare(lastStatus_, w[1], wanted, known);
    if (!known) return usage("expect-status OP N");
    return Check(ok, "status " + std::to_string(lastStatus_) + " " + w[1] + " " + w[2]);
  }
  if (command == "expect-message") {
    const std::string text = Join(w, 1);
    bool found = false;
    // Part of a message is enough, and any message since the last command that was not a check
    // will do.
    for (const std::string& m : prompt_->lastMessages) found = found || m.find(text) != std::string::npos;
    return Check(found, "a message holding \"" + text + "\"");
  }
  if (command == "expect-no-message") return Check(prompt_->lastMessages.empty(), "no message");
  if (command == "expect-progress") {
    // The whole sequence must agree in order and length. Without any numbers the check expects
    // that no position was set.
    std::vector<int> wanted(n - 1);
    for (size_t i = 1; i < n; ++i)
      if (!ParseInteger(w[i], wanted[i - 1])) return usage("expect-progress N...");
    return Check(wanted == progress_->positions, "progress positions " + Join(w, 1));
  }
  if (command == "expect-rows") {
    double wanted;
    bool known;
    if (n != 3 || !ParseNumber(w[2], wanted)) return usage("expect-rows OP N");
    const bool ok = Compare(static_cast<double>(configs_->rows.size()), w[1], wanted, known);
    if (!known) return usage("expect-rows OP N");
    return Check(ok, std::to_string(configs_->rows.size()) + " rows " + w[1] + " " + w[2]);
  }
  if (command == "expect-row") {
    uint32_t i;
    // Rows count from 0, and a negative index does not parse as a uint32_t, which makes it a
    // script error.
    if (n != 2 + kConfigurationRowTexts || !ParseInteger(w[1], i)) return usage("expect-row I TEXT x 7");
    // The bound is tested before the row is read, so a row that does not exist fails the check.
    const bool ok = i < configs_->rows.size() &&
                    std::equal(w.begin() + 2, w.end(), configs_->rows[i].begin(), configs_->rows[i].end());
    return Check(ok, "row " + w[1] + " is " + Join(w, 2));
  }
  if (command == "expect-file-same") {
    if (n != 3) return usage("expect-file-same A B");
    bool okA, okB;
    const std::string a = ReadWholeFile(PathArg(w[1]), okA), b = ReadWholeFile(PathArg(w[2]), okB);
    // Both files must have opened, or else two missing files would pass as equal empty texts.
    return Check(okA && okB && a == b, w[1] + " and " + w[2] + " hold the same bytes");
  }
  if (command == "expect-file-contains" || command == "expect-file-lacks") {
    if (n < 3) return usage("expect-file-contains|expect-file-lacks FILE TEXT");
    bool ok;
    const std::string text = ReadWholeFile(PathArg(w[1]), ok);
    const bool holds = text.find(Join(w, 2)) != std::string::npos;
    // A file that cannot be read fails both commands, so "lacks" does not pass just because the
    // file is missing.
    return Check(ok && holds == (command == "expect-file-contains"),
                 command + " " + w[1] + " \"" + Join(w, 2) + "\"");
  }
  out_ << "script error: unknown command " << command << "\n";
  return false;
}

}  // namespace quorel::harness
