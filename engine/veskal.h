/*
 * Veskal: the ultrafiltration design engine.
 *
 * The engine holds exactly one design at a time in process-global state. A caller opens it on a
 * design input file (EXOpen), may adjust single values with the setters, runs a calculation
 * (EXSolve, or the skid services EXRunFirst/EXRunNext and EXConfigSkids), has the result file
 * written (EXReport), reads the results back with the getters and closes it again (EXClose). Every
 * EXOpen is followed by an EXClose, also after a failed one.
 *
 * Conventions of the whole interface:
 *  - Every function returns a status (EngineErrorCode, VESKAL_OK is success) unless its comment
 *    says otherwise; EXGetErrorMsg gives the text of a status in the message language.
 *  - Quantities cross as 32-bit floats, counts, times (seconds) and codes as 32-bit integers,
 *    texts as zero-terminated UTF-8. Results come back through caller-supplied pointers; a null
 *    output pointer gives VESKAL_NO_MEMORY (EXRunNext: VESKAL_RUNNEXT_NONE) and nothing is written.
 *  - The setters take the engine's base units (flow m3/h, flux L/m2/h, pressure bar, velocity m/s,
 *    length m, area m2, volume m3, mass kg, money RMB, power kW, temperature degrees C, time s,
 *    fractions as ratios). The getters return display units: the base value times the active
 *    factor of the unit chosen by the design input file.
 *  - A refused setter value changes nothing. Setters and getters that read the state work whether
 *    or not the engine is open; the functions marked "open" return VESKAL_NOT_OPEN while it is not.
 *  - One thread, one EXOpen..EXClose span at a time; nothing is reentrant.
 *
 * The functions are listed in ordinal order.
 */
#ifndef VESKAL_H
#define VESKAL_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(VESKAL_BUILDING)
#define VESKAL_API __attribute__((visibility("default")))
#else
#define VESKAL_API
#endif

/* Value stored by EXGetVersion. */
enum { VESKAL_VERSION = 10001 };

/* EngineErrorCode: every status a function can return. Codes marked "none" have a message text but
 * no function returns them. */
enum EngineErrorCode {
  VESKAL_OK = 0,
  VESKAL_NOT_OPEN = 101,               /* the engine is not open */
  VESKAL_NO_MEMORY = 103,              /* a table or buffer is missing, or an output pointer is null */
  VESKAL_CALC_ORDER = 104,             /* calculation step run before the values it needs; no text */
  VESKAL_NO_MESSAGE = 110,             /* EXGetErrorMsg: the copied text is empty */
  VESKAL_NOT_CLOSED = 120,             /* the flow balance cannot produce the net filtrate flow */
  VESKAL_SECTION_SYNTAX = 201,         /* input file: unknown section header, or a key line before one */
  VESKAL_ILLEGAL_NUMBER = 202,         /* input file: a value that must be a number is not */
  VESKAL_INVALID_CODE = 203,           /* a code, field, key or keyword outside its table */
  VESKAL_BEYOND_LIMITS = 204,          /* a value outside its accepted range */
  VESKAL_CHEMICAL_INDEX = 205,         /* chemical row index outside the table */
  VESKAL_FLOW_INDEX = 206,             /* flow row index outside the table */
  VESKAL_POWER_INDEX = 207,            /* power row index outside the table */
  VESKAL_TANK_INDEX = 208,             /* tank row index outside the table */
  VESKAL_RUNCOST_INDEX = 209,          /* running-cost row index outside the table */
  VESKAL_TOTALCOST_INDEX = 210,        /* total-cost row index outside the table */
  VESKAL_LINE_TOO_LONG = 211,          /* none */
  VESKAL_CROSSFLOW_DURATION = 220,     /* none */
  VESKAL_ANALYSIS_INCOMPLETE = 221,    /* a calculation step run before the steps it needs */
  VESKAL_SAME_FILE_NAMES = 301,        /* EXOpen: two of the three names are equal or one file */
  VESKAL_INPUT_NOT_OPENED = 302,       /* EXOpen: the input file cannot be opened for reading */
  VESKAL_REPORT_NOT_OPENED = 303,      /* EXOpen: the report file cannot be opened for writing */
  VESKAL_BINARY_OUTPUT = 304,          /* none */
  VESKAL_REPORT_PATH_NOT_OPENED = 305, /* EXReport, EXSaveinpfile: the path cannot be opened */
  VESKAL_REPORT_WRITE_FAILED = 306,    /* EXReport, EXSaveinpfile: a write, flush or close failed */
  VESKAL_NO_REPORT_FILE = 307,         /* none */
  VESKAL_NO_INPUT_FILE = 308           /* the input reader has no input file */
};

