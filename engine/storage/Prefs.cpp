/*
 * Serves settings through one non-owned global pointer, with an in-memory store answering while it
 * is null; whoever installs a store must clear the pointer before destroying it.
 */
#include "engine/storage/Prefs.h"

namespace wf {

namespace {
Prefs* installed = nullptr;
}

Prefs& Prefs::current() {
  static MemoryPrefs fallback;
  return installed ? *installed : fallback;
}

void Prefs::setCurrent(Prefs* prefs) { installed = prefs; }

int MemoryPrefs::getInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void MemoryPrefs::setInt(const std::string& key, int value) { values_[key] = value; }

bool MemoryPrefs::hasKey(const std::string& key) const { return values_.count(key) != 0; }

}  // namespace wf
