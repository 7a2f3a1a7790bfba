// The module catalogue as the model reaches it, so that tests can supply their own.
//
// Each lookup answers true and writes its output only when the catalogue returns OSTREL_OK, as
// the library writes nothing on a failed lookup.
#pragma once

#include <cstdint>
#include <string>

namespace quorel {

class ICatalogue {
 public:
  virtual ~ICatalogue() = default;

  // EXOpenData: false when the tables cannot be built.
  virtual bool Open() = 0;
  // EXCloseData
  virtual void Close() = 0;
  // EX_GetUseLimits: a use-limit value (UseLimitCode) of a use way, low or high by `index`.
  virtual bool GetUseLimit(int32_t useWay, int32_t code, int32_t index, float& value) = 0;
  // EX_GetSuggestParam for the float kinds (SuggestKind) and for the integer kind 5.
  virtual bool GetSuggestFloat(int32_t waterClass, int32_t kind, int32_t index, float& value) = 0;
  virtual bool GetSuggestInt(int32_t waterClass, int32_t kind, int32_t index, int32_t& value) = 0;
  // EX_GetModelDataByname for the float codes (ModelDataCode 3 to 6).
  virtual bool GetModelFloatByName(const std::string& model, int32_t code, float& value) = 0;
};

// The catalogue library itself.
ICatalogue& OstrelCatalogue();

}  // namespace quorel
