// The 43 exported functions: gates, null checks and the hand-over to the internal operations on
// the process-global state. No exception leaves this file.
#include <new>

#include "design_calculation.h"
#include "engine_open.h"
#include "engine_state.h"
#include "messages.h"
#include "result_tables.h"
#include "result_writer.h"
#include "scalar_params.h"
#include "skid_configurations.h"
#include "units.h"
#include "veskal.h"

using veskal::EngineState;
using veskal::GlobalState;
using veskal::UnitQuantity;

namespace {

// The internals allocate only through the standard library; running out of memory is the one
// failure that can throw.
template <typename F>
int32_t Guarded(F&& body) {
  // Callers come in through C linkage, so an exception has to end here as a status. The catch
  // takes every type, which means that anything a body throws reaches the caller as
  // VESKAL_NO_MEMORY.
  try {
    return body();
  } catch (...) {
    return VESKAL_NO_MEMORY;
  }
}

// A failed call of the calculation and report services leaves its message in the report file.
int32_t Reported(EngineState& s, int32_t status) {
  // The status passes through unchanged, so a call can be wrapped without altering what its caller
  // sees. The exports use it inside the Guarded body, which also covers an exception thrown while
  // the message is being written.
  if (status != VESKAL_OK) veskal::ReportError(s, status);
  return status;
}

// Needs no open project: the choices start at the defaults in EngineInputs, and closing the engine
// leaves them as they were.
int32_t UnitGetter(UnitQuantity q, int32_t* out) {
  return veskal::GetUnitChoice(GlobalState(), q, out);
}

}  // namespace

