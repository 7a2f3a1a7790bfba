// CQuorelDoc: the one project document of the run, reused by every New and Open.
//
// It is the project's data (ProjectData: the four project texts, the design records and the file
// version; its records never move, so views and dialogs may keep pointers to them) together with
// the paths of the engine's three work files, and it runs everything that needs both the project
// and the application's settings: a new project, the unit rescale, the catalogue suggestions, the
// refresh from the chemical library, the project file, the design input file and the three engine
// tasks (the design run, the skid split, the configuration list).
//
// It holds no GUI type: message boxes go through the application's IUserPrompt, views are
// IDocObserver, and the progress dialog, the configuration list and the page exchange are the
// interfaces of document_ui.h.
//
// Marking modified: the commands here that change what the project file stores mark the document
// modified (ApplyRecommended, the design run, the skid split). A new project, an open and the
// calls that follow them (the rescale, the limits, the suggestions) do not; a view that runs the
// rescale or the suggestions for a user's change marks the document itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "app_settings.h"
#include "catalogue_access.h"
#include "document.h"
#include "document_ui.h"
#include "engine_access.h"
#include "project_file.h"

namespace quorel {

// The engine's work files, by their index in CQuorelDoc::WorkFiles.
enum WorkFileIndex : size_t { WORK_FILE_DESIGN_INPUT = 0, WORK_FILE_RESULT = 1, WORK_FILE_ERROR = 2 };
constexpr size_t kWorkFileCount = 3;
constexpr const char kResultFileName[] = "quorelresult.xml";
constexpr const char kErrorFileName[] = "engerror.txt";
// The design input file is a unique file in the Temporary folder whose name starts with the first
// three letters of this prefix.
constexpr const char kDesignInputFilePrefix[] = "Tolq";
constexpr size_t kDesignInputPrefixLetters = 3;

constexpr const char kNewProjectTitle[] = "MyProject";
constexpr const char kProjectFileExtension[] = ".qrl";

// The buffer the engine's message of a failed run is read into.
constexpr int32_t kEngineMessageBuffer = 260;

// What the document reaches outside the application's settings; tests supply their own.
struct DocumentServices {
  ICatalogue* catalogue = nullptr;  // null: the module catalogue library
  IDesignEngine* engine = nullptr;  // null: the design engine library
  std::function<std::tm()> today;   // empty: the local date of the system
  // A translatable text by its string id as the language package gives it; an empty text or an
  // empty function means the built-in text.
  std::function<std::string(uint32_t)> loadString;
};

// The WaterClass of a feed water type (0 waste water to 5 ground water) and its turbidity range
// code; -1 for a type outside the six.
int32_t WaterClassOf(int32_t feedWaterType, float ntu);

// A date as the project's design date: "%Y-%m-%d".
std::string FormatDesignDate(const std::tm& date);

class CQuorelDoc : public CDocument, public ProjectData {
  QUOREL_DECLARE_DYNAMIC(CQuorelDoc)

 public:
  // The document of `app`'s settings; creates the work files (CreateWorkFiles, its result is not
  // looked at). `app` must outlive the document.
  explicit CQuorelDoc(CAppSettings& app, DocumentServices services = DocumentServices());
  // Deletes the design input file; the result and error files stay.
  ~CQuorelDoc() override;

  // [WORK_FILE_DESIGN_INPUT] the design input file, empty when no unique file could be created
  // (every write of it then fails); [WORK_FILE_RESULT] and [WORK_FILE_ERROR] in the program folder.
  std::array<std::string, kWorkFileCount> WorkFiles;

  // The three work files, each created empty when it does not exist; false at the first that
  // cannot be, the later ones are then not tried.
  bool CreateWorkFiles();

  // A new project: title "MyProject", the units reset, every preference loaded, the defaults in
  // the display units just loaded, the catalogue's limits and suggestions. The engine result
  // records keep what they held, rescaled.
  bool OnNewDocument() override;
  // The defaults of a new project; the engine result records are left alone.
  void SetDefaults();
  // Every stored value from the previous to the current display units, then the views updated.
  void RescaleToCurrentUnits();
  // The catalogue's suggestions for the module model and the feed water into the recommended
  // values; a lookup the catalogue does not answer leaves its value.
  void ApplyCatalogueSuggestions();
  // The recommended values into the design values; marks the document modified.
  void ApplyRecommended();
  // The nine chemical slots from the application's chemical library, by product name. A price in
  // display units that is not finite or beyond a float is 0; a concentration or density that is
  // not finite takes the chemical's default.
  void SyncChemicalsFromLibrary();
  // Opening overwrites only what the file carries, so nothing is emptied before it.
  void DeleteContents() override {}

  // The project file (SerializeProject) with the application's settings objects.
  void Serialize(CArchive& ar) override;
  // Loads the project file; a failure has been told and leaves the project as it was. A file of
  // 2.00.00 or later then refreshes the limits and the catalogue suggestions.
  bool OnOpenDocument(const std::string& path) override;
  // Asks whether to update an older project's version, then saves; not modified afterwards.
  bool OnSaveDocument(const std::string& path) override;
  std::string GetDefaultExtension() const override { return kProjectFileExtension; }

  // Writes the whole project into the design input file (engine_input_writer.cpp): 0, or
  // VESKAL_INPUT_NOT_OPENED when the file cannot be opened or written.
  int32_t WriteEngineInput();

  // The design run behind the progress dialog: the engine sizes the plant, writes the result file
  // and its results land in the records. A failure's engine message has been shown (and is kept
  // as LastRunMessage). Marks the document modified and updates the views whatever the outcome;
  // returns the engine status.
  int32_t RunDesign();
  // The engine calls of the design run, advancing `progress` (may be null); the engine status.
  int32_t RunEngine(IProgress* progress);
  // The engine's message of the last design run that failed; empty after one that succeeded.
  const std::string& LastRunMessage() const { return lastRunMessage_; }

  // The skid split of the System Configuration page: TotalRacks into duty and standby skids, by
  // the engine with the large-system option, else all duty skids. -1 when `page` could not give
  // its values (nothing changes), else the engine status; a failure leaves all skids duty skids.
  // `page` may be null when the values are already in the document.
  int32_t ComputeSkidSplit(IPageExchange* page);
  // Refills `list` with the feasible skid configurations for the engine's module estimate, which
  // goes into ModuleEstimate; a failed estimate lists nothing and leaves 0 there.
  void RefreshConfigurationList(IConfigListSink& list);

  // The progress dialog of the design run; null runs without one.
  void SetProgressHost(IProgressHost* host) { progressHost_ = host; }

  CAppSettings& App() { return app_; }
  const CAppSettings& App() const { return app_; }

 private:
  // The catalogue's limits of the three large records, then its suggestions.
  void RefreshFromCatalogue();
  // Opens the engine on the work files after writing the design input file; the first failure.
  int32_t WriteInputAndOpenEngine();

  CAppSettings& app_;
  ICatalogue& catalogue_;
  IDesignEngine& engine_;
  std::function<std::tm()> today_;
  std::function<std::string(uint32_t)> loadString_;
  IProgressHost* progressHost_ = nullptr;
  std::string lastRunMessage_;
};

}  // namespace quorel
