// The harness commands on the document, the preferences store and files, and those of the script.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "document_fields.h"
#include "harness.h"
#include "harness_util.h"
#include "quorel_app.h"
#include "registry.h"

namespace quorel::uiharness {
namespace {

namespace fs = std::filesystem;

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
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  return -1;
}

}  // namespace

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
  const std::string& op = a[1];
  for (const harness::Field& f : harness::DocumentFields(*doc)) {
    if (f.name != a[0]) continue;
    double value, wanted;
    std::string ignored;
    bool ok;
    if (harness::FieldNumber(f, value) && harness::ReadNumber(a[2], wanted, ignored)) {
      ok = op == "=="   ? value == wanted
           : op == "!=" ? value != wanted
           : op == "<"  ? value < wanted
           : op == "<=" ? value <= wanted
           : op == ">"  ? value > wanted
           : op == ">=" ? value >= wanted
                        : false;
    } else {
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
  Check(doc && doc->IsModified() == modified,
        "the project is " + std::string(doc && doc->IsModified() ? "" : "not ") + "modified");
  return Step::Done;
}

Step UiHarness::Dump(const Args& a) {
  CQuorelDoc* doc = app_ ? app_->GetDocument() : nullptr;
  if (!Check(doc != nullptr, "dump: no project")) return Step::Done;
  for (const harness::Field& f : harness::DocumentFields(*doc)) {
    bool wanted = a.empty();
    for (const std::string& pattern : a) wanted = wanted || harness::MatchesPattern(pattern, f.name);
    if (wanted) out_ << f.name << " = " << harness::FieldText(f) << "\n";
  }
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
  const prefs::Value value = a[2] == "sz" ? prefs::Value::Text(a[3].rfind('$', 0) == 0 ? Path(a[3]) : a[3])
                                          : prefs::Value::Dword(uint32_t(number));
  Check(store.CreateKey(key) && store.SetValue(key, a[1], value), "prefs-set " + a[0] + " " + a[1]);
  return Step::Done;
}

Step UiHarness::Write(const Args& a) {
  if (a.size() != 2) return Usage("write");
  const std::string path = Path(a[0]);
  std::error_code e;
  fs::create_directories(fs::path(path).parent_path(), e);
  std::ofstream file(path, std::ios::binary);
  file << a[1];
  Check(static_cast<bool>(file), "write " + path);
  return Step::Done;
}

Step UiHarness::Copy(const Args& a) {
  if (a.size() != 2) return Usage("copy");
  std::error_code e;
  fs::copy_file(Path(a[0]), Path(a[1]), fs::copy_options::overwrite_existing, e);
  Check(!e, "copy " + a[0] + " " + a[1] + ": " + e.message());
  return Step::Done;
}

Step UiHarness::Move(const Args& a) {
  if (a.size() != 2) return Usage("move");
  std::error_code e;
  fs::rename(Path(a[0]), Path(a[1]), e);
  Check(!e, "move " + a[0] + " " + a[1] + ": " + e.message());
  return Step::Done;
}

Step UiHarness::Remove(const Args& a) {
  if (a.size() != 1) return Usage("remove");
  std::error_code e;
  fs::remove(Path(a[0]), e);
  Check(!e, "remove " + a[0] + ": " + e.message());
  return Step::Done;
}

Step UiHarness::ExpectFile(const Args& a) {
  bool exists;
  if (a.size() != 2 || !ParseFlag(a[1], exists)) return Usage("expect-file");
  std::error_code e;
  const bool there = fs::exists(Path(a[0]), e);
  Check(there == exists, a[0] + (there ? " exists" : " does not exist"));
  return Step::Done;
}

Step UiHarness::ExpectFileSame(const Args& a) {
  if (a.size() != 2) return Usage("expect-file-same");
  std::string x, y;
  Check(ReadBytes(Path(a[0]), x) && ReadBytes(Path(a[1]), y) && x == y, a[0] + " and " + a[1] + " differ");
  return Step::Done;
}

Step UiHarness::ExpectFileContains(const Args& a) {
  bool contains;
  if (a.size() != 3 || !ParseFlag(a[2], contains)) return Usage("expect-file-contains");
  std::string bytes;
  const bool read = ReadBytes(Path(a[0]), bytes);
  const bool found = read && bytes.find(a[1]) != std::string::npos;
  Check((read || !contains) && found == contains, a[0] + (found ? " holds \"" : " lacks \"") + a[1] + "\"");
  return Step::Done;
}

Step UiHarness::Wait(const Args& a) {
  int ms;
  if (a.size() != 1 || !ParseInt(a[0], ms) || ms < 0) return Usage("wait");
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
  if (paintedAtMs_ >= 0) out_ << ", page painted at " << paintedAtMs_ << " ms";
  out_ << "\n";
  return Step::Done;
}

Step UiHarness::PrintMemory(const Args&) {
  out_ << "memory " << StatusKilobytes("VmRSS") << " kB resident, peak " << StatusKilobytes("VmHWM")
       << " kB\n";
  return Step::Done;
}

}  // namespace quorel::uiharness
