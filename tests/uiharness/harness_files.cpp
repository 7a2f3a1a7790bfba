// The harness commands on the document, the preferences store and files, and those of the script.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <variant>

#include "document_fields.h"
#include "harness.h"
#include "harness_util.h"
#include "project_file.h"
#include "quorel_app.h"
#include "quorel_doc.h"
#include "registry.h"

namespace quorel::uiharness {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line breaks as they are stored, which the byte comparisons here rely on. False
// means that the file could not be opened; an empty file gives an empty string and true, because
// the state of `text` after the insertion is not looked at.
bool ReadBytes(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  bytes = text.str();
  return true;
}

// The "VmHWM" or "VmRSS" line of the process's status, in kilobytes; -1 when there is none.
long StatusKilobytes(const std::string& field) {
  // The field name must start the line and be followed by a colon. For "VmRSS" and the line
  // "VmRSS:   5120 kB" the first 6 characters are skipped, and strtol passes over the blanks and
  // stops at " kB", giving 5120. When the status cannot be opened the loop never runs and the
  // result is -1.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  return -1;
}

// The preferences of a settings holder that only a project file fills: there are none.
class NoPreferences : public IRegistryRoot {
 public:
  std::unique_ptr<IRegistryKey> OpenKey(const std::string&) override { return nullptr; }
  std::unique_ptr<IRegistryKey> CreateKey(const std::string&) override { return nullptr; }
};

// Keeps what a load tells, for the check that reports it; asks nothing.
class KeptMessages : public IUserPrompt {
 public:
  void Message(const std::string& message, const std::string&, PromptIcon) override { Keep(message); }
  // A question is kept like a message and answered with no, so a load that asks something goes on
  // without waiting for anyone.
  bool AskYesNo(const std::string& question) override {
    Keep(question);
    return false;
  }
  std::string text;

 private:
  // Joins the messages with one space, so several of them still make a single line of the report.
  void Keep(const std::string& message) { text += (text.empty() ? "" : " ") + message; }
};

// A value on one line of a dump: a line break, a tab and a backslash as the script writes them.
std::string OneLine(const std::string& value) {
  // The backslash has to be escaped too: otherwise a value holding a backslash and an "n" would
  // look the same as one holding a line break. ReadDump takes one line for each value, so an
  // unescaped break would split the value in two.
  std::string line;
  for (char c : value) {
    if (c == '\\')
      line += "\\\\";
    else if (c == '\n')
      line += "\\n";
    else if (c == '\r')
      line += "\\r";
    else if (c == '\t')
      line += "\\t";
    else
      line += c;
  }
  return line;
}

// An array and not a pointer, because ReadDump takes its length from sizeof: 4 with the closing
// null, so 3 characters to skip. UiHarness::Dump spells out the same three characters itself, so a
// change here must be made there as well.
constexpr const char kDumpSeparator[] = " = ";

// The values a project file holds, as "NAME = VALUE" lines in the names of `dump`, read as the
// program's open reads it but into a project and settings of their own and without the catalogue
// refresh that follows an open, so that each line is the file's own value.
bool ProjectFileValues(const std::string& path, const std::string& programFolder, std::string& lines,
                       std::string& why) {
  // Each of these is passed to one declared after it, so the order matters: destruction runs
  // backwards and takes the project first, then the settings, then the prompt and the preferences.
  NoPreferences preferences;
  KeptMessages prompt;
  CAppSettings settings(preferences, prompt, programFolder);
  CQuorelDoc project(settings);
  // On failure the reason is whatever the load told the prompt, and `lines` is left untouched.
  if (!LoadProjectFile(path, project, settings.ProjectFileObjects(), prompt)) {
    why = prompt.text;
    return false;
  }
  // The document's title, path and flag are not in the file, and neither are the folders, the
  // default designer and the flow record past the stored ones.
  const std::string notStored[] = {"Paths.*", "ProjectSettings.*",
                                   "Flow[" + std::to_string(kStoredFlowRecordCount) + "].*"};
  std::vector<harness::Field> fields;
  for (harness::Field& f : harness::DocumentFields(project)) {
    // A field whose target is a function gives computed text and points at no stored member, so it
    // is left out.
    bool stored = !std::holds_alternative<std::function<std::string()>>(f.target);
    // One matching pattern is enough to drop a field. Flow records count from 0, so with n stored
    // ones the index n in the pattern is the first record past them.
    for (const std::string& pattern : notStored) stored = stored && !harness::MatchesPattern(pattern, f.name);
    if (!stored) continue;
    fields.push_back(std::move(f));
  }
  // The library's fields are added after the filter above. Name has a function as its target and
  // would be dropped by it.
  const CChemicalLibrary& library = settings.ChemicalLibrary;
  for (size_t i = 0; i < library.GetSize(); ++i) {
    // Refers to the library's own object and not to a copy, so the addresses and the capture
    // stored below stay good after this turn of the loop, as long as the library is not changed.
    CChemical& c = *library.GetAt(i);
    const std::string p = "Library[" + std::to_string(i) + "].";
    fields.push_back({p + "Index", &c.Index});
    fields.push_back({p + "Type", &c.Type});
    fields.push_back({p + "Name", [&c] { return c.Name.str(); }});
    fields.push_back({p + "Cost", &c.Cost});
    fields.push_back({p + "Concentrate", &c.Concentrate});
    fields.push_back({p + "Density", &c.Density});
    fields.push_back({p + "PriceKnown", &c.PriceKnown});
  }
  // The texts have to be made before the return: the fields hold pointers into `project` and
  // `settings`, which end with this function.
  for (const harness::Field& f : fields)
    lines += f.name + kDumpSeparator + OneLine(harness::FieldText(f)) + "\n";
  return true;
}

// The "NAME = VALUE" lines of a dump by name; false for a line of another form or a name twice.
bool ReadDump(const std::string& bytes, std::map<std::string, std::string>& values, std::string& why) {
  // The values stay escaped as OneLine wrote them, so two dumps are compared in that form. Empty
  // input gives an empty map and true, while a blank line has no separator and is refused.
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    // The first separator counts, so a value may contain one itself: "Note = a = b" gives the name
    // "Note" and the value "a = b".
    const size_t at = line.find(kDumpSeparator);
    if (at == std::string::npos ||
        !values.emplace(line.substr(0, at), line.substr(at + sizeof kDumpSeparator - 1)).second) {
      why = "not a dump line: " + line;
      return false;
    }
  }
  return true;
}

}  // namespace