/* Results of EXRunNext. */
enum RunNextResult { VESKAL_RUNNEXT_NONE = -1, VESKAL_RUNNEXT_ROW = 0, VESKAL_RUNNEXT_LAST = 1 };

/* DesignParamCode: EXSetSystemDesgnParam and EXGetSystemDesgnParam. "set" gives what the setter
 * accepts (else VESKAL_BEYOND_LIMITS), "get" what the getter returns; a code without "set" or
 * "get" gives VESKAL_INVALID_CODE there. */
enum DesignParamCode {
  DESIGN_FLOW = 0,          /* set: >= 0.000001 */
  DESIGN_FILTRATE_FLUX = 1, /* set: >= 0.000001; get: the (balanced) flux in the display unit */
  DESIGN_RESERVED_2 = 2,
  DESIGN_MODULES_PER_SKID = 3, /* set: >= 1, cut to an integer; get: modules per skid */
  DESIGN_RESERVED_4 = 4,
  DESIGN_MODEL_AREA_IN = 5,       /* set: >= 0.000001 */
  DESIGN_MODEL_AREA_OUT = 6,      /* set: >= 0.000001 */
  DESIGN_MODEL_LENGTH = 7,        /* set: >= 0.000001 */
  DESIGN_MODEL_CUBAGE = 8,        /* set: >= 0.000001 */
  DESIGN_OUTLET_PRESSURE = 9,     /* set: 0 to 6 */
  DESIGN_RO_RECOVERY = 10,        /* set: 0 to 1 */
  DESIGN_ELECTRIC_PRICE = 11,     /* set: >= 0.000001; whether the price is known stays as it was */
  DESIGN_CIP_FLUX_ADD_RATE = 12,  /* set: >= 0 */
  DESIGN_CIP_MIN_FLOW = 13,       /* set: >= 0 */
  DESIGN_RESERVED_14 = 14,        /* set: >= 0, stores nothing */
  DESIGN_SKIDS = 15,              /* get: skids */
  DESIGN_MODULE_ESTIMATE = 16,    /* get: module count estimated by EXRunFirst */
  DESIGN_RECOVERY = 17,           /* get: net filtrate average over net feed average */
  DESIGN_NET_FILTRATE_RATIO = 18, /* get: net filtrate average over net filtrate maximum */
  DESIGN_STANDBY_SKIDS = 19,      /* get: standby skids */
  DESIGN_BACKWASH_SKIDS = 20      /* get: skids backwashed together */
};

/* WaterResourceCode: EXSetWaterResource. Accepted values (else VESKAL_BEYOND_LIMITS): the feed
 * water class 0 to 6 (cut to an integer; the classes are Sewage, SurfaceWater50, SurfaceWater20,
 * SeaWater, SurfaceWaterFiltered, TapWater, WellWater); pH from 0.000001 to below 14; the temperatures
 * -10 to 60 degrees C; every other value at least 0. */
enum WaterResourceCode {
  FEED_WATER_CLASS = 0,
  FEED_NTU = 1,
  FEED_TSS = 2,
  FEED_CODMN = 3,
  FEED_CODCR = 4,
  FEED_GREASE = 5,
  FEED_FE = 6,
  FEED_AL = 7,
  FEED_NH3N = 8,
  FEED_PH = 9,
  FEED_MIN_TEMPERATURE = 10,
  FEED_AVG_TEMPERATURE = 11,
  FEED_TOC = 12
};
enum { VESKAL_WATER_CLASS_COUNT = 7 };

/* RunTimeCode: EXSetRunTime, a time in seconds or a count. A negative value gives
 * VESKAL_BEYOND_LIMITS before the code is looked at; codes 10 and 22 are not in the table. */
