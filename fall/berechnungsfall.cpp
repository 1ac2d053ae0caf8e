/*
 * Reads and writes calculation-case files by walking all 228 items of a `Berechnungsfall` in file
 * order through one template, `FelderBesuchen`, which calls a visitor for each item and at each
 * record end. `Schreiber` turns every item into value-file text, `Textpruefer` collects texts the
 * code page cannot hold, `Leser` fills a copy of the previous case from the parsed items, and
 * `Bereichspruefer` checks the Single and Double fields. Reading goes through fixed stages: record
 * splitting and count checks, then `Leser`, then `Bereichspruefer`, then `RegelnAnwenden`. Any
 * stage can refuse the whole file with a German message. The file also builds file-name and
 * print-job-name parts from person data.
 */
#include "fall/berechnungsfall.h"

#include <algorithm>
#include <cmath>

#include <cstdio>
#include <set>
#include <stdexcept>
#include <vector>

#include "fall/satzdatei.h"
#include "platform/cp1252.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "platform/value_file.h"

namespace mv::fall {
namespace {

// Every item in file order, once for the writer and once for the reader, so
// the two cannot disagree. `satzEnde` closes a record.
template <class Fall, class Besucher>
void FelderBesuchen(Fall& f, Besucher& b) {
  b.text(1, f.ANName);
  b.ganz(2, f.FallMonatIndex);
  b.ganz(3, f.FallJahrIndex);
  b.wert(4, f.FallBasisEntgelt);
  b.ganz(5, f.AGHonDigiEM);
  b.betragstext(6, f.FallFreibetragText);
  b.ganz(7, f.FallSteuerklasseIndex);
  b.ganz(8, f.FallKinderfreibetragIndex);
  b.ganz(9, f.FallKirchensteuer);
  b.ganz(10, f.FallStatusIndex);
  b.ganz(11, f.PVKinderKennung);
  b.geld(12, f.DigiEMGebuehr);
  b.wert(13, f.FallVWLGesamt);
  b.wert(14, f.FallVWLAG);
  b.satzEnde();

  b.ganz(15, f.BAValtWeg);
  b.geld(16, f.BAValtGesamt);
  b.geld(17, f.BAValtAGZuschuss);
  b.ganz(18, f.FallAGPauschsteuer);
  b.text(19, f.FallReserve19);
  b.ganz(20, f.Neuland);
  b.ganz(21, f.BundeslandIndex);
  b.ganz(22, f.FallKVIndividuell);
  b.ganz(23, f.FallKVImmer);
  b.betragstext(24, f.FallPKVGesamtText);
  b.betragstext(25, f.FallPKVErstattText);
  b.betragstext(26, f.FallPPVGesamtText);
  b.satzEnde();

  b.betragstext(27, f.FallPPVErstattText);
  b.ganz(28, f.VWLInBAV);
  b.ganz(29, f.EntgeltumwandlungAktiv);
  b.text(30, f.FallANUmwandlungText);
  b.ganz(31, f.Bruttoverzicht);
  b.doppelt(32, f.AGZuschussProzentFall);
  b.text(33, f.FallAGZuschussText);
  b.ganz(34, f.AGZuschussAktiv);
  b.ganz(35, f.BAVDurchfuehrungsweg);
  b.ganz(36, f.BRSGBegrenzung);
  b.satzEnde();

  b.ganz(37, f.DigitaleEssensmarke);
  b.einfach(38, f.GeldwerterVorteilEingabe);
  b.einfach(39, f.AGZuschussProzent);
  b.geld(40, f.Warengutschein);
  b.geld(41, f.Garagengeld);
  b.geld(42, f.Kinderbetreuung);
  b.geld(43, f.Werkzeuggeld);
  b.geld(44, f.Handykosten);
  b.ganz(45, f.FallReserve45);
  b.ganz(46, f.VerpflMehrZus);
  b.einfach(47, f.MiLoWochenstunden);
  b.geld(48, f.Internetpauschale);
  b.satzEnde();

  b.einfach(49, f.GKVZusatzNeu);
  b.ganz(50, f.GKVZusatzNeuJa);
  b.text(51, f.GKVNeuName);
  b.text(52, f.ALVVersicherer);
  b.text(53, f.KTGVersicherer);
  b.ganz(54, f.FallReserve54);
  b.ganz(55, f.Kindergeldberechtigte);
  b.text(56, f.AGFirma);
  b.geld(57, f.ZuschlagSteuerpflichtig[0]);
  b.geld(58, f.ZuschlagSteuerpflichtig[1]);
  b.geld(59, f.TarifEntgelt);
  b.text(60, f.ZuschlagSteuerName[0]);
  b.satzEnde();

  b.text(61, f.ZuschlagSteuerName[1]);
  b.geld(62, f.WeitererBausteinBetrag);
  b.geld(63, f.ZuschlagPauschal[0]);
  b.geld(64, f.ZuschlagPauschal[1]);
  b.text(65, f.ZuschlagPauschName[0]);
  b.text(66, f.ZuschlagPauschName[1]);
  b.ganz(67, f.ZuschlagPauschalAGTraegt[0]);
  b.ganz(68, f.ZuschlagPauschalAGTraegt[1]);
  b.ganz(69, f.ZuschlagPauschSatz[0]);
  b.ganz(70, f.ZuschlagPauschSatz[1]);
  b.geld(71, f.ZuschlagSteuerfrei[0]);
  b.geld(72, f.ZuschlagSteuerfrei[1]);
  b.satzEnde();

  b.text(73, f.ZuschlagFreiName[0]);
  b.text(74, f.ZuschlagFreiName[1]);
  b.geld(75, f.SonstigeBeAbzuege);
  b.geld(76, f.WertkontoAN);
  b.geld(77, f.Lohnerhoehung);
  b.text(78, f.ANEintritt);
  b.text(79, f.KundeGeburtsdatum);
  b.ganz(80, f.PKVPrivat);
  b.doppelt(81, f.StFaktor);
  b.doppelt(82, f.PKVPVGesamt);
  b.ganz(83, f.EssenScheckAktiv);
  b.ganz(84, f.EssenArt);
  b.ganz(85, f.InternetPauschAG);
  b.ganz(86, f.InternetPauschAN);
  b.ganz(87, f.EntfernungAGPauschal);
  b.ganz(88, f.EntfernungANPauschal);
  b.ganz(89, f.EssenPauschAG);
  b.ganz(90, f.EssenPauschAN);
  b.satzEnde();

  b.ganz(91, f.SteuerNT[0]);
  b.ganz(92, f.SteuerNT[1]);
  b.ganz(93, f.PauschNT[0]);
  b.ganz(94, f.PauschNT[1]);
  b.ganz(95, f.ZustfreiNT[0]);
  b.ganz(96, f.ZustfreiNT[1]);
  b.text(97, f.Baustein4Name);
  b.geld(98, f.GruppenunfallBetrag);
  b.ganz(99, f.EntfernungKm);
  b.ganz(100, f.AnredeIndex);
  b.einfach(101, f.ZinsSpar);
  b.einfach(102, f.BAVRentenZins);
  b.ganz(103, f.RentenbeginnAb60);
  b.text(104, f.ANPersNr);
  b.ganz(105, f.RentMinIndex);
  b.text(106, f.SonstBausteinName);
  b.geld(107, f.HaushaltBetragEingabe);
  b.text(108, f.HaushaltsstromName);
  b.satzEnde();

  b.geld(109, f.FixBarlohnminderung);
  b.geld(110, f.KTGAGAnteil);
  b.ganz(111, f.AGHonorar);
  b.geld(112, f.AGBaustein);
  b.ganz(113, f.TageEssen);
  b.geld(114, f.EssScheckServ);
  b.ganz(115, f.Tagekm);
  b.ganz(116, f.EssenPauZus);
  b.ganz(117, f.EntfernZus);
  b.ganz(118, f.InternetZus);
  b.ganz(119, f.KiBetreuZus);
  b.text(120, f.KfZMarke);
  b.text(121, f.Kinderzahl);
  b.text(122, f.DatumAV);
  b.text(123, f.HandyHersteller);
  b.geld(124, f.ALVANAnteil);
  b.geld(125, f.WertkontoAG);
  b.einfach(126, f.SVAGSatzVorgabe);
  b.text(127, f.FallReserve127);
  b.text(128, f.FallReserve128);
  b.satzEnde();

  b.text(129, f.ANVorname);
  b.ganz(130, f.AGHonMA);
  b.geld(131, f.AGMitarbeiter);
  b.ganz(132, f.BGzeigen);
  b.einfach(133, f.BGSatz);
  b.geld(134, f.FallAltbetrag1);
  b.geld(135, f.FallAltbetrag2);
  b.einfach(136, f.ScheckProzente);
  b.text(137, f.AGGesellschaft);
  b.text(138, f.ANHausNr);
  b.text(139, f.AGHausNr);
  b.ganz(140, f.Fernfahrer[0]);
  b.geld(141, f.KTGANAnteil);
  b.geld(142, f.KTGLeistung);
  b.geld(143, f.ALVLeistung);
  b.geld(144, f.AGVWLAnspruch);
  b.text(145, f.SpeichDatum);
  b.einfach(146, f.LohnErhProzent);
  b.ganz(147, f.LohnErhAlsProzent);
  b.ganz(148, f.GleitAufstocken);
  b.satzEnde();

  b.text(149, f.Druckort);
  b.text(150, f.Beratungsdatum);
  b.text(151, f.ANPLZ);
  b.text(152, f.AGPLZ);
  b.text(153, f.AGOrt);
  b.text(154, f.ANOrt);
  b.text(155, f.AGStrasse);
  b.text(156, f.ANStrasse);
  b.text(157, f.KfZKennung);
  b.text(158, f.KfZTyp);
  b.text(159, f.MitarbeiterText27);
  b.text(160, f.MitarbeiterText26);
  b.text(161, f.MitarbeiterText25);
  b.text(162, f.BeginnEO);
  b.text(163, f.HandyTyp);
  b.text(164, f.FallReserve164);
  b.einfach(165, f.Barlohnplus);
  b.geld(166, f.Barlohnmin);
  b.geld(167, f.Aufkappung);
  b.ganz(168, f.GleitzoneAlt);
  b.satzEnde();

  b.ganz(169, f.BKVAktiv);
  b.text(170, f.BKVTarifName);
  b.geld(171, f.BKVGesamtbeitrag);
  b.geld(172, f.BKVAGBeitrag);
  b.ganz(173, f.BKVVerrechnungsArt);
  b.einfach(174, f.KVZusatzbeitrag);
  b.einfach(175, f.BKVPauschalProzent);
  b.ganz(176, f.FallAltKennung);
  b.text(177, f.FallReserve177);
  b.geld(178, f.KTGBeitragGesamt);
  b.geld(179, f.ALVBeitragGesamt);
  b.geld(180, f.ALVAGAnteil);
  b.ganz(181, f.ALVAktiv);
  b.ganz(182, f.KTGAktiv);
  b.ganz(183, f.AGZuschussAufVWL);
  b.geld(184, f.Handypreis);
  b.ganz(185, f.FallReserve185);
  b.ganz(186, f.FallReserve186);
  b.ganz(187, f.UniSexMann);
  b.ganz(188, f.FallReserve188);
  b.satzEnde();

  b.geld(189, f.Handyrechnung[0]);
  b.geld(190, f.Handyrechnung[1]);
  b.geld(191, f.Handyrechnung[2]);
  b.ganz(192, f.HandyAusRechnungen);
  b.ganz(193, f.WarenZus);
  b.ganz(194, f.GarageZus);
  b.ganz(195, f.HandyZus);
  b.ganz(196, f.WerkzeugZus);
  b.ganz(197, f.StromZus);
  b.ganz(198, f.EssenSachZus);
  b.ganz(199, f.WerbeZus);
  b.text(200, f.FallReserve200);
  b.text(201, f.FallReserve201);
  b.ganz(202, f.ErholungPauschAG);
  b.ganz(203, f.ErholungPauschAN);
  b.geld(204, f.ErholungsbeihilfeJahr);
  b.ganz(205, f.BuchungsmonatIndex);
  b.text(206, f.ANStaat);
  b.text(207, f.MitarbeiterText17);
  b.ganz(208, f.PKircheVoll);
  b.satzEnde();

  b.einfach(209, f.AGZielvektor);
  b.geld(210, f.PersonalkostenAenderungStart);
  b.ganz(211, f.JobticketModus);
  b.geld(212, f.JobticketBetrag);
  b.text(213, f.FallReserve213);
  b.ganz(214, f.CardKosten);
  b.geld(215, f.CardKostenwert);
  b.text(216, f.FallReserve216);
  b.text(217, f.FallReserve217);
  b.text(218, f.FallWahlText);
  b.geld(219, f.AGZuEssen);
  b.text(220, f.Warengutscheinname);
  b.einfach(221, f.WerbeKm);
  b.ganz(222, f.VerpflTagePauschal);
  b.ganz(223, f.VerpflTageFrei);
  b.ganz(224, f.VerpflPauschalAktiv);
  b.ganz(225, f.VerpflFreiAktiv);
  b.ganz(226, f.VerpflPauschWer);
  // Item 227 has no field. The writer puts its version text here, and every other visitor ignores
  // it, so a version text never reaches the case.
  b.version(227);
  b.geld(228, f.VMATagessatz);
  b.satzEnde();
}

// Visitor that appends each item to one `ValueWriter`. The item number is ignored because the call
// order alone places an item in the file.
class Schreiber {
 public:
  explicit Schreiber(std::string_view versionstext) : versionstext_(versionstext) {}