// A missing project is a failed check and the step still ends as Done, while an unknown field or a
// value that SetField refuses is a script error and returns Stop. ExpectDoc makes the same
// distinction for the project and the field name.
Step UiHarness::DocSet(const Args& a) {
  if (a.size() != 2) return Usage("doc-set");
  CQuorelDoc* doc = app_ ? app_->GetDocument() : nullptr;
  if (!Check(doc != nullptr, "doc-set: no project")) return Step::Done;
  for (const harness::Field& f : harness::DocumentFields(*doc)) {
    if (f.name != a[0]) continue;
    std::string error;
    if (!harness::SetField(f, a[1], error)) {
      out_ << "script error: " << a[0] << ": " << error << "\n";
      return Step::Stop;
    }
    // As a page edit does.
    doc->SetModifiedFlag();
    return Step::Done;
  }
  out_ << "script error: no field " << a[0] << "\n";
  return Step::Stop;
}

Step UiHarness::ExpectDoc(const Args& a) {
  if (a.size() != 3) return Usage("expect");
  CQuorelDoc* doc = app_ ? app_->GetDocument() : nullptr;
  if (!Check(doc != nullptr, "expect: no project")) return Step::Done;
  // An operator that is not in the lists below gives false, so the check fails and reports the
  // field's value.
  const std::string& op = a[1];
  for (const harness::Field& f : harness::DocumentFields(*doc)) {
    if (f.name != a[0]) continue;
    double value, wanted;
    std::string ignored;
    bool ok;
    // Numbers are compared when both the field and the argument can be read as such; 2.5 and 2.50
    // are then equal, though their texts differ. `wanted` is read after the field has proved to be
    // a number, and neither value is used unless both were read.
    if (harness::FieldNumber(f, value) && harness::ReadNumber(a[2], wanted, ignored)) {
      ok = op == "=="   ? value == wanted
           : op == "!=" ? value != wanted
           : op == "<"  ? value < wanted
           : op == "<=" ? value <= wanted
           : op == ">"  ? value > wanted
           : op == ">=" ? value >= wanted
                        : false;
    } else {
      // Text has no order here: "<", "<=", ">" and ">=" give false.
      const std::string text = harness::FieldText(f);
      ok = op == "==" ? text == a[2] : op == "!=" ? text != a[2] : false;
    }
    Check(ok, a[0] + " is " + harness::FieldText(f));
    return Step::Done;
  }
  out_ << "script error: no field " << a[0] << "\n";
  return Step::Stop;
}

Step UiHarness::ExpectModified(const Args& a) {
  bool modified;
  if (a.size() != 1 || !ParseFlag(a[0], modified)) return Usage("expect-modified");
  CQuorelDoc* doc = app_ ? app_->GetDocument() : nullptr;
  // Without a project the check fails whichever flag was asked for.
  Check(doc && doc->IsModified() == modified,
        "the project is " + std::string(doc && doc->IsModified() ? "" : "not ") + "modified");
  return Step::Done;
}

