// The design engine as the document reaches it, so that tests can supply their own.
//
// One method per engine function the program calls, named as that function without its "EX"
// prefix, with its arguments and statuses (EngineErrorCode, veskal.h); the engine library's own
// forwards each call unchanged.
#pragma once

#include <cstdint>

namespace quorel {

class IDesignEngine {
 public:
  virtual ~IDesignEngine() = default;

  virtual int32_t Open(const char* inputFile, const char* reportFile, const char* errorFile) = 0;
  virtual int32_t Close() = 0;
  virtual int32_t SetOption(int32_t code, const char* text) = 0;
  virtual int32_t SetSystemDesgnParam(int32_t code, float value) = 0;
  virtual int32_t Solve() = 0;
  virtual int32_t SetRunTime(int32_t code, int32_t value) = 0;
  virtual int32_t Report(const char* path) = 0;
  virtual int32_t GetSystemDesgnParam(int32_t code, float* value) = 0;
  virtual int32_t GetChemicalValue(int32_t row, int32_t field, float* value) = 0;
  virtual int32_t GetFlowValue(int32_t row, int32_t field, float* value) = 0;
  virtual int32_t GetPowerValue(int32_t row, int32_t field, float* value) = 0;
  virtual int32_t GetTankValue(int32_t row, int32_t field, float* value) = 0;
  virtual int32_t GetRuncostValue(int32_t row, int32_t field, float* value) = 0;
  virtual int32_t GetTotalcostValue(int32_t row, int32_t field, float* value) = 0;
  virtual int32_t GetErrorMsg(int32_t code, char* buffer, int32_t length) = 0;
  virtual int32_t RunFirst() = 0;
  virtual int32_t RunNext(int32_t* skids, int32_t* modulesPerSkid, int32_t* standbySkids,
                          int32_t* offlineSkids) = 0;
  virtual int32_t ConfigSkids(int32_t skids, int32_t* standbySkids) = 0;
};

// The engine library itself.
IDesignEngine& VeskalEngine();

}  // namespace quorel
