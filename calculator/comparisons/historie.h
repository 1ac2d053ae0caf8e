#pragma once
// "Statistik 1992-&2007": one monthly gross of 1992 (asked in euro) followed
// through the sixteen tax years 1992 to 2007 with the case's other settings,
// unchanged or raised by the mean collective wage increases, one engine run
// per year at that year's average health-insurance rate. Each year's panels
// go, in euro, into columns 0..15 of the comparison store (layout 3), with
// the year's child benefit; the case is then put back as it was.
//
// Policies:
//  - The DM years run with the gross times the DM rate, the euro years with
//    the gross (raised: cut to whole cents); the case's other money inputs
//    follow each year's currency during the run (the conversion on a change
//    between 2001 and 2002 is switched on for it).
//  - The case comes back exactly as it was, year, currency of its amounts,
//    conversion switch and unsaved-changes flag included: the year is
//    switched back while the conversion is still on, and then every saved
//    input is written back.
//  - A year whose gross lies above the engine's 30000 ends the series with
//    "Ein Brutto-Einkommen liegt über 30000 ...!", raised or not; when
//    already 1992 lies above it, before the case is touched. The years stored
//    before the break stay in the store; no window is shown.
#include <array>
#include <optional>
#include <string>

#include "calculator/comparisons/vergleichsspalten.h"
#include "engine/lohn_formular.h"
#include "platform/ports.h"

namespace mv::rechner {

inline constexpr int kHistorieJahre = 16;  // 1992 .. 2007

struct Historientabellen {
  std::array<float, 17> HistorieKVSatz{};
  std::array<float, 17> HistorieTarifindex{};
  std::array<float, 17> HistorieVergleichsindex{};
  std::array<std::string, 17> HistorieKindergeld{};
};

// The constant tables (2005 by the calculation month).
void HistorieTabellenSchreiben(Historientabellen& t, int rechenMonat);

// What the statistics window is given.
struct Statistikdaten {
  std::string Titel;             // with raises the suffix " (mittlere tarifliche Entgelterhöhungen berücksichtigt)"
  bool MitErhoehungen = false;
  double Brutto1992 = 0;         // the answer, euro
  std::array<double, kHistorieJahre> Jahresbrutto{};  // the gross each year ran with (DM before 2002)
  Historientabellen tabellen;
  Vergleichsspalten spalten;     // columns 0..15: BruttoEinkommen .. NettoP, all in euro
};

class Historie {
 public:
  Historie(engine::LohnFormular& formular, UserDialogs& dialoge, Vergleichsspalten& spalten,
           Historientabellen& tabellen)
      : formular_(formular), dialoge_(dialoge), spalten_(spalten), tabellen_(tabellen) {}

  // `Lohn.Historiensicht`: the statistics, or nullopt when refused, cancelled
  // or broken off.
  std::optional<Statistikdaten> Historiensicht();
  int laeufe() const { return laeufe_; }

  // The gross of year column c (0..15) for an answer in euro.
  static double Jahresbrutto(double antwort, int c, bool mitErhoehungen, const Historientabellen& t);

 private:
  void Datensammlung2(int spalte, bool inEuro);

  engine::LohnFormular& formular_;
  UserDialogs& dialoge_;
  Vergleichsspalten& spalten_;
  Historientabellen& tabellen_;
  int laeufe_ = 0;
};

}  // namespace mv::rechner
