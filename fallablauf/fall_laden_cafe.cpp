#include "fallablauf/fall_laden_cafe.h"

#include <string>

#include "fall/fall_hilfen.h"
#include "fallablauf/fall_laden.h"
#include "fall/fall_abbild_bausteine.h"
#include "platform/number_text.h"

namespace mv::fallablauf {

using mainwindow::Verdienst;
using fall::BausteinZustand;
using modules::Cafe;
using modules::Zahlfeld;
using modules::Zahltext;

using fall::Schritt;

bool FallLaden(mainwindow::Verdienst& v, Cafe& cafe, fall::BausteinZustand& b, fall::FallNebenwerte& n) {
  // The benefit-module window fills its lists only when it loads, so its
  // list values are checked against the lists' fixed lengths: six routes
  // (those above the edition's last are cut to it below), two kinds of meal
  // provision, twelve booking months, two travel-meal variants.
  const auto listenFehler = [&](const fall::Berechnungsfall& c) {
    if (c.BAVDurchfuehrungsweg < -1 || c.BAVDurchfuehrungsweg > 5) return 35;
    if (!cafe.ScheckOpt.hasIndex(c.EssenArt)) return 84;
    if (c.BuchungsmonatIndex < -1 || c.BuchungsmonatIndex > 11) return 205;
    if (c.VerpflPauschWer < 0 || static_cast<std::size_t>(c.VerpflPauschWer) >= cafe.VerpflPau.size()) return 226;
    return 0;
  };
  const auto gelesen = fallablauf::FallOeffnen(v, n, GanzerFall(v.zustand(), b, n), listenFehler);
  if (!gelesen) return false;
  const fall::Berechnungsfall& c = *gelesen->fall;
  BausteineUebernehmen(c, b);
  auto& f = v.fall();
  auto& e = v.einstellungen();
  auto& p = v.programm();

  fallablauf::HauptfensterFuellen(v, n, c);

  // The benefit-module window, loaded hidden by its first use.
  Schritt([&] { cafe.Laden(); });
  Schritt([&] { cafe.BarMinFix.setText(Zahltext(b.FixBarlohnminderung)); });
  Schritt([&] { cafe.SonstBauTxt.setText(c.SonstBausteinName); });

  fallablauf::VWLFuellen(v, c);
  Schritt([&] { cafe.VWLChk.setValue(f.VWLInBAV); });

  if (p.Edition != 3 && p.BAVDurchfuehrungsweg > 3) p.BAVDurchfuehrungsweg = 3;
  Schritt([&] { cafe.Combo3.setListIndex(p.BAVDurchfuehrungsweg); });

  // Module amounts; the childcare amount as the file holds it, before any
  // handler could change it.
  Schritt([&] { cafe.AGzupro.setText(vb::SingleText(b.AGZuschussProzent)); });
  Schritt([&] { cafe.WarenCmb.setText(Zahltext(b.Warengutschein)); });
  Schritt([&] { cafe.DWGarcmb.setText(Zahltext(b.Garagengeld)); });
  Schritt([&] { cafe.KindBetrTxt.setText(Zahltext(c.Kinderbetreuung)); });
  Schritt([&] { cafe.WerkzGeldTxT.setText(Zahltext(b.Werkzeuggeld)); });
  b.WerkzeuggeldGemerkt = b.Werkzeuggeld;
  Schritt([&] { cafe.SonstStFrTxt.setText(Zahltext(b.WeitererBausteinBetrag)); });
  Schritt([&] { cafe.SonstHaushalt.setText(f.HaushaltsstromName); });
  Schritt([&] { cafe.HandyGeldTxt.setText(Zahltext(b.Handykosten)); });
  for (std::size_t i = 0; i < cafe.HandyTxT.size(); ++i) {
    Schritt([&] { cafe.HandyTxT[i].setText(Zahltext(b.Handyrechnung[i])); });
  }

  // Meals.
  Schritt([&] { cafe.EssScheck.Haken.setValue(b.EssenScheckAktiv); });
  Schritt([&] { cafe.ScheckOpt.select(f.EssenArt); });
  f.BuchungsmonatIndex = c.BuchungsmonatIndex;
  Schritt([&] { cafe.BuchungsmonCmb.setListIndex(f.BuchungsmonatIndex); });
  Schritt([&] { cafe.VerPflTagePauTxt.Haken.setValue(b.VerpflPauschalAktiv); });
  Schritt([&] { cafe.VerPflTageFreiTxt.Haken.setValue(b.VerpflFreiAktiv); });
  Schritt([&] { cafe.VerpflPau.at(static_cast<std::size_t>(b.VerpflPauschWer)).setValue(1); });

  // Internet, a reserve as the first commuting distance, value account, wage
  // increase, the fourth module.
  Schritt([&] { cafe.InterNutzCmb.setText(Zahltext(c.Internetpauschale)); });
  Schritt([&] { cafe.EntfKM.setText(std::to_string(n.FallReserve54)); });
  Schritt([&] { cafe.ZeitwertKto.setText(Zahltext(b.WertkontoAN)); });
  Schritt([&] { cafe.LohnerhTxt.setText(Zahltext(b.Lohnerhoehung)); });
  Schritt([&] { cafe.SachLbl[8].setCaption(e.Baustein4Name); });
  Schritt([&] { cafe.AGUnfall.setText(Zahltext(f.GruppenunfallBetrag)); });

  // Premium totals of the private covers.
  b.ALVBeitragGesamt = b.ALVANAnteil + b.ALVAGAnteil;
  if (b.KTGBeitragGesamt == Currency()) b.KTGBeitragGesamt = b.KTGAGAnteil + b.KTGANAnteil;
  Schritt([&] { cafe.GesamtSichKTxT.setText(Zahltext(b.KTGBeitragGesamt)); });
  Schritt([&] { cafe.GesamtSichATxT.setText(Zahltext(b.ALVBeitragGesamt)); });
  Schritt([&] { cafe.AGAbsich2TxT.setText(Zahltext(b.ALVAGAnteil)); });
  Schritt([&] { cafe.AGAbsichTxT.setText(Zahltext(b.KTGAGAnteil)); });
  Schritt([&] { cafe.WertkoAGTxT.setText(Zahltext(b.WertkontoAG)); });

  // Who bears the flat taxes.
  Schritt([&] { cafe.InetPauChk[0].setValue(c.InternetPauschAG); });
  Schritt([&] { cafe.InetPauChk[1].setValue(c.InternetPauschAN); });
  Schritt([&] { cafe.EntfPauChk[0].setValue(c.EntfernungAGPauschal); });
  Schritt([&] { cafe.EntfPauChk[1].setValue(c.EntfernungANPauschal); });
  b.EntfernungAGPauschal = c.EntfernungAGPauschal;
  b.EntfernungANPauschal = c.EntfernungANPauschal;
  Schritt([&] { cafe.EssenChk[0].setValue(c.EssenPauschAG); });
  Schritt([&] { cafe.EssenChk[1].setValue(c.EssenPauschAN); });
  f.EssenPauschAG = c.EssenPauschAG;
  f.EssenPauschAN = c.EssenPauschAN;

  // Days and kilometres.
  b.EntfernungKm = c.EntfernungKm;
  Schritt([&] { cafe.EntfKM.setText(std::to_string(b.EntfernungKm)); });
  Schritt([&] { cafe.EntFernTageTxt.setText(std::to_string(e.Tagekm)); });
  Schritt([&] { cafe.EssScheck.setText(std::to_string(e.TageEssen)); });
  Schritt([&] { cafe.StromGeldTxt.setText(Zahltext(c.HaushaltBetragEingabe)); });

  // An empty count stays an empty box.
  Schritt([&] {
    cafe.Kindergeldberechtigte.setText(gelesen->leerOderFehlt(55) ? std::string()
                                                                    : std::to_string(c.Kindergeldberechtigte));
  });
  fallablauf::HauptfensterAbschliessen(v, n, c);

  // The company pension of the benefit-module window.
  Schritt([&] { cafe.WandlungChk.setValue(f.EntgeltumwandlungAktiv); });
  f.EntgeltumwandlungBetrag = fall::BetragAusZahltext(f.FallANUmwandlungText);
  Schritt([&] { cafe.Text3.setText(Zahltext(f.EntgeltumwandlungBetrag)); });
  Schritt([&] { cafe.AGZuschChk.setValue(f.AGZuschussAktiv); });
  Schritt([&] { cafe.Text1.WertSetzen(f.VWLGesamtEingabe); });
  Schritt([&] { cafe.Text2.WertSetzen(f.VWLAGAnteilEingabe); });
  f.AGZuschussFix = fall::BetragAusZahltext(f.FallAGZuschussText);
  Schritt([&] { cafe.Text5.setText(Zahltext(f.AGZuschussFix)); });

  fallablauf::LadenAbschliessen(v);
  return true;
}

}  // namespace mv::fallablauf