enum RunTimeCode {
  RUNTIME_CROSS_FLOW_FREQ = 0,
  RUNTIME_CROSS_FLOW_TIME = 1,
  RUNTIME_BACKWASH_FREQ = 2,
  RUNTIME_UP_BACKWASH_TIME = 3,
  RUNTIME_DOWN_BACKWASH_TIME = 4,
  RUNTIME_AIR_SCOUR_FREQ = 5,
  RUNTIME_BLEED_TIME = 6,
  RUNTIME_AIR_SCOUR_TIME = 7,
  RUNTIME_FORWARD_FLUSH_TIME = 8,
  RUNTIME_CEB_SOAK_TIME = 9,
  RUNTIME_CEB_ALKALI_FREQ = 11,
  RUNTIME_CEB_ACID_FREQ = 12,
  RUNTIME_RESERVED_13 = 13,
  RUNTIME_RESERVED_14 = 14,
  RUNTIME_VALVE_ACTION_TIME = 15,
  RUNTIME_INTEGRITY_CHECK_FREQ = 16,
  RUNTIME_INTEGRITY_CHECK_TIME = 17,
  RUNTIME_INTEGRITY_CHECK_SKIDS = 18,
  RUNTIME_CIP_FREQ = 19,
  RUNTIME_CIP_REPEATS = 20,
  RUNTIME_CIP_SKIDS = 21,
  RUNTIME_REPORT_CONTENT = 23 /* ReportContentBit mask */
};

/* ReportContentBit: the result sections a RUNTIME_REPORT_CONTENT mask marks as shown. */
enum ReportContentBit {
  REPORT_FEED_WATER = 0x1,
  REPORT_PRODUCT_WATER = 0x2,
  REPORT_SYSTEM_INFO = 0x4,
  REPORT_BACKWASH_PARAMETERS = 0x8,
  REPORT_FLOW_TABLE = 0x40,
  REPORT_CHEMICAL_TABLE = 0x80,
  REPORT_POWER_TABLE = 0x100,
  REPORT_TANK_TABLE = 0x200,
  REPORT_VALVE_TABLE = 0x400,
  REPORT_COST_TABLES = 0x800,
  REPORT_OPERATION_TABLE = 0x1000,
  REPORT_CONTENT_ALL = 0xFFFF /* the default */
};

/* OptionCode: EXSetOption. Codes 0 to 22 take a text that starts with one of the code's entries
 * (blanks before it skipped, ASCII letters in any case; the longest matching entry wins). The unit
 * entries are the display labels in their stored, entity-escaped form, for example "m&amp;sup3;/h".
 * A new unit choice changes what the unit getters report, not the values already converted. */
enum OptionCode {
  OPTION_FLOW_UNIT = 0,           /* the 12 flow labels (FlowUnit) */
  OPTION_FLUX_UNIT = 1,           /* the 3 flux labels */
  OPTION_PRESSURE_UNIT = 2,       /* the 9 pressure labels */
  OPTION_VELOCITY_UNIT = 3,       /* "ft/s", "m/s" */
  OPTION_CAPACITY_UNIT = 4,       /* the 4 capacity labels */
  OPTION_LENGTH_UNIT = 5,         /* the 6 length labels */
  OPTION_MASS_UNIT = 6,           /* "kg", "t", "lb", "ounce" */
  OPTION_MASSFLOW_UNIT = 7,       /* the 4 mass-flow labels */
  OPTION_MONEY_UNIT = 8,          /* "RMB", "US$" */
  OPTION_TEMPERATURE_UNIT = 9,    /* "&amp;deg;C", "&amp;deg;F" */
  OPTION_TIME_UNIT = 10,          /* "second(s)", "minute(s)", "hour(s)", "day(s)", "month(s)", "year(s)" */
  OPTION_POWER_UNIT = 11,         /* "kW", "hp" */
  OPTION_UNITS_SYSTEM = 12,       /* "usunits" 0, "siunits" 1 */
  OPTION_FF_WATER_TYPE = 13,      /* "HEADSTREAM" 0, "PERM" 1 */
  OPTION_BW_WATER_TYPE = 14,      /* "UFPUR" 0, "ROCON" 1, "ROPUR" 2 */
  OPTION_CEB_CHEMICAL = 15,       /* "ACID", "ALK", "BOTH" */
  OPTION_CIP_CHEMICAL = 16,       /* "ACID", "ALK", "BOTH" */
  OPTION_OXIDANT_DOSING = 17,     /* "ATBW" 0, "ATSOURCE" 1 */
  OPTION_CROSS_FLOW_CALC = 18,    /* "BYFLOW" 0, "BYPERCENT" 1 */
  OPTION_FILTRATE_TYPE = 19,      /* "FULL" 0, "CROSS" 1 */
  OPTION_ADD_FEED_ACID = 20,      /* "FALSE", "TRUE" */
  OPTION_ADD_FEED_COAGULANT = 21, /* "FALSE", "TRUE" */
  OPTION_CALCULATION_WAY = 22,    /* "NORMAL" 0, "ADJUSTMODELS" 1 */
  OPTION_DESIGN_BASIS = 23        /* the design basis text itself, its first 5120 bytes */
};