Step UiHarness::Dump(const Args& a) {
  CQuorelDoc* doc = app_ ? app_->GetDocument() : nullptr;
  if (!Check(doc != nullptr, "dump: no project")) return Step::Done;
  for (const harness::Field& f : harness::DocumentFields(*doc)) {
    // No pattern means every field; with several patterns a field is written once if at least one
    // of them matches.
    bool wanted = a.empty();
    for (const std::string& pattern : a) wanted = wanted || harness::MatchesPattern(pattern, f.name);
    if (wanted) out_ << f.name << " = " << harness::FieldText(f) << "\n";
  }
  return Step::Done;
}

Step UiHarness::ProjectDump(const Args& a) {
  if (a.size() != 2) return Usage("project-dump");
  std::string lines, why;
  // The project is read before the output is opened, so a load that fails leaves an earlier dump
  // at that path as it was.
  const bool read = ProjectFileValues(Path(a[0]), options_.programFolder, lines, why);
  if (!Check(read, "project-dump: " + a[0] + " does not open: " + why)) return Step::Done;
  std::ofstream out(Path(a[1]), std::ios::binary);
  out << lines;
  // A failed open also makes the write fail, so this one check covers both.
  Check(static_cast<bool>(out), "project-dump: cannot write " + a[1]);
  return Step::Done;
}

Step UiHarness::ExpectDumpSame(const Args& a) {
  if (a.size() < 2) return Usage("expect-dump-same");
  // The first two arguments are the dumps, and those after them are patterns of names to leave
  // out. `why` stays empty when a file could not be opened, and the message then ends without a
  // reason.
  std::string bytes[2], why;
  std::map<std::string, std::string> values[2];
  for (int i = 0; i < 2; ++i) {
    const bool read = ReadBytes(Path(a[i]), bytes[i]) && ReadDump(bytes[i], values[i], why);
    if (!Check(read,
               "expect-dump-same: " + a[i] + " is not a readable dump" + (why.empty() ? "" : ": " + why)))
      return Step::Done;
  }
  const std::vector<std::string> except(a.begin() + 2, a.end());
  std::vector<bool> used(except.size(), false);
  // Goes through all patterns without stopping at the first match, so that each one that matches
  // is marked as used, even where two of them cover the same name.
  auto leftOut = [&](const std::string& name) {
    bool out = false;
    for (size_t i = 0; i < except.size(); ++i)
      if (harness::MatchesPattern(except[i], name)) used[i] = out = true;
    return out;
  };
  std::string differences;
  // Finds the names that the second dump lacks and the values that differ: "A = 1" against "A = 2"
  // is reported as "A: 1 and 2".
  for (const auto& [name, value] : values[0]) {
    if (leftOut(name)) continue;
    const auto other = values[1].find(name);
    if (other == values[1].end())
      differences += "\n  " + name + " only in " + a[0];
    else if (other->second != value)
      differences += "\n  " + name + ": " + value + " and " + other->second;
  }
  // Finds the names that the first dump lacks. It asks leftOut as well, so a pattern matching
  // names of the second dump alone counts as used; both loops must therefore run before `used` is
  // checked.
  for (const auto& [name, value] : values[1])
    if (!leftOut(name) && values[0].count(name) == 0) differences += "\n  " + name + " only in " + a[1];
  Check(differences.empty(), a[0] + " and " + a[1] + " differ:" + differences);
  // A pattern that leaves nothing out names no value: the list has gone stale.
  for (size_t i = 0; i < except.size(); ++i)
    Check(used[i], "expect-dump-same: " + except[i] + " names no value");
  return Step::Done;
}

Step UiHarness::PrefsSet(const Args& a) {
  int number = 0;
  if (a.size() != 4 || (a[2] != "sz" && a[2] != "dword") || (a[2] == "dword" && !ParseInt(a[3], number)))
    return Usage("prefs-set");
  if (app_) {
    out_ << "script error: prefs-set while the program runs would be lost\n";
    return Step::Stop;
  }
  prefs::FileStore store(prefs::MachineStorePath());
  const std::string key = std::string(prefs::kPreferencesRoot) + a[0];
  // An "sz" value that starts with "$" is resolved by Path, others are stored as written. A
  // "dword" is parsed as a signed number and then converted, so -1 is stored as 4294967295.
  const prefs::Value value = a[2] == "sz" ? prefs::Value::Text(a[3].rfind('$', 0) == 0 ? Path(a[3]) : a[3])
                                          : prefs::Value::Dword(uint32_t(number));
  // The key is created first, and the value is not set if that fails.
  Check(store.CreateKey(key) && store.SetValue(key, a[1], value), "prefs-set " + a[0] + " " + a[1]);
  return Step::Done;
}

