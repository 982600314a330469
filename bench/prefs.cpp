// Cost on the game thread of one stored write: to a free store, and to one
// another process holds (the write must still return within a frame); and of
// a frame that writes three values and commits them.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/SqlitePrefs.h"

namespace {

struct Store {
  Store() {
    char tmpl[] = "/tmp/wf-bench-prefs-XXXXXX";
    dir = mkdtemp(tmpl);
    prefs = std::move(wf::SqlitePrefs::open(dir / "prefs.db").prefs);
  }
  ~Store() {
    prefs.reset();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  std::unique_ptr<wf::SqlitePrefs> prefs;
};

void BM_WriteToFreeStore(benchmark::State& state) {
  Store store;
  int i = 0;
  for (auto _ : state) store.prefs->setInt("Coins", ++i);
  store.prefs->flush(std::chrono::seconds(30));
}
BENCHMARK(BM_WriteToFreeStore);

void BM_WriteToLockedStore(benchmark::State& state) {
  Store store;
  sqlite3* other = nullptr;
  sqlite3_open((store.dir / "prefs.db").c_str(), &other);
  sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  int i = 0;
  for (auto _ : state) store.prefs->setInt("Coins", ++i);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store.prefs->flush(std::chrono::seconds(30));
}
BENCHMARK(BM_WriteToLockedStore);

void BM_FrameOfWritesCommitted(benchmark::State& state) {
  Store store;
  int i = 0;
  for (auto _ : state) {
    ++i;
    for (const char* key : {"Coins", "TimeADS", "StarPlayer_Nova"}) store.prefs->setInt(key, i);
    store.prefs->commit();
  }
  store.prefs->flush(std::chrono::seconds(30));
}
BENCHMARK(BM_FrameOfWritesCommitted);

}  // namespace