/* Unit choices, as the unit getters report them and the design input file's "[Option]" section
 * selects them. */
enum FlowUnit {
  FLOW_UNIT_CFS = 0,
  FLOW_UNIT_CFH = 1,
  FLOW_UNIT_GPM = 2,
  FLOW_UNIT_UKGPM = 3,
  FLOW_UNIT_MGD = 4,
  FLOW_UNIT_AFD = 5,
  FLOW_UNIT_BPD = 6,
  FLOW_UNIT_LPS = 7,
  FLOW_UNIT_LPM = 8,
  FLOW_UNIT_MLD = 9,
  FLOW_UNIT_CMH = 10,
  FLOW_UNIT_CMD = 11
};
enum FluxUnit { FLUX_UNIT_GFD = 0, FLUX_UNIT_LMD = 1, FLUX_UNIT_LMH = 2 };
enum PressureUnit {
  PRESSURE_UNIT_BAR = 0,
  PRESSURE_UNIT_PSI = 1,
  PRESSURE_UNIT_PA = 2,
  PRESSURE_UNIT_KPA = 3,
  PRESSURE_UNIT_MPA = 4,
  PRESSURE_UNIT_ATM = 5,
  PRESSURE_UNIT_MH2O = 6,
  PRESSURE_UNIT_MHG = 7,
  PRESSURE_UNIT_MMHG = 8
};
enum VelocityUnit { VELOCITY_UNIT_FPS = 0, VELOCITY_UNIT_MPS = 1 };
enum LengthUnit {
  LENGTH_UNIT_CM = 0,
  LENGTH_UNIT_MM = 1,
  LENGTH_UNIT_M = 2,
  LENGTH_UNIT_FT = 3,
  LENGTH_UNIT_INCH = 4,
  LENGTH_UNIT_MILE = 5
};
enum CapacityUnit {
  CAPACITY_UNIT_L = 0,
  CAPACITY_UNIT_M3 = 1,
  CAPACITY_UNIT_GAL = 2,
  CAPACITY_UNIT_UKGAL = 3
};
enum MassUnit {
  MASS_UNIT_MG = 0,
  MASS_UNIT_G = 1,
  MASS_UNIT_KG = 2,
  MASS_UNIT_T = 3,
  MASS_UNIT_LB = 4,
  MASS_UNIT_OZ = 5
};
enum MassflowUnit {
  MASSFLOW_UNIT_KG_PER_DAY = 0,
  MASSFLOW_UNIT_KG_PER_H = 1,
  MASSFLOW_UNIT_LB_PER_DAY = 2,
  MASSFLOW_UNIT_LB_PER_H = 3
};
enum MoneyUnit { MONEY_UNIT_RMB = 0, MONEY_UNIT_USD = 1 };
enum TemperatureUnit { TEMPERATURE_UNIT_C = 0, TEMPERATURE_UNIT_F = 1 };
enum PowerUnit { POWER_UNIT_KW = 0, POWER_UNIT_HP = 1 };
enum TimeUnit {
  TIME_UNIT_SECOND = 0,
  TIME_UNIT_MINUTE = 1,
  TIME_UNIT_HOUR = 2,
  TIME_UNIT_DAY = 3,
  TIME_UNIT_MONTH = 4,
  TIME_UNIT_YEAR = 5
};

/* ResultTableCode: the table argument of EXChangeResult. */
enum ResultTableCode {
  RESULT_FLOWS = 0,
  RESULT_CHEMICALS = 1,
  RESULT_POWER = 2,
  RESULT_RUNNING_COSTS = 3,
  RESULT_TOTAL_COSTS = 4,
  RESULT_TANKS = 5
};