  void text(int, const std::string& wert) { w_.text(wert); }
  void ganz(int, int wert) { w_.integer(wert); }
  // Singles pass through `EinfachFuerDatei` before writing, while Doubles go to the writer as they
  // are.
  void einfach(int, float wert) { w_.number(EinfachFuerDatei(wert)); }
  void doppelt(int, double wert) { w_.number(wert); }
  void geld(int, Currency wert) { w_.currency(wert); }
  // An empty optional becomes an empty item, and `Leser::wert` resets the optional again on
  // reading, so "never handed over" and 0 stay distinct across a save and a load.
  void wert(int, const std::optional<Currency>& wert) {
    if (wert) {
      w_.currency(*wert);
    } else {
      w_.empty();
    }
  }
  // The field text is stored as its amount. For example, "100,00 €" is written as 100, and a text
  // that is no amount is written as 0.
  void betragstext(int, const std::string& feldtext) { w_.currency(BetragAusFeldtext(feldtext)); }
  // The version text comes from the constructor and fills item 227.
  void version(int) { w_.text(versionstext_); }
  void satzEnde() { w_.endRecord(); }

  // The bytes are complete only after `FelderBesuchen` has run to its last `satzEnde`.
  const std::string& bytes() const { return w_.bytes(); }

 private:
  ValueWriter w_;
  std::string versionstext_;
};

// Collects the texts the code page cannot hold.
class Textpruefer {
 public:
  void text(int nr, const std::string& wert) {
    // The item number and the original text are kept, in visiting order, when the conversion to
    // the code page fails.
    if (!cp1252::fromUtf8(wert)) texte.emplace_back(nr, wert);
  }
  void betragstext(int, const std::string&) {}  // written as an amount
  void version(int) {}
  void satzEnde() {}
  // The no-op templates accept const and non-const fields of any type, because
  // `NichtSpeicherbareTexte` visits a const case.
  template <class T>
  void ganz(int, const T&) {}
  template <class T>
  void einfach(int, const T&) {}
  template <class T>
  void doppelt(int, const T&) {}
  template <class T>
  void geld(int, const T&) {}
  template <class T>
  void wert(int, const T&) {}

