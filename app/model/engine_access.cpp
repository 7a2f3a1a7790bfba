/*
 * Adapts the EX functions of the engine library to IDesignEngine, so the document runs on the real
 * engine or a substitute through one interface. The adapter holds no data and the functions take
 * no handle, so users of VeskalEngine() share whatever state the library keeps between Open and
 * Close. Statuses go back untranslated.
 */
#include "engine_access.h"

#include "veskal.h"

namespace quorel {
namespace {

class CVeskalEngine : public IDesignEngine {
 public:
  int32_t Open(const char* inputFile, const char* reportFile, const char* errorFile) override {
    return EXOpen(inputFile, reportFile, errorFile);
  }
  int32_t Close() override { return EXClose(); }
  int32_t SetOption(int32_t code, const char* text) override { return EXSetOption(code, text); }
  int32_t SetSystemDesgnParam(int32_t code, float value) override {
    return EXSetSystemDesgnParam(code, value);
  }
  int32_t Solve() override { return EXSolve(); }
  int32_t SetRunTime(int32_t code, int32_t value) override { return EXSetRunTime(code, value); }
  int32_t Report(const char* path) override { return EXReport(path); }
  int32_t GetSystemDesgnParam(int32_t code, float* value) override {
    return EXGetSystemDesgnParam(code, value);
  }
  int32_t GetChemicalValue(int32_t row, int32_t field, float* value) override {
    return EXGetChemicalValue(row, field, value);
  }
  int32_t GetFlowValue(int32_t row, int32_t field, float* value) override {
    return EXGetFlowValue(row, field, value);
  }
  int32_t GetPowerValue(int32_t row, int32_t field, float* value) override {
    return EXGetPowerValue(row, field, value);
  }
  int32_t GetTankValue(int32_t row, int32_t field, float* value) override {
    return EXGetTankValue(row, field, value);
  }
  int32_t GetRuncostValue(int32_t row, int32_t field, float* value) override {
    return EXGetRuncostValue(row, field, value);
  }
  int32_t GetTotalcostValue(int32_t row, int32_t field, float* value) override {
    return EXGetTotalcostValue(row, field, value);
  }
  // `code` is a status that another method returned, so remapping one there would fetch the wrong
  // text here.
  int32_t GetErrorMsg(int32_t code, char* buffer, int32_t length) override {
    return EXGetErrorMsg(code, buffer, length);
  }
  int32_t RunFirst() override { return EXRunFirst(); }
  // `skids` goes in and out: the configuration list starts it at estimate / 150, so 1200 modules
  // give 8. The status tells a further row from the last.
  int32_t RunNext(int32_t* skids, int32_t* modulesPerSkid, int32_t* standbySkids,
                  int32_t* offlineSkids) override {
    return EXRunNext(skids, modulesPerSkid, standbySkids, offlineSkids);
  }
  int32_t ConfigSkids(int32_t skids, int32_t* standbySkids) override {
    return EXConfigSkids(skids, standbySkids);
  }
};

}  // namespace

IDesignEngine& VeskalEngine() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static CVeskalEngine engine;
  return engine;
}

}  // namespace quorel
