// The catalogue's tables and its exported lookups.
#include <cstring>
#include <memory>
#include <new>

#include "ostrel.h"

namespace {

// One row of the model table. The name is held in the row itself rather than pointed to, so a row
// is a plain block of memory that lives and dies with Tables.
struct ModuleModelRecord {
  int32_t id;
  char name[OSTREL_TEXT_SIZE];
  float length, diameter, area, volume;
  float value107, value108, value47;
};

// Decides how EX_GetUseLimits treats its index and which fields of UseLimitValue it reads. Pair
// and IntPair insist on LIMIT_LOW or LIMIT_HIGH, Single ignores the index.
enum class LimitKind { Pair, IntPair, Single };

// The use limits are the same for every use way but code 13, so one descriptor row per code.
struct UseLimitDescriptor {
  int32_t code;
  LimitKind kind;
  float low, high;  // a single value is held in low
};

// A row's position here is also its position in UseLimitsRecord::limits, so the two are always
// walked with the same k. Codes are not positions: USELIMIT_CIP_FLOW, code 48, stands between
// codes 33 and 34, which is why lookups search for the code. The 0 in the last column of a Single
// row is filler that no lookup returns.
constexpr UseLimitDescriptor kUseLimits[] = {
    {USELIMIT_FILTRATE_FLUX, LimitKind::Pair, 40, 120},
    {USELIMIT_8, LimitKind::Pair, 2, 11},
    {USELIMIT_FEED_TEMPERATURE, LimitKind::Pair, 1, 35},
    {USELIMIT_10, LimitKind::Single, 6, 0},
    {USELIMIT_11, LimitKind::Single, 5000, 0},
    {USELIMIT_12, LimitKind::Single, 2.1f, 0},
    {USELIMIT_13, LimitKind::Single, 100, 0},
    {USELIMIT_14, LimitKind::Single, 2.5f, 0},
    {USELIMIT_BACKWASH_FLUX, LimitKind::Pair, 100, 150},
    {USELIMIT_16, LimitKind::Single, 300, 0},
    {USELIMIT_17, LimitKind::Single, 200, 0},
    {USELIMIT_BACKWASH_FREQUENCY, LimitKind::Pair, 15, 60},
    {USELIMIT_BACKWASH_STEP1, LimitKind::Pair, 20, 60},
    {USELIMIT_BACKWASH_STEP2, LimitKind::Pair, 20, 60},
    {USELIMIT_AIR_SCOUR_FREQUENCY, LimitKind::Pair, 15, 720},
    {USELIMIT_AIR_FLOW, LimitKind::Pair, 5, 12},
    {USELIMIT_BLEED_DURATION, LimitKind::Pair, 20, 60},
    {USELIMIT_AIR_INLET_DURATION, LimitKind::Pair, 20, 60},
    {USELIMIT_FORWARD_FLUSH, LimitKind::Pair, 20, 60},
    {USELIMIT_VALVE_ACTION, LimitKind::Pair, 5, 20},
    {USELIMIT_27, LimitKind::IntPair, 1, 10},
    {USELIMIT_28, LimitKind::Pair, 5, 10},
    {USELIMIT_29, LimitKind::Pair, 0.5f, 8750},
    {USELIMIT_CEB_SOAK, LimitKind::Pair, 5, 30},
    {USELIMIT_31, LimitKind::Pair, 40, 90},
    {USELIMIT_CIP_FREQUENCY, LimitKind::Pair, 30, 120},
    {USELIMIT_CIP_DURATION, LimitKind::Pair, 30, 150},
    {USELIMIT_CIP_FLOW, LimitKind::Pair, 0.1f, 4},
    {USELIMIT_34, LimitKind::IntPair, 1, 10},
    {USELIMIT_35, LimitKind::IntPair, 1, 1000},
    {USELIMIT_36, LimitKind::Pair, 0.1f, 100},
    {USELIMIT_37, LimitKind::Pair, 0.1f, 100},
    {USELIMIT_38, LimitKind::Pair, 0.1f, 100},
    {USELIMIT_39, LimitKind::Pair, 1, 20000},
    {USELIMIT_40, LimitKind::Pair, 1, 20000},
    {USELIMIT_41, LimitKind::Pair, 1, 5000},
    {USELIMIT_42, LimitKind::Pair, 1, 20000},
    {USELIMIT_43, LimitKind::Pair, 1, 20000},
    {USELIMIT_44, LimitKind::Pair, 1, 5000},
    {USELIMIT_45, LimitKind::Pair, 0, 1000},
    {USELIMIT_46, LimitKind::Pair, 1, 100},
};
// Taken from the table itself, so a row added to kUseLimits enlarges every UseLimitsRecord and
// both loops over the limits without further edits.
constexpr int kUseLimitCount = sizeof kUseLimits / sizeof kUseLimits[0];

// FillTables sets both forms for every code, and the code's LimitKind decides which form is read
// back.
struct UseLimitValue {
  float low, high;          // float pairs and single values
  int32_t lowInt, highInt;  // integer pairs
};

struct UseLimitsRecord {
  int32_t id;
  char name[OSTREL_TEXT_SIZE];
  UseLimitValue limits[kUseLimitCount];  // in the order of kUseLimits
};

struct SuggestParamRecord {
  int32_t id;
  float pair0[2], pair1[2];
  float filtrateFlux, backwashFrequency, value4;
  int32_t cebMode;
};

struct Tables {
  ModuleModelRecord models[OSTREL_MODEL_COUNT];
  UseLimitsRecord useWays[OSTREL_USEWAY_COUNT];
  SuggestParamRecord suggestions[OSTREL_WATER_CLASS_COUNT];
};

// The cursors live outside the tables, so closing the catalogue leaves them as they are;
// EXOpenData is what sets them back to 0.
struct CatalogueState {
  std::unique_ptr<Tables> tables;  // null while closed
  int32_t modelCursor = 0;
  int32_t useWayCursor = 0;
  int32_t suggestCursor = 0;
};

CatalogueState g_catalogue;

// strncpy fills the unused remainder with zeros, so all OSTREL_TEXT_SIZE bytes of dest are written
// even for a four-letter name. A shorter caller buffer would be overrun whatever the text's
// length. The last byte is set by hand because strncpy adds no terminator when the source fills
// its limit.
void CopyName(char* dest, const char* src) {
  std::strncpy(dest, src, OSTREL_TEXT_SIZE - 1);
  dest[OSTREL_TEXT_SIZE - 1] = '\0';
}

void FillTables(Tables& t) {
  struct ModelRow {
    const char* name;
    float length, diameter, area, volume, value107, value108, value47;
  };
  // Values follow the field order of ModelRow, so value47 comes last although its code is the
  // lowest of the three. MA10, for example, has value107 = 1, value108 = 22 and value47 = 1499.
  static const ModelRow models[OSTREL_MODEL_COUNT] = {
      {"MA10", 1.356f, 0.165f, 20, 0.007f, 1, 22, 1499}, {"MA20", 1.856f, 0.165f, 33, 0.016f, 1.5f, 32, 1999},
      {"MA30", 2.356f, 0.165f, 44, 0.025f, 2, 44, 2499}, {"MB20", 1.86f, 0.225f, 51, 0.03f, 1.5f, 83, 2999},
      {"MB30", 2.36f, 0.225f, 77, 0.039f, 2, 100, 3499},
  };
  for (int i = 0; i < OSTREL_MODEL_COUNT; ++i) {
    const ModelRow& r = models[i];
    ModuleModelRecord& m = t.models[i];
    // The id equals the row number, so what MODEL_ID returns can be passed back as the model
    // argument.
    m.id = i;
    CopyName(m.name, r.name);
    m.length = r.length;
    m.diameter = r.diameter;
    m.area = r.area;
    m.volume = r.volume;
    m.value107 = r.value107;
    m.value108 = r.value108;
    m.value47 = r.value47;
  }

  // These texts are keys as well as labels: EX_GetUseLimitsByname and EX_GetUsewayIndex compare
  // them byte for byte, so any change of spelling breaks callers that pass the present text.
  static const char* const useWayNames[OSTREL_USEWAY_COUNT] = {
      "Pretreatment", "Municiple Waste/Sewage Reclaimation", "Drinking Water Treatment"};
  for (int w = 0; w < OSTREL_USEWAY_COUNT; ++w) {
    UseLimitsRecord& u = t.useWays[w];
    u.id = w;
    CopyName(u.name, useWayNames[w]);
    for (int k = 0; k < kUseLimitCount; ++k) {
      const UseLimitDescriptor& d = kUseLimits[k];
      UseLimitValue& v = u.limits[k];
      v.low = d.low;
      v.high = d.high;
      // The cast drops any fraction, so 2.1 becomes 2. That never shows, since only IntPair rows
      // read these fields and their bounds are whole numbers.
      v.lowInt = static_cast<int32_t>(d.low);
      v.highInt = static_cast<int32_t>(d.high);
      // Runs after the shared values are copied, so it overrides them for this one use way: code
      // 13 gives 150 for waste reclamation and 100 for the other two. Only low needs changing
      // because the code is a Single.
      if (d.code == USELIMIT_13 && w == USEWAY_WASTE_RECLAMATION) v.low = 150;
    }
  }

  // Values follow the field order of SuggestParamRecord. Row 0 reads as pair0 {0, 5}, pair1 {0,
  // 0}, filtrate flux 40, backwash frequency 20, value4 4 and cebMode 2. The leading id must stay
  // equal to the row number.
  static const SuggestParamRecord suggestions[OSTREL_WATER_CLASS_COUNT] = {
      {0, {0, 5}, {0, 0}, 40, 20, 4, 2},   {1, {15, 50}, {0, 3}, 45, 20, 6, 2},
      {2, {5, 15}, {0, 3}, 60, 40, 8, 1},  {3, {0, 20}, {0, 0}, 60, 30, 6, 1},
      {4, {2, 5}, {0, 2}, 75, 60, 720, 1}, {5, {0, 3}, {0, 2}, 75, 60, 720, 1},
      {6, {0, 2}, {0, 1}, 90, 60, 24, 0},
  };
  for (int c = 0; c < OSTREL_WATER_CLASS_COUNT; ++c) t.suggestions[c] = suggestions[c];
}

// Copying bytes lets out have any alignment. Nothing can check the caller's type, so out must have
// room for four bytes and be read as a float. Returning the status lets a lookup end in a single
// return statement.
int32_t StoreFloat(void* out, float value) {
  std::memcpy(out, &value, sizeof value);
  return OSTREL_OK;
}

int32_t StoreInt(void* out, int32_t value) {
  std::memcpy(out, &value, sizeof value);
  return OSTREL_OK;
}

int32_t StoreText(void* out, const char* text) {
  CopyName(static_cast<char*>(out), text);
  return OSTREL_OK;
}

bool InRange(int32_t row, int32_t count) {
  return row >= 0 && row < count;
}

// Works for any table whose rows have a name field, with the row count deduced from the array. The
// comparison is exact, the first match wins, and -1 means no match. name must not be null, which
// the callers check first.
template <size_t N, typename Row>
int32_t FindByName(const Row (&rows)[N], const char* name) {
  for (size_t i = 0; i < N; ++i)
    if (std::strcmp(rows[i].name, name) == 0) return static_cast<int32_t>(i);
  return -1;
}

// The shared start of every lookup: the catalogue open, an output and a row inside the table.
int32_t CheckLookup(const void* out, int32_t row, int32_t count) {
  // The closed state is reported ahead of a bad argument, so a null output on a closed catalogue
  // gives OSTREL_NOT_OPEN. Callers can test the result as a condition because OSTREL_OK is 0.
  if (!g_catalogue.tables) return OSTREL_NOT_OPEN;
  if (!out || !InRange(row, count)) return OSTREL_OUT_OF_RANGE;
  return OSTREL_OK;
}

// Runs one indexed lookup for the cursor's row and advances the cursor, whatever it returned.
template <typename Lookup>
int32_t NextFromCursor(int32_t& cursor, int32_t count, Lookup lookup) {
  if (!g_catalogue.tables) return OSTREL_NOT_OPEN;
  // Only the upper end is tested here. A negative cursor goes on to the lookup, whose row check
  // refuses it: from -2, two calls give OSTREL_OUT_OF_RANGE and the third reads row 0.
  if (cursor >= count) return OSTREL_END;
  int32_t status = lookup(cursor);
  // Each call uses up a row, even one that failed on a bad code or null output. Asking for a name
  // and then an area therefore gives the name of row 0 and the area of row 1; use the row-based
  // lookup for several values of one row.
  ++cursor;
  return status;
}

}  // namespace

