// Applying the two largest download replies, a full fleet and a full route table, against the
// least any reader of the same bytes must do: one from_chars per token.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <string>

#include "core/protocol/Reply.h"
#include "core/protocol/UserData.h"
#include "core/state/Global.h"

namespace vantorra::bench {
namespace {

// Joins tokens into a reply, with the separator after each one. The closing load_ok has none after
// it, and finish() moves the text out, so a writer serves for one reply.
class ReplyWriter {
 public:
  template <typename... T>
  void add(const T&... tokens) {
    (put(tokens), ...);
  }
  std::string finish() {
    text_ += "load_ok";
    return std::move(text_);
  }

 private:
  void put(const std::string& token) {
    text_ += token;
    text_ += kReplySeparator;
  }
  void put(const char* token) { put(std::string(token)); }
  void put(long long value) { put(std::to_string(value)); }
  void put(int value) { put(std::to_string(value)); }

  std::string text_;
};

// A full fleet: 8000 aircraft of 24 tokens, some on order.
std::string fleetReply() {
  ReplyWriter w;
  w.add(8000);
  for (int i = 0; i < 8000; ++i) {
    // The three calls add 11, 9 and 4 tokens, 24 in all. The last one, a time, is nonzero just for
    // the aircraft that have status 1 here.
    w.add(i + 1, i % 138, i % 50 == 0 ? 1 : 0, 40000 + i % 9000, 240 - i % 200, 500 + i % 500,
          i % 4, i % 3, "0.82", 4000 + i % 9000, "1.05");
    w.add(120 + i % 200, 20 + i % 30, i % 9, 31, 38, 60, 1, 10, 26);
    w.add(i % 4000, i % 40, "Captain " + std::to_string(i % 700),
          i % 50 == 0 ? 20240613120000LL : 0LL);
  }
  return w.finish();
}

// A full route table: 4000 routes, every fourth one code-shared (a head of 6 tokens).
std::string routeReply() {
  ReplyWriter w;
  w.add(4000);
  for (int i = 0; i < 4000; ++i) {
    int status = i % 4 == 0 ? 2 : 0;
    w.add(i + 1, i % 2, status);
    // Three more tokens follow the status only when it is at least 1, so a route takes 49 tokens
    // instead of 46, and a reader must look at the status to find where the next field starts.
    if (status >= 1) w.add(6000 + i % 90, i % 30, "Partner Air");
    w.add(i % 460, i % 3, (i * 7 + 1) % 460, (i + 1) % 3);
    w.add(i * 2 + 1, i * 2 + 2, 0, 0, 0, 300 + i % 500, 900 + i % 900, 2000 + i % 2000);
    w.add(7 + i % 21, i % 32, 12345 + i, 290 + i % 500, 880, 1900, 7, 0, 0, 15, 3, 70 + i % 30);
    w.add(80, 60, 40, 81, 79, 77, 75, 70, 4200 + i, 4100, 4000, 3900, 3800);
    w.add(800 - i % 1600, 700, 600, 500, 400, 100 + i % 80);
  }
  return w.finish();
}

const std::string& fleet() {
  // Built on the first call and then kept, so both benchmarks read the same bytes.
  static const std::string reply = fleetReply();
  return reply;
}
const std::string& routes() {
  static const std::string reply = routeReply();
  return reply;
}

void applyFleetAndRoutes(benchmark::State& state) {
  // One Global serves all iterations, so each applies the replies over the data left by the one
  // before.
  auto global = std::make_unique<Global>();
  for (auto _ : state) {
    bool ok = applyUserData(*global, 103, fleet()).applied;
    // The call stands before "&& ok" so that the routes are applied even when the fleet was
    // refused.
    ok = applyUserData(*global, 104, routes()).applied && ok;
    if (!ok) state.SkipWithError("a reply was refused");
    benchmark::DoNotOptimize(global->routeCount[0]);
  }
}

// Every token read as an integer where it starts, and nothing kept.
std::int64_t scan(const std::string& reply) {
  std::int64_t sum = 0;
  const char* at = reply.data();
  const char* end = at + reply.size();
  while (at < end) {
    std::int64_t value = 0;
    // Text such as a captain's name leaves value at 0 and the pointer where it was. "0.82" reads
    // as 0 and stops at the point; the search below skips the rest.
    at = std::from_chars(at, end, value).ptr;
    sum += value;
    const char* mark = static_cast<const char*>(std::memchr(at, '`', end - at));
    // A token ends at a backquote followed by a space; a backquote before anything else belongs to
    // the token, and the search goes on. The last token has no mark, which ends the scan.
    while (mark && mark + 1 < end && mark[1] != ' ')
      mark = static_cast<const char*>(std::memchr(mark + 1, '`', end - mark - 1));
    at = mark ? mark + 2 : end;
  }
  return sum;
}

void scanFleetAndRoutes(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(scan(fleet()));
    benchmark::DoNotOptimize(scan(routes()));
  }
}

// Registered during static initialisation, before main. The names must match those in limitFor,
// which allows apply five times the time of from_chars.
[[maybe_unused]] const auto* kApply =
    benchmark::RegisterBenchmark("download_vs_scan/apply", applyFleetAndRoutes)
        -> Unit(benchmark::kMillisecond);
[[maybe_unused]] const auto* kScan =
    benchmark::RegisterBenchmark("download_vs_scan/from_chars", scanFleetAndRoutes)
        -> Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorra::bench
