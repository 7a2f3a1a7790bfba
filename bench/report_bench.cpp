// The result file of a typical design (every treatment chosen, six skids): writing it, and turning
// it into the English report with libxslt as the report display does.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "veskal.h"

namespace {

const std::string kInput = std::string(VESKAL_BENCH_DATA) + "/report_si.inp";
const std::string kStyleSheet = std::string(QUOREL_PROGRAM_DIR) + "/reporten.xslt";

// A folder of its own for the work files; the solved design stays open while the benchmark runs.
struct SolvedDesign {
  std::string folder, report, result;
  bool ok = false;
  SolvedDesign() {
    char pattern[] = "/tmp/veskal-bench-XXXXXX";
    if (!mkdtemp(pattern)) return;
    folder = pattern;
    report = folder + "/quorelresult.xml";
    result = folder + "/saved.xml";
    ok = EXOpen(kInput.c_str(), report.c_str(), (folder + "/engerror.txt").c_str()) == VESKAL_OK &&
         EXSolve() == VESKAL_OK && EXReport(result.c_str()) == VESKAL_OK;
  }
  ~SolvedDesign() {
    EXClose();
    std::remove(report.c_str());
    std::remove(result.c_str());
    std::remove((folder + "/engerror.txt").c_str());
    rmdir(folder.c_str());
  }
};

void BM_WriteResultFile(benchmark::State& state) {
  SolvedDesign design;
  if (!design.ok) return state.SkipWithError("the design did not solve");
  for (auto _ : state)
    if (EXReport(design.result.c_str()) != VESKAL_OK) return state.SkipWithError("EXReport failed");
}
BENCHMARK(BM_WriteResultFile)->Unit(benchmark::kMillisecond);

std::string Transform(xsltStylesheet* sheet, const std::string& xmlPath) {
  xmlDoc* xml = xmlReadFile(xmlPath.c_str(), nullptr, XML_PARSE_NONET);
  xmlDoc* html = xml ? xsltApplyStylesheet(sheet, xml, nullptr) : nullptr;
  std::string text;
  xmlChar* out = nullptr;
  int length = 0;
  if (html && xsltSaveResultToString(&out, &length, html, sheet) == 0 && out)
    text.assign(reinterpret_cast<const char*>(out), static_cast<size_t>(length));
  xmlFree(out);
  xmlFreeDoc(html);
  xmlFreeDoc(xml);
  return text;
}

// Everything the report display does for one report: both files read, the transformation, the text.
void BM_TransformWithEnglishStyleSheet(benchmark::State& state) {
  SolvedDesign design;
  if (!design.ok) return state.SkipWithError("the design did not solve");
  for (auto _ : state) {
    xsltStylesheet* sheet = xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>(kStyleSheet.c_str()));
    if (!sheet) return state.SkipWithError("the style sheet does not load");
    std::string html = Transform(sheet, design.result);
    xsltFreeStylesheet(sheet);
    if (html.empty()) return state.SkipWithError("the transformation failed");
    benchmark::DoNotOptimize(html);
  }
}
BENCHMARK(BM_TransformWithEnglishStyleSheet)->Unit(benchmark::kMillisecond);

// The transformation alone, with the style sheet read once.
void BM_TransformOnly(benchmark::State& state) {
  SolvedDesign design;
  if (!design.ok) return state.SkipWithError("the design did not solve");
  xsltStylesheet* sheet = xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>(kStyleSheet.c_str()));
  if (!sheet) return state.SkipWithError("the style sheet does not load");
  for (auto _ : state) benchmark::DoNotOptimize(Transform(sheet, design.result));
  xsltFreeStylesheet(sheet);
}
BENCHMARK(BM_TransformOnly)->Unit(benchmark::kMillisecond);

}  // namespace
