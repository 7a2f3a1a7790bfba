/*
 * Maps numeric ids to fixed English texts by searching one compile-time table. Several texts are
 * printf-style formats and others pack parts separated by line feeds, so an edit has to keep the
 * placeholders, their order and the number of line feeds. The returned pointers refer to static
 * storage: they stay valid for the whole run and are not to be freed.
 */
#include "string_table.h"

namespace quorel {
namespace {

// The two IDR_ texts hold seven parts split by six line feeds; an empty part keeps its line feed,
// or the later parts would move up by one.
struct StringEntry {
  // A plain uint32_t, so that command numbers such as 32772, which have no StringId name, can sit
  // beside the named ids.
  uint32_t id;
  const char* text;
};

// In ascending order of id.
constexpr StringEntry kStrings[] = {
    {IDP_OLE_INIT_FAILED,
     "OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
    {IDS_FOLDER_MISSING, "%s - directory does not exit."},
    {IDS_UPDATE_FILE_VERSION, "Current file version is %s, update to %s?"},
    {IDR_WORKSPACE, "Quorel - V3.0\n\n\n\n\n\n"},
    {IDS_NEW_PROJECT_QUESTION, "This action will create a new default project, continue?"},
    {IDS_LOAD_RECOMMENDED_QUESTION,
     "The action will set 'Filtrate Flux', 'Air Inlet Flow per Module', 'Forward Flush Flow per Module', "
     "'Backwash Frequency', and 'Air Scouring Frequency' to recommended value, continue? "},
    {IDS_LOAD_DEFAULTS_QUESTION, "The action will load default settings from library, continue?"},
    {IDS_STORE_DEFAULTS_QUESTION,
     "The action will store current settings to library and previous settings will be covered, continue?"},
    {IDS_DENSITY, "Density"},
    {IDS_CHANGE_DESIGNER_QUESTION, "This action will change designer default setting, continue?"},
    {IDR_MAINFRAME, "Quorel - V3.0\n\nQuorel\nQuorel Files (*.qrl)\n.qrl\nQuorel.Document\nQuorel.Document"},
    {IDS_UNITS_HEADING, "%s Units:  %s"},
    {IDS_CHEMICAL_NAME, "Name"},
    {IDS_CHEMICAL_TYPE, "Chemical Type"},
    {IDS_CHEMICAL_COST, "Cost"},
    {IDS_BULK_CONCENTRATION, "Bulk Concentration"},
    {IDS_TYPE_ACID, "Acid"},
    {IDS_TYPE_ALKALI, "Alkali"},
    {IDS_TYPE_OXIDANT, "Oxidant"},
    {IDS_TYPE_COAGULANT, "Coagulant"},
    {IDS_DELETE_CHEMICALS_QUESTION, "Do you really want to delete chemicls from list?"},
    {IDS_VALUE_OUT_OF_RANGE, "%s must be between %.*f and %.*f."},
    {IDS_REPLACE_CHEMICAL_QUESTION, "The chemical (%s) has existed in the list, do you want to replace it?"},
    // The frame's commands: status bar prompt, then the tool tip.
    {32772, "Show or hide the control panel\nControl Panel"},
    {32774, "Show or hide the start page\nStart Page"},
    {32786, "Show the previous page\nPrevious"},
    {32787, "Show the next page\nNext"},
    {IDS_APP_TITLE, "Quorel"},
    {IDS_IDLE_MESSAGE, "For Help, press F1"},
    {57600, "Create a new project\nNew Project"},
    {57601, "Open an existing project\nOpen Project"},
    {57603, "Save the project\nSave Project"},
    {57604, "Save the project under a new name\nSave As"},
    {57664, "Show the program's version\nAbout"},
    {57665, "Quit the program; asks to save the project\nExit"},
    {57680, "Switch to the next pane\nNext Pane"},
    {57681, "Switch back to the previous pane\nPrevious Pane"},
    {59137, "CAP"},
    {59138, "NUM"},
    {59139, "SCRL"},
    {59392, "Show or hide the tool bar\nToggle Tool Bar"},
    {59393, "Show or hide the status bar\nToggle Status Bar"},
    {IDS_OPEN_TITLE, "Open"},
    {IDS_SAVE_AS_TITLE, "Save As"},
    {IDS_ALL_FILES_FILTER, "All Files (*.*)"},
};

}  // namespace

const char* BuiltInString(uint32_t id) {
  // A linear search, so the ascending order is not needed to find an entry; if an id were entered
  // twice, the first text would win.
  for (const StringEntry& e : kStrings)
    if (e.id == id) return e.text;
  // Id 105, for example, has no entry and ends here, so a caller with an arbitrary id has to test
  // for null before using the text.
  return nullptr;
}

}  // namespace quorel
