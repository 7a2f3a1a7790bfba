// The document harness: one project document driven by a script of commands, with the checks
// that make a script a test. It stands in for the user interface: its prompt records messages
// and answers questions at once, its progress dialog and configuration list record what they are
// given, and its "units" command does what the Project Setting page does on a unit change.
//
// Commands, one per line ('#' starts a comment line; a value may hold \n, \r, \t and \\):
//   new | open FILE | save FILE
//   set FIELD VALUE                      a value as a page would store it
//   units metric|us|CATEGORY=INDEX...    new unit choice, factors and rescale (modified)
//   suggest | recommend                  catalogue suggestions / recommended values
//   library add NAME TYPE COST CONCENTRATE DENSITY PRICEKNOWN | library list
//   prefs-save | prefs-load              all preferences to / from the store
//   write-input [FILE] | run | split | configs
//   dump [PATTERN...] | dump-to FILE [PATTERN...]
//   copy FROM TO | snapshot NAME | echo TEXT
//   expect FIELD [+ FIELD...] OP VALUE   OP one of == != < <= > >=
//   expect-same NAME PATTERN...          fields as the snapshot had them
//   expect-near NAME TOLERANCE PATTERN... relative difference to the snapshot at most TOLERANCE
//   expect-status OP N                   status of the last write-input, run or split
//   expect-message TEXT | expect-no-message   messages of the last command
//   expect-progress N...                 positions of the last run
//   expect-rows OP N | expect-row I TEXT... configurations of the last configs
//   expect-file-same A B | expect-file-contains FILE TEXT | expect-file-lacks FILE TEXT
// File names may be $INPUT, $RESULT, $ERRORS (the work files) or start with $PROGRAM/.
#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app_settings.h"
#include "document_fields.h"
#include "document_ui.h"
#include "preferences_registry.h"
#include "quorel_doc.h"
#include "user_prompt.h"

namespace quorel::harness {

struct HarnessOptions {
  std::string programFolder;  // ends in '/'
  std::string today;          // YYYY-MM-DD; empty: the system's date
  bool answerYes = true;      // to every question
};

class DocHarness {
 public:
  DocHarness(const HarnessOptions& options, std::ostream& out);
  ~DocHarness();

  // Runs one script line. False for a line that is not a command (the script stops there); a
  // failed check is counted and the script goes on.
  bool Execute(const std::string& line);
  int FailedChecks() const { return failedChecks_; }

 private:
  class Prompt;
  class Progress;
  class ConfigList;

  bool Run(const std::vector<std::string>& words);
  bool Check(bool ok, const std::string& what);
  std::string PathArg(const std::string& word) const;
  const Field* FindField(const std::string& name) const;
  std::vector<const Field*> Matching(const std::vector<std::string>& patterns) const;
  void Dump(std::ostream& out, const std::vector<std::string>& patterns) const;
  void RememberStatus(int32_t status);

  std::ostream& out_;
  std::unique_ptr<Prompt> prompt_;
  std::unique_ptr<Progress> progress_;
  std::unique_ptr<ConfigList> configs_;
  std::unique_ptr<prefs::FileStore> store_;
  std::unique_ptr<CPreferencesRegistry> registry_;
  std::unique_ptr<CAppSettings> app_;
  std::unique_ptr<CQuorelDoc> doc_;
  std::vector<Field> fields_;
  std::map<std::string, std::map<std::string, std::string>> snapshots_;
  int32_t lastStatus_ = 0;
  int failedChecks_ = 0;
};

}  // namespace quorel::harness