  std::vector<std::pair<int, std::string>> texte;
};

// Items whose rule takes any text: the reader does not demand a number there.
bool nimmtJedenText(int nr) {
  // This is consulted only by `Leser::zahl` after a strict conversion has failed. It decides
  // between storing the type's zero and refusing the file.
  switch (nr) {
    case 6: case 24: case 25: case 26: case 27:  // amount texts of older files ("100,00 €")
    case 105:                                    // read as text, then its number
    case 134: case 173: case 175:                // "not a number gives 0"
    case 176:                                    // its own text rule
    case 227:                                    // version text
      return true;
    default:
      return false;
  }
}

// Items the original read into a temporary: when the file ends before them
// they take the default of an empty item instead of keeping the old value.
bool istTemporaer(int nr) {
  // The set is built once on the first call. Only items beyond the end of a short file are looked
  // up here.
  static const std::set<int> temporaer{6,   11,  12,  16,  17,  24,  25,  26,  27,  36,  37,  48,  49,  55,  85,
                                       86,  87,  88,  89,  90,  99,  105, 106, 107, 109, 110, 111, 112, 113, 114,
                                       115, 130, 131, 134, 135, 173, 174, 175, 176, 181, 182, 187, 205, 208, 219,
                                       221, 227, 228};
  return temporaer.count(nr) != 0;
}

class Leser {
 public:
  // `werte_` is held by reference, so the vector must outlive the reader. In
  // `BerechnungsfallAusText` it is a local that outlives `leser`.
  Leser(const std::vector<ValueItem>& werte, const rules::Waehrungsanzeige& anzeige)
      : werte_(werte), anzeige_(anzeige) {}