/* Row indexes of the result tables. */
enum ChemicalSlot {
  CHEMICAL_FEED_ACID = 0,
  CHEMICAL_FEED_COAGULANT = 1,
  CHEMICAL_OXIDANT = 2,
  CHEMICAL_CEB_ACID = 3,
  CHEMICAL_CEB_ALKALI = 4,
  CHEMICAL_CEB_OXIDANT = 5,
  CHEMICAL_CIP_ACID = 6,
  CHEMICAL_CIP_ALKALI = 7,
  CHEMICAL_CIP_OXIDANT = 8
};
enum FlowRowIndex {
  FLOW_FEED = 0,
  FLOW_FEED_NET = 1,
  FLOW_FILTRATE_GROSS = 2,
  FLOW_FILTRATE_NET = 3,
  FLOW_TOTAL_WASTE = 4,
  FLOW_BW_WASTE = 5,
  FLOW_FF_WASTE = 6,
  FLOW_CEB_WASTE = 7,
  FLOW_CIP_WASTE = 8,
  FLOW_CROSS = 9,
  FLOW_AIR = 10, /* N.m3/h (maximum, minimum) and N.m3/day (average); never converted */
  FLOW_SPARE = 11
};
enum PowerRowIndex {
  POWER_FEED_PUMP = 0,
  POWER_RECIRCULATION_PUMP = 1,
  POWER_BACKWASH_PUMP = 2,
  POWER_CIP_PUMP = 3,
  POWER_OXIDANT_PUMP = 4,
  POWER_CEB_ACID_PUMP = 5,
  POWER_CEB_OXIDANT_PUMP = 6,
  POWER_CEB_ALKALI_PUMP = 7,
  POWER_CIP_TANK_HEATER = 8,
  POWER_COMPRESSOR = 9,
  POWER_VALVE_ACTUATORS = 10,
  POWER_INSTRUMENTATION = 11
};
enum TankRowIndex {
  TANK_OXIDANT = 0,
  TANK_CEB_ACID = 1,
  TANK_CEB_ALKALI = 2,
  TANK_CEB_OXIDANT = 3,
  TANK_CIP = 4,
  TANK_UF_PERMEATE = 5
};
enum RunCostRowIndex {
  RUNCOST_FEED_ACID = 0,
  RUNCOST_FEED_COAGULANT = 1,
  RUNCOST_BW_OXIDANT = 2,
  RUNCOST_CEB_ACID = 3,
  RUNCOST_CEB_ALKALI = 4,
  RUNCOST_CEB_OXIDANT = 5,
  RUNCOST_CIP_ACID = 6,
  RUNCOST_CIP_ALKALI = 7,
  RUNCOST_CIP_OXIDANT = 8,
  RUNCOST_FEED_PUMPS = 9,
  RUNCOST_RECIRCULATION_PUMPS = 10,
  RUNCOST_BW_PUMPS = 11,
  RUNCOST_CIP_PUMPS = 12,
  RUNCOST_OXIDANT_PUMPS = 13,
  RUNCOST_CEB_DOSING_PUMPS = 14,
  RUNCOST_CIP_TANK_HEATER = 15,
  RUNCOST_COMPRESSOR = 16,
  RUNCOST_VALVE_ACTUATORS = 17,
  RUNCOST_INSTRUMENTATION = 18,
  RUNCOST_SPARE = 19 /* settable, not readable */
};
enum TotalCostRowIndex { TOTALCOST_CHEMICALS = 0, TOTALCOST_POWER = 1, TOTALCOST_TOTAL = 2 };

/* RowFieldCode: the field argument of the row setters, the row getters and EXChangeResult.
 * "set" is what the setter accepts (else VESKAL_BEYOND_LIMITS), "get" what the getter returns in
 * display units; other fields give VESKAL_INVALID_CODE. A NAME field gives the row its fixed name
 * and ignores the value. An ID is at most 255. */
enum RowFieldCode {
  CHEMICAL_FIELD_ID = 0,            /* set: >= 0, cut to an integer */
  CHEMICAL_FIELD_NAME = 1,          /* set: the product name becomes the row's name */
  CHEMICAL_FIELD_PRICE = 2,         /* set: >= 0 */
  CHEMICAL_FIELD_CONCENTRATION = 3, /* set: 0 to 1 */
  CHEMICAL_FIELD_DOSE = 4,          /* set: > 0 */
  CHEMICAL_FIELD_DAILY_USAGE = 5,   /* set: >= 0; get: mass per day */

