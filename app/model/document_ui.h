// What the project document asks of the user interface beyond its message boxes (IUserPrompt)
// and its views (IDocObserver): the progress dialog of a design run, the configuration list of
// the System Configuration page and the page data exchange around the skid split. The GUI
// implements them on its dialog and page; tests and the command-line harness record the calls.
#pragma once

#include <array>
#include <memory>
#include <string>

namespace quorel {

// The progress of a design run, a bar from 0 to 100.
class IProgress {
 public:
  virtual ~IProgress() = default;

  virtual void SetPos(int position) = 0;
};

// Creates the progress dialog of a design run: modeless, without a parent, range 0 to 100, shown.
// Destroying the object removes the dialog.
class IProgressHost {
 public:
  virtual ~IProgressHost() = default;

  virtual std::unique_ptr<IProgress> CreateProgress() = 0;
};

// The seven texts of one row of the configuration list, in the order the page script's
// AddNewItem takes them: the list's element id kConfigurationListId, modules per skid, total
// skids, operating skids, standby skids, total modules, skids backwashed together.
constexpr size_t kConfigurationRowTexts = 7;
constexpr const char kConfigurationListId[] = "configurationlist";
using ConfigurationRow = std::array<std::string, kConfigurationRowTexts>;

// The list of feasible skid configurations on the System Configuration page.
class IConfigListSink {
 public:
  virtual ~IConfigListSink() = default;

  // The page script's deleteAllItem.
  virtual void DeleteAllItems() = 0;
  // The page script's AddNewItem, with the row's texts as its arguments.
  virtual void AddNewItem(const ConfigurationRow& row) = 0;
};

// The page data exchange of the view that asks for the skid split.
class IPageExchange {
 public:
  virtual ~IPageExchange() = default;

  // The page's values into the document (UpdateData(TRUE)); false when one could not be taken,
  // which the exchange has already reported.
  virtual bool TakePageValues() = 0;
  // The document's values onto the page (UpdateData(FALSE)).
  virtual void PutPageValues() = 0;
};

}  // namespace quorel