  void text(int nr, std::string& ziel) {
    // A text item is taken as it stands. A non-temporary item beyond the file's end leaves the
    // previous text untouched.
    if (const ValueItem* item = nehmen(nr)) ziel = item->text;
  }
  void ganz(int nr, int& ziel) { zahl(nr, ziel, StrengGanzzahl); }
  void einfach(int nr, float& ziel) { zahl(nr, ziel, StrengEinfach); }
  void doppelt(int nr, double& ziel) { zahl(nr, ziel, StrengDoppelt); }
  void geld(int nr, Currency& ziel) { zahl(nr, ziel, StrengGeld); }
  void wert(int nr, std::optional<Currency>& ziel) {
    const ValueItem* item = nehmen(nr);
    if (!item) return;
    if (item->kind == ValueItem::Kind::Empty) {
      ziel.reset();
    } else {
      // `emplace()` engages the optional with a default amount that `zahl` then overwrites. If the
      // item fails, `fehler_` is non-zero and the whole file is refused, so that default never
      // reaches a caller.
      zahl(nr, ziel.emplace(), StrengGeld);
    }
  }
  // Older files hold the field text itself ("100,00 €", "100,00 EUR"); it is
  // taken as it stands. Any other item is an amount and becomes a money text.
  void betragstext(int nr, std::string& ziel) {
    const ValueItem* item = nehmen(nr);
    if (!item) return;
    const std::string& t = item->text;
    // A text ending in "R" (as in "EUR") or in "€" is kept unchanged. A bare number such as "100"
    // is rebuilt as a money text with the unit chosen by `anzeige_`.
    if (!t.empty() && (t.back() == 'R' || t.ends_with("€"))) {
      ziel = t;
    } else {
      ziel = rules::BetragMitWaehrung(vb::Val(t), anzeige_);
    }
  }
  void version(int) {}
  void satzEnde() {}