extern "C" {

// There is no opened check, since OpenEngine first closes whatever an earlier call left open. It
// also writes its own failure message, so wrapping it in Reported would write that message twice.
// After a failure the opened flag stays false and the gated exports answer VESKAL_NOT_OPEN.
int32_t EXOpen(const char* inputFile, const char* reportFile, const char* errorFile) {
  return Guarded([&] { return veskal::OpenEngine(GlobalState(), inputFile, reportFile, errorFile); });
}

int32_t EXInitRun(int32_t) {
  return VESKAL_OK;
}

// The gate stands outside Reported, so a call without an open project returns its status and
// writes no message. EXSaveinpfile, EXReport, EXRunFirst and EXConfigSkids are built the same way.
int32_t EXSolve(void) {
  EngineState& s = GlobalState();
  if (!s.opened) return VESKAL_NOT_OPEN;
  return Guarded([&] { return Reported(s, veskal::RunDesignCalculation(s)); });
}

// Can be called twice or before EXOpen: CloseEngine tests each file before closing it and then
// clears the pointer. Inputs and kept fields survive the close.
int32_t EXClose(void) {
  veskal::CloseEngine(GlobalState());
  return VESKAL_OK;
}

int32_t EXSave(void) {
  return VESKAL_OK;
}

// The setters do not test the opened flag here and hand back the internal status as it is, without
// passing it through Reported.
int32_t EXSetSystemDesgnParam(int32_t code, float value) {
  return veskal::SetDesignParam(GlobalState(), code, value);
}

int32_t EXSetWaterResource(int32_t code, float value) {
  return veskal::SetWaterResourceValue(GlobalState(), code, value);
}

int32_t EXSetRunTime(int32_t code, int32_t value) {
  return veskal::SetRunTimeValue(GlobalState(), code, value);
}

// The table setters take the field before the row, while the table getters take the row before the
// field. Both are int32_t, so the compiler does not notice swapped arguments.
int32_t EXSetChemicalStruct(int32_t field, int32_t row, float value) {
  return Guarded([&] { return veskal::SetChemicalField(GlobalState(), field, row, value); });
}

int32_t EXSetFlowStruct(int32_t field, int32_t row, float value) {
  return Guarded([&] { return veskal::SetFlowField(GlobalState(), field, row, value); });
}

int32_t EXSetPowconsumerStruct(int32_t field, int32_t row, float value) {
  return Guarded([&] { return veskal::SetPowerField(GlobalState(), field, row, value); });
}

int32_t EXSetTankStruct(int32_t field, int32_t row, float value) {
  return Guarded([&] { return veskal::SetTankField(GlobalState(), field, row, value); });
}

int32_t EXSetRuncostStruct(int32_t field, int32_t row, float value) {
  return Guarded([&] { return veskal::SetRunCostField(GlobalState(), field, row, value); });
}

int32_t EXSetTotalcostStruct(int32_t field, int32_t row, float value) {
  return Guarded([&] { return veskal::SetTotalCostField(GlobalState(), field, row, value); });
}

int32_t EXSetOption(int32_t code, const char* text) {
  return Guarded([&] { return veskal::SetOption(GlobalState(), code, text); });
}

int32_t EXChangeResult(int32_t table, int32_t field, int32_t row, float value) {
  return Guarded([&] { return veskal::ChangeResult(GlobalState(), table, field, row, value); });
}

int32_t EXGetSystemDesgnParam(int32_t code, float* value) {
  return veskal::GetDesignParam(GlobalState(), code, value);
}

int32_t EXGetWaterResourceValue(int32_t, float*) {
  return VESKAL_OK;
}

int32_t EXGetChemicalValue(int32_t row, int32_t field, float* value) {
  return veskal::GetChemicalValue(GlobalState(), row, field, value);
}

int32_t EXGetFlowValue(int32_t row, int32_t field, float* value) {
  return veskal::GetFlowValue(GlobalState(), row, field, value);
}

int32_t EXGetPowerValue(int32_t row, int32_t field, float* value) {
  return veskal::GetPowerValue(GlobalState(), row, field, value);
}

int32_t EXGetTankValue(int32_t row, int32_t field, float* value) {
  return veskal::GetTankValue(GlobalState(), row, field, value);
}

int32_t EXGetRuncostValue(int32_t row, int32_t field, float* value) {
  return veskal::GetRunCostValue(GlobalState(), row, field, value);
}

int32_t EXGetTotalcostValue(int32_t row, int32_t field, float* value) {
  return veskal::GetTotalCostValue(GlobalState(), row, field, value);
}

// The number returned is an index into the unit tables, such as FLOW_UNIT_CMH, which is the
// default here.
int32_t EXGetFlowUnits(int32_t* unit) {
  return UnitGetter(UnitQuantity::Flow, unit);
}
int32_t EXGetPressUnits(int32_t* unit) {
  return UnitGetter(UnitQuantity::Pressure, unit);
}
int32_t EXGetFluxUnits(int32_t* unit) {
  return UnitGetter(UnitQuantity::Flux, unit);
}
int32_t EXGetVelocityUnits(int32_t* unit) {
  return UnitGetter(UnitQuantity::Velocity, unit);
}
int32_t EXGetLengthUnits(int32_t* unit) {
  return UnitGetter(UnitQuantity::Length, unit);
}
int32_t EXGetCapacityUnits(int32_t* unit) {
  return UnitGetter(UnitQuantity::Capacity, unit);
}
int32_t EXGetMassUnits(int32_t* unit) {
  return UnitGetter(UnitQuantity::Mass, unit);
}
int32_t EXGetMassflowUnits(int32_t* unit) {
  return UnitGetter(UnitQuantity::Massflow, unit);
}
int32_t EXGetMoneyUnits(int32_t* unit) {
  return UnitGetter(UnitQuantity::Money, unit);
}
int32_t EXGetTemptUnits(int32_t* unit) {
  return UnitGetter(UnitQuantity::Temperature, unit);
}
int32_t EXGetPowerUnits(int32_t* unit) {
  return UnitGetter(UnitQuantity::Power, unit);
}
int32_t EXGetTimeUnits(int32_t* unit) {
  return UnitGetter(UnitQuantity::Time, unit);
}

int32_t EXGetVersion(int32_t* version) {
  // A null output pointer is answered with VESKAL_NO_MEMORY, as in EXConfigSkids.
  if (!version) return VESKAL_NO_MEMORY;
  *version = VESKAL_VERSION;
  return VESKAL_OK;
}

// Has no opened gate, so the text for a failed EXOpen or for VESKAL_NOT_OPEN can still be asked
// for.
int32_t EXGetErrorMsg(int32_t code, char* buffer, int32_t length) {
  return veskal::CopyErrorMessage(GlobalState(), code, buffer, length);
}

// Writes the same report as EXReport does for a named file, but hands the path on as it is,
// without giving null or empty a meaning of its own.
int32_t EXSaveinpfile(const char* path) {
  EngineState& s = GlobalState();
  if (!s.opened) return VESKAL_NOT_OPEN;
  return Guarded([&] { return Reported(s, veskal::WriteReportToFile(s, path)); });
}

int32_t EXReport(const char* path) {
  EngineState& s = GlobalState();
  if (!s.opened) return VESKAL_NOT_OPEN;
  return Guarded([&] {
    // Null and empty both mean the report file already opened by EXOpen, which is stdout if that
    // was given an empty report name. The null test has to come first, as the second test reads
    // through the pointer.
    bool toOpenFile = !path || *path == '\0';
    return Reported(s, toOpenFile ? veskal::WriteReportToOpenFile(s) : veskal::WriteReportToFile(s, path));
  });
}

// Comes before EXRunNext, which works from the ModuleEstimate left in the kept fields. Closing the
// engine does not clear that estimate.
int32_t EXRunFirst(void) {
  EngineState& s = GlobalState();
  if (!s.opened) return VESKAL_NOT_OPEN;
  return Guarded([&] {
    int32_t status = veskal::RunFirstConfiguration(s);
    // An estimate from a failed run would list configurations for it.
    if (status != VESKAL_OK) s.kept.ModuleEstimate = 0;
    return Reported(s, status);
  });
}

int32_t EXRunNext(int32_t* skids, int32_t* modulesPerSkid, int32_t* standbySkids, int32_t* offlineSkids) {
  // All four pointers are checked before any work, so a call with one missing writes none of the
  // others.
  if (!skids || !modulesPerSkid || !standbySkids || !offlineSkids) return VESKAL_RUNNEXT_NONE;
  EngineState& s = GlobalState();
  // Guarded is not used because it would answer VESKAL_NO_MEMORY; here an exception gives
  // VESKAL_RUNNEXT_NONE, the same answer as a null pointer.
  try {
    return veskal::NextSkidConfiguration(s, s.kept.ModuleEstimate, skids, modulesPerSkid, standbySkids,
                                         offlineSkids);
  } catch (...) {
    return VESKAL_RUNNEXT_NONE;
  }
}

int32_t EXConfigSkids(int32_t skids, int32_t* standbySkids) {
  EngineState& s = GlobalState();
  if (!s.opened) return VESKAL_NOT_OPEN;
  // Tested after the gate, so a null pointer without an open project still gives VESKAL_NOT_OPEN.
  // This return writes no message to the report file, unlike a failure of ConfigureStandbySkids.
  if (!standbySkids) return VESKAL_NO_MEMORY;
  return Guarded([&] { return Reported(s, veskal::ConfigureStandbySkids(s, skids, standbySkids)); });
}

}  // extern "C"
