// Benchmarks of the engine's hot paths. Besides the usual console table it writes one line per
// benchmark to a TSV file: name, measured figure, limit (both in milliseconds per iteration; a
// limit given as a multiple of another benchmark is worked out from that one's figure). Memory
// figures, measured first, are lines of the same file in megabytes.
#include <benchmark/benchmark.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "BenchLimits.h"
#include "MemoryBench.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"

namespace {

class TsvReporter : public benchmark::ConsoleReporter {
 public:
  explicit TsvReporter(std::string path) : path_(std::move(path)) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // A benchmark that found its own result wrong fails the run, whatever its time.
      if (run.error_occurred) failed_.push_back(run.benchmark_name() + ": " + run.error_message);
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      double ms = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
      figures_[run.benchmark_name()] = ms;
    }
  }
  void addFigure(const std::string& name, double figure) { figures_[name] = figure; }
  bool writeAndCheck() const {
    std::ofstream out(path_);
    bool ok = failed_.empty();
    for (const std::string& failure : failed_)
      std::fprintf(stderr, "failed: %s\n", failure.c_str());
    for (const auto& [name, ms] : figures_) {
      vantorra::bench::Limit rule = vantorra::bench::limitFor(name);
      double limit = rule.ms;
      if (!rule.of.empty()) {
        auto other = figures_.find(rule.of);
        limit = other == figures_.end() ? 0 : rule.times * other->second;
      }
      out << name << '\t' << ms << '\t' << limit << '\n';
      if (limit > 0 && ms > limit) {
        std::fprintf(stderr, "over its limit: %s %.3f > %.3f\n", name.c_str(), ms, limit);
        ok = false;
      }
    }
    return ok;
  }

 private:
  std::string path_;
  std::map<std::string, double> figures_;
  std::vector<std::string> failed_;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace vantorra;
  std::string resources = FileUtils::defaultResourceFolder(), tsv = "bench.tsv";
  // Our own options first; the rest goes to the benchmark library.
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--resources" && i + 1 < argc) {
      resources = argv[++i];
    } else if (arg == "--tsv" && i + 1 < argc) {
      tsv = argv[++i];
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (auto error = FileUtils::instance().useResourceFolder(resources)) {
    std::fprintf(stderr, "vantorra-bench: %s\n", error->c_str());
    return 2;
  }
  WindowOptions options;
  options.visible = false;
  if (auto error = Director::instance().open(options)) {
    std::fprintf(stderr, "vantorra-bench: %s\n", error->c_str());
    return 3;
  }
  Director::instance().runWithScene(Scene::create());
  Director::instance().stepFrame(0);
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  TsvReporter reporter(tsv);
  for (const bench::MemoryFigure& figure : bench::measureMemory())
    reporter.addFigure(figure.name, figure.megabytes);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bool ok = reporter.writeAndCheck();
  Director::instance().replaceScene(Scene::create());
  Director::instance().stepFrame(0);
  Director::instance().close();
  return ok ? 0 : 1;
}