  FLOW_FIELD_ID = 0, /* set: >= 0, cut to an integer */
  FLOW_FIELD_NAME = 1,
  FLOW_FIELD_MINIMUM = 2, /* set: >= 0; get: flow */
  FLOW_FIELD_MAXIMUM = 3, /* set: >= 0; get: flow */
  FLOW_FIELD_AVERAGE = 4, /* set: >= 0; get: flow */

  POWER_FIELD_ID = 0,               /* set: >= 0, cut to an integer */
  POWER_FIELD_PUMP_EFFICIENCY = 1,  /* set: > 0 and <= 1 */
  POWER_FIELD_MOTOR_EFFICIENCY = 2, /* set: > 0 and <= 1 */
  POWER_FIELD_MAX_HEAD = 3,         /* set: > 0; get: pressure */
  POWER_FIELD_DESIGN_HEAD = 4,      /* set: >= 0; get: pressure */
  POWER_FIELD_FLOW = 5,             /* set: >= 0; get: flow */
  POWER_FIELD_RUN_FRACTION = 6,     /* set: 0 to 1; get: unconverted */
  POWER_FIELD_SPECIFIC_ENERGY = 7,  /* set: >= 0; get: times the power factor */
  POWER_FIELD_NAME = 8,

  TANK_FIELD_ID = 0, /* set: >= 0, cut to an integer */
  TANK_FIELD_NAME = 1,
  TANK_FIELD_AMOUNT = 2, /* set: >= 0, cut to an integer; get: as a float */
  TANK_FIELD_VOLUME = 3, /* set: >= 0; get: capacity */

  RUNCOST_FIELD_ID = 0, /* set: >= 0, cut to an integer */
  RUNCOST_FIELD_NAME = 1,
  RUNCOST_FIELD_QUANTITY = 2,   /* set: >= 0; get: times the mass factor */
  RUNCOST_FIELD_UNIT_PRICE = 3, /* set: >= 0; get: money x 1000 / capacity */
  RUNCOST_FIELD_COST = 4,       /* set: >= 0; get: money */

  TOTALCOST_FIELD_ID = 0, /* set: >= 0, cut to an integer */
  TOTALCOST_FIELD_NAME = 1,
  TOTALCOST_FIELD_UNIT_COST = 2, /* set: > 0; get: money x 1000 / capacity */
  TOTALCOST_FIELD_DAILY_COST = 3 /* set: > 0; get: money */
};

/* Ordinals of the exports, as bound by the caller on the original platform. */
enum VeskalOrdinal {
  ORD_EXOpen = 1,
  ORD_EXInitRun = 2,
  ORD_EXSolve = 3,
  ORD_EXClose = 4,
  ORD_EXSave = 5,
  ORD_EXSetSystemDesgnParam = 6,
  ORD_EXSetWaterResource = 7,
  ORD_EXSetRunTime = 8,
  ORD_EXSetChemicalStruct = 9,
  ORD_EXSetFlowStruct = 10,
  ORD_EXSetPowconsumerStruct = 11,
  ORD_EXSetTankStruct = 12,
  ORD_EXSetRuncostStruct = 13,
  ORD_EXSetTotalcostStruct = 14,
  ORD_EXSetOption = 15,
  ORD_EXChangeResult = 16,
  ORD_EXGetSystemDesgnParam = 17,
  ORD_EXGetWaterResourceValue = 18,
  ORD_EXGetChemicalValue = 19,
  ORD_EXGetFlowValue = 20,
  ORD_EXGetPowerValue = 21,
  ORD_EXGetTankValue = 22,
  ORD_EXGetRuncostValue = 23,
  ORD_EXGetTotalcostValue = 24,
  ORD_EXGetFlowUnits = 25,
  ORD_EXGetPressUnits = 26,
  ORD_EXGetFluxUnits = 27,
  ORD_EXGetVelocityUnits = 28,
  ORD_EXGetLengthUnits = 29,
  ORD_EXGetCapacityUnits = 30,
  ORD_EXGetMassUnits = 31,
  ORD_EXGetMassflowUnits = 32,
  ORD_EXGetMoneyUnits = 33,
  ORD_EXGetTemptUnits = 34,
  ORD_EXGetPowerUnits = 35,
  ORD_EXGetTimeUnits = 36,
  ORD_EXGetVersion = 37,
  ORD_EXGetErrorMsg = 38,
  ORD_EXSaveinpfile = 39,
  ORD_EXReport = 40,
  ORD_EXRunFirst = 41,
  ORD_EXRunNext = 42,
  ORD_EXConfigSkids = 43
};

