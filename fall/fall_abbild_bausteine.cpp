/*
 * Maps the module state's items between a `Berechnungsfall` and `BausteinZustand` with one
 * template list run in both directions, as on the main window's side. The copier's direction again
 * follows which argument is const. `GanzerFall` assembles a complete case by running both sides'
 * writers over one default-constructed case.
 */
#include "fall/fall_abbild_bausteine.h"

#include "fall/abbild_kopie.h"
#include "fall/fall_abbild.h"

namespace mv::fall {
namespace {

using abbild::AusFall;
using abbild::InFall;

// The trailing numbers are case-file item numbers in ascending order; `Handyrechnung` alone stands
// for three of them (189..191).
template <class Fall, class Bausteine, class Kopie>
void Abbilden(Fall& c, Bausteine& b, Kopie k) {
  k(c.DigitaleEssensmarke, b.DigitaleEssensmarke);        // 37
  k(c.AGZuschussProzent, b.AGZuschussProzent);            // 39
  k(c.Warengutschein, b.Warengutschein);                  // 40
  k(c.Garagengeld, b.Garagengeld);
  k(c.Kinderbetreuung, b.Kinderbetreuung);
  k(c.Werkzeuggeld, b.Werkzeuggeld);
  k(c.Handykosten, b.Handykosten);                        // 44
  k(c.Internetpauschale, b.Internetpauschale);            // 48
  k(c.WeitererBausteinBetrag, b.WeitererBausteinBetrag);  // 62
  k(c.WertkontoAN, b.WertkontoAN);                        // 76
  k(c.Lohnerhoehung, b.Lohnerhoehung);
  k(c.EssenScheckAktiv, b.EssenScheckAktiv);              // 83
  k(c.EntfernungAGPauschal, b.EntfernungAGPauschal);      // 87
  k(c.EntfernungANPauschal, b.EntfernungANPauschal);
  k(c.EntfernungKm, b.EntfernungKm);                      // 99
  k(c.HaushaltBetragEingabe, b.HaushaltBetragEingabe);    // 107
  k(c.FixBarlohnminderung, b.FixBarlohnminderung);        // 109
  k(c.KTGAGAnteil, b.KTGAGAnteil);
  k(c.ALVANAnteil, b.ALVANAnteil);                        // 124
  k(c.WertkontoAG, b.WertkontoAG);
  k(c.SVAGSatzVorgabe, b.SVAGSatzVorgabe);
  k(c.KTGANAnteil, b.KTGANAnteil);                        // 141
  k(c.KTGLeistung, b.KTGLeistung);
  k(c.ALVLeistung, b.ALVLeistung);
  k(c.AGVWLAnspruch, b.AGVWLAnspruch);                    // 144
  k(c.KTGBeitragGesamt, b.KTGBeitragGesamt);              // 178
  k(c.ALVBeitragGesamt, b.ALVBeitragGesamt);
  k(c.ALVAGAnteil, b.ALVAGAnteil);
  k(c.ALVAktiv, b.ALVAktiv);
  k(c.KTGAktiv, b.KTGAktiv);
  k(c.AGZuschussAufVWL, b.AGZuschussAufVWL);              // 183
  k(c.Handyrechnung, b.Handyrechnung);                    // 189..191
  k(c.HandyAusRechnungen, b.HandyAusRechnungen);
  k(c.VerpflTagePauschal, b.VerpflTagePauschal);          // 222
  k(c.VerpflTageFrei, b.VerpflTageFrei);
  k(c.VerpflPauschalAktiv, b.VerpflPauschalAktiv);
  k(c.VerpflFreiAktiv, b.VerpflFreiAktiv);
  k(c.VerpflPauschWer, b.VerpflPauschWer);                // 226
}

}  // namespace

void BausteineErfassen(const BausteinZustand& b, Berechnungsfall& fall) { Abbilden(fall, b, InFall{}); }

// Unlike `FallUebernehmen`, nothing is handled beside the list: every item goes straight into its
// module variable.
void BausteineUebernehmen(const Berechnungsfall& fall, BausteinZustand& b) {
  Abbilden(fall, b, AusFall{});
}

// The two lists name different members of the case, so the order of the two calls does not change
// the result; a member that neither call sets keeps `Berechnungsfall`'s default.
Berechnungsfall GanzerFall(const GemeinsamerZustand& z, const BausteinZustand& b, const FallNebenwerte& n) {
  Berechnungsfall fall;
  FallErfassen(z, n, fall);
  BausteineErfassen(b, fall);
  return fall;
}

}  // namespace mv::fall
