/*
 * Times a complete walk through the catalogue library, with opening and closing inside the
 * measured loop so that their cost counts.
 */
#include <benchmark/benchmark.h>

#include "ostrel.h"

// One full pass: open, every lookup of every table through the cursors, close.
static void BM_CatalogueFullPass(benchmark::State& state) {
  static const int32_t modelCodes[] = {MODEL_ID,       MODEL_NAME,      MODEL_LENGTH,
                                       MODEL_DIAMETER, MODEL_AREA,      MODEL_VOLUME,
                                       MODEL_VALUE_47, MODEL_VALUE_107, MODEL_VALUE_108};
  static const int32_t limitCodes[] = {1,  2,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                       20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 48,
                                       34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46};
  // One buffer serves all lookups; each result overwrites the last, and DoNotOptimize keeps the
  // compiler from dropping the reads.
  char out[OSTREL_TEXT_SIZE];
  for (auto _ : state) {
    EXOpenData();
    for (int32_t code : modelCodes) {
      // The previous walk ran to OSTREL_END, so the position is reset before each new code.
      EX_ResetIndex(0, 0, 0);
      while (EX_GetNextModelData(code, out, 0) != OSTREL_END) benchmark::DoNotOptimize(out);
    }
    for (int32_t code : limitCodes)
      for (int32_t index : {0, 1}) {
        // Reset for each index too: 43 codes with two indexes make 86 walks.
        EX_ResetIndex(0, 0, 0);
        while (EX_GetNextUseLimits(code, out, index) != OSTREL_END) benchmark::DoNotOptimize(out);
      }
    // Counts through the kinds, so it relies on their values being consecutive.
    for (int32_t kind = SUGGEST_PAIR_0; kind <= SUGGEST_CEB_MODE; ++kind)
      for (int32_t index : {0, 1}) {
        EX_ResetIndex(0, 0, 0);
        while (EX_GetNextSuggestParam(kind, out, index) != OSTREL_END) benchmark::DoNotOptimize(out);
      }
    EXCloseData();
  }
}
BENCHMARK(BM_CatalogueFullPass);