  int fehlerhaftesItem() const { return fehler_; }

 private:
  // The item to read, or nullptr when the file ended before it and the
  // variable keeps its value.
  const ValueItem* nehmen(int nr) const {
    // Item numbers start at 1. For example, a 12-record file holds 188 items, so items 189 to 228
    // fall through to the temporary check: item 205 then reads as an empty item, while item 204
    // keeps its previous value.
    if (static_cast<std::size_t>(nr) <= werte_.size()) return &werte_[static_cast<std::size_t>(nr) - 1];
    return istTemporaer(nr) ? &leer_ : nullptr;
  }

  template <class T, class Wandler>
  void zahl(int nr, T& ziel, Wandler wandler) {
    const ValueItem* item = nehmen(nr);
    if (!item) return;
    // The strict converter gives no value when the text is not a number of that type.
    if (const auto wert = wandler(*item)) {
      ziel = *wert;
    } else if (nimmtJedenText(nr)) {
      ziel = T{};
    } else if (fehler_ == 0) {
      fehler_ = nr;
    }
  }

  const std::vector<ValueItem>& werte_;
  rules::Waehrungsanzeige anzeige_;
  // A default-constructed empty item that stands in for temporaries missing from a short file.
  ValueItem leer_;
  // 0 means no failure; item numbers start at 1, so 0 can never name a real item.
  int fehler_ = 0;
};

// The main window's boxes show a Single with seven and a Double with fifteen
// significant digits; beyond these a number is shown with an exponent
// ("3,402823E+38"), which no box reads back, so the next save would store
// another number than the one shown. Such a number is no value of a case.
class Bereichspruefer {
 public:
  // Shown with seven digits, 9.999.999,5 already rounds to "1E+07".
  void einfach(int nr, float wert) { pruefen(nr, static_cast<double>(wert), 1e7 - 0.5); }
  // The same rule applied with fifteen digits: 999.999.999.999.999,4 passes, and
  // 999.999.999.999.999,5 fails.
  void doppelt(int nr, double wert) { pruefen(nr, wert, 1e15 - 0.5); }
  template <class T>
  void text(int, const T&) {}
  template <class T>
  void betragstext(int, const T&) {}
  void version(int) {}
  void satzEnde() {}
  template <class T>
  void ganz(int, const T&) {}
  template <class T>
  void geld(int, const T&) {}
  template <class T>
  void wert(int, const T&) {}

  int fehlerhaftesItem() const { return fehler_; }

