/*
 * Adapts the C-style catalogue library to ICatalogue by turning its status codes into bool. The
 * adapter holds no state of its own, so whatever Open and Close change lives in the library.
 */
#include "catalogue_access.h"

#include "ostrel.h"

namespace quorel {
namespace {

class COstrelCatalogue : public ICatalogue {
 public:
  bool Open() override { return EXOpenData() == OSTREL_OK; }
  void Close() override { EXCloseData(); }

  bool GetUseLimit(int32_t useWay, int32_t code, int32_t index, float& value) override {
    // The library takes the output pointer before the index, the reverse of this interface.
    return EX_GetUseLimits(useWay, code, &value, index) == OSTREL_OK;
  }
  bool GetSuggestFloat(int32_t waterClass, int32_t kind, int32_t index, float& value) override {
    return EX_GetSuggestParam(waterClass, kind, &value, index) == OSTREL_OK;
  }
  bool GetSuggestInt(int32_t waterClass, int32_t kind, int32_t index, int32_t& value) override {
    return EX_GetSuggestParam(waterClass, kind, &value, index) == OSTREL_OK;
  }
  bool GetModelFloatByName(const std::string& model, int32_t code, float& value) override {
    return EX_GetModelDataByname(model.c_str(), code, &value, 0) == OSTREL_OK;
  }
};

}  // namespace

ICatalogue& OstrelCatalogue() {
  // Built on the first call and shared by all callers, who must not delete it.
  static COstrelCatalogue catalogue;
  return catalogue;
}

}  // namespace quorel
