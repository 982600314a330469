#pragma once
// The stored settings: a persistent key-value store of integers.
#include <map>
#include <string>

namespace wf {

class Prefs {
 public:
  virtual ~Prefs() = default;
  virtual int getInt(const std::string& key, int defaultValue = 0) const = 0;
  // Every write is kept and read back at once; a file store takes it at the next commit.
  virtual void setInt(const std::string& key, int value) = 0;
  virtual bool hasKey(const std::string& key) const = 0;
  virtual std::map<std::string, int> all() const = 0;

  // The writes since the last commit reach the file in one piece or not at
  // all. The engine commits at the end of every frame; not while a Together lives.
  void commit() {
    if (held_ == 0) commitWrites();
  }

  // Keeps what is written while it lives in one commit, whatever else commits
  // meanwhile: a purchase's price and its fighter.
  class Together {
   public:
    explicit Together(Prefs& prefs) : prefs_(prefs) { ++prefs_.held_; }
    ~Together() { --prefs_.held_; }
    Together(const Together&) = delete;
    Together& operator=(const Together&) = delete;

   private:
    Prefs& prefs_;
  };

  // The store the game reads and writes; an in-memory one until another is installed.
  static Prefs& current();
  static void setCurrent(Prefs* prefs);

 protected:
  virtual void commitWrites() {}

 private:
  int held_ = 0;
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
