/*
 * Ostrel: the membrane module catalogue.
 *
 * Three fixed tables built in memory by EXOpenData: the module models, the use limits of each
 * application type (use way) and suggested design values for each feed water class. The
 * catalogue's state is process-global and shared by every user in the process; each user opens it
 * before its lookups and closes it after them. Not thread-safe.
 *
 * Every function but EX_GetModelType and EX_GetUsewayIndex returns a status: OSTREL_OK,
 * OSTREL_NOT_OPEN (the tables cannot be built, or a lookup while closed), OSTREL_OUT_OF_RANGE (a
 * row, name, code or index outside the tables, or a null output) or OSTREL_END (a cursor is at
 * the end). A lookup that fails writes nothing. The output's type is decided by the code: a
 * 32-bit integer, a 32-bit float, or a text copied into a caller buffer of at least
 * OSTREL_TEXT_SIZE bytes.
 *
 * The functions are listed in ordinal order.
 */
#ifndef OSTREL_H
#define OSTREL_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(OSTREL_BUILDING)
#define OSTREL_API __attribute__((visibility("default")))
#else
#define OSTREL_API
#endif

enum OstrelStatus {
  OSTREL_END = -1,
  OSTREL_OK = 0,
  OSTREL_NOT_OPEN = 101,
  OSTREL_OUT_OF_RANGE = 204
};

enum { OSTREL_TEXT_SIZE = 256 };

enum OstrelRowCount { OSTREL_MODEL_COUNT = 5, OSTREL_USEWAY_COUNT = 3, OSTREL_WATER_CLASS_COUNT = 7 };

/* ModelDataCode: what EX_GetModelData returns. */
enum ModelDataCode {
  MODEL_ID = 0,             /* int32 */
  MODEL_NAME = 2,           /* text: "MA10", "MA20", "MA30", "MB20", "MB30" */
  MODEL_LENGTH = 3,         /* float, m */
  MODEL_DIAMETER = 4,       /* float, m */
  MODEL_AREA = 5,           /* float, m2 of membrane */
  MODEL_VOLUME = 6,         /* float, m3 */
  MODEL_VALUE_47 = 47,      /* float, read by nothing */
  MODEL_VALUE_107 = 107,    /* float, read by nothing */
  MODEL_VALUE_108 = 108     /* float, read by nothing */
};

/* UseWay: the application type whose use limits are read. */
enum UseWay { USEWAY_PRETREATMENT = 0, USEWAY_WASTE_RECLAMATION = 1, USEWAY_DRINKING_WATER = 2 };

/* UseLimitIndex: which value of a pair code. */
enum UseLimitIndex { LIMIT_LOW = 0, LIMIT_HIGH = 1 };

/* UseLimitCode: what EX_GetUseLimits returns. Pairs take LIMIT_LOW or LIMIT_HIGH; single values
 * ignore the index. All values come back as floats. */
enum UseLimitCode {
  USELIMIT_ID = 1,                  /* int32 */
  USELIMIT_NAME = 2,                /* text */
  USELIMIT_FILTRATE_FLUX = 7,       /* pair, L/m2/h */
  USELIMIT_8 = 8,                   /* pair */
  USELIMIT_FEED_TEMPERATURE = 9,    /* pair, degrees Celsius */
  USELIMIT_10 = 10,                 /* single */
  USELIMIT_11 = 11,                 /* single */
  USELIMIT_12 = 12,                 /* single */
  USELIMIT_13 = 13,                 /* single; the only value that differs between use ways */
  USELIMIT_14 = 14,                 /* single */
  USELIMIT_BACKWASH_FLUX = 15,      /* pair, L/m2/h */
  USELIMIT_16 = 16,                 /* single */
  USELIMIT_17 = 17,                 /* single */
  USELIMIT_BACKWASH_FREQUENCY = 18, /* pair, min */
  USELIMIT_BACKWASH_STEP1 = 19,     /* pair, s */
  USELIMIT_BACKWASH_STEP2 = 20,     /* pair, s */
  USELIMIT_AIR_SCOUR_FREQUENCY = 21,/* pair, min */
  USELIMIT_AIR_FLOW = 22,           /* pair, per module */
  USELIMIT_BLEED_DURATION = 23,     /* pair, s */
  USELIMIT_AIR_INLET_DURATION = 24, /* pair, s */
  USELIMIT_FORWARD_FLUSH = 25,      /* pair, s */
  USELIMIT_VALVE_ACTION = 26,       /* pair, s */
  USELIMIT_27 = 27,                 /* integer pair */
  USELIMIT_28 = 28,                 /* pair */
  USELIMIT_29 = 29,                 /* pair */
  USELIMIT_CEB_SOAK = 30,           /* pair, min */
  USELIMIT_31 = 31,                 /* pair */
  USELIMIT_CIP_FREQUENCY = 32,      /* pair, days */
  USELIMIT_CIP_DURATION = 33,       /* pair, min */
  USELIMIT_34 = 34,                 /* integer pair */
  USELIMIT_35 = 35,                 /* integer pair */
  USELIMIT_36 = 36,                 /* pair */
  USELIMIT_37 = 37,                 /* pair */
  USELIMIT_38 = 38,                 /* pair */
  USELIMIT_39 = 39,                 /* pair */
  USELIMIT_40 = 40,                 /* pair */
  USELIMIT_41 = 41,                 /* pair */
  USELIMIT_42 = 42,                 /* pair */
  USELIMIT_43 = 43,                 /* pair */
  USELIMIT_44 = 44,                 /* pair */
  USELIMIT_45 = 45,                 /* pair */
  USELIMIT_46 = 46,                 /* pair */
  USELIMIT_CIP_FLOW = 48            /* pair */
};