Step UiHarness::Write(const Args& a) {
  if (a.size() != 2) return Usage("write");
  const std::string path = Path(a[0]);
  std::error_code e;
  // The error is not looked at here: if the folder is missing afterwards, opening the file fails
  // and the check below reports it. An existing file is emptied by the open.
  fs::create_directories(fs::path(path).parent_path(), e);
  std::ofstream file(path, std::ios::binary);
  file << a[1];
  Check(static_cast<bool>(file), "write " + path);
  return Step::Done;
}

Step UiHarness::Copy(const Args& a) {
  if (a.size() != 2) return Usage("copy");
  std::error_code e;
  // Without this option an existing target would be an error.
  fs::copy_file(Path(a[0]), Path(a[1]), fs::copy_options::overwrite_existing, e);
  Check(!e, "copy " + a[0] + " " + a[1] + ": " + e.message());
  return Step::Done;
}

Step UiHarness::Move(const Args& a) {
  if (a.size() != 2) return Usage("move");
  std::error_code e;
  // An existing target file is replaced. A rename does not copy, so a move to another file system
  // fails.
  fs::rename(Path(a[0]), Path(a[1]), e);
  Check(!e, "move " + a[0] + " " + a[1] + ": " + e.message());
  return Step::Done;
}

Step UiHarness::Remove(const Args& a) {
  if (a.size() != 1) return Usage("remove");
  std::error_code e;
  // A path that does not exist is no error for fs::remove, so the step passes then too; a folder
  // that is not empty is one.
  fs::remove(Path(a[0]), e);
  Check(!e, "remove " + a[0] + ": " + e.message());
  return Step::Done;
}

Step UiHarness::ExpectFile(const Args& a) {
  bool exists;
  if (a.size() != 2 || !ParseFlag(a[1], exists)) return Usage("expect-file");
  std::error_code e;
  // When the path cannot be examined, `there` is false and it counts as missing.
  const bool there = fs::exists(Path(a[0]), e);
  Check(there == exists, a[0] + (there ? " exists" : " does not exist"));
  return Step::Done;
}

Step UiHarness::ExpectFileSame(const Args& a) {
  if (a.size() != 2) return Usage("expect-file-same");
  std::string x, y;
  // A file that cannot be read also fails the check, with the same message as a difference.
  Check(ReadBytes(Path(a[0]), x) && ReadBytes(Path(a[1]), y) && x == y, a[0] + " and " + a[1] + " differ");
  return Step::Done;
}

Step UiHarness::ExpectFileContains(const Args& a) {
  bool contains;
  if (a.size() != 3 || !ParseFlag(a[2], contains)) return Usage("expect-file-contains");
  std::string bytes;
  const bool read = ReadBytes(Path(a[0]), bytes);
  // A file that cannot be read counts as lacking the text: the check passes when the flag asks for
  // absence and fails when it asks for presence.
  const bool found = read && bytes.find(a[1]) != std::string::npos;
  Check((read || !contains) && found == contains, a[0] + (found ? " holds \"" : " lacks \"") + a[1] + "\"");
  return Step::Done;
}

Step UiHarness::Wait(const Args& a) {
  int ms;
  if (a.size() != 1 || !ParseInt(a[0], ms) || ms < 0) return Usage("wait");
  // Does not sleep: it returns Again until the time has passed on `lineClock_`, leaving control
  // with the caller in between.
  return lineClock_.elapsed() < ms ? Step::Again : Step::Done;
}

Step UiHarness::Echo(const Args& a) {
  std::string text;
  for (const std::string& word : a) text += (text.empty() ? "" : " ") + word;
  out_ << text << "\n";
  return Step::Done;
}

Step UiHarness::PrintElapsed(const Args&) {
  out_ << "elapsed " << clock_.elapsed() << " ms";
  // Negative until eventFilter has recorded a paint; both times are read from `clock_`, so they
  // can be compared.
  if (paintedAtMs_ >= 0) out_ << ", page painted at " << paintedAtMs_ << " ms";
  out_ << "\n";
  return Step::Done;
}

Step UiHarness::PrintMemory(const Args&) {
  // VmRSS is the memory held now and VmHWM its highest value so far; -1 is printed where the
  // status has no such line.
  out_ << "memory " << StatusKilobytes("VmRSS") << " kB resident, peak " << StatusKilobytes("VmHWM")
       << " kB\n";
  return Step::Done;
}

}  // namespace quorel::uiharness
