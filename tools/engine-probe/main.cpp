/*
 * Runs engine-probe. The command named by the first argument is looked up in the registry that
 * PROBE_COMMAND entries fill during static initialization. NAME=VALUE pairs from the command line
 * and from @file arguments are collected into Args, the command runs, and any argument it did not
 * read is then rejected. Output only gathers lines: they reach stdout only when both the command
 * and that check succeed; otherwise one error goes to stderr with exit status 2.
 */
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>

#include "platform/atomic_file.h"
#include "probe.h"

namespace probe {
namespace {

struct Entry {
  Command command;
  std::string summary;
};

// A function-local static is built on first use, so Registrar objects in other files can register
// before main whatever their static initialization order.
std::map<std::string, Entry>& registry() {
  static std::map<std::string, Entry> commands;
  return commands;
}

double parseNumber(const std::string& name, const std::string& text) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stod stops at the first character it cannot parse, so '12abc' uses 2 of 5 characters and is
  // refused; 'inf' and 'nan' parse fully but fail isfinite.
  if (used == 0 || used != text.size() || !std::isfinite(value))
    throw UsageError("'" + name + "' ist keine Zahl: " + text);
  return value;
}

std::string numberText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

void addArgument(Args& args, const std::string& pair) {
  const auto eq = pair.find('=');
  if (eq == std::string::npos || eq == 0) throw UsageError("Argument ohne NAME=WERT: " + pair);
  args.add(pair.substr(0, eq), pair.substr(eq + 1));
}

// Through the program's own reader: a pipe or device named by mistake is
// refused instead of waited on.
void readArgumentFile(Args& args, const std::string& path) {
  const mv::FileContent content = mv::readFile(path);
  if (content.status != mv::FileContent::Status::Read) throw UsageError(content.error);
  std::istringstream in(content.bytes);
  std::string line;
  while (std::getline(in, line)) {
    // Dropping the carriage return makes CRLF files give the same values; blank lines and lines
    // whose first non-blank character is # are skipped.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    addArgument(args, line.substr(first));
  }
}

}  // namespace

Registrar::Registrar(const char* name, Command command, const char* summary) {
  registry()[name] = Entry{command, summary};
}

void Args::add(const std::string& name, const std::string& value) {
  // A name given twice is an error, whether on the command line, in an @file or in both, so no
  // value silently overrides another.
  if (!values_.emplace(name, value).second) throw UsageError("Argument doppelt: " + name);
}

const std::string& Args::raw(const std::string& name) {
  const auto it = values_.find(name);
  if (it == values_.end()) throw UsageError("Argument fehlt: " + name);
  used_.insert(name);
  return it->second;
}

double Args::number(const std::string& name) { return parseNumber(name, raw(name)); }
double Args::number(const std::string& name, double fallback) { return has(name) ? number(name) : fallback; }

std::int64_t Args::integer(const std::string& name) {
  const double value = number(name);
  // Only whole values pass: '2.5' is refused, while '1e3' parses to 1000 and is accepted.
  if (value != std::floor(value)) throw UsageError("'" + name + "' muss ganzzahlig sein");
  return static_cast<std::int64_t>(value);
}
std::int64_t Args::integer(const std::string& name, std::int64_t fallback) {
  return has(name) ? integer(name) : fallback;
}

mv::Currency Args::money(const std::string& name) {
  const auto value = mv::Currency::parse(raw(name));
  if (!value) throw UsageError("'" + name + "' ist kein Betrag");
  return *value;
}
mv::Currency Args::money(const std::string& name, mv::Currency fallback) {
  return has(name) ? money(name) : fallback;
}

std::string Args::text(const std::string& name, const std::string& fallback) {
  return has(name) ? raw(name) : fallback;
}

void Args::requireAllUsed() const {
  std::string unknown;
  for (const auto& [name, value] : values_)
    if (!used_.count(name)) unknown += (unknown.empty() ? "" : ", ") + name;
  if (!unknown.empty()) throw UsageError("unbekannte Argumente: " + unknown);
}

void Output::put(const std::string& name, double value) { lines_.push_back(name + "=" + numberText(value)); }
void Output::put(const std::string& name, std::int64_t value) { lines_.push_back(name + "=" + std::to_string(value)); }
void Output::put(const std::string& name, mv::Currency value) {
  std::string text = value.toPlainString();
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  lines_.push_back(name + "=" + text);
}
void Output::putText(const std::string& name, const std::string& value) { lines_.push_back(name + "=" + value); }
void Output::putSingle(const std::string& name, float value) {
  char text[32];
  // to_chars without a precision writes the shortest text that reads back as the same float.
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  lines_.push_back(name + "=" + std::string(text, end));
}

}  // namespace probe

int main(int argc, char** argv) {
  using namespace probe;
  if (argc < 2) {
    std::cerr << "Aufruf: engine-probe BEFEHL NAME=WERT ... (oder @datei)\nBefehle:\n";
    for (const auto& [name, entry] : registry()) std::cerr << "  " << name << "  " << entry.summary << "\n";
    return 2;
  }
  const auto it = registry().find(argv[1]);
  if (it == registry().end()) {
    std::cerr << "unbekannter Befehl: " << argv[1] << "\n";
    return 2;
  }
  try {
    Args args;
    for (int i = 2; i < argc; ++i) {
      const std::string arg = argv[i];
      if (!arg.empty() && arg[0] == '@')
        readArgumentFile(args, arg.substr(1));
      else
        addArgument(args, arg);
    }
    Output out;
    it->second.command(args, out);
    // This runs after the command because only the command's reads mark names as used; if it
    // throws, nothing gathered in out is printed.
    args.requireAllUsed();
    for (const auto& line : out.lines()) std::cout << line << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "Fehler: " << e.what() << "\n";
    return 2;
  }
}
