// Module effects on the engine inputs, against values worked out by hand from
// the rules: the 4 % limit of § 1 Abs. 1 Nr. 9 SvEV (2026: 4 % of 8.450 =
// 338), § 3 Nr. 63 EStG, the modules' on-top flags.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "driver/bausteinwirkung.h"
#include "driver/tests/fall.h"
#include "rules/sv_tabellen.h"

namespace mv::driver {
namespace {

using test::Angestellter;
using test::Eur;

rules::SVTabellen Tabellen(int monat = 1) {
  rules::SVTabellen t;
  rules::SVTabellenFuellen(t, monat);
  return t;
}

// Taxable gross as the engine forms it from a pass (no benefit in kind, no
// flat-taxed direct insurance).
Currency Steuerbrutto(const Passwerte& p) { return p.GesamtbruttoLauf - vb::CCur(p.SteuerfreiAnteil); }
// The social-insurance gross is a Single: compared with the Single of the amount.
float Sng(const char* betrag) { return static_cast<float>(Eur(betrag).toDouble()); }

TEST(Bausteinwirkung, BestehendeUndNeueBAVTeilenSichDieVierProzentGrenze) {
  // 2026, pay 5.000, existing § 3 Nr. 63 direct insurance 200, new pension-fund
  // conversion 200: the new BAV is tax-free in full, SV-free only up to
  // 338 - 200 = 138.
  TreiberEingaben e = Angestellter(2026, 3, "5000");
  e.fall.BAValtWeg = 1;
  e.fall.BAValtGesamt = Eur("200");
  e.fall.ZusatzSteuerfreiMonat = 338;
  e.fall.EntgeltumwandlungAktiv = 1;
  e.programm.BAVDurchfuehrungsweg = 1;
  e.bausteine.BAVANBetrag = Eur("200");

  const Laufwerte w = LaufwerteBerechnen(e, Tabellen(3));
  EXPECT_EQ(w.SVFreiGrenzeBAV, Eur("338"));
  const Passwerte vorher = PassVorherWerte(e, w);
  const Passwerte nachher = PassNachherWerte(e, w);
  EXPECT_EQ(Steuerbrutto(vorher), Eur("4800"));
  EXPECT_EQ(vorher.SVBrutto, Sng("4800"));
  EXPECT_EQ(Steuerbrutto(nachher), Eur("4600"));
  EXPECT_EQ(nachher.BAVneuSVfrei, Eur("138"));
  EXPECT_EQ(nachher.SVBrutto, Sng("4662"));
  // The employee's conversion stays in the gross.
  EXPECT_EQ(nachher.GesamtbruttoLauf, Eur("5000"));
}

struct BAVFall {
  const char* name;
  int altWeg;          // existing route
  const char* altGesamt;
  const char* altAGZuschuss;
  int neuWeg;          // new route
  const char* an;      // new employee part
  const char* ag;      // new employer part
  const char* svFrei;  // expected BAVneuSVfrei (2026: limit 338)
};

void PrintTo(const BAVFall& f, std::ostream* os) { *os << f.name; }

class BAVneuSVfrei : public testing::TestWithParam<BAVFall> {};

TEST_P(BAVneuSVfrei, NachBestehendemUndNeuemWeg) {
  const BAVFall& c = GetParam();
  TreiberEingaben e = Angestellter(2026, 1, "6000");
  e.fall.BAValtWeg = c.altWeg;
  e.fall.BAValtGesamt = Eur(c.altGesamt);
  e.fall.BAValtAGZuschuss = Eur(c.altAGZuschuss);
  e.programm.BAVDurchfuehrungsweg = c.neuWeg;
  e.bausteine.BAVANBetrag = Eur(c.an);
  e.bausteine.BAVAGBetrag = Eur(c.ag);
  const Laufwerte w = LaufwerteBerechnen(e, Tabellen());
  EXPECT_EQ(BAVneuSVfreiBerechnen(e, w), Eur(c.svFrei));
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, BAVneuSVfrei,
    testing::Values(
        // No existing BAV: the limit, for a support fund widened by the employer part.
        BAVFall{"OhneAlteDirekt", -1, "0", "0", 1, "300", "100", "338"},
        BAVFall{"OhneAlteUKasse", -1, "0", "0", 3, "300", "100", "400"},
        BAVFall{"OhneAlteUnterGrenze", -1, "0", "0", 0, "100", "50", "150"},
        // § 40b beside a new BAV: the new one has the limit to itself.
        BAVFall{"Alt40bNeuDirekt", 0, "150", "0", 2, "300", "100", "338"},
        BAVFall{"Alt40bNeuUKasse", 0, "150", "0", 3, "300", "100", "400"},
        // Existing § 3 Nr. 63 shares the limit with a new one of its group.
        BAVFall{"Alt363Neu363", 1, "200", "0", 1, "200", "0", "138"},
        BAVFall{"Alt363AusgeschoepftNichtNegativ", 3, "400", "0", 0, "100", "0", "0"},
        BAVFall{"Alt363NeuUKasse", 2, "200", "0", 3, "200", "0", "200"},
        // Existing support fund: shares only with a new support fund.
        BAVFall{"AltUKasseNeuDirekt", 4, "200", "0", 1, "200", "0", "200"},
        BAVFall{"AltUKasseNeuUKasse", 4, "300", "50", 3, "100", "40", "128"}),
    [](const testing::TestParamInfo<BAVFall>& info) { return std::string(info.param.name); });

TEST(Bausteinwirkung, BestehendeBAVJeWeg) {
  struct Fall {
    int weg;
    const char* steuerfrei;
    const char* svFrei;
    float dvBeitrag;
  };
  // 2026, existing payment 400 with employer subsidy 50; additional
  // tax-free amount of 2026: 4 % of 8.450 = 338 a month.
  const Fall faelle[] = {
      {-1, "0", "0", 0},
      {0, "0", "50", 400},          // § 40b: the engine taxes it flat; only the subsidy is SV-free
      {1, "400", "338", 0},         // § 3 Nr. 63: tax-free up to 338 + 338, SV-free up to 338
      {4, "400", "388", 0},         // support fund: tax-free, SV-free up to the limit plus the subsidy
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.weg);
    TreiberEingaben e = Angestellter(2026, 1, "5000");
    e.fall.BAValtWeg = f.weg;
    e.fall.BAValtGesamt = f.weg == -1 ? Currency() : Eur("400");
    e.fall.BAValtAGZuschuss = f.weg == -1 ? Currency() : Eur("50");
    e.fall.ZusatzSteuerfreiMonat = 338;
    e.fall.PauschsteuerDurchAN[0] = 1;
    const Laufwerte w = LaufwerteBerechnen(e, Tabellen());
    EXPECT_EQ(w.BAValtSteuerfrei, Eur(f.steuerfrei));
    EXPECT_EQ(w.BAValtSVfrei, Eur(f.svFrei));
    EXPECT_EQ(w.DVBeitrag, f.dvBeitrag);
    EXPECT_EQ(w.DVSchalterSetzen, f.weg == 0);
    if (f.weg == 0) {
      EXPECT_EQ(w.DVNeuesRecht, 0);
      EXPECT_EQ(w.DVBegrenzungAn, 1);
      EXPECT_EQ(w.DVSchalter1, 1);
    }
    // The subsidy is part of every gross; the existing BAV the same in both passes.
    const Passwerte vorher = PassVorherWerte(e, w);
    EXPECT_EQ(vorher.GesamtbruttoLauf, Eur("5000") + e.fall.BAValtAGZuschuss);
    EXPECT_EQ(PassNachherWerte(e, w).GesamtbruttoLauf, vorher.GesamtbruttoLauf);
  }
}

TEST(Bausteinwirkung, VierProzentGrenzeAusDerWestRentengrenze) {
  // 2024: pension ceiling West 7.550, East 7.450, miners' fund 9.300 a month.
  TreiberEingaben e = Angestellter(2024, 1, "5000");
  e.fall.LandgruppeWahl = 1;
  EXPECT_EQ(SVFreiGrenzeBAVBerechnen(e, Tabellen()), Eur("302"));
  e.fall.KnappschaftVersichert = 1;
  EXPECT_EQ(SVFreiGrenzeBAVBerechnen(e, Tabellen()), Eur("372"));
  // 2026: miners' fund ceiling 10.400.
  TreiberEingaben k = Angestellter(2026, 1, "5000");
  k.fall.KnappschaftVersichert = 1;
  EXPECT_EQ(SVFreiGrenzeBAVBerechnen(k, Tabellen()), Eur("416"));
}

TEST(Bausteinwirkung, UmgewandeltesHandyBleibtAb2022SVPflichtig) {
  // A converted private phone of 20: the gross falls by 20 in both years; the
  // liable gross falls with it in 2021 but not from 2022 on.
  for (const int jahr : {2021, 2022}) {
    SCOPED_TRACE(jahr);
    TreiberEingaben e = Angestellter(jahr, 1, "3000");
    e.bausteine.Handykosten = Eur("20");
    e.bausteine.BausteinSumme = Eur("20");
    const Laufwerte w = LaufwerteBerechnen(e, Tabellen());
    const Passwerte vorher = PassVorherWerte(e, w);
    const Passwerte nachher = PassNachherWerte(e, w);
    EXPECT_EQ(nachher.GesamtbruttoLauf, Eur("2980"));
    EXPECT_EQ(vorher.SVBrutto, Sng("3000"));  // never part of the pass Vorher
    EXPECT_EQ(nachher.SVBrutto, jahr == 2021 ? 2980.0f : 3000.0f);

    // Paid on top, the phone changes neither.
    e.einstellungen.HandyZus = 1;
    const Laufwerte w2 = LaufwerteBerechnen(e, Tabellen());
    const Passwerte oben = PassNachherWerte(e, w2);
    EXPECT_EQ(oben.GesamtbruttoLauf, Eur("3000"));
    EXPECT_EQ(oben.SVBrutto, Sng("3000"));
  }
}

TEST(Bausteinwirkung, UmwandlungSVpflichtigAusVerpflegungUndHandy) {
  TreiberEingaben e = Angestellter(2022, 1, "3000");
  e.bausteine.VerPflFreiGeld = Eur("28");
  e.bausteine.Handykosten = Eur("20");
  EXPECT_EQ(UmwandlungSVpflichtigBerechnen(e), Eur("48"));
  e.einstellungen.VerpflMehrZus = 1;
  EXPECT_EQ(UmwandlungSVpflichtigBerechnen(e), Eur("20"));
  e.fall.EingabeJahrMonat[0] = 121;
  EXPECT_EQ(UmwandlungSVpflichtigBerechnen(e), Currency());
}

TEST(Bausteinwirkung, ObenDraufGezahlterBausteinHebtDasBruttoUmSeinenBetrag) {
  struct Fall {
    const char* name;
    int fall::Einstellungen::*schalter;
    Currency fall::BausteinZustand::*betrag;
  };
  const Fall faelle[] = {
      {"Waren", &fall::Einstellungen::WarenZus, &fall::BausteinZustand::WarenGutscheinWert},
      {"Garage", &fall::Einstellungen::GarageZus, &fall::BausteinZustand::GaragenBetrag},
      {"Kinder", &fall::Einstellungen::KiBetreuZus, &fall::BausteinZustand::Kinderbetreuung},
      {"Werkzeug", &fall::Einstellungen::WerkzeugZus, &fall::BausteinZustand::WerkzeugBetrag},
      {"Handy", &fall::Einstellungen::HandyZus, &fall::BausteinZustand::Handykosten},
      {"Internet", &fall::Einstellungen::InternetZus, &fall::BausteinZustand::Internetpauschale},
      {"Entfernung", &fall::Einstellungen::EntfernZus, &fall::BausteinZustand::Entfernungsgeld},
      {"Weiterer", &fall::Einstellungen::WerbeZus, &fall::BausteinZustand::SonstBausteinBetrag},
      {"Strom", &fall::Einstellungen::StromZus, &fall::BausteinZustand::HaushaltBetrag},
      {"Essenspauschal", &fall::Einstellungen::EssenPauZus, &fall::BausteinZustand::Esspauschumw},
      {"Verpflegung", &fall::Einstellungen::VerpflMehrZus, &fall::BausteinZustand::VerPflPauGeld},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TreiberEingaben e = Angestellter(2021, 1, "4000");
    e.bausteine.*f.betrag = Eur("37.5");
    e.bausteine.BausteinSumme = Eur("37.5");
    EXPECT_EQ(GesamtbruttoNachher(e), Eur("3962.5"));
    e.einstellungen.*f.schalter = 1;
    EXPECT_EQ(GesamtbruttoNachher(e), Eur("4000"));
  }
}

TEST(Bausteinwirkung, EssensmarkenAlsSachbezugObenDrauf) {
  // 15 vouchers: converted part 15 x 3,10, own share 15 x 4,57 (the 2026
  // meal value). Paid on top, the gross rises by both.
  TreiberEingaben e = Angestellter(2026, 1, "4000");
  e.bausteine.EssenScheckAktiv = 1;
  e.bausteine.EssenScheckUmwandlung = Eur("46.5");
  e.bausteine.EssSachbezANSach = Eur("68.55");
  e.bausteine.BausteinSumme = Eur("46.5");
  const Currency umgewandelt = GesamtbruttoNachher(e);
  EXPECT_EQ(umgewandelt, Eur("3953.5"));
  e.einstellungen.EssenSachZus = 1;
  EXPECT_EQ(GesamtbruttoNachher(e) - umgewandelt, Eur("46.5") + Eur("68.55"));
}

// The month's total gross of the results table and the statements: cash pay,
// benefits in kind and every module, however financed. 2026, pay 4.000.
TEST(Bausteinwirkung, GesamtbruttoDesMonatsMitAllemWasGezahltWird) {
  struct Fall {
    const char* name;
    std::function<void(TreiberEingaben&)> setzen;
    const char* vorher;
    const char* nachher;
  };
  const auto gutschein = [](int oben) {
    return [oben](TreiberEingaben& e) {
      e.bausteine.WarenGutscheinWert = Eur("50");
      e.bausteine.BausteinSumme = Eur("50");
      e.einstellungen.WarenZus = oben;
    };
  };
  const auto bkv = [](int art) {
    return [art](TreiberEingaben& e) {
      e.fall.BKVAktiv = 1;
      e.fall.BKVVerrechnungsArt = art;
      e.fall.BKVAGBeitrag = Eur("30");
    };
  };
  const auto weiterer = [](const char* name) {
    return [name](TreiberEingaben& e) {
      e.cafe.SonstBauTxt = name;
      e.bausteine.SonstBausteinBetrag = Eur("40");
      e.bausteine.BausteinSumme = Eur("40");
    };
  };
  const Fall faelle[] = {
      {"nothing", [](TreiberEingaben&) {}, "4000", "4000"},
      // The company car's 300 are gross in both columns.
      {"benefit in kind", [](TreiberEingaben& e) { e.fall.GeldwerterVorteilEingabe = 300; }, "4300", "4300"},
      // 3.950 cash and the voucher.
      {"voucher by conversion", gutschein(0), "4000", "4000"},
      // 4.000 cash and the voucher.
      {"voucher on top", gutschein(1), "4000", "4050"},
      // The premium is pay as a taxable benefit or a tax-free benefit in
      // kind; flat-taxed by the employer it stays outside the pay.
      {"bKV taxable", bkv(0), "4000", "4030"},
      {"bKV flat-taxed by the employer", bkv(1), "4000", "4000"},
      {"bKV tax-free", bkv(2), "4000", "4030"},
      // Rent for advertising space on the car is no pay: 3.960 cash.
      {"advertising space by conversion", weiterer("Werbung:"), "4000", "3960"},
      {"other further module by conversion", weiterer("Erholung:"), "4000", "4000"},
      // The conversion stays in the gross (tax-free), the subsidy comes in.
      {"new pension 100 + 15",
       [](TreiberEingaben& e) {
         e.bausteine.BAVANBetrag = Eur("100");
         e.bausteine.BAVAGBetrag = Eur("15");
       },
       "4000", "4015"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TreiberEingaben e = Angestellter(2026, 3, "4000");
    f.setzen(e);
    const Laufwerte w = LaufwerteBerechnen(e, Tabellen(3));
    EXPECT_EQ(GesamtbruttoMonat(e, PassVorherWerte(e, w), false).toPlainString(), Eur(f.vorher).toPlainString());
    EXPECT_EQ(GesamtbruttoMonat(e, PassNachherWerte(e, w), true).toPlainString(), Eur(f.nachher).toPlainString());
  }
}

TEST(Bausteinwirkung, BKVNachVerrechnungsart) {
  struct Fall {
    int art;
    const char* brutto;
    const char* steuerfrei;
    const char* sv;
  };
  // Premium 30: taxable benefit (0), flat-taxed by the employer outside the
  // pay (1), tax-free benefit in kind (2).
  const Fall faelle[] = {{0, "3030", "0", "3030"}, {1, "3000", "0", "3000"}, {2, "3030", "30", "3000"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.art);
    TreiberEingaben e = Angestellter(2024, 1, "3000");
    e.fall.BKVAktiv = 1;
    e.fall.BKVAGBeitrag = Eur("30");
    e.fall.BKVVerrechnungsArt = f.art;
    const Passwerte p = PassNachherWerte(e, LaufwerteBerechnen(e, Tabellen()));
    EXPECT_EQ(p.GesamtbruttoLauf, Eur(f.brutto));
    EXPECT_EQ(vb::CCur(p.SteuerfreiAnteil), Eur(f.steuerfrei));
    EXPECT_EQ(p.SVBrutto, Sng(f.sv));
  }
}

TEST(Bausteinwirkung, WertkontoVWLUndLohnaenderungen) {
  TreiberEingaben e = Angestellter(2026, 1, "4000");
  e.fall.VWLGesamtEingabe = Eur("40");
  e.fall.VWLAGAnteilEingabe = Eur("26.59");
  e.bausteine.WertkontoAN = Eur("100");
  e.bausteine.Lohnerhoehung = Eur("50");
  e.bausteine.FixBarlohnminderung = Eur("-20");  // a negative reduction raises the pay
  e.bausteine.KTGAktiv = 1;
  e.bausteine.KTGAGAnteil = Eur("12");
  e.bausteine.ALVAGAnteil = Eur("9");            // cover not ticked: not in the gross
  const Laufwerte w = LaufwerteBerechnen(e, Tabellen());
  EXPECT_EQ(PassVorherWerte(e, w).GesamtbruttoLauf, Eur("4026.59"));
  Passwerte p = PassNachherWerte(e, w);
  EXPECT_EQ(p.GesamtbruttoLauf, Eur("4108.59"));
  EXPECT_EQ(vb::CCur(p.SteuerfreiAnteil), Eur("100"));
  EXPECT_EQ(p.SVBrutto, Sng("4008.59"));

  // VWL paid into the BAV: the employer's share leaves the gross.
  e.fall.VWLInBAV = 1;
  p = PassNachherWerte(e, LaufwerteBerechnen(e, Tabellen()));
  EXPECT_EQ(p.GesamtbruttoLauf, Eur("4082"));
}

TEST(Bausteinwirkung, ZuschlaegeSindSteuerUndSVfreiWieAngegeben) {
  TreiberEingaben e = Angestellter(2026, 1, "3000");
  e.fall.ZuschlagSteuerpflichtig = {Eur("100"), Eur("10")};
  e.fall.ZuschlagSteuerfrei = {Eur("80"), Eur("0")};
  e.fall.ZuschlagPauschal = {Eur("50"), Eur("5")};
  e.fall.GeldwerterVorteilEingabe = 250.5f;
  const Passwerte p = PassVorherWerte(e, LaufwerteBerechnen(e, Tabellen()));
  EXPECT_EQ(p.GesamtbruttoLauf, Eur("3245"));
  EXPECT_EQ(vb::CCur(p.SteuerfreiAnteil), Eur("135"));
  EXPECT_EQ(p.SVBrutto, Sng("3360.5"));
}

TEST(Bausteinwirkung, NeueKrankenkasseNurNachher) {
  TreiberEingaben e = Angestellter(2026, 1, "3000");
  e.fall.KVZusatzbeitrag = 2.5f;
  e.fall.KVZusatzbeitragAktuell = 2.9f;
  const Laufwerte w = LaufwerteBerechnen(e, Tabellen());
  EXPECT_EQ(PassVorherWerte(e, w).KVZusatzbeitrag, 2.5f);
  EXPECT_EQ(PassNachherWerte(e, w).KVZusatzbeitrag, 2.9f);
  e.fall.GKVZusatzNeuJa = 1;
  e.fall.GKVZusatzNeu = 1.7f;
  EXPECT_EQ(PassNachherWerte(e, w).KVZusatzbeitrag, 1.7f);
}

}  // namespace
}  // namespace mv::driver
