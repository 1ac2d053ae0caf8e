// The reset of the calculator inputs and the file menu's New.
#include "engine/eingaben_zuruecksetzen.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "engine/lauf_beitraege.h"
#include "engine/lauf_zahlen.h"
#include "engine/pauschbetraege.h"
#include "platform/number_text.h"
#include "rules/kirchensteuer_laender.h"
#include "rules/jahr_setzen.h"

namespace mv::engine {

namespace {

// The start values of "Starteinstellungen" as numbers, each held to what the
// program can compute with (see the file comment).
struct Startzahlen {
  // Each default here stands whenever its text is unreadable or out of range. For example, a class
  // text "7" keeps class 3.
  float Kinderfreibetraege = 0;
  int Steuerklasse = 3;
  float Kirchensteuerpflicht = 1;
  int Neuland = 0;
  // Land 6 is the western default. StartzahlenLesen replaces it with 0 for the east before it
  // reads the land text.
  int Land = 6;
  int Tooltips = 1;
  int SVAutomatik = 3;
  int Sonder = 0;
  int Knappschaft = 0;
};

// An empty result from ParseGerman passes through unchanged, so unreadable text counts as no
// value.
std::optional<double> Zahl(const std::string& text) { return vb::ParseGerman(text); }

// Parses the text as a number, then converts it with CInt. Anything CInt throws becomes no value,
// so numbers it cannot convert are treated like unreadable text.
std::optional<int> Ganzzahl(const std::string& text) {
  const auto wert = Zahl(text);
  if (!wert) return std::nullopt;
  try {
    return vb::CInt(*wert);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Each slot overrides its default only if it parses and passes its check. Slot 3 (the region) is
// read before slot 4, because the allowed land range depends on the region.
Startzahlen StartzahlenLesen(const std::array<std::string, 11>& s) {
  Startzahlen z;
  if (const auto k = Zahl(s[0]); k && *k >= 0 && *k <= 99) z.Kinderfreibetraege = vb::CSng(*k);
  if (const auto c = Ganzzahl(s[1]); c && *c >= 1 && *c <= 6) z.Steuerklasse = *c;
  if (const auto kirche = Zahl(s[2]); kirche && *kirche >= 0 && *kirche <= 100) z.Kirchensteuerpflicht = vb::CSng(*kirche);
  if (const auto n = Ganzzahl(s[3]); n && (*n == 0 || *n == 1)) z.Neuland = *n;
  // The east allows lands 0 to 5 with default 0, the west 0 to 10 with default 6. For example,
  // region 1 with land text "8" gives land 0.
  const int letztesLand = z.Neuland == 1 ? 5 : 10;
  z.Land = z.Neuland == 1 ? 0 : 6;
  if (const auto land = Ganzzahl(s[4]); land && *land >= 0 && *land <= letztesLand) z.Land = *land;
  // The tooltip value has no range check; any integer that converts is taken.
  if (const auto t = Ganzzahl(s[7])) z.Tooltips = *t;
  if (const auto sv = Ganzzahl(s[8]); sv && *sv >= 0 && *sv <= 3) z.SVAutomatik = *sv;
  if (const auto sonder = Ganzzahl(s[9]); sonder && (*sonder == 0 || *sonder == 1)) z.Sonder = *sonder;
  // Accepts -1, 0 and 1 and stores the absolute value, so -1 becomes 1.
  if (const auto kn = Ganzzahl(s[10]); kn && std::abs(*kn) <= 1) z.Knappschaft = std::abs(*kn);
  return z;
}

// Runs the statements of the reset; a statement that fails is skipped and
// its step noted.
class Schritte {
 public:
  // Runs one statement and swallows any exception derived from std::exception. A failing step
  // number is added only when it differs from the last entry. So if two statements of step 3 fail
  // in a row, the list holds one 3. Throws of other types still propagate.
  template <class Anweisung>
  void operator()(int schritt, Anweisung&& anweisung) {
    try {
      anweisung();
    } catch (const std::exception&) {
      if (uebersprungen.empty() || uebersprungen.back() != schritt) uebersprungen.push_back(schritt);
    }
  }
  // Step numbers whose statements failed, in the order they failed. EingabenZuruecksetzen returns
  // this list to its caller.
  std::vector<int> uebersprungen;
};

// Church tax and chamber contribution of the region (`Neuland` 0 or 1 only).
// The reset clears the cap and sets the rate on the wage tax and the flat
// rate of the years up to 2000 (Bremen's and Hamburg's 8 %, Hamburg's 4.5
// and Schleswig-Holstein's 7 % flat rate; the year switch that follows moves
// them on), Baden-Württemberg's flat rate by the year.
void Regionsregeln(LohnFall& f, const EngineEinstellungen& e) {
  // Any other region value leaves the cap, church-tax and chamber fields exactly as they were.
  if (f.Neuland != 0 && f.Neuland != 1) return;
  const bool neu = f.Neuland == 1;
  const rules::KirchensteuerLand* land = rules::KirchensteuerLandSuchen(f.Neuland, f.BundeslandIndex);
  if (neu || land != nullptr) f.KappungSatz = 0;
  // Only a rate of exactly 1 is replaced: by the land's value for year code 100, or by 9 when the
  // lookup finds no land. Other rates are kept.
  if (f.KirchensteuerHebesatz == 1) f.KirchensteuerHebesatz = land != nullptr ? rules::Jahreswert(land->Hebesatz, 100) : 9;
  if (land == nullptr) {
    f.KirchensteuersatzPauschal = neu ? 5 : 7;
  } else {
    // Only Baden-Württemberg in the west takes the flat rate of the case's year. Every other land
    // found takes its year-100 value.
    const bool nachJahr = !neu && f.BundeslandIndex == rules::kLandBadenWuerttemberg;
    f.KirchensteuersatzPauschal = rules::Jahreswert(land->PauschalSatz, nachJahr ? f.Jahrescode : 100);
  }
  // Chamber settings come from the engine defaults only for lands flagged for a chamber
  // contribution; all others are set to zero.
  if (land != nullptr && land->Kammerbeitrag) {
    f.KammerbeitragSatz = e.KammerbeitragVorgabe[0];
    f.KammerbeitragAb = e.KammerbeitragVorgabe[1];
    f.KammerbeitragMax = e.KammerbeitragMaxVorgabe;
  } else {
    f.KammerbeitragSatz = 0;
    f.KammerbeitragAb = 0;
    f.KammerbeitragMax = 0;
  }
}

// Builds the caption as month and full year, e.g. month 5 with code 126 gives "5-2026".
void MonatBeschriften(LohnFormular& form) {
  const LohnFall& f = form.fall();
  form.Monat.setCaption(std::to_string(f.RechenMonat) + "-" + std::to_string(f.Jahrescode + 1900));
}

// The compulsory health-insurance limit that the reset presets for the year
// (from 2003 the year's own limit, before the health ceiling in effect).
void VersPflichtGrenzeSetzen(LohnZustand& z) {
  // Codes below 103 use the health ceiling. Codes 103 to 125 run the year switch on a copy, so
  // only the limit is taken over and the real case is left untouched. From 126 on the stored limit
  // stays.
  const int j = z.fall.Jahrescode;
  if (j < 103) {
    z.parameter.VersPflichtGrenze = z.parameter.BBGKranken;
  } else if (j <= 125) {
    LohnZustand probe = z;
    JahrSetzenFuerFall(probe);
    z.parameter.VersPflichtGrenze = probe.parameter.VersPflichtGrenze;
  }
}

}  // namespace

// January gives 12; the year is not changed.
int VormonatDerUhr(const Date& heute) { return heute.month == 1 ? 12 : heute.month - 1; }

// Clamps the year code to 92..126, e.g. 2030 gives 126 and 1985 gives 92.
int JahrescodeDerUhr(const Date& heute) {
  const int code = heute.year - 1900;
  return code > 126 ? 126 : code < 92 ? 92 : code;
}

void FenstertitelSetzen(LohnFormular& form) {
  form.Fenstertitel =
      form.RechnerTitel + std::to_string(form.fall().Jahrescode + 1900) + " [" + form.DateiTitel + "]";
}

// Clears and presets the case in 51 numbered steps through Schritte and returns the steps that
// failed. The order matters: the year is set in step 18, before the statutory health rate (19) and
// the year switch (23). The region is set in step 30, before the region rules (31) and the minimum
// church tax (32).
std::vector<int> EingabenZuruecksetzen(RechnerKontext& k) {
  LohnFormular& form = k.form;
  LohnZustand& z = form.zustand();
  LohnFall& f = z.fall;
  LohnLaufwerte& l = z.lauf;
  LohnEingabeMerker& m = z.merker;
  RechnerDaten& d = k.daten;
  const EngineEinstellungen& e = k.einstellungen;
  const Startzahlen start = StartzahlenLesen(e.Startwerte);
  const Date heute = k.uhr.today();
  // The childless box and the period flags judge the year in effect when the
  // reset starts.
  const int jahrAlt = f.Jahrescode;
  // Counted before any step runs, so a reset whose steps all fail still counts.
  ++d.zuruecksetzungen;
  Schritte s;

  s(1, [&] {
    f.AltersrentenBezug = 0;
    m.SVAbgeschaltet = 0;
    f.PrivatVersichert = 0;
    f.PKVGesamtBeitrag = 0;
    f.BruttoMonat = 0;
    f.FaktorKlasse4 = 1.0;
  });
  s(1, [&] { form.Faktorverf.setText("1,000"); });
  s(1, [&] {
    f.PensionskasseUeberhang = 0;
    f.EinmalzahlungMonat = 0;
    f.MinijobSteuerart = 0;
    f.MinijobAbgabenart = 0;
    f.GleitzoneAltAktiv = 0;
    f.MinijobSchalter[0] = 0;
    f.ImmerIndividuell = 0;
    f.BAVWeg = 0;
    d.DruckZusatzzeile.clear();
  });

  // The comparisons of the pension provision and the working-time account.
  s(2, [&] {
    for (int i = 0; i < 5; ++i) form.Vergleichsmenues[static_cast<std::size_t>(i)].setEnabled(true);
    form.Vergleichsknoepfe[1].setEnabled(true);
    form.Vergleichsknoepfe[2].setEnabled(true);
  });

  s(3, [&] {
    f.DVBegrenzungAn = 1;
    f.PVZuschlagJahr = 1;
    f.PVElternteil = 1;
    f.DVNeuesRecht = 1;
    f.NurSteuerfreiDV = 1;
    f.PVKinderlos = 0;
    f.PVKinderzahl = 0;
    f.PVKindercode = 0;
    f.NurSteuerfreiKasse = 0;
    d.VergleichMerken = 0;
  });
  s(3, [&] { form.PflegeKinderCmb.setText("0"); });
  s(3, [&] { d.VergleichName.clear(); });

  s(4, [&] {
    if (jahrAlt > 109) form.PVP.setVisible(true);
  });
  s(4, [&] { form.PVP.setValue(0); });
  // Judged by the year in effect before the reset, not by the clock's year set in step 18.
  s(4, [&] { f.SonderbeitragVor2015 = jahrAlt < 115 ? 1 : 0; });

  s(5, [&] {
    m.ZusatzSchalter[0] = 1;
    f.SteuerfreiAnteil = 0;
    f.SteuerFrei2Betrag = 0;
    f.Steuerfrei3Betrag = 0;
    f.SVFrei2Betrag = 0;
    f.SVFrei3Betrag = 0;
    f.VersorgungsbeginnIndex = 0;
    f.GeburtsjahrIndex = 0;
    f.SonderVersorgungsbezug = Currency{};
    f.ErsterVersorgungsbezug = Currency{};
  });

  s(6, [&] {
    f.KammerbeitragMax = e.KammerbeitragMaxVorgabe;
    f.KVZusatzSatz = 0;
  });
  s(6, [&] { form.KVPLUSCmb.setText("0"); });

  s(7, [&] {
    for (int i = 0; i < 3; ++i) {
      d.ProfilReserveWerteA[static_cast<std::size_t>(i)] = Currency{};
      d.ProfilReserveWerteB[static_cast<std::size_t>(i)] = Currency{};
    }
    d.ProfilReserveR2Nr12 = 0;
    d.ProfilReserveR2Nr13 = 5;
  });

  s(8, [&] {
    for (std::string& caption : z.ansicht.Einmal) caption = "0";
  });

  s(9, [&] {
    m.NettoEinmalAktiv = 0;
    l.EinmalLohnsteuer = 0;
    l.EinmalSoli = 0;
    l.EinmalKirchensteuer = 0;
    f.Alter64Erreicht = 0;
  });

  s(10, [&] {
    f.KnappschaftVersichert = start.Knappschaft;
    f.MindestkirchensteuerAlt = 0;
  });

  s(11, [&] {
    // A provisional month: step 26 sets the current month. The July-2005 flag uses this previous
    // month, e.g. a reset in January with old code 105 sees month 12 and sets the flag.
    f.RechenMonat = VormonatDerUhr(heute);
    l.SonderbeitragAbJuli2005 = ((jahrAlt == 105 && f.RechenMonat > 6) || jahrAlt > 105) ? 1 : 0;
    f.EinmalzahlungVariante = 0;
    f.SVAutomatik = start.SVAutomatik;
  });

  s(12, [&] {
    f.KVSatz = static_cast<float>(vb::ParseGerman(e.VorgabeKVSatz).value_or(0));
    // For the special table, social insurance is switched off and the health rate is parked in the
    // marker before being cleared.
    if (start.Sonder == 0) {
      f.SVPflicht = 1;
      f.PVRVPflichtig[2] = 1.0f;
    } else {
      f.SVPflicht = 0;
      m.KVSatzGemerkt = f.KVSatz;
      f.KVSatz = 0;
      f.KnappschaftZusatzPflichtig = 0;
    }
  });
  // The slider holds the rate in tenths, e.g. 14.6 becomes 146.
  s(12, [&] { form.HBildlauf1.setValue(vb::CInt(static_cast<double>(f.KVSatz * 10.0f))); });

  s(13, [&] {
    f.SVTageBisher = 0;
    f.SVBruttoBisherKV = 0;
    f.SVBruttoBisherAV = 0;
    f.SVBruttoBisherRV = 0;
    f.KinderfreibetraegeInLohnsteuer = 0;
    f.SteuerbruttoBisher = Currency{};
    f.EinmalzahlungenBisher = 0;
    f.KonstanterSteuersatzModus = 0;
    f.Maerzklausel = 0;
    // Copies the rate as it stands now. Step 45 copies it again after the year switch and any
    // statutory rate.
    f.VorjahresKVSatz[0] = f.KVSatz;
  });

  s(14, [&] {
    f.BerufsgenossenschaftSatz = vb::ParseGerman(e.BerufsgenossenschaftSatz).value_or(0);
    f.UmlageU1Satz = vb::ParseGerman(e.UmlageU1Satz).value_or(0);
    f.UmlageU2Satz = vb::ParseGerman(e.UmlageU2Satz).value_or(0);
  });

  s(15, [&] { form.SteuersatzModusAnwenden(); });

  s(16, [&] {
    d.Command1 = "Arbeitgeber";
    d.Bezeichnung16 = "Auszahlung:";
    d.NettoPSichtbar = false;
    d.NettoESichtbar = true;
  });

  // Writes the start value again after steps 12 to 16, replacing whatever those steps left in the
  // field.
  s(17, [&] { f.SVAutomatik = start.SVAutomatik; });

  s(18, [&] {
    // The new year must be set before the insurance limit, which reads it.
    f.Jahrescode = JahrescodeDerUhr(heute);
    VersPflichtGrenzeSetzen(z);
  });

  // From 2009 the general health rate is set by law (§ 241 SGB V).
  // 2010 keeps the rate the case holds.
  const auto gesetzlicherSatz = [&]() -> std::optional<float> {
    if (f.Jahrescode == 109 || f.Jahrescode > 110) return RegelnDesFalls(f).KVAllgemeinerSatz;
    return std::nullopt;
  };
  // Without a statutory rate (code 110 or before 109), step 19 does not run and the slider keeps
  // its state.
  if (const auto satz = gesetzlicherSatz()) {
    s(19, [&] { f.KVSatz = *satz; });
    s(19, [&] { form.HBildlauf1.setValue(vb::CInt(static_cast<double>(f.KVSatz * 10.0f))); });
    s(19, [&] { form.HBildlauf1.setEnabled(false); });
    s(19, [&] { form.SatzKrankK.setCaption(vb::Format(static_cast<double>(f.KVSatz), "0.0") + "%+0,9%"); });
  }

  s(20, [&] { MonatBeschriften(form); });
  // The option index is the code minus 92, so 92 selects 0 and 126 selects 34.
  s(21, [&] { form.Option3D1.select(f.Jahrescode - 92); });

  s(22, [&] {
    f.FreiKVBeitrag = static_cast<float>(vb::ParseGerman(e.VorgabeFreiBeitrag).value_or(0));
    f.ErstattungKranken = static_cast<float>(vb::ParseGerman(e.VorgabeErstatt).value_or(0));
    f.PrivatPVBeitrag = static_cast<float>(vb::ParseGerman(e.VorgabeFreiPflege).value_or(0));
    f.ErstattungPflege = static_cast<float>(vb::ParseGerman(e.VorgabeErstPflege).value_or(0));
    f.AVPflichtig = 1.0f;
    f.PVRVPflichtig[0] = 1.0f;
  });

  s(23, [&] { JahrSetzenFuerFall(z); });
  s(23, [&] { form.KindergeldwahlSetzen(); });

  s(24, [&] {
    for (std::size_t i = 0; i < 52; ++i) {
      d.Druckzeilen[i].clear();
      d.Druckzeilen2[i].clear();
    }
  });

  s(25, [&] {
    d.ID = "1";
    k.einstellungen.DruckSchriftgroesse = k.einstellungen.DruckSchriftgroesseVorgabe;
  });

  s(26, [&] { form.Monatsgeber.setValue(heute.month); });
  // Replaces step 11's previous month with the current month.
  s(26, [&] { f.RechenMonat = heute.month; });

  s(27, [&] {
    z.ergebnis.ErgebnisSonstiges.Text = Geldtext(z, 0.0);
    form.VorteilsGeld.setCaption(Geldtext(z, 0.0));
    z.ergebnis.ErgebnisPauschsteuerAN.Text = Geldtext(z, 0.0);
  });

  s(28, [&] {
    f.DVSchalter = {1, 1};
    l.DVBeitragPauschal = 0;
    l.PauschalBAVBeitrag = 0;
    f.DVBeitrag = 0;
    f.SVBrutto = 0;
    f.SVBruttoAbweichend = 0;
    f.NettoBeAbzug = {0, 0, 0};
    f.GeldwerterVorteil = 0;
    l.SteuerfreieBAVSumme = 0;
  });

  s(29, [&] {
    form.DateiTitel = "Neue Datei";
    d.Briefkopf1.clear();
    d.Briefkopf2.clear();
    d.DruckZusatzzeile.clear();
    f.Versorgungsbezuege = 0;
    f.VWLEnthaltenWahl = 0;
    d.ProfilReserve35 = 1;
    d.DruckUmfang[0] = 1;
    d.ProfilReserve27 = 2;
  });

  s(30, [&] {
    // The start church-tax value defaults to 1, which Regionsregeln in step 31 then replaces with
    // the land's rate.
    f.KirchensteuerHebesatz = start.Kirchensteuerpflicht;
    f.Neuland = start.Neuland;
    f.BundeslandIndex = start.Land;
    // Both ceiling groups follow the region just set.
    f.BBGLaendergruppeKV = f.Neuland;
    f.BBGLaendergruppeRV = f.Neuland;
  });
  s(31, [&] { Regionsregeln(f, e); });
  s(32, [&] {
    const Mindestkirchensteuer mindest =
        Kirchenminipassung(f.Neuland, f.BundeslandIndex, f.Jahrescode, {f.Mindestkirchensteuer, f.MindestkirchensteuerAlt});
    f.Mindestkirchensteuer = mindest.Mindestkirchensteuer;
    f.MindestkirchensteuerAlt = mindest.MindestkirchensteuerAlt;
  });
  // Bremen and Hamburg: 9 % from 2001, 8 % before.
  s(33, [&] {
    // Applies only in the west, only when church tax is on, and only for Bremen or Hamburg. The
    // case year's rate replaces the year-100 value set in step 31.
    if (f.Neuland == 0 && f.KirchensteuerHebesatz > 0 &&
        (f.BundeslandIndex == rules::kLandBremen || f.BundeslandIndex == rules::kLandHamburg))
      f.KirchensteuerHebesatz = rules::Jahreswert(rules::KirchensteuerLandDaten(0, f.BundeslandIndex).Hebesatz, f.Jahrescode);
  });

  s(34, [&] {
    f.PauschKirchensteuerPflicht[0] = 1;
    l.Steuerbrutto = Currency{};
    f.BesondereTabelle = 0;
  });
  s(34, [&] { form.VorPausch.select(0); });

  s(35, [&] { f.AktSteuerklasse = start.Steuerklasse; });
  s(35, [&] { form.Steuerklasse.select(f.AktSteuerklasse); });

  s(36, [&] { f.KinderfreibetragZahl = start.Kinderfreibetraege; });
  // The child box index is twice the count for counts below 4.5, e.g. 1.5 gives index 3. Larger
  // counts select index 9 and write the count into the extra field.
  if (start.Kinderfreibetraege < 4.5f) {
    s(36, [&] { form.Kinder.select(vb::CInt(static_cast<double>(f.KinderfreibetragZahl) * 2)); });
  } else {
    s(36, [&] { form.Kinder.select(9); });
    s(36, [&] { form.MehrKind.setText(vb::SingleText(start.Kinderfreibetraege)); });
  }

  s(37, [&] { z.ergebnis.ErgebnisBrutto.Text = Geldtext(z, 0.0); });
  s(37, [&] { form.PfgEingabe.setValue(0); });
  s(37, [&] { form.GeldEingabe.setValue(0); });

  s(38, [&] {
    d.ProfilReserve6 = 1.0f;
    f.PVSachsen = 1;
    const std::string null = Geldtext(z, 0.0);
    for (ErgebnisFeld* feld : {&z.ergebnis.ErgebnisKVAN, &z.ergebnis.ErgebnisRVAN, &z.ergebnis.ErgebnisKirchensteuer,
                               &z.ergebnis.ErgebnisPVAN, &z.ergebnis.ErgebnisAVAN, &z.ergebnis.ErgebnisSoli})
      feld->Text = null;
  });

  s(39, [&] {
    f.VWLGesamt = 0;
    f.VWLArbeitgeberAnteil = 0;
  });

  s(40, [&] { FenstertitelSetzen(form); });

  s(41, [&] {
    d.Kommentartext.clear();
    f.EingetragenerFreibetrag = 0;
  });
  s(41, [&] { form.SonstFreiBetrag.setCaption(GeldtextGanz(z, 0.0)); });

  s(42, [&] {
    z.ansicht.VermLeistu = Geldtext(z, 0.0);
    d.VLSichtbar = false;
    z.ansicht.VL.clear();
  });

  s(43, [&] { d.TooltipsAn = start.Tooltips; });

  s(44, [&] {
    f.SteuerfreiName = "davon steuerfrei im Monat:";
    f.AbzugName1 = "Netto-Be-/Abzug 1:";
    f.AbzugName2 = "Netto-Be-/Abzug 2:";
    f.AbzugName3 = "Netto-Be-/Abzug 3:";
    form.AbzugName3 = f.AbzugName3;
  });

  s(45, [&] {
    // Copied again here so the prior-year rate matches the rate left after steps 19 and 23.
    f.VorjahresKVSatz[0] = f.KVSatz;
    PKVZuschussAktualisieren(z);
  });

  s(46, [&] { f.BesondereTabelle = start.Sonder; });
  s(46, [&] { form.VorPausch.select(f.BesondereTabelle); });
  // The special wage-tax table: no statutory pension insurance, so no social
  // insurance at all and a private health insurance.
  s(46, [&] {
    // Runs only when the start value chose the special table.
    if (f.BesondereTabelle == 1) SozialversicherungAbschalten(z);
  });

  s(47, [&] { form.SteuerklasseUebernehmen(); });
  s(48, [&] { MonatBeschriften(form); });

  s(49, [&] {
    f.MinijobSchalter[1] = -1;
    f.GleitzoneAnwenden = -1;
    f.SteuerfreiAnteil = 0;
    f.SteuerFrei2Betrag = 0;
    f.Steuerfrei3Betrag = 0;
    f.SVFrei2Betrag = 0;
    f.SVFrei3Betrag = 0;
  });

  s(50, [&] {
    // An unreadable text ends this step early, leaving the rate and the combo text from step 6.
    const std::string text = k.einstellungsdatei.read("Starteinstellungen", "KVZusatzB", "0", BufferSize{5});
    const auto satz = vb::ParseGerman(text);
    if (!satz) return;
    f.KVZusatzSatz = vb::CSng(*satz);
    form.KVPLUSCmb.setText(vb::SingleText(f.KVZusatzSatz));
  });

  // Runs last, after every other field has been reset.
  s(51, [&] { form.Monatsgeber_Scroll(); });
  return s.uebersprungen;
}

// Sets the loading flag and turns saving off around the reset; the list of skipped steps is not
// used. The change flag is cleared after the reset so the fresh inputs count as unchanged, and
// then the whole computation runs.
void Neu(RechnerKontext& k) {
  LohnFall& f = k.form.fall();
  f.ProfilWirdGeladen = 1;
  k.daten.SpeichernAktiv = false;
  EingabenZuruecksetzen(k);
  f.DatenGeaendert = 0;
  f.ProfilWirdGeladen = 0;
  k.form.Gesamtberechnung();
}

}  // namespace mv::engine
