#include "rules/regelstand.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mv::rules {
namespace {

// One value of the law from its first month on, with the statute that set it.
template <class T>
struct Zeile {
  int jahr;
  int monat;
  T wert;
  const char* quelle;
};

// The value of the last row that has begun by the given month. Every table
// starts in January 1992, so a row is always found.
template <class T, std::size_t N>
const T& gilt(const Zeile<T> (&tabelle)[N], int jahr, int monat) {
  const Zeile<T>* treffer = &tabelle[0];
  for (const Zeile<T>& z : tabelle) {
    if (z.jahr < jahr || (z.jahr == jahr && z.monat <= monat)) treffer = &z;
  }
  return treffer->wert;
}

// clang-format off
constexpr Zeile<float> kAlleinerzEntlastung[] = {
  {1992,  1, 5616, "§ 32 Abs. 7 EStG: Haushaltsfreibetrag, DM"},
  {2002,  1, 2340, "§ 32 Abs. 7 EStG: Haushaltsfreibetrag 2002 and 2003, euro"},
  {2004,  1, 1308, "§ 24b EStG i. d. F. des Haushaltsbegleitgesetzes 2004"},
  // The rise applied to all of 2015; the wage-tax deduction caught it up in
  // December (programme flow for December 2015), months 1-11 kept 1308.
  {2015, 12, 1908, "§ 24b Abs. 2 EStG i. d. F. des Gesetzes zur Anhebung des Grundfreibetrags, des "
                   "Kinderfreibetrags, des Kindergeldes und des Kinderzuschlags vom 16.7.2015"},
  {2022,  1, 4008, "§ 24b Abs. 2 EStG i. d. F. des Zweiten Corona-Steuerhilfegesetzes and the JStG 2020; in the wage-tax tables from 2022"},
  {2023,  1, 4260, "§ 24b Abs. 2 EStG i. d. F. des Jahressteuergesetzes 2022"},
};

constexpr Zeile<float> kArbeitnehmerPauschbetrag[] = {
  {1992,  1, 2000, "§ 9a Satz 1 Nr. 1 EStG, DM"},
  {2002,  1, 1044, "§ 9a Satz 1 Nr. 1 EStG i. d. F. des StEuglG"},
  {2004,  1,  920, "§ 9a Satz 1 Nr. 1 Buchst. a EStG i. d. F. des Haushaltsbegleitgesetzes 2004"},
  {2012,  1, 1000, "§ 9a Satz 1 Nr. 1 Buchst. a EStG i. d. F. des Steuervereinfachungsgesetzes 2011"},
  // Raised for all of 2022; the wage-tax tables took it from June.
  {2022,  6, 1200, "§ 9a Satz 1 Nr. 1 Buchst. a EStG i. d. F. des Steuerentlastungsgesetzes 2022"},
  {2023,  1, 1230, "§ 9a Satz 1 Nr. 1 Buchst. a EStG i. d. F. des Jahressteuergesetzes 2022"},
};

constexpr Zeile<float> kVersorgungsPauschbetrag[] = {
  {1992,  1,    0, "no lump sum of its own on pension payments before 2005"},
  {2005,  1,  102, "§ 9a Satz 1 Nr. 1 Buchst. b EStG i. d. F. des Alterseinkünftegesetzes"},
};

constexpr Zeile<float> kSonderausgabenPauschbetrag[] = {
  {1992,  1,  108, "§ 10c Abs. 1 EStG, DM"},
  {2002,  1,   36, "§ 10c Abs. 1 EStG i. d. F. des StEuglG"},
};

// The basic allowance of the wage-tax tables (§ 32a Abs. 1 EStG in the
// version of the year). The 2015 rise reached the tables only in December and
// is kept apart (kNachholung).
constexpr Zeile<float> kGrundfreibetrag[] = {
  {1992,  1,  5616, "§ 32a Abs. 1 EStG 1990, DM"},
  {1996,  1, 12095, "§ 32a Abs. 1 EStG i. d. F. des JStG 1996, DM"},
  {1998,  1, 12365, "§ 32a Abs. 1 EStG i. d. F. des JStG 1996, DM"},
  {1999,  1, 13067, "§ 32a Abs. 1 EStG i. d. F. des StEntlG 1999/2000/2002, DM"},
  {2000,  1, 13499, "§ 32a Abs. 1 EStG i. d. F. des StEntlG 1999/2000/2002, DM"},
  {2001,  1, 14093, "§ 32a Abs. 1 EStG i. d. F. des StSenkG, DM"},
  {2002,  1,  7235, "§ 32a Abs. 1 EStG i. d. F. des StEuglG"},
  {2004,  1,  7664, "§ 32a Abs. 1 EStG i. d. F. des Haushaltsbegleitgesetzes 2004"},
  {2009,  1,  7834, "§ 32a Abs. 1 EStG i. d. F. des Gesetzes zur Sicherung von Beschäftigung und Stabilität"},
  {2010,  1,  8004, "§ 32a Abs. 1 EStG i. d. F. des Gesetzes zur Sicherung von Beschäftigung und Stabilität"},
  {2013,  1,  8130, "§ 32a Abs. 1 EStG i. d. F. des Gesetzes zum Abbau der kalten Progression"},
  {2014,  1,  8354, "§ 32a Abs. 1 EStG i. d. F. des Gesetzes zum Abbau der kalten Progression"},
  {2016,  1,  8652, "§ 32a Abs. 1 EStG i. d. F. des Gesetzes vom 16.7.2015"},
  {2017,  1,  8820, "§ 32a Abs. 1 EStG i. d. F. des Gesetzes zur Umsetzung der Änderungen der EU-Amtshilferichtlinie"},
  {2018,  1,  9000, "§ 32a Abs. 1 EStG i. d. F. des Gesetzes vom 20.12.2016"},
  {2019,  1,  9168, "§ 32a Abs. 1 EStG i. d. F. des Familienentlastungsgesetzes"},
  {2020,  1,  9408, "§ 32a Abs. 1 EStG i. d. F. des Familienentlastungsgesetzes"},
  {2021,  1,  9744, "§ 32a Abs. 1 EStG i. d. F. des Zweiten Familienentlastungsgesetzes"},
  {2022,  1,  9984, "§ 32a Abs. 1 EStG i. d. F. des Zweiten Familienentlastungsgesetzes"},
  // Raised for all of 2022; the wage-tax tables took it from June.
  {2022,  6, 10347, "§ 32a Abs. 1 EStG i. d. F. des Steuerentlastungsgesetzes 2022"},
  {2023,  1, 10908, "§ 32a Abs. 1 EStG i. d. F. des Inflationsausgleichsgesetzes"},
  {2024,  1, 11604, "§ 32a Abs. 1 EStG i. d. F. des Inflationsausgleichsgesetzes"},
  {2025,  1, 12096, "§ 32a Abs. 1 EStG i. d. F. des Steuerfortentwicklungsgesetzes"},
  {2026,  1, 12348, "§ 32a Abs. 1 EStG i. d. F. des Steuerfortentwicklungsgesetzes"},
};

// The tariff year of the month's deduction where it is not the calendar year:
// January to November 2015 ran on the flow issued before the law of
// 16.7.2015, that is on the tariff of 2014.
constexpr Zeile<std::optional<int>> kAbweichendesTarifjahr[] = {
  {1992,  1, std::nullopt, "the calendar year's tariff"},
  {2015,  1, 114, "programme flow 2015 (before the law of 16.7.2015): the tariff of 2014"},
  {2015, 12, std::nullopt, "programme flow for December 2015"},
};

struct Nachholzeile {
  float grundfreibetrag;
  int kinderfreibetragVorher, kinderfreibetragNachher;  // per child and parent
};
constexpr Zeile<std::optional<Nachholzeile>> kNachholung[] = {
  {1992,  1, std::nullopt, "no catch-up"},
  {2015, 12, Nachholzeile{8472, 2184, 2256},
   "§ 32a Abs. 1 and § 32 Abs. 6 EStG i. d. F. des Gesetzes vom 16.7.2015; the programme flow "
   "for December 2015 counted the whole year's rise in the December pay"},
  {2016,  1, std::nullopt, "no catch-up"},
};

struct KVSaetze {
  float allgemein, ermaessigt;
};
// Without the employee's special contribution of 0.9 points (§ 241a SGB V
// 2005-2014), which the engine adds on its own.
constexpr Zeile<KVSaetze> kKVSaetze[] = {
  {1992,  1, {0, 0},         "no uniform rate: each fund's own rate"},
  {2009,  1, {14.6f, 14.0f}, "§§ 241, 243 SGB V, GKV-Beitragssatzverordnung: 15,5 % and 14,9 % less 0,9"},
  {2009,  7, {14.0f, 13.4f}, "§§ 241, 243 SGB V i. d. F. des Gesetzes zur Sicherung von Beschäftigung und Stabilität: "
                             "14,9 % and 14,3 % less 0,9"},
  {2011,  1, {14.6f, 14.0f}, "§§ 241, 243 SGB V i. d. F. des GKV-Finanzierungsgesetzes: 15,5 % and 14,9 % less 0,9; "
                             "from 2015 14,6 % and 14,0 % (GKV-FQWG)"},
};

constexpr Zeile<float> kPVKinderlosenZuschlag[] = {
  {1992,  1, 0,     "no surcharge for the childless before 2005"},
  {2005,  1, 0.25f, "§ 55 Abs. 3 SGB XI i. d. F. des Kinder-Berücksichtigungsgesetzes vom 15.12.2004"},
  {2022,  1, 0.35f, "§ 55 Abs. 3 SGB XI i. d. F. des Gesundheitsversorgungsweiterentwicklungsgesetzes vom 11.7.2021"},
  {2023,  7, 0.6f,  "§ 55 Abs. 3 SGB XI i. d. F. des Pflegeunterstützungs- und -entlastungsgesetzes vom 19.6.2023"},
};

constexpr Zeile<bool> kPVKinderabschlag[] = {
  {1992,  1, false, "one care rate for all parents"},
  {2023,  7, true,  "§ 55 Abs. 3 SGB XI i. d. F. des Pflegeunterstützungs- und -entlastungsgesetzes vom 19.6.2023: "
                    "0,25 points less per child under 25 from the second to the fifth, from 1.7.2023"},
};

constexpr Zeile<bool> kGleitzone[] = {
  {1992,  1, false, "§ 8 SGB IV before the reform: 325 DM / 325 euro limit, no Gleitzone"},
  {2003,  4, true,  "§ 8 Abs. 1 Nr. 1 and § 20 Abs. 2 SGB IV i. d. F. des Zweiten Gesetzes für moderne "
                    "Dienstleistungen am Arbeitsmarkt vom 23.12.2002, from 1.4.2003"},
};

// The share stays after 2014: the additional contribution of § 242 SGB V took
// the place of the special contribution.
constexpr Zeile<bool> kKVSonderbeitrag[] = {
  {1992,  1, false, "parity health contribution"},
  {2005,  7, true,  "§ 241a SGB V i. d. F. des GKV-Modernisierungsgesetzes and des Gesetzes zur Anpassung der "
                    "Finanzierung von Zahnersatz vom 15.12.2004: 0,9 points from 1.7.2005"},
};

using Klassenwerte = std::array<int, 6>;
constexpr Zeile<Klassenwerte> kSonderausgabenFaktor[] = {
  {1992,  1, {1, 1, 2, 1, 0, 0}, "§ 39b Abs. 2 EStG: class III twice, classes V and VI none"},
  {2010,  1, {1, 1, 1, 1, 1, 0}, "§ 39b Abs. 2 EStG i. d. F. des Bürgerentlastungsgesetzes Krankenversicherung: "
                                 "one for classes I to V"},
};
constexpr Zeile<Klassenwerte> kKinderfreibetragFaktor[] = {
  {1992,  1, {2, 2, 2, 1, 0, 0}, "§ 39b Abs. 2 with § 38b Abs. 2 EStG: the counter 1 "
                                 "(both halves) in classes I to III, 0.5 in class IV, none in V and VI"},
};
// clang-format on

[[noreturn]] void ausserhalb(const char* was, int wert, const char* bereich) {
  throw std::out_of_range(std::string(was) + " " + std::to_string(wert) + " outside " + bereich);
}

}  // namespace

