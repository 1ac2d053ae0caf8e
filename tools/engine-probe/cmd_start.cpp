// engine-probe command "start": the engine as the program creates it: the
// whole start-up on a given date with a given settings folder (and optionally
// a profile on the command line and a start password), the calculator's
// settings dialog opened hidden as in the program, then optionally one pass
// of the typed entry on the started engine.
//
// The settings files are copied into a fresh temporary folder first, so a
// start-up that stores the recent files never touches the folders named.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/lohn_host.h"
#include "calculator/settings/lohn_op.h"
#include "ergebnis_ausgabe.h"
#include "probe.h"

namespace {

namespace fs = std::filesystem;
using mv::engine::LohnHost;
using mv::engine::StartAbbruch;

// Shows nothing; records the title of every box ("meldung" or "eingabe")
// and answers the password box.
class Dialoge final : public mv::UserDialogs {
 public:
  // When no password is given this stays empty, and the password box is answered with nothing.
  std::optional<std::string> passwort;
  // Kind and title of each box, in the order the start-up showed them. start prints them in that
  // order.
  std::vector<std::pair<std::string, std::string>> boxen;

  mv::MessageAnswer message(const mv::MessageRequest& m) override {
    boxen.emplace_back("meldung", m.title);
    // Every message box gets its own default answer, so the start-up continues as if the user had
    // accepted it.
    return m.defaultAnswer;
  }
  std::optional<std::string> input(const mv::InputRequest& e) override {
    boxen.emplace_back("eingabe", e.title);
    // A password box gets the given password. Any other input box gets its default text.
    return e.password ? passwort : std::optional<std::string>(e.defaultText);
  }
};

// A clock fixed on one date, so the start-up behaves as on the day given by date=. now() is always
// 12:00:00 on that day.
class FesteUhr final : public mv::Clock {
 public:
  explicit FesteUhr(mv::Date heute) : heute_(heute) {}
  mv::Date today() const override { return heute_; }
  mv::DateTime now() const override { return {heute_, 12, 0, 0}; }

 private:
  mv::Date heute_;
};

// Reports no printers and an empty default printer name.
class KeineDrucker final : public mv::PrinterList {
 public:
  std::vector<std::string> names() const override { return {}; }
  std::string defaultName() const override { return {}; }
};

// Owns a temporary folder for the command's lifetime. The destructor removes it together with
// everything inside.
class Arbeitsordner {
 public:
  Arbeitsordner() {
    // mkdtemp replaces the XXXXXX in the string's own buffer, so muster holds the created path
    // afterwards.
    std::string muster = (fs::temp_directory_path() / "engine-probe-XXXXXX").string();
    if (::mkdtemp(muster.data()) == nullptr) throw std::runtime_error("kein temporärer Ordner");
    pfad_ = muster;
  }
  ~Arbeitsordner() {
    std::error_code fehler;
    // The error_code overload keeps the destructor from throwing when removal fails.
    fs::remove_all(pfad_, fehler);
  }
  // A folder under the temporary one holding a copy of `quelle`/brevanto.ini.
  fs::path ordner(const std::string& name, const std::string& quelle) const {
    const fs::path ziel = pfad_ / name;
    fs::create_directories(ziel);
    // An empty source leaves the subfolder empty. Otherwise the settings file must exist in the
    // source. copy_file would fail if the target already existed, so each name is used once.
    if (!quelle.empty()) {
      const fs::path datei = fs::path(quelle) / "brevanto.ini";
      if (!fs::exists(datei)) throw probe::UsageError("keine Einstellungsdatei in " + quelle);
      fs::copy_file(datei, ziel / "brevanto.ini");
    }
    return ziel;
  }