/* 1. Opens the engine: resets the design state (the design texts, the skid counts, modules per
 * skid, the use way, the design flow type, the model-selection flag, the CIP duration, the module
 * estimate, the two flow ratios and the message language are kept from before), opens the design
 * input file for reading and the report (result) file for writing, which empties it, reads the
 * input and converts it to base units. An empty report name sends the report to standard output.
 * The error file name is only compared with the other two. An engine left open is closed first.
 * Returns VESKAL_SAME_FILE_NAMES when two names are equal (ASCII letters in any case) or name one
 * file, VESKAL_INPUT_NOT_OPENED or VESKAL_REPORT_NOT_OPENED when a file cannot be opened or its name
 * is longer than 259 bytes, VESKAL_NO_MEMORY, or the first error of the input file, whose lines and
 * message the report file then holds. */
VESKAL_API int32_t EXOpen(const char* inputFile, const char* reportFile, const char* errorFile);

/* 2. No operation; returns VESKAL_OK. */
VESKAL_API int32_t EXInitRun(int32_t ignored);

/* 3. Open. Runs the design calculation; a failure's message is also written to the report file. */
VESKAL_API int32_t EXSolve(void);

/* 4. Frees the result tables, closes the input and report files (never standard output). Every
 * other value stays readable. Always VESKAL_OK, also on a closed engine. */
VESKAL_API int32_t EXClose(void);

/* 5. No operation; returns VESKAL_OK. */
VESKAL_API int32_t EXSave(void);

/* 6. Sets a design value (DesignParamCode), in base units. The code is checked before the value. */
VESKAL_API int32_t EXSetSystemDesgnParam(int32_t code, float value);

/* 7. Sets a feed water value (WaterResourceCode), in base units. */
VESKAL_API int32_t EXSetWaterResource(int32_t code, float value);

/* 8. Sets an operation time in seconds, a count or the report content mask (RunTimeCode). */
VESKAL_API int32_t EXSetRunTime(int32_t code, int32_t value);

/* 9 to 14. Set one field (RowFieldCode) of one row of a result table, in base units. Checked in
 * this order: the table exists (else VESKAL_NO_MEMORY), the row (else the table's index status),
 * the field (else VESKAL_INVALID_CODE), the value (else VESKAL_BEYOND_LIMITS). Rows: chemicals 0
 * to 8, flows 0 to 11, power 0 to 11, tanks 0 to 5, running costs 0 to 19, totals 0 to 2. */
VESKAL_API int32_t EXSetChemicalStruct(int32_t field, int32_t row, float value);
VESKAL_API int32_t EXSetFlowStruct(int32_t field, int32_t row, float value);
VESKAL_API int32_t EXSetPowconsumerStruct(int32_t field, int32_t row, float value);
VESKAL_API int32_t EXSetTankStruct(int32_t field, int32_t row, float value);
VESKAL_API int32_t EXSetRuncostStruct(int32_t field, int32_t row, float value);
VESKAL_API int32_t EXSetTotalcostStruct(int32_t field, int32_t row, float value);

/* 15. Sets a unit choice, a mode or the design basis text (OptionCode). VESKAL_NO_MEMORY for a null
 * text, VESKAL_INVALID_CODE for a code outside the table or a text that matches no entry. */
VESKAL_API int32_t EXSetOption(int32_t code, const char* text);

/* 16. The row setter of a table (ResultTableCode) with field, row and value. */
VESKAL_API int32_t EXChangeResult(int32_t table, int32_t field, int32_t row, float value);

/* 17. Reads a design value (DesignParamCode). Stores 0 first, so a refused code leaves 0. */
VESKAL_API int32_t EXGetSystemDesgnParam(int32_t code, float* value);

/* 18. No operation: returns VESKAL_OK and leaves the output untouched. */
VESKAL_API int32_t EXGetWaterResourceValue(int32_t code, float* value);

