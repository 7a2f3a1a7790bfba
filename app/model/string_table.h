// The program's built-in string table: every text the program loads by string id, the document
// strings of its templates and the frame's texts. Language packages may replace only the ids of
// kTranslatableStrings (language_package.h); the rest are always taken from here.
#pragma once

#include <cstdint>

namespace quorel {

enum StringId : uint32_t {
  IDP_OLE_INIT_FAILED = 100,  // shown only if the platform could fail at start-up
  IDS_FOLDER_MISSING = 101,
  IDS_UPDATE_FILE_VERSION = 102,
  IDS_NEW_PROJECT_QUESTION = 104,
  IDS_LOAD_RECOMMENDED_QUESTION = 106,
  IDS_LOAD_DEFAULTS_QUESTION = 107,
  IDS_STORE_DEFAULTS_QUESTION = 108,
  IDS_DENSITY = 109,
  IDS_CHANGE_DESIGNER_QUESTION = 110,
  IDS_UNITS_HEADING = 300,
  IDS_CHEMICAL_NAME = 301,
  IDS_CHEMICAL_TYPE = 302,
  IDS_CHEMICAL_COST = 303,
  IDS_BULK_CONCENTRATION = 304,
  IDS_TYPE_ACID = 305,
  IDS_TYPE_ALKALI = 306,
  IDS_TYPE_OXIDANT = 307,
  IDS_TYPE_COAGULANT = 308,
  IDS_DELETE_CHEMICALS_QUESTION = 309,
  IDS_VALUE_OUT_OF_RANGE = 400,
  IDS_REPLACE_CHEMICAL_QUESTION = 500,

  // Document strings of the templates (their resource ids).
  IDR_WORKSPACE = 103,
  IDR_MAINFRAME = 128,

  IDS_APP_TITLE = 57344,
  IDS_IDLE_MESSAGE = 57345,
  IDS_OPEN_TITLE = 61440,
  IDS_SAVE_AS_TITLE = 61441,
  IDS_ALL_FILES_FILTER = 61442,
};

// The ids a language package may translate, in ascending order.
constexpr uint32_t kTranslatableStrings[] = {101, 102, 104, 106, 107, 108, 109, 110, 300, 301,
                                             302, 303, 304, 305, 306, 307, 308, 309, 400, 500};

// The built-in text of an id, or null when the table has none. Command ids carry their status bar
// prompt and, after a line feed, their tool tip.
const char* BuiltInString(uint32_t id);

}  // namespace quorel
