/*
 * Maps the main window's case items between a `Berechnungsfall` and the shared state through one
 * template list, `Abbilden`, which both directions run. `FallErfassen` runs it with `InFall` over
 * a const state and a writable case, so values flow into the case. `FallUebernehmen` runs it with
 * `AusFall` over a const case and a writable state, so values flow back. Each side then handles
 * the few values outside the list by hand. `Leseumfeld` gathers from the same state what reading a
 * case needs before the case can be mapped back.
 */
#include "fall/fall_abbild.h"

#include "fall/abbild_kopie.h"

namespace mv::fall {
namespace {

using abbild::AusFall;
using abbild::InFall;

// One list for both directions. Items are in file order; the items of the
// module state are missing here (fall/fall_abbild_bausteine.cpp).
template <class Fall, class Zustand, class Neben, class Kopie>
void Abbilden(Fall& c, Zustand& z, Neben& n, Kopie k) {
  // `auto&` takes the constness of `z`, so the one body binds to const members when writing a case
  // and to writable ones when loading. Adding or moving an item in this list therefore changes
  // both directions alike, and writer and reader stay paired.
  auto& p = z.programm;
  auto& e = z.einstellungen;
  auto& f = z.fall;
  // Record 1
  k(c.ANName, f.ANName);
  k(c.FallMonatIndex, f.FallMonatIndex);
  k(c.FallJahrIndex, f.FallJahrIndex);
  k(c.FallBasisEntgelt, f.FallBasisEntgelt);
  // Items bound to `e` are settings: loading a case writes them into this run's settings
  // variables, just as `p.BAVDurchfuehrungsweg` below goes into the program state.
  k(c.AGHonDigiEM, e.AGHonDigiEM);
  k(c.FallFreibetragText, f.FallFreibetragText);
  // This is the one item not copied as it stands. The variable keeps the tax class 1..6, and the
  // case keeps the list index one less, so class 4 is stored as 3.
  k.Listenindex(c.FallSteuerklasseIndex, f.FallSteuerklasse);
  k(c.FallKinderfreibetragIndex, f.FallKinderfreibetragIndex);
  k(c.FallKirchensteuer, f.FallKirchensteuer);
  k(c.FallStatusIndex, f.FallStatusIndex);
  k(c.DigiEMGebuehr, e.DigiEMGebuehr);
  k(c.FallVWLGesamt, f.FallVWLGesamt);
  k(c.FallVWLAG, f.FallVWLAG);
  // Record 2
  k(c.BAValtWeg, f.BAValtWeg);
  k(c.BAValtGesamt, f.BAValtGesamt);
  k(c.BAValtAGZuschuss, f.BAValtAGZuschuss);
  k(c.FallAGPauschsteuer, f.FallAGPauschsteuer);
  k(c.FallReserve19, n.FallReserve19);
  k(c.Neuland, f.Neuland);
  k(c.BundeslandIndex, f.BundeslandIndex);
  k(c.FallKVIndividuell, f.FallKVIndividuell);
  k(c.FallKVImmer, f.FallKVImmer);
  k(c.FallPKVGesamtText, f.FallPKVGesamtText);
  k(c.FallPKVErstattText, f.FallPKVErstattText);
  k(c.FallPPVGesamtText, f.FallPPVGesamtText);
  // Record 3
  k(c.FallPPVErstattText, f.FallPPVErstattText);
  k(c.VWLInBAV, f.VWLInBAV);
  k(c.EntgeltumwandlungAktiv, f.EntgeltumwandlungAktiv);
  k(c.FallANUmwandlungText, f.FallANUmwandlungText);
  k(c.Bruttoverzicht, f.Bruttoverzicht);
  // This is a result of the last calculation rather than an input; a loaded case brings back the
  // percentage it was saved with.
  k(c.AGZuschussProzentFall, n.AGZuschussProzentFall);
  k(c.FallAGZuschussText, f.FallAGZuschussText);
  k(c.AGZuschussAktiv, f.AGZuschussAktiv);
  k(c.BAVDurchfuehrungsweg, p.BAVDurchfuehrungsweg);
  k(c.BRSGBegrenzung, f.BRSGBegrenzung);
  // Record 4
  k(c.FallReserve45, n.FallReserve45);
  k(c.VerpflMehrZus, e.VerpflMehrZus);
  k(c.MiLoWochenstunden, f.MiLoWochenstunden);
  // Record 5
  k(c.GKVZusatzNeu, f.GKVZusatzNeu);
  k(c.GKVZusatzNeuJa, f.GKVZusatzNeuJa);
  k(c.GKVNeuName, f.GKVNeuName);
  k(c.ALVVersicherer, f.ALVVersicherer);
  k(c.KTGVersicherer, f.KTGVersicherer);
  k(c.FallReserve54, n.FallReserve54);
  k(c.AGFirma, f.AGFirma);
  // Here and in the supplement rows below, whole two-element arrays go to the copier in one call,
  // unlike `Fernfahrer` further down.
  k(c.ZuschlagSteuerpflichtig, f.ZuschlagSteuerpflichtig);
  k(c.TarifEntgelt, f.TarifEntgelt);
  k(c.ZuschlagSteuerName, f.ZuschlagSteuerName);
  // Record 6
  k(c.ZuschlagPauschal, f.ZuschlagPauschal);
  k(c.ZuschlagPauschName, f.ZuschlagPauschName);
  k(c.ZuschlagPauschalAGTraegt, f.ZuschlagPauschalAGTraegt);
  k(c.ZuschlagPauschSatz, f.ZuschlagPauschSatz);
  k(c.ZuschlagSteuerfrei, f.ZuschlagSteuerfrei);
  // Record 7
  k(c.ZuschlagFreiName, f.ZuschlagFreiName);
  k(c.SonstigeBeAbzuege, f.SonstigeBeAbzuege);
  k(c.ANEintritt, f.ANEintritt);
  k(c.KundeGeburtsdatum, f.KundeGeburtsdatum);
  k(c.PKVPrivat, f.PKVPrivat);
  k(c.StFaktor, f.StFaktor);
  k(c.PKVPVGesamt, f.PKVPVGesamt);
  k(c.EssenArt, f.EssenArt);
  k(c.InternetPauschAG, f.InternetPauschAG);
  k(c.InternetPauschAN, f.InternetPauschAN);
  k(c.EssenPauschAG, f.EssenPauschAG);
  k(c.EssenPauschAN, f.EssenPauschAN);
  // Record 8
  k(c.SteuerNT, f.SteuerNT);
  k(c.PauschNT, f.PauschNT);
  k(c.ZustfreiNT, f.ZustfreiNT);
  k(c.Baustein4Name, e.Baustein4Name);
  k(c.GruppenunfallBetrag, f.GruppenunfallBetrag);
  k(c.AnredeIndex, f.AnredeIndex);
  k(c.ZinsSpar, e.ZinsSpar);
  k(c.BAVRentenZins, e.BAVRentenZins);
  k(c.RentenbeginnAb60, f.RentenbeginnAb60);
  k(c.ANPersNr, f.ANPersNr);
  k(c.RentMinIndex, e.RentMinIndex);
  k(c.HaushaltsstromName, f.HaushaltsstromName);
  // Record 9
  k(c.AGHonorar, e.AGHonorar);
  k(c.AGBaustein, e.AGBaustein);
  k(c.TageEssen, e.TageEssen);
  k(c.EssScheckServ, e.EssScheckServ);
  k(c.Tagekm, e.Tagekm);
  k(c.EssenPauZus, e.EssenPauZus);
  k(c.EntfernZus, e.EntfernZus);
  k(c.InternetZus, e.InternetZus);
  k(c.KiBetreuZus, e.KiBetreuZus);
  k(c.KfZMarke, n.KfZMarke);
  k(c.Kinderzahl, f.Kinderzahl);
  k(c.DatumAV, n.DatumAV);
  k(c.HandyHersteller, n.HandyHersteller);
  k(c.FallReserve127, n.FallReserve127);
  k(c.FallReserve128, n.FallReserve128);
  // Record 10
  k(c.ANVorname, f.ANVorname);
  k(c.AGHonMA, e.AGHonMA);
  k(c.AGMitarbeiter, e.AGMitarbeiter);
  k(c.BGzeigen, e.BGzeigen);
  k(c.BGSatz, e.BGSatz);
  k(c.FallAltbetrag1, n.FallAltbetrag1);
  k(c.FallAltbetrag2, n.FallAltbetrag2);
  k(c.ScheckProzente, e.ScheckProzente);
  k(c.AGGesellschaft, f.AGGesellschaft);
  k(c.ANHausNr, n.ANHausNr);
  k(c.AGHausNr, n.AGHausNr);
  // Only the first element of `Fernfahrer` is an item; element 1 is neither written nor read here,
  // so it keeps whatever it held.
  k(c.Fernfahrer[0], f.Fernfahrer[0]);
  k(c.SpeichDatum, f.SpeichDatum);
  k(c.LohnErhProzent, f.LohnErhProzent);
  k(c.LohnErhAlsProzent, f.LohnErhAlsProzent);
  k(c.GleitAufstocken, f.GleitAufstocken);
  // Record 11
  k(c.Druckort, n.Druckort);
  k(c.Beratungsdatum, f.Beratungsdatum);
  k(c.ANPLZ, n.ANPLZ);
  k(c.AGPLZ, n.AGPLZ);
  k(c.AGOrt, n.AGOrt);
  k(c.ANOrt, n.ANOrt);
  k(c.AGStrasse, n.AGStrasse);
  k(c.ANStrasse, n.ANStrasse);
  k(c.KfZKennung, n.KfZKennung);
  k(c.KfZTyp, n.KfZTyp);
  k(c.MitarbeiterText27, n.MitarbeiterText27);
  k(c.MitarbeiterText26, n.MitarbeiterText26);
  k(c.MitarbeiterText25, n.MitarbeiterText25);
  k(c.BeginnEO, n.BeginnEO);
  k(c.HandyTyp, n.HandyTyp);
  k(c.FallReserve164, n.FallReserve164);
  k(c.Barlohnplus, e.Barlohnplus);
  k(c.Barlohnmin, e.Barlohnmin);
  k(c.Aufkappung, e.Aufkappung);
  k(c.GleitzoneAlt, f.GleitzoneAlt);
  // Record 12
  k(c.BKVAktiv, f.BKVAktiv);
  k(c.BKVTarifName, f.BKVTarifName);
  k(c.BKVGesamtbeitrag, f.BKVGesamtbeitrag);
  k(c.BKVAGBeitrag, f.BKVAGBeitrag);
  k(c.BKVVerrechnungsArt, f.BKVVerrechnungsArt);
  k(c.KVZusatzbeitrag, f.KVZusatzbeitrag);
  k(c.BKVPauschalProzent, f.BKVPauschalProzent);
  k(c.FallAltKennung, f.FallAltKennung);
  k(c.FallReserve177, n.FallReserve177);
  k(c.Handypreis, f.Handypreis);
  k(c.FallReserve185, n.FallReserve185);
  k(c.FallReserve186, n.FallReserve186);
  k(c.UniSexMann, e.UniSexMann);
  k(c.FallReserve188, n.FallReserve188);
  // Record 13
  k(c.WarenZus, e.WarenZus);
  k(c.GarageZus, e.GarageZus);
  k(c.HandyZus, e.HandyZus);
  k(c.WerkzeugZus, e.WerkzeugZus);
  k(c.StromZus, e.StromZus);
  k(c.EssenSachZus, e.EssenSachZus);
  k(c.WerbeZus, e.WerbeZus);
  k(c.FallReserve200, n.FallReserve200);
  k(c.FallReserve201, n.FallReserve201);
  k(c.ErholungPauschAG, f.ErholungPauschAG);
  k(c.ErholungPauschAN, f.ErholungPauschAN);
  k(c.ErholungsbeihilfeJahr, f.ErholungsbeihilfeJahr);
  k(c.BuchungsmonatIndex, f.BuchungsmonatIndex);
  k(c.ANStaat, f.ANStaat);
  k(c.MitarbeiterText17, f.MitarbeiterText17);
  k(c.PKircheVoll, e.PKircheVoll);
  // Record 14
  k(c.AGZielvektor, e.AGZielvektor);
  k(c.PersonalkostenAenderungStart, n.PersonalkostenAenderungStart);
  k(c.JobticketModus, f.JobticketModus);
  k(c.JobticketBetrag, f.JobticketBetrag);
  k(c.FallReserve213, n.FallReserve213);
  k(c.CardKosten, e.CardKosten);
  k(c.CardKostenwert, e.CardKostenwert);
  k(c.FallReserve216, n.FallReserve216);
  k(c.FallReserve217, n.FallReserve217);
  k(c.FallWahlText, f.FallWahlText);
  k(c.AGZuEssen, e.AGZuEssen);
  k(c.Warengutscheinname, e.Warengutscheinname);
  k(c.WerbeKm, f.WerbeKm);
  k(c.VMATagessatz, f.VMATagessatz);
}

}  // namespace

// Besides the list, four values are copied straight from the case variables into the case. The
// reading side takes only one of them back, so they stay outside the shared list.
void FallErfassen(const GemeinsamerZustand& z, const FallNebenwerte& n, Berechnungsfall& fall) {
  Abbilden(fall, z, n, InFall{});
  // Written from their variables; on reading they reach the program through
  // the boxes (see the header).
  fall.PVKinderKennung = z.fall.PVKinderKennung;
  fall.GeldwerterVorteilEingabe = z.fall.GeldwerterVorteilEingabe;
  fall.Kindergeldberechtigte = z.fall.Kindergeldberechtigte;
  fall.SonstBausteinName = z.fall.SonstBausteinName;
}

void FallUebernehmen(const Berechnungsfall& fall, GemeinsamerZustand& z, FallNebenwerte& n) {
  Abbilden(fall, z, n, AusFall{});
  // The benefit in kind goes to the engine's copy in `n`, not back to
  // `z.fall.GeldwerterVorteilEingabe`. The other three values written beside the list are not
  // taken back here at all.
  n.GeldwerterVorteil = fall.GeldwerterVorteilEingabe;
}

// This is built fresh from the state on each call. `BAVWegBegrenzen` is true for every edition
// except 3, so edition 2 gives true.
FallLeseumfeld Leseumfeld(const GemeinsamerZustand& z) {
  FallLeseumfeld u;
  u.anzeige = {z.regeln.Jahrescode, z.regeln.EURStattZeichen};
  u.BAVprozente = z.einstellungen.BAVprozente;
  u.BAVRenteProz = z.einstellungen.BAVRenteProz;
  u.BAVWegBegrenzen = z.programm.Edition != 3;
  return u;
}

}  // namespace mv::fall