 private:
  void pruefen(int nr, double wert, double grenze) {
    // The comparison is written as "not less than" so that NaN, which fails every comparison, also
    // counts as out of range, as does infinity.
    if (fehler_ == 0 && !(std::abs(wert) < grenze)) fehler_ = nr;
  }
  int fehler_ = 0;
};

// Like `Leser::nehmen` but without the temporary rule: any item beyond the file's end reads as the
// static empty item. The rules below use it to inspect raw text.
const ValueItem& itemOderLeer(const std::vector<ValueItem>& werte, int nr) {
  static const ValueItem leer;
  return static_cast<std::size_t>(nr) <= werte.size() ? werte[static_cast<std::size_t>(nr) - 1] : leer;
}

// The rules of the item table that replace or complete what was read.
void RegelnAnwenden(Berechnungsfall& f, const Berechnungsfall& bisher, const std::vector<ValueItem>& werte,
                    const FallGelesen& ergebnis, const FallLeseumfeld& umfeld) {
  // The bitset was filled before reading, so "empty" covers both items that were blank in the file
  // and items beyond its last record.
  const auto leer = [&](int nr) { return ergebnis.leerOderFehlt(nr); };

  // An empty fee item is a file from before the fee existed: 3 € then. A fee
  // of 0 stored by a save is kept, so a saved case comes back with the fee it
  // was computed with (the settings' own default fee is 0).
  if (leer(12)) f.DigiEMGebuehr = Currency::fromWhole(3);
  if (umfeld.BAVWegBegrenzen && f.BAVDurchfuehrungsweg > 3) f.BAVDurchfuehrungsweg = 3;
  // Values above 1 become 0; 0, 1 and negative values are kept.
  if (f.VerpflMehrZus > 1) f.VerpflMehrZus = 0;
  // A stored "0" is replaced by the insurer's caption; any other text, including an empty one,
  // stays.
  if (f.ALVVersicherer == "0") f.ALVVersicherer = "ALV Versicherer";
  if (f.KTGVersicherer == "0") f.KTGVersicherer = "KTG Versicherer";
  // Private insurance is cleared whenever contributions are not entered individually.
  if (f.FallKVIndividuell == 0) f.PKVPrivat = 0;
  if (f.ZinsSpar == 0) f.ZinsSpar = umfeld.BAVprozente;
  if (f.BAVRentenZins == 0) f.BAVRentenZins = umfeld.BAVRenteProz;
  // A 0 becomes 7, which means a pension start at 67 (the field holds age minus 60).
  if (f.RentenbeginnAb60 == 0) f.RentenbeginnAb60 = 7;
  // Item 105 was read as a text: empty gives the fourth entry (1 %), any
  // other text its leading number.
  f.RentMinIndex = leer(105) ? 4 : itemOderLeer(werte, 105).asInteger();

  const ValueItem& alt1 = itemOderLeer(werte, 134);
  // This overrides what `Leser` put into item 134. Only a number text is converted; anything else,
  // or a failed conversion, gives 0.
  f.FallAltbetrag1 = IstZahltext(alt1.text) ? StrengGeld(alt1).value_or(Currency()) : Currency();
  // Amounts up to 2 € are cleared: 2,00 becomes 0 while 2,01 is kept. Negative amounts are cleared
  // as well.
  if (f.FallAltbetrag2 <= Currency::fromWhole(2)) f.FallAltbetrag2 = Currency();

  // Item 176 compares the text: "1" is set, "0", "01", empty and numbers of
  // 2 or more are cleared, anything else leaves the flag as it was.
  const std::string& kennung = itemOderLeer(werte, 176).text;
  if (kennung == "1") {
    f.FallAltKennung = 1;
  } else if (kennung.empty() || kennung == "0" || kennung == "01" || (IstZahltext(kennung) && vb::Val(kennung) >= 2)) {
    f.FallAltKennung = 0;
  } else {
    f.FallAltKennung = bisher.FallAltKennung;
  }

  // The total is filled from its two parts only when it is 0. This sum and the next are the ones
  // the caller's overflow catch guards.
  if (f.KTGBeitragGesamt == Currency()) f.KTGBeitragGesamt = f.KTGAGAnteil + f.KTGANAnteil;
  // The file's own total for item 179 is always replaced by the sum of its parts.
  f.ALVBeitragGesamt = f.ALVANAnteil + f.ALVAGAnteil;
  if (leer(181)) f.ALVAktiv = 1;
  if (leer(182)) f.KTGAktiv = 1;
  if (f.Handypreis == Currency()) f.Handypreis = Currency::fromWhole(1);
  // An empty item 187 gives 100 for `AnredeIndex` 1 ("Herr") and 0 otherwise.
  if (leer(187)) f.UniSexMann = f.AnredeIndex == 1 ? 100 : 0;
  // A setting carried in the case replaces the program's only when the case
  // has none; the personnel-cost target of a case is never taken.
  f.PKircheVoll = leer(208) ? 1 : bisher.PKircheVoll;
  // Whatever the file holds for item 210, the previous value is restored.
  f.PersonalkostenAenderungStart = bisher.PersonalkostenAenderungStart;
  if (f.FallWahlText.empty()) f.FallWahlText = "wählen";
  if (leer(219)) f.AGZuEssen = Currency::fromRaw(31000);
  if (f.Warengutscheinname.empty()) f.Warengutscheinname = "Waren/Tankgutschein:";
  // Exactly 1 € becomes 14 €; every other daily amount is kept.
  if (f.VMATagessatz == Currency::fromWhole(1)) f.VMATagessatz = Currency::fromWhole(14);
}

std::string nichtGeladen(std::string grund) { return grund + " Der Berechnungsfall wurde nicht geladen."; }

std::string dateiText(std::string_view dateiname) { return "Die Datei \"" + std::string(dateiname) + "\""; }

// The result carries only a status and a message. `fall` stays empty, so callers must check
// `gelesen()` before using it.
FallGelesen abgelehnt(Lesestatus status, std::string meldung) {
  FallGelesen ergebnis;
  ergebnis.status = status;
  ergebnis.meldung = nichtGeladen(std::move(meldung));
  return ergebnis;
}

}  // namespace

std::string Versionstext(int major, int minor, int revision) {
  char revisionText[16];
  // `%03d` pads the revision to three digits: (1, 2, 5) gives "1.2.005", while 1234 keeps all four
  // digits. Sixteen bytes hold any int.
  std::snprintf(revisionText, sizeof revisionText, "%03d", revision);
  return std::to_string(major) + "." + std::to_string(minor) + "." + revisionText;
}

Currency BetragAusFeldtext(std::string_view feldtext) {
  std::string rest = utf8::trim(feldtext);
  // Only the first unit found is cut, and the text is trimmed again afterwards. For example, "
  // 1.234,50 EUR " becomes "1.234,50". An amount in DM is read as the same number, with no
  // conversion.
  for (const std::string_view einheit : {"€", "EUR", "DM"}) {
    if (rest.ends_with(einheit)) {
      rest = utf8::trim(rest.substr(0, rest.size() - einheit.size()));
      break;
    }
  }
  // A text that was only blanks or only a unit gives 0 without being parsed.
  if (rest.empty()) return Currency();
  return vb::ParseGermanCurrency(rest).value_or(Currency());
}

std::string BerechnungsfallText(const Berechnungsfall& fall, std::string_view versionstext) {
  // One pass writes all 14 records. Each `satzEnde` closes a record.
  Schreiber schreiber(versionstext);
  FelderBesuchen(fall, schreiber);
  return schreiber.bytes();
}

std::vector<std::pair<int, std::string>> NichtSpeicherbareTexte(const Berechnungsfall& fall) {
  Textpruefer pruefer;
  FelderBesuchen(fall, pruefer);
  // The collected list is moved out of the local checker, not copied.
  return std::move(pruefer.texte);
}

FileResult BerechnungsfallSchreiben(const std::filesystem::path& dateiPfad, const Berechnungsfall& fall,
                                    std::string_view versionstext) {
  return writeFileAtomically(dateiPfad, BerechnungsfallText(fall, versionstext));
}

FallGelesen BerechnungsfallAusText(std::string_view bytes, std::string_view dateiname, const Berechnungsfall& bisher,
                                   const FallLeseumfeld& umfeld) {
  const std::string datei = dateiText(dateiname);
  // A nul byte is taken as a binary file and refused before any splitting.
  if (EnthaeltNullbyte(bytes)) return abgelehnt(Lesestatus::Beschaedigt, datei + " ist keine Berechnungsfalldatei.");

  std::size_t laengsterSatz = 0;
  // The longest record length (20) is passed to `SatzzeilenLesen` together with the record count.
  for (const int laenge : kFallSatzlaengen) laengsterSatz = std::max(laengsterSatz, static_cast<std::size_t>(laenge));
  const std::vector<Satzzeile> zeilen = SatzzeilenLesen(bytes, kFallSaetze, laengsterSatz);
  if (zeilen.empty()) return abgelehnt(Lesestatus::Unvollstaendig, datei + " ist leer.");

  std::vector<ValueItem> werte;
  werte.reserve(kFallWerte);
  int saetze = 0;
  // The loop stops after 14 records or when the lines run out. The count reached decides below
  // whether the file is long enough.
  for (; saetze < kFallSaetze && static_cast<std::size_t>(saetze) < zeilen.size(); ++saetze) {
    const Satzzeile& zeile = zeilen[static_cast<std::size_t>(saetze)];
    const std::size_t soll = static_cast<std::size_t>(kFallSatzlaengen[static_cast<std::size_t>(saetze)]);
    const std::string nummer = std::to_string(saetze + 1);
    // An unterminated line with no more items than expected counts as cut off. For example, record
    // 3 ending after 7 of its 10 items is "unvollständig", while 11 unterminated items fall
    // through to the damage check.
    if (!zeile.abgeschlossen && zeile.anzahl <= soll)
      return abgelehnt(Lesestatus::Unvollstaendig, datei + " ist unvollständig: Zeile " + nummer + " bricht ab.");
    // Every record must match its length exactly: record 1 with 13 items gives "enthält 13 statt
    // 14 Werte".
    if (zeile.anzahl != soll)
      return abgelehnt(Lesestatus::Beschaedigt, datei + " ist beschädigt: Zeile " + nummer + " enthält " +
                                                    std::to_string(zeile.anzahl) + " statt " +
                                                    std::to_string(soll) + " Werte.");
    werte.insert(werte.end(), zeile.werte.begin(), zeile.werte.end());
  }
  // Fewer than 12 complete records are refused, so the shortest accepted file holds 188 items.
  if (saetze < kFallMindestSaetze)
    return abgelehnt(Lesestatus::Unvollstaendig, datei + " ist unvollständig: sie enthält nur " +
                                                     std::to_string(saetze) + " der " + std::to_string(kFallSaetze) +
                                                     " Zeilen eines Berechnungsfalls.");

  // Separators alone (a file of commas) have the shape of a case but hold none.
  if (std::all_of(werte.begin(), werte.end(), [](const ValueItem& item) { return item.kind == ValueItem::Kind::Empty; }))
    return abgelehnt(Lesestatus::Beschaedigt, datei + " ist keine Berechnungsfalldatei: sie enthält keinen Wert.");

  FallGelesen ergebnis;
  // Index 0 of the bitset stays unused, so `leer[nr]` lines up with the item numbers 1 to 228.
  for (int nr = 1; nr <= kFallWerte; ++nr)
    if (static_cast<std::size_t>(nr) > werte.size() || werte[static_cast<std::size_t>(nr) - 1].kind == ValueItem::Kind::Empty)
      ergebnis.leer.set(static_cast<std::size_t>(nr));

  // Reading starts from a copy of the previous case, so direct items missing from a shorter file
  // keep their previous values.
  Berechnungsfall fall = bisher;
  Leser leser(werte, umfeld.anzeige);
  FelderBesuchen(fall, leser);
  if (const int nr = leser.fehlerhaftesItem(); nr != 0)
    return abgelehnt(Lesestatus::Beschaedigt,
                     datei + " ist beschädigt: Wert " + std::to_string(nr) + " ist keine gültige Zahl.");

  Bereichspruefer bereich;
  // The range check runs on the filled case, including values kept from `bisher`, and only after
  // every number has converted.
  FelderBesuchen(fall, bereich);
  if (const int nr = bereich.fehlerhaftesItem(); nr != 0)
    return abgelehnt(Lesestatus::Beschaedigt, datei + " ist beschädigt: Wert " + std::to_string(nr) +
                                                  " liegt außerhalb des Zahlenbereichs seines Feldes.");

  // Totals of two amounts a damaged file holds may leave the money range.
  try {
    // The rules run last, because they test the emptiness bitset and the values `Leser` produced.
    RegelnAnwenden(fall, bisher, werte, ergebnis, umfeld);
  } catch (const std::overflow_error&) {
    return abgelehnt(Lesestatus::Beschaedigt, datei + " ist beschädigt: ihre Beträge ergeben zusammen mehr, als "
                                                      "ein Betrag fassen kann.");
  }
  ergebnis.status = Lesestatus::Gelesen;
  ergebnis.fall = std::move(fall);
  // Only 12, 13 or 14 can reach this point.
  ergebnis.saetze = saetze;
  return ergebnis;
}

FallGelesen BerechnungsfallLesen(const std::filesystem::path& dateiPfad, const Berechnungsfall& bisher,
                                 const FallLeseumfeld& umfeld) {
  FileContent inhalt = readFile(dateiPfad);
  // The message from `readFile` becomes the reason, followed by the sentence saying the case was
  // not loaded.
  if (inhalt.status != FileContent::Status::Read) return abgelehnt(Lesestatus::NichtLesbar, inhalt.error);
  return BerechnungsfallAusText(inhalt.bytes, dateiPfad.string(), bisher, umfeld);
}

std::string AuftragsNamensteil(std::string name) {
  int ersetzt = 0;
  for (char& c : name) {
    // After three replacements the loop stops: "a b c d e" gives "a_b_c_d e".
    if (ersetzt == 3) break;
    if (c == ' ') {
      c = '_';
      ++ersetzt;
    }
  }
  return name;
}

std::string AuftragsGeburtsdatum(std::string_view datum) {
  const std::size_t laenge = utf8::length(datum);
  std::string ergebnis;
  // Characters are counted in UTF-8, and positions 3 and 6 become "_" whatever they hold. So
  // "01.02.1990" gives "01_02_1990", but "1.2.90" gives "1._.9_".
  for (std::size_t i = 1; i <= laenge; ++i) ergebnis += (i == 3 || i == 6) ? std::string("_") : utf8::mid(datum, i, 1);
  return ergebnis;
}

std::string DateinameBereinigen(std::string_view name) {
  std::string sauber;
  sauber.reserve(name.size());
  // Bytes are checked one by one. Bytes of 0x80 and above, such as UTF-8 umlauts, pass unchanged.
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    const bool verboten = u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
                          c == '"' || c == '<' || c == '>' || c == '|';
    if (verboten) {
      sauber += '_';
    } else if (c == '.' && !sauber.empty() && sauber.back() == '.') {
      // Runs of dots collapse to one: "a...b" becomes "a.b".
      continue;  // ".." shrinks to "."
    } else {
      sauber += c;
    }
  }
  const std::size_t anfang = sauber.find_first_not_of(" .");
  // A name made only of blanks and dots, or an empty one, gives an empty result.
  if (anfang == std::string::npos) return {};
  const std::size_t ende = sauber.find_last_not_of(" .");
  return sauber.substr(anfang, ende - anfang + 1);
}

std::string DateinamenVorschlag(const Berechnungsfall& fall, int DateiNameVorgabe, int DateiNameDatum) {
  // With any setting other than 1, no name is proposed.
  if (DateiNameVorgabe != 1) return {};
  const std::string mitKomma = fall.ANName + ", " + fall.ANVorname + " " + fall.KundeGeburtsdatum;
  // ",  " is exactly what the concatenation gives when surname, first name and birth date are all
  // empty.
  if (mitKomma == ",  ") return {};
  // The comma form keeps the comma and the birth date's dots: "A, B 01.02.1990" stays as it is.
  // The other form uses `SpeichDatum` instead of the birth date.
  if (DateiNameDatum == 0) return DateinameBereinigen(mitKomma);
  return DateinameBereinigen(fall.ANName + "_" + fall.ANVorname + "_" + fall.SpeichDatum);
}

}  // namespace mv::fall