 private:
  fs::path pfad_;
};

mv::Date Datum(const std::string& text) {
  mv::Date d;
  // Only the month range and a day range of 1..31 are checked, so a date such as 2023-02-31 is
  // accepted.
  if (std::sscanf(text.c_str(), "%d-%d-%d", &d.year, &d.month, &d.day) != 3 || d.month < 1 || d.month > 12 ||
      d.day < 1 || d.day > 31)
    throw probe::UsageError("date muss die Form JJJJ-MM-TT haben");
  return d;
}

// Turns the reason the start-up stopped into the status text. "?" covers any value outside the
// listed ones.
const char* Grund(StartAbbruch a) {
  switch (a) {
    case StartAbbruch::Keiner: return "gestartet";
    case StartAbbruch::Zahltrenner: return "abgebrochen: Zahltrenner";
    case StartAbbruch::PasswortLeer: return "abgebrochen: kein Passwort";
    case StartAbbruch::PasswortFalsch: return "abgebrochen: falsches Passwort";
    case StartAbbruch::Fehler: return "abgebrochen: Fehler";
  }
  return "?";
}

// Prints the started engine's case values, flags, window title and month caption, followed by the
// result panels without the flat-rate panels.
void Zustand(LohnHost& host, probe::Output& out) {
  const mv::engine::LohnZustand& z = host.zustand();
  const mv::engine::LohnFall& f = z.fall;
  out.put("Jahrescode", f.Jahrescode);
  out.put("RechenMonat", f.RechenMonat);
  out.put("AktSteuerklasse", f.AktSteuerklasse);
  out.putSingle("KinderfreibetragZahl", f.KinderfreibetragZahl);
  out.put("Neuland", f.Neuland);
  out.put("BundeslandIndex", f.BundeslandIndex);
  out.putSingle("KirchensteuerHebesatz", f.KirchensteuerHebesatz);
  out.putSingle("KirchensteuersatzPauschal", f.KirchensteuersatzPauschal);
  out.putSingle("KVSatz", f.KVSatz);
  out.putSingle("KVZusatzSatz", f.KVZusatzSatz);
  out.put("PVSachsen", f.PVSachsen);
  out.put("PVKindercode", f.PVKindercode);
  out.putSingle("PVZuschlagAN", f.PVZuschlagAN);
  out.put("OhneWarnungen", f.OhneWarnungen);
  out.putSingle("ZusatzSteuerfreiJahr", z.merker.ZusatzSteuerfreiJahr);
  out.put("LohnBereit", z.merker.LohnBereit);
  out.put("DatenGeaendert", f.DatenGeaendert);
  out.putText("Fenstertitel", host.formular().Fenstertitel);
  out.putText("caption.Monat", host.formular().Monat.caption());
  probe::ErgebnisfelderAusgeben(z.ergebnis, out, probe::Panelumfang::OhnePauschalen);
}

void Durchlauf(LohnHost& host, probe::Args& args, probe::Output& out) {
  // Every input not given keeps the value the started engine's form supplies. Unlike pass, class=
  // may therefore be left out here.
  mv::engine::Rechenfall e = host.formular().Eingaben();
  const auto jahr = args.integer("year");
  if (jahr < 1992 || jahr > 2026) throw probe::UsageError("year muss zwischen 1992 und 2026 liegen");
  e.fall.Jahrescode = static_cast<int>(jahr - 1900);
  e.fall.RechenMonat = static_cast<int>(args.integer("month"));
  e.fall.AktSteuerklasse = static_cast<int>(args.integer("class", e.fall.AktSteuerklasse));
  e.werte.Brutto = args.money("gross");
  e.fall.KinderfreibetragZahl = static_cast<float>(args.number("children", e.fall.KinderfreibetragZahl));
  e.fall.KirchensteuerHebesatz = static_cast<float>(args.number("KirchensteuerHebesatz", e.fall.KirchensteuerHebesatz));
  e.fall.PVKinderlos = static_cast<int>(args.integer("PVKinderlos", e.fall.PVKinderlos));
  e.werte.KVSatz = static_cast<float>(args.number("KVSatz", e.werte.KVSatz));
  e.werte.KVZusatzbeitrag = static_cast<float>(args.number("KVZusatzSatz", e.werte.KVZusatzbeitrag));
  e.werte.PVKinderzahl = static_cast<int>(args.integer("PVKinderzahl", e.werte.PVKinderzahl));
  // This check covers the pass arguments. start skips its own check when gross= is given.
  args.requireAllUsed();
  const mv::engine::Abrechnung ergebnis = host.formular().Rechnen(e);
  // A pass that was not calculated prints its message and no panels.
  if (!ergebnis.berechnet()) {
    out.putText("pass.status", "nicht berechnet");
    out.putText("pass.meldung", ergebnis.meldung);
    return;
  }
  out.putText("pass.status", "berechnet");
  // Pass results carry the prefix "pass." so they do not mix with the start-up state printed
  // before them.
  probe::ErgebnisfelderAusgeben(ergebnis.ergebnis, out, probe::Panelumfang::OhnePauschalen, "pass.");
}

void start(probe::Args& args, probe::Output& out) {
  // date= has no usable default. The empty text fails the parse in Datum and raises a UsageError.
  FesteUhr uhr(Datum(args.text("date", "")));
  Dialoge dialoge;
  if (args.has("password")) dialoge.passwort = args.text("password", "");
  KeineDrucker drucker;
  Arbeitsordner arbeit;

  mv::engine::LohnStartUmgebung u;
  u.uhr = &uhr;
  u.dialoge = &dialoge;
  u.drucker = &drucker;
  // Decimal and thousands separators default to "," and ".".
  u.zahltrenner = {args.text("decimal", ","), args.text("thousands", ".")};
  // The user and program folders are fresh copies in the temporary folder, so the start-up can
  // write to them without touching the folders named.
  u.orte = {arbeit.ordner("benutzer", args.text("user", "")), arbeit.ordner("programm", args.text("folder", ""))};
  if (args.has("profile")) u.kommandozeile = {args.text("profile", "")};
  u.einstellungenVerborgenOeffnen = mv::rechner::EinstellungenVerborgenOeffnen(dialoge, uhr);
  // Without a pass every argument has been read by now, so unknown names are rejected before the
  // start-up. With a pass, Durchlauf checks after reading its own arguments.
  if (!args.has("gross")) args.requireAllUsed();

  // host is declared after arbeit, so it is destroyed before the temporary folder is removed.
  LohnHost host(u);
  const mv::engine::StartBericht& bericht = host.starten();
  out.putText("status", Grund(bericht.abbruch));
  // Box titles, warnings (as section/key) and errors are printed even when the start-up stopped.
  for (const auto& [art, titel] : dialoge.boxen) out.putText(art, titel);
  for (const auto& w : bericht.warnungen) out.putText("warnung", w.abschnitt + "/" + w.schluessel);
  for (const std::string& fehler : bericht.fehler) out.putText("fehler", fehler);
  // A start-up that stopped ends the command after its reasons, with no state and no pass.
  if (!bericht.gestartet()) return;
  if (args.has("profile")) {
    // Prints 1 when the profile report begins with "gelesen".
    out.put("profil.gelesen", bericht.profil.rfind("gelesen", 0) == 0 ? 1 : 0);
    out.putText("DateiTitel", host.formular().DateiTitel);
  }
  Zustand(host, out);
  if (args.has("gross")) Durchlauf(host, args, out);
}

}  // namespace

PROBE_COMMAND("start", start,
              "date=JJJJ-MM-TT [folder=] [user=] [profile=] [password=] [decimal=] [thousands=], then optionally "
              "gross= year= month= [class=] [children=] [KirchensteuerHebesatz=] [PVKinderlos=] [KVSatz=] "
              "[KVZusatzSatz=] [PVKinderzahl=]: the engine's start-up on that date with the settings file of "
              "that folder, its state and panels, then one pass on the started engine");
