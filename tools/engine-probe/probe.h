#pragma once
// Framework of engine-probe: NAME=VALUE arguments in, NAME=VALUE lines out.
// Every command registers itself with PROBE_COMMAND; an unknown or unused
// argument name is an error (exit 2), never silently ignored.
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/currency.h"

namespace probe {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Args {
 public:
  void add(const std::string& name, const std::string& value);
  bool has(const std::string& name) const { return values_.count(name) != 0; }
  // Numbers use "." as decimal point. A missing required name throws UsageError.
  double number(const std::string& name);
  double number(const std::string& name, double fallback);
  std::int64_t integer(const std::string& name);
  std::int64_t integer(const std::string& name, std::int64_t fallback);
  mv::Currency money(const std::string& name);
  mv::Currency money(const std::string& name, mv::Currency fallback);
  std::string text(const std::string& name, const std::string& fallback);
  // Throws UsageError naming every argument no command read.
  void requireAllUsed() const;

 private:
  const std::string& raw(const std::string& name);
  std::map<std::string, std::string> values_;
  std::set<std::string> used_;
};

class Output {
 public:
  void put(const std::string& name, double value);
  void put(const std::string& name, std::int64_t value);
  void put(const std::string& name, int value) { put(name, static_cast<std::int64_t>(value)); }
  void put(const std::string& name, mv::Currency value);
  void putText(const std::string& name, const std::string& value);
  // A Single in its shortest exact form ("421.76", not its binary expansion 421.760009765625).
  void putSingle(const std::string& name, float value);
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

using Command = void (*)(Args&, Output&);

struct Registrar {
  Registrar(const char* name, Command command, const char* summary);
};

}  // namespace probe

#define PROBE_COMMAND(NAME, FUNCTION, SUMMARY) \
  static const ::probe::Registrar probeRegistrar_##FUNCTION{NAME, FUNCTION, SUMMARY}
