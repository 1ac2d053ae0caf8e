/*
 * Fills the older form's data with the example case that the form tests compare against: header
 * fields, table captions in Label1, before amounts in Label2 and after amounts in Label5, one
 * module line, and the footer data. Every amount goes through Euro, so the strings carry the
 * currency formatting for year code 126, the same display that d.waehrung holds. Rows that get
 * only an after amount (5, 21..25 and 28..30) keep an empty Label2, so their before field stays
 * blank in the table.
 */
#include "printouts/tests/formular_beispiel.h"

namespace mv::printouts {

namespace {

// Parses a decimal text such as "100" and formats it with currency for year code 126; the text
// must be a valid amount, because the parse result is dereferenced directly.
std::string Euro(const char* betrag) {
  return rules::BetragMitWaehrung(*Currency::parse(betrag), rules::Waehrungsanzeige{126, 0});
}

}  // namespace

AltesFormularDaten FormularBeispiel() {
  AltesFormularDaten d;
  // Edition 2 makes the footer print date, version and consulting firm; the footer test switches
  // to 3 for the file/version/date form.
  d.Edition = 2;
  d.ProduktName = "ZQ Merovant";
  d.Firmenangabe = "Muster Beratung GmbH, Leipzig";
  d.KleinSchriftgrad = 8;
  d.KleinText = "Alle Angaben ohne Gewähr. Die Berechnung ersetzt keine Lohnabrechnung.";
  d.AGFirma = "Muster Metallbau GmbH";
  d.KundeGeburtsdatum = "14.05.1980";
  d.ANPersNr = "4711";
  d.Kirchensteuerpflicht = 1;
  d.StatusIndex = 0;
  d.StatusText = "Arbeiter/Angestellter";
  // Year code 126 with the add-on rate 2,9 gives the header line "Krankenvers.-Satz: 14,6% +2,9%";
  // before 115 a fixed 0,9 is printed instead.
  d.EingabeJahr = 126;
  d.KVAllgSatz = 14.6f;
  d.KVZusatzbeitrag = 2.9f;
  d.Beratungsdatum = "12.10.2026";
  d.FensterDateiText = "[mustermann.kvr]";
  // A non-zero module sum makes the module list start with its heading, followed here by the
  // single text below.
  d.BausteinSumme = Currency::fromWhole(100);
  d.BausteinTexte = {"Kinderbetreuung: " + Euro("100")};
  d.BausteinAnzahl = 1;

  d.AnsichtTag = "1";
  d.KundenName = "Herr Max Mustermann";
  d.Bundland = "Sachsen";
  d.StKlasse = "Steuerklasse: 1/0";
  d.MonatStaff = "Oktober - 2026";
  // Captions by table row; rows not listed (20 and 26..29) keep whatever the data type holds by
  // default.
  const std::pair<int, const char*> beschriftungen[] = {
      {0, "Basisentgelt:"},         {1, "div. Zuschläge:"},        {2, "AG VWL-Zuschuss:"},
      {3, "tarifgeb. Entgelt:"},    {4, "geldwerter Vorteil:"},    {5, "eingesetzte Bausteine:"},
      {6, "Gesamtbrutto:"},         {7, "steuerpfl. Brutto:"},     {8, "SV-pflichtiges Brutto:"},
      {9, "Lohnsteuer:"},           {10, "AN-Pauschalsteuern:"},   {11, "Solidaritätszuschlag:"},
      {12, "Kirchensteuer:"},       {13, "Krankenversicherung:"},  {14, "Rentenversicherung:"},
      {15, "Arbeitslosenversicherung:"}, {16, "Pflegeversicherung:"}, {17, "sonst. Be-, Abzüge:"},
      {18, "Überweisung VWL:"},     {19, "Überweisung+Gutscheine:"}, {21, "Lohnerhöhung:"},
      {22, "BAV-AG-Zuschuss:"},     {23, "Lohnänderung:"},         {24, "BAV-AN-Entgeltumwandlung:"},
      {25, "Wertkonto:"},           {30, "sonst. AG-Zuschuss:"}};
  for (const auto& [zeile, text] : beschriftungen) d.Label1[static_cast<std::size_t>(zeile)] = text;
  // Before (first) and after (second) amount per row; only rows 6 and 19 differ, each by the
  // 100,00 childcare allowance.
  const std::pair<int, std::pair<const char*, const char*>> werte[] = {
      {0, {"4383.56", "4383.56"}}, {1, {"0", "0"}},           {2, {"0", "0"}},           {3, {"0", "0"}},
      {4, {"0", "0"}},             {6, {"4383.56", "4483.56"}}, {7, {"4383.56", "4383.56"}},
      {8, {"4383.56", "4383.56"}}, {9, {"613.25", "613.25"}},   {10, {"0", "0"}},          {11, {"0", "0"}},
      {12, {"55.19", "55.19"}},    {13, {"383.56", "383.56"}},  {14, {"407.67", "407.67"}},
      {15, {"56.99", "56.99"}},    {16, {"127.12", "127.12"}},  {17, {"0", "0"}},          {18, {"0", "0"}},
      {19, {"2739.78", "2839.78"}}};
  for (const auto& [zeile, paar] : werte) {
    d.Label2[static_cast<std::size_t>(zeile)] = Euro(paar.first);
    d.Label5[static_cast<std::size_t>(zeile)] = Euro(paar.second);
  }
  // These rows show 0,00 in the after column only.
  for (int zeile : {21, 22, 23, 24, 25, 29, 30}) d.Label5[static_cast<std::size_t>(zeile)] = Euro("0");
  // Row 5 holds the module sum after the change; row 28 gets a further after-only 100,00.
  d.Label5[5] = Euro("100");
  d.Label5[28] = Euro("100");
  d.LabelVerz = "Netto-Plus im Monat:";
  d.Label20 = "BAV-Plus im Monat:";

  d.Heute = "12.10.2026";
  // Printed as "Version 1.2.003" in the footer: the third part is padded to three digits.
  d.version = Programmversion{1, 2, 3};
  d.waehrung = rules::Waehrungsanzeige{126, 0};
  return d;
}

}  // namespace mv::printouts
