// The units the program and the engine share, one table per quantity in the order of the unit
// choice (the index the program stores and the engine's unit getters report): each unit's keyword
// in the design input file's "[Option]" section, its label on the program's pages, its label in
// the engine's result file and its factor.
//
// A factor is the number of units in one base unit (bar, m3/h, L/m2/h, m/s, m, m3, kg, RMB, kW),
// a single-precision float with exactly the decimals given. Temperatures are converted by formula:
// their "factor" is the sign the program's factor slot carries (+1 deg C, -1 deg F). Times are
// converted by the "[Runtime]" words: their factor is the program's number of units in one day.
#pragma once

namespace quorel {

struct UnitDefinition {
  const char* keyword;      // "[Option]" keyword
  const char* label;        // shown on the program's pages
  const char* resultLabel;  // in the result file, HTML entities with their ampersand escaped
  float factor;
};

inline constexpr UnitDefinition kPressureUnits[] = {
    {"BAR", "bar", "bar", 1.0f},       {"PSI", "psi", "psi", 14.5038f},  {"PAR", "pa", "pa", 100000.0f},
    {"KPA", "kpa", "kpa", 100.0f},     {"MPA", "mpa", "mpa", 0.1f},      {"ATM", "atm", "atm", 0.986923f},
    {"MHO", "mH2O", "mH2O", 10.1972f}, {"MHG", "mHg", "mHg", 0.750061f}, {"MMHG", "mmHg", "mmHg", 750.061f},
};

// The labels of BPD ("lb/day") and MLD ("cube mile/day", "mile&amp;sup3;/day") are as they have
// always been shown, whatever the factors stand for.
inline constexpr UnitDefinition kFlowUnits[] = {
    {"CFS", "ft3/s", "ft&amp;sup3;/s", 0.00981f},
    {"CFH", "ft3/h", "ft&amp;sup3;/h", 35.314f},
    {"GPM", "gpm", "gpm", 4.403f},
    {"UKGPM", "gpm(uk)", "gpm (uk)", 3.667f},
    {"MGD", "mgd", "mgd", 0.00634f},
    {"AFD", "a-f/day", "a-f/day", 0.01946f},
    {"BPD", "lb/day", "lb/day", 151.0f},
    {"LPS", "l/s", "L/s", 0.2778f},
    {"LPM", "l/min", "L/min", 16.667f},
    {"MLD", "cube mile/day", "mile&amp;sup3;/day", 0.024f},
    {"CMH", "m3/hr", "m&amp;sup3;/h", 1.0f},
    {"CMD", "m3/day", "m&amp;sup3;/day", 24.0f},
};

inline constexpr UnitDefinition kFluxUnits[] = {
    {"GFD", "gfd", "g/ft&amp;sup2;/day", 0.589f},
    {"LMD", "lmd", "L/m&amp;sup2;/day", 24.0f},
    {"LMH", "lmh", "L/m&amp;sup2;/h", 1.0f},
};

inline constexpr UnitDefinition kVelocityUnits[] = {
    {"FPS", "ft/s", "ft/s", 3.281f},
    {"MPS", "m/s", "m/s", 1.0f},
};

// Areas take the square of the length factor.
inline constexpr UnitDefinition kLengthUnits[] = {
    {"CM", "cm", "cm", 100.0f},
    {"MM", "mm", "mm", 1000.0f},
    {"M", "m", "m", 1.0f},
    {"FT", "ft", "ft", 3.281f},
    {"INCH", "in", "&amp;Prime;", 39.369f},
    {"ML", "mile", "mile", 0.0006214f},
};

inline constexpr UnitDefinition kCapacityUnits[] = {
    {"L", "l", "L", 1000.0f},
    {"M3", "m3", "m&amp;sup3;", 1.0f},
    {"G", "gallons", "gal", 264.19f},
    {"UKG", "gallons(uk)", "gal (uk)", 219.97f},
};

inline constexpr UnitDefinition kMassUnits[] = {
    {"MG", "mg", "mg", 1000000.0f}, {"GM", "g", "g", 1000.0f},  {"KG", "kg", "kg", 1.0f},
    {"T", "T", "t", 0.001f},        {"LB", "lb", "lb", 2.205f}, {"OZ", "ounce", "ounce", 35.27f},
};

inline constexpr UnitDefinition kTemperatureUnits[] = {
    {"C", "deg C", "&amp;deg;C", 1.0f},
    {"F", "deg F", "&amp;deg;F", -1.0f},
};

inline constexpr UnitDefinition kMoneyUnits[] = {
    {"RMB", "RMB", "RMB", 1.0f},
    {"USA", "US$", "US$", 0.125f},
};

inline constexpr UnitDefinition kTimeUnits[] = {
    {"SEC", "second(s)", "s", 86400.0f},
    {"MINU", "minute(s)", "min", 1440.0f},
    {"HOUR", "hour(s)", "h", 24.0f},
    {"DAY", "day(s)", "day", 1.0f},
    {"MONTH", "month(s)", "month", float(1.0 / 30)},
    {"YEAR", "year(s)", "year", float(1.0 / 365)},
};

inline constexpr UnitDefinition kPowerUnits[] = {
    {"KW", "kw", "kW", 1.0f},
    {"HP", "hp", "hp", 1.341f},
};

}  // namespace quorel