Regelstand RegelstandFuer(int jahrescode, int monat) {
  if (jahrescode < 92 || jahrescode > 126) ausserhalb("year code", jahrescode, "92..126");
  if (monat < 0 || monat > 12) ausserhalb("calculation month", monat, "0..12");
  const int m = monat == 0 ? 1 : monat;
  const int jahr = 1900 + jahrescode;

  Regelstand r;
  r.Jahrescode = jahrescode;
  r.Monat = m;
  r.AlleinerzEntlastung = gilt(kAlleinerzEntlastung, jahr, m);
  r.ArbeitnehmerPauschbetrag = gilt(kArbeitnehmerPauschbetrag, jahr, m);
  r.VersorgungsPauschbetrag = gilt(kVersorgungsPauschbetrag, jahr, m);
  r.SonderausgabenPauschbetrag = gilt(kSonderausgabenPauschbetrag, jahr, m);
  r.Grundfreibetrag = gilt(kGrundfreibetrag, jahr, m);
  r.TarifJahrescode = gilt(kAbweichendesTarifjahr, jahr, m).value_or(jahrescode);
  const KVSaetze kv = gilt(kKVSaetze, jahr, m);
  r.KVAllgemeinerSatz = kv.allgemein;
  r.KVErmaessigterSatz = kv.ermaessigt;
  r.PVKinderlosenZuschlag = gilt(kPVKinderlosenZuschlag, jahr, m);
  r.PVKinderabschlag = gilt(kPVKinderabschlag, jahr, m);
  r.Gleitzone = gilt(kGleitzone, jahr, m);
  r.KVSonderbeitrag = gilt(kKVSonderbeitrag, jahr, m);
  r.SonderausgabenFaktor = gilt(kSonderausgabenFaktor, jahr, m);
  r.KinderfreibetragFaktor = gilt(kKinderfreibetragFaktor, jahr, m);
  if (const auto& n = gilt(kNachholung, jahr, m)) {
    NachgeholteAnhebung a;
    a.Grundfreibetrag = n->grundfreibetrag;
    a.KinderfreibetragAnhebung = n->kinderfreibetragNachher - n->kinderfreibetragVorher;
    // The relief's rise: what the month's relief has over the year's first.
    a.EntlastungsbetragAnhebung = r.AlleinerzEntlastung - gilt(kAlleinerzEntlastung, jahr, 1);
    r.Nachholung = a;
  }
  return r;
}

Regelstand RegelstandNaechster(int jahrescode, int monat) {
  return RegelstandFuer(std::clamp(jahrescode, 92, 126), std::clamp(monat, 0, 12));
}

float KVAllgemeinerSatzImJahr(int jahrescode) {
  return RegelstandFuer(std::clamp(jahrescode, 92, 126), 1).KVAllgemeinerSatz;
}

}  // namespace mv::rules