/* 19 to 24. Read one field (RowFieldCode) of one row in display units. Checked as the setters do;
 * each stores 0 first, except EXGetFlowValue, which leaves its output untouched on a failure. Rows:
 * chemicals 0 to 8, flows 0 to 11, power 0 to 11, tanks 0 to 5, running costs 0 to 18, totals 0
 * to 2. */
VESKAL_API int32_t EXGetChemicalValue(int32_t row, int32_t field, float* value);
VESKAL_API int32_t EXGetFlowValue(int32_t row, int32_t field, float* value);
VESKAL_API int32_t EXGetPowerValue(int32_t row, int32_t field, float* value);
VESKAL_API int32_t EXGetTankValue(int32_t row, int32_t field, float* value);
VESKAL_API int32_t EXGetRuncostValue(int32_t row, int32_t field, float* value);
VESKAL_API int32_t EXGetTotalcostValue(int32_t row, int32_t field, float* value);

/* 25 to 36. Open. Store the current unit choice of one quantity (the unit enums above); each
 * stores -1 first, which is what a closed engine leaves. */
VESKAL_API int32_t EXGetFlowUnits(int32_t* unit);
VESKAL_API int32_t EXGetPressUnits(int32_t* unit);
VESKAL_API int32_t EXGetFluxUnits(int32_t* unit);
VESKAL_API int32_t EXGetVelocityUnits(int32_t* unit);
VESKAL_API int32_t EXGetLengthUnits(int32_t* unit);
VESKAL_API int32_t EXGetCapacityUnits(int32_t* unit);
VESKAL_API int32_t EXGetMassUnits(int32_t* unit);
VESKAL_API int32_t EXGetMassflowUnits(int32_t* unit);
VESKAL_API int32_t EXGetMoneyUnits(int32_t* unit);
VESKAL_API int32_t EXGetTemptUnits(int32_t* unit);
VESKAL_API int32_t EXGetPowerUnits(int32_t* unit);
VESKAL_API int32_t EXGetTimeUnits(int32_t* unit);

/* 37. Stores VESKAL_VERSION. */
VESKAL_API int32_t EXGetVersion(int32_t* version);

/* 38. Copies the message text of a status into buffer: at most length - 1 bytes, cut at a
 * character boundary, then a zero byte. The language is Chinese until a design input file has named
 * another in its "ReportLangue" line; it then stays for the rest of the process. Codes 1 and 2 copy
 * nothing. Returns VESKAL_NO_MEMORY for a null buffer, VESKAL_NO_MESSAGE for a length of 0 or less
 * (nothing written) or when the buffer then holds the empty text. */
VESKAL_API int32_t EXGetErrorMsg(int32_t code, char* buffer, int32_t length);

/* 39. Open. Writes the result file to path, as EXReport does with a path. */
VESKAL_API int32_t EXSaveinpfile(const char* path);

/* 40. Open. Writes the result file: to path when it is not empty, else into the report file of
 * EXOpen (nothing when that is standard output). VESKAL_REPORT_PATH_NOT_OPENED when path cannot be
 * opened, VESKAL_REPORT_WRITE_FAILED when a line, the flush or the close failed; a failure's message
 * is also written to the report file. */
VESKAL_API int32_t EXReport(const char* path);

/* 41. Open. Estimates the module count the design flow needs (DESIGN_MODULE_ESTIMATE); a failure
 * sets the estimate to 0 and its message is written to the report file. */
VESKAL_API int32_t EXRunFirst(void);

/* 42. The next feasible skid configuration for the module estimate. Before the first call set
 * *skids to one less than the first skid count wanted; each call tries one skid more and passes the
 * values back. Returns VESKAL_RUNNEXT_ROW for a row, VESKAL_RUNNEXT_LAST for the last row (written
 * too) and VESKAL_RUNNEXT_NONE when no row is left (nothing written). */
VESKAL_API int32_t EXRunNext(int32_t* skids, int32_t* modulesPerSkid, int32_t* standbySkids,
                             int32_t* offlineSkids);

/* 43. Open. The standby skids a large system of `skids` skids needs. */
VESKAL_API int32_t EXConfigSkids(int32_t skids, int32_t* standbySkids);

#ifdef __cplusplus
}
#endif

#endif /* VESKAL_H */
