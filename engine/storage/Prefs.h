#pragma once
// The stored settings: a persistent key-value store of integers.
#include <map>
#include <string>

namespace wf {

class Prefs {
 public:
  virtual ~Prefs() = default;
  virtual int getInt(const std::string& key, int defaultValue = 0) const = 0;
  // Every write is kept; a file store puts it in the file moments later.
  virtual void setInt(const std::string& key, int value) = 0;
  virtual bool hasKey(const std::string& key) const = 0;
  virtual std::map<std::string, int> all() const = 0;

  // The store the game reads and writes; an in-memory one until another is installed.
  static Prefs& current();
  static void setCurrent(Prefs* prefs);
};

class MemoryPrefs : public Prefs {
 public:
  int getInt(const std::string& key, int defaultValue = 0) const override;
  void setInt(const std::string& key, int value) override;
  bool hasKey(const std::string& key) const override;
  std::map<std::string, int> all() const override { return values_; }

 private:
  std::map<std::string, int> values_;
};

}  // namespace wf