extern "C" {

int32_t EXOpenData(void) {
  // The old tables go first, so a failed allocation below leaves the catalogue closed, with its
  // cursors already at 0.
  g_catalogue.tables.reset();
  g_catalogue.modelCursor = g_catalogue.useWayCursor = g_catalogue.suggestCursor = 0;
  // The nothrow form turns lack of memory into a status instead of an exception leaving a C
  // interface. The tables are filled through a local owner and handed to g_catalogue only when
  // complete.
  std::unique_ptr<Tables> tables(new (std::nothrow) Tables{});
  if (!tables) return OSTREL_NOT_OPEN;
  FillTables(*tables);
  g_catalogue.tables = std::move(tables);
  return OSTREL_OK;
}

int32_t EXCloseData(void) {
  g_catalogue.tables.reset();
  return OSTREL_OK;
}

int32_t EX_GetModelData(int32_t model, int32_t code, void* out, int32_t /*ignored*/) {
  if (int32_t status = CheckLookup(out, model, OSTREL_MODEL_COUNT)) return status;
  const ModuleModelRecord& m = g_catalogue.tables->models[model];
  switch (code) {
    case MODEL_ID: return StoreInt(out, m.id);
    case MODEL_NAME: return StoreText(out, m.name);
    case MODEL_LENGTH: return StoreFloat(out, m.length);
    case MODEL_DIAMETER: return StoreFloat(out, m.diameter);
    case MODEL_AREA: return StoreFloat(out, m.area);
    case MODEL_VOLUME: return StoreFloat(out, m.volume);
    case MODEL_VALUE_47: return StoreFloat(out, m.value47);
    case MODEL_VALUE_107: return StoreFloat(out, m.value107);
    case MODEL_VALUE_108: return StoreFloat(out, m.value108);
    default: return OSTREL_OUT_OF_RANGE;
  }
}

int32_t EX_GetModelDataByname(const char* name, int32_t code, void* out, int32_t ignored) {
  if (!g_catalogue.tables) return OSTREL_NOT_OPEN;
  if (!name) return OSTREL_OUT_OF_RANGE;
  // The tables are dereferenced here, so the open check above has to come first. The output and
  // the code are checked later, by EX_GetModelData.
  int32_t row = FindByName(g_catalogue.tables->models, name);
  if (row < 0) return OSTREL_OUT_OF_RANGE;
  return EX_GetModelData(row, code, out, ignored);
}

int32_t EX_GetNextModelData(int32_t code, void* out, int32_t ignored) {
  return NextFromCursor(g_catalogue.modelCursor, OSTREL_MODEL_COUNT,
                        [&](int32_t row) { return EX_GetModelData(row, code, out, ignored); });
}

int32_t EX_GetUseLimits(int32_t useWay, int32_t code, void* out, int32_t index) {
  if (int32_t status = CheckLookup(out, useWay, OSTREL_USEWAY_COUNT)) return status;
  const UseLimitsRecord& u = g_catalogue.tables->useWays[useWay];
  // The id and name have no row in kUseLimits, so they are answered before the search.
  if (code == USELIMIT_ID) return StoreInt(out, u.id);
  if (code == USELIMIT_NAME) return StoreText(out, u.name);
  for (int k = 0; k < kUseLimitCount; ++k) {
    if (kUseLimits[k].code != code) continue;
    const UseLimitValue& v = u.limits[k];
    switch (kUseLimits[k].kind) {
      case LimitKind::Single: return StoreFloat(out, v.low);
      case LimitKind::Pair:
        if (index != LIMIT_LOW && index != LIMIT_HIGH) return OSTREL_OUT_OF_RANGE;
        return StoreFloat(out, index == LIMIT_LOW ? v.low : v.high);
      case LimitKind::IntPair:
        if (index != LIMIT_LOW && index != LIMIT_HIGH) return OSTREL_OUT_OF_RANGE;
        // Integer pairs are returned as floats too: code 27 gives 1.0 or 10.0. A caller reading
        // the output as an int32 would get the float's bit pattern.
        return StoreFloat(out, static_cast<float>(index == LIMIT_LOW ? v.lowInt : v.highInt));
    }
  }
  return OSTREL_OUT_OF_RANGE;
}

int32_t EX_GetNextUseLimits(int32_t code, void* out, int32_t index) {
  return NextFromCursor(g_catalogue.useWayCursor, OSTREL_USEWAY_COUNT,
                        [&](int32_t row) { return EX_GetUseLimits(row, code, out, index); });
}

int32_t EX_GetUseLimitsByname(const char* name, int32_t code, void* out, int32_t index) {
  if (!g_catalogue.tables) return OSTREL_NOT_OPEN;
  if (!name) return OSTREL_OUT_OF_RANGE;
  int32_t row = FindByName(g_catalogue.tables->useWays, name);
  if (row < 0) return OSTREL_OUT_OF_RANGE;
  return EX_GetUseLimits(row, code, out, index);
}

int32_t EX_GetSuggestParam(int32_t waterClass, int32_t kind, void* out, int32_t index) {
  if (int32_t status = CheckLookup(out, waterClass, OSTREL_WATER_CLASS_COUNT)) return status;
  const SuggestParamRecord& s = g_catalogue.tables->suggestions[waterClass];
  switch (kind) {
    case SUGGEST_PAIR_0:
    case SUGGEST_PAIR_1:
      // Checked before the index reaches the two-element array; the other kinds ignore it.
      if (index != 0 && index != 1) return OSTREL_OUT_OF_RANGE;
      return StoreFloat(out, (kind == SUGGEST_PAIR_0 ? s.pair0 : s.pair1)[index]);
    case SUGGEST_FILTRATE_FLUX: return StoreFloat(out, s.filtrateFlux);
    case SUGGEST_BACKWASH_FREQUENCY: return StoreFloat(out, s.backwashFrequency);
    case SUGGEST_VALUE_4: return StoreFloat(out, s.value4);
    case SUGGEST_CEB_MODE: return StoreInt(out, s.cebMode);
    default: return OSTREL_OUT_OF_RANGE;
  }
}

int32_t EX_GetNextSuggestParam(int32_t kind, void* out, int32_t index) {
  return NextFromCursor(g_catalogue.suggestCursor, OSTREL_WATER_CLASS_COUNT,
                        [&](int32_t row) { return EX_GetSuggestParam(row, kind, out, index); });
}

// Values are stored unchecked and also while closed, but a later EXOpenData zeroes them, so call
// this after opening. With a model cursor of 3, the next calls read rows 3 and 4 and then give
// OSTREL_END.
int32_t EX_ResetIndex(int32_t modelCursor, int32_t useWayCursor, int32_t suggestCursor) {
  g_catalogue.modelCursor = modelCursor;
  g_catalogue.useWayCursor = useWayCursor;
  g_catalogue.suggestCursor = suggestCursor;
  return modelCursor;
}

int32_t EX_GetModelType(const char* name) {
  // A closed catalogue, a null name and an unknown name all give -1, so the caller cannot tell
  // them apart by the result.
  if (!g_catalogue.tables || !name) return -1;
  return FindByName(g_catalogue.tables->models, name);
}

int32_t EX_GetUsewayIndex(const char* name) {
  if (!g_catalogue.tables || !name) return -1;
  return FindByName(g_catalogue.tables->useWays, name);
}

}  // extern "C"