/* WaterClass: the row of suggested parameters. */
enum WaterClass {
  WATER_SEWAGE = 0,
  WATER_SURFACE_50 = 1,
  WATER_SURFACE_20 = 2,
  WATER_SEA = 3,
  WATER_SURFACE_FILTERED = 4,
  WATER_TAP = 5,
  WATER_WELL = 6
};

/* SuggestKind: what EX_GetSuggestParam returns. */
enum SuggestKind {
  SUGGEST_PAIR_0 = 0,               /* float pair, read by nothing */
  SUGGEST_PAIR_1 = 1,               /* float pair, read by nothing */
  SUGGEST_FILTRATE_FLUX = 2,        /* float, L/m2/h */
  SUGGEST_BACKWASH_FREQUENCY = 3,   /* float, min */
  SUGGEST_VALUE_4 = 4,              /* float, read by nothing */
  SUGGEST_CEB_MODE = 5              /* int32 */
};

/* Ordinals of the exports, as bound by the users on the original platform. */
enum OstrelOrdinal {
  ORD_EXOpenData = 1,
  ORD_EXCloseData = 2,
  ORD_EX_GetModelData = 3,
  ORD_EX_GetModelDataByname = 4,
  ORD_EX_GetNextModelData = 5,
  ORD_EX_GetUseLimits = 6,
  ORD_EX_GetNextUseLimits = 7,
  ORD_EX_GetUseLimitsByname = 8,
  ORD_EX_GetSuggestParam = 9,
  ORD_EX_GetNextSuggestParam = 10,
  ORD_EX_ResetIndex = 11,
  ORD_EX_GetModelType = 12,
  ORD_EX_GetUsewayIndex = 13
};

/* 1. Builds the tables and sets the three cursors to 0. Returns OSTREL_OK, or OSTREL_NOT_OPEN
 * when the tables cannot be allocated (the catalogue is then closed). Opening an open catalogue
 * rebuilds it. */
OSTREL_API int32_t EXOpenData(void);

/* 2. Frees the tables. Always OSTREL_OK, also when the catalogue is closed. */
OSTREL_API int32_t EXCloseData(void);

/* 3. Value `code` (ModelDataCode) of model row `model` (0 to 4) into `out`. */
OSTREL_API int32_t EX_GetModelData(int32_t model, int32_t code, void* out, int32_t ignored);

/* 4. As EX_GetModelData for the model whose name equals `name` exactly, letter case included. */
OSTREL_API int32_t EX_GetModelDataByname(const char* name, int32_t code, void* out, int32_t ignored);

/* 5. As EX_GetModelData for the model cursor's row; the cursor then advances whatever the lookup
 * returned. OSTREL_END, writing nothing, once the cursor is at or past the last row. */
OSTREL_API int32_t EX_GetNextModelData(int32_t code, void* out, int32_t ignored);

/* 6. Limit `code` (UseLimitCode) of use way `useWay` (0 to 2) into `out`; `index` picks the low
 * or high value of a pair. */
OSTREL_API int32_t EX_GetUseLimits(int32_t useWay, int32_t code, void* out, int32_t index);

/* 7. As EX_GetUseLimits for the use-way cursor's row, advancing as EX_GetNextModelData does. */
OSTREL_API int32_t EX_GetNextUseLimits(int32_t code, void* out, int32_t index);

/* 8. As EX_GetUseLimits for the use way whose name equals `name` exactly. */
OSTREL_API int32_t EX_GetUseLimitsByname(const char* name, int32_t code, void* out, int32_t index);

/* 9. Suggestion `kind` (SuggestKind) of water class `waterClass` (0 to 6) into `out`; `index`
 * picks the value of a pair kind. */
OSTREL_API int32_t EX_GetSuggestParam(int32_t waterClass, int32_t kind, void* out, int32_t index);

/* 10. As EX_GetSuggestParam for the suggestion cursor's row, advancing as EX_GetNextModelData
 * does. */
OSTREL_API int32_t EX_GetNextSuggestParam(int32_t kind, void* out, int32_t index);

/* 11. Sets the model, use-way and suggestion cursors; a negative cursor gives OSTREL_OUT_OF_RANGE
 * until it has climbed back to 0. Returns `modelCursor`. */
OSTREL_API int32_t EX_ResetIndex(int32_t modelCursor, int32_t useWayCursor, int32_t suggestCursor);

/* 12. The row of the model named `name` exactly, or -1. */
OSTREL_API int32_t EX_GetModelType(const char* name);

/* 13. The row of the use way named `name` exactly, or -1. */
OSTREL_API int32_t EX_GetUsewayIndex(const char* name);

#ifdef __cplusplus
}
#endif

#endif /* OSTREL_H */
