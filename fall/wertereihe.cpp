/*
 * Builds the spreadsheet head row and value row from one list of columns. bauen walks the case and
 * the extra values in column order and hands each one to a Zeile. The Zeile's typed adders turn
 * each value into text and append it together with its head; koepfe and werte then join either
 * list with TABs. The head row is built from a default case through the same sequence of calls, so
 * the two rows cannot differ in column order. BundeslandName maps a region flag and a state index
 * into one shared list of names.
 */
#include "fall/wertereihe.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/number_text.h"
#include "platform/value_file.h"

namespace mv::fall {
namespace {

// The value writer's decimal point becomes a comma, e.g. -12.34 becomes -12,34, as column 50
// expects in the test.
std::string geldText(Currency wert) {
  std::string text = ValueWriter::currencyText(wert);
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

// Each TAB, CR and LF becomes one blank, so the length stays the same and CR LF gives two blanks,
// as in "zwei  Zeilen".
std::string einzeilig(std::string_view text) {
  std::string ergebnis(text);
  for (char& c : ergebnis)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return ergebnis;
}

// Collects head and value of every column in order, so the two rows cannot
// drift apart.
class Zeile {
 public:
  void text(std::string_view kopf, std::string_view wert) { spalte(kopf, einzeilig(wert)); }
  // std::to_string gives plain digits with a minus sign and no grouping.
  void ganz(std::string_view kopf, int wert) { spalte(kopf, std::to_string(wert)); }
  void geld(std::string_view kopf, Currency wert) { spalte(kopf, geldText(wert)); }
  // An empty optional gives an empty field, not 0, so a missing base pay stays visibly empty.
  void wert(std::string_view kopf, const std::optional<Currency>& wert) { spalte(kopf, wert ? geldText(*wert) : ""); }
  void einfach(std::string_view kopf, float wert) { spalte(kopf, vb::SingleText(wert)); }
  void doppelt(std::string_view kopf, double wert) { spalte(kopf, vb::DoubleText(wert)); }

  std::string koepfe() const { return verbinden(koepfe_); }
  std::string werte() const { return verbinden(werte_); }
  std::size_t spalten() const { return koepfe_.size(); }

 private:
  // Head and value are pushed together, so both vectors always have the same length and index i
  // names the same column in each.
  void spalte(std::string_view kopf, std::string wert) {
    koepfe_.emplace_back(kopf);
    werte_.push_back(std::move(wert));
  }
  // Puts a TAB only between fields, none at either end; an empty list gives an empty string.
  static std::string verbinden(const std::vector<std::string>& felder) {
    std::string zeile;
    for (std::size_t i = 0; i < felder.size(); ++i) {
      if (i > 0) zeile += '\t';
      zeile += felder[i];
    }
    return zeile;
  }

  std::vector<std::string> koepfe_;
  std::vector<std::string> werte_;
};

// The order of calls is the column order: inserting, moving or dropping one shifts every later
// column in both rows, and the total must stay kWertereiheSpalten, which the tests check.
Zeile bauen(const Berechnungsfall& f, const WertereiheZusatz& z) {
  Zeile r;
  r.text("Name", f.ANName);
  r.text("Vorname", f.ANVorname);
  r.ganz("Anrede", f.AnredeIndex);
  r.text("PersNr", f.ANPersNr);
  r.text("GebDat", f.KundeGeburtsdatum);
  r.text("Eintritt", f.ANEintritt);
  r.ganz("Gruppe", f.FallStatusIndex);
  // The year index counts from 2009, so index 16 gives 2025; the month index is zero-based, so 6
  // gives 7.
  r.ganz("AbrJahr", f.FallJahrIndex + 2009);
  r.ganz("AbMonat", f.FallMonatIndex + 1);
  r.text("Bundesland", BundeslandName(f.Neuland, f.BundeslandIndex));
  r.text("AN-PLZ", f.ANPLZ);
  r.text("AN-Ort", f.ANOrt);
  r.text("AN-Str", f.ANStrasse);
  r.text("AN-Hausnr", f.ANHausNr);
  // The tax class index is zero-based: index 3 writes class 4.
  r.ganz("SteuerKl", f.FallSteuerklasseIndex + 1);
  r.doppelt("StFaktor", f.StFaktor);
  // The index counts half allowances: index 3 gives 1.5, written 1,5.
  r.doppelt("KiFreiBetr", f.FallKinderfreibetragIndex / 2.0);
  r.geld("StFreibetrMon", z.StFreibetragMonat);
  r.ganz("PVZuschl", z.FallPVKinderlos);
  r.ganz("KiSteuPfl", f.FallKirchensteuer);
  r.wert("BasisEntg", f.FallBasisEntgelt);
  r.ganz("Gleitz-RVaufst.", f.GleitAufstocken);
  r.ganz("GleitzoneAlt", f.GleitzoneAlt);
  r.geld("TarifgebE", f.TarifEntgelt);
  r.wert("VWLgesamt", f.FallVWLGesamt);
  r.wert("VWLAG", f.FallVWLAG);
  r.text("ZuSt1Name", f.ZuschlagSteuerName[0]);
  r.geld("ZuSt1", f.ZuschlagSteuerpflichtig[0]);
  r.ganz("ZuSt1Tar", f.SteuerNT[0]);
  r.text("ZuSt2Name", f.ZuschlagSteuerName[1]);
  r.geld("ZuSt2", f.ZuschlagSteuerpflichtig[1]);
  r.ganz("ZuSt2Tar", f.SteuerNT[1]);
  r.text("ZuStfr1Name", f.ZuschlagFreiName[0]);
  r.geld("ZuStfr1", f.ZuschlagSteuerfrei[0]);
  r.ganz("ZuStfr1Tar", f.ZustfreiNT[0]);
  r.text("ZuStfr2Name", f.ZuschlagFreiName[1]);
  r.geld("ZuStfr2", f.ZuschlagSteuerfrei[1]);
  r.ganz("ZuStfr2Tar", f.ZustfreiNT[1]);
  r.text("ZuPau1Name", f.ZuschlagPauschName[0]);
  r.geld("ZuPau1", f.ZuschlagPauschal[0]);
  r.ganz("ZuPau1Tar", f.PauschNT[0]);
  r.ganz("ZuPau1Satz", f.ZuschlagPauschSatz[0]);
  r.ganz("ZuPau1AG", f.ZuschlagPauschalAGTraegt[0]);
  r.text("ZuPau2Name", f.ZuschlagPauschName[1]);
  r.geld("ZuPau2", f.ZuschlagPauschal[1]);
  r.ganz("ZuPau2Tar", f.PauschNT[1]);
  r.ganz("ZuPau2Satz", f.ZuschlagPauschSatz[1]);
  r.ganz("ZuPau2AG", f.ZuschlagPauschalAGTraegt[1]);
  r.einfach("GeldVort", z.GeldwerterVorteil);
  r.geld("SonstAbz", f.SonstigeBeAbzuege);
  r.ganz("BAValtName", f.BAValtWeg);
  r.geld("BAValtSumme", f.BAValtGesamt);
  r.geld("BAValtAG", f.BAValtAGZuschuss);
  r.ganz("BAValtAGPau", f.FallAGPauschsteuer);
  r.ganz("KVindiv", f.FallKVIndividuell);
  r.ganz("KVprivat", f.PKVPrivat);
  r.ganz("KVimmer", f.FallKVImmer);
  // These four columns come from the boxes' texts, not from a stored amount; BetragAusFeldtext
  // drops the unit, so 612,34 € gives 612,34.
  r.geld("KVBeitrges", BetragAusFeldtext(f.FallPKVGesamtText));
  r.geld("KV-AG", BetragAusFeldtext(f.FallPKVErstattText));
  r.geld("PVBeitrges", BetragAusFeldtext(f.FallPPVGesamtText));
  r.geld("PV-AG", BetragAusFeldtext(f.FallPPVErstattText));
  r.doppelt("PKVStrelevant", f.PKVPVGesamt);
  r.ganz("BAVneu", f.BAVDurchfuehrungsweg);
  r.ganz("ANUmwdlg", f.EntgeltumwandlungAktiv);
  r.text("ANBAVBetrag", f.FallANUmwandlungText);
  r.ganz("VWLbend", f.VWLInBAV);
  r.ganz("BAVneuAG?", f.AGZuschussAktiv);
  r.text("BAVneuAG", f.FallAGZuschussText);
  r.einfach("BAVneuAGProz", f.AGZuschussProzent);
  r.geld("BAVneuVWLAn", f.AGVWLAnspruch);
  r.geld("WarenGutS", f.Warengutschein);
  r.geld("Garage", f.Garagengeld);
  r.geld("KinderBetr", f.Kinderbetreuung);
  r.ganz("KiBetrOnTop", f.KiBetreuZus);
  r.geld("Handy", f.Handykosten);
  r.geld("SonstBaust", f.Werkzeuggeld);
  r.text("TextWerbefl", f.SonstBausteinName);
  r.geld("Werbefl", f.WeitererBausteinBetrag);
  r.text("TextHaushStr", f.HaushaltsstromName);
  // A fixed 0 whatever the case holds; the same goes for the flat-tax columns of meals, internet
  // and distance below.
  r.ganz("HaushaltStr", 0);
  r.ganz("EssensSch", f.EssenScheckAktiv);
  r.ganz("EssenSchStück", f.TageEssen);
  r.ganz("EssenArt", f.EssenArt);
  r.ganz("EssenPauschAG", 0);
  r.ganz("EssenPauschAN", 0);
  r.ganz("EssenPauOpTop", f.EssenPauZus);
  r.geld("Internet", f.Internetpauschale);
  r.ganz("InternetOnTop", f.InternetZus);
  r.ganz("IntPauschAG", 0);
  r.ganz("IntPauschAN", 0);
  r.ganz("EntfernKM", f.EntfernungKm);
  r.ganz("EntfernOnTop", f.EntfernZus);
  r.ganz("EntfernTage", f.Tagekm);
  r.ganz("EntfPauschAG", 0);
  r.ganz("EntfPauschAN", 0);
  r.geld("Barlohnerh", f.Lohnerhoehung);
  r.ganz("BarlErhalsProz", f.LohnErhAlsProzent);
  r.einfach("BarlohnErhProz", f.LohnErhProzent);
  r.text("BenennGruppenunf", f.Baustein4Name);
  r.geld("Gruppenunf", f.GruppenunfallBetrag);
  r.ganz("KTGgewollt", f.KTGAktiv);
  r.geld("KTGLeist", f.KTGLeistung);
  r.geld("KTGgesBeitr", f.KTGBeitragGesamt);
  r.geld("KTGANBei", f.KTGANAnteil);
  r.geld("KTGAGZu", f.KTGAGAnteil);
  r.ganz("ALVgewollt", f.ALVAktiv);
  r.geld("ALVLeist", f.ALVLeistung);
  r.geld("ALVgesBeitr", f.ALVBeitragGesamt);
  r.geld("ALVANBei", f.ALVANAnteil);
  r.geld("ALVAGZu", f.ALVAGAnteil);
  r.geld("WertKtoAN", f.WertkontoAN);
  r.geld("WertKtoAG", f.WertkontoAG);
  r.einfach("WertKoSVProz", f.SVAGSatzVorgabe);
  r.geld("BarMindFix", f.FixBarlohnminderung);
  r.einfach("BarLohnMinProz", f.Barlohnplus);
  r.geld("BarLohnMindmin", f.Barlohnmin);
  r.geld("BarLohnMinKapp", f.Aufkappung);
  r.geld("AGKostBaust", f.AGBaustein);
  r.ganz("AGKostBauCheck", f.AGHonorar);
  r.geld("AGKostMA", f.AGMitarbeiter);
  r.ganz("AGKostMACheck", f.AGHonMA);
  r.geld("KostEssenAbs", f.EssScheckServ);
  r.einfach("KostenEssenProz", f.ScheckProzente);
  r.ganz("BGEffektCheck", f.BGzeigen);
  r.einfach("BGBeitrag", f.BGSatz);
  r.text("Firma", f.AGFirma);
  r.einfach("ZinsSpar", f.ZinsSpar);
  r.einfach("ZinsZahl", f.BAVRentenZins);
  // The index counts quarter steps: 5 gives 1.25, written 1,25.
  r.doppelt("MindRechnRente", f.RentMinIndex * 0.25);
  r.text("AGPLZ", f.AGPLZ);
  r.text("AGOrt", f.AGOrt);
  r.text("AGStraße", f.AGStrasse);
  r.text("AGHausNr", f.AGHausNr);
  r.text("BeratDatum", f.Beratungsdatum);
  r.text("SpeichDat", f.SpeichDatum);
  r.text("BeginnEO", f.BeginnEO);
  r.text("Druckort", f.Druckort);
  r.text("DatumAV", f.DatumAV);
  r.text("Kinderzahl", f.Kinderzahl);
  r.text("KfZMarke", f.KfZMarke);
  r.text("KfZTyp", f.KfZTyp);
  r.text("KfZKennung", f.KfZKennung);
  r.text("HandyHerst", f.HandyHersteller);
  r.text("HandyTyp", f.HandyTyp);
  // The five contact columns are always empty; they keep their places so that every later column
  // keeps its number.
  r.text("TelPriv1", "");
  r.text("TelPriv2", "");
  r.text("EMailpriv", "");
  r.text("TelFirma", "");
  r.text("EMailFirma", "");
  r.ganz("VWL-AG%", f.AGZuschussAufVWL);
  r.ganz("ShopK", f.CardKosten);
  r.geld("ShopCKost", f.CardKostenwert);
  r.geld("Handypreis", f.Handypreis);
  return r;
}

// Entries 0 to 5 are the region-1 states and entries 6 to 16 the region-0 states; BundeslandName
// offsets into this one list.
constexpr std::array<std::string_view, 17> kLaender{
    "Berlin-O", "Brandenburg", "Mecklenburg-Vorpommern", "Sachsen", "Sachsen-Anhalt", "Thüringen",
    "Baden-Württemberg", "Bayern", "Berlin-W", "Bremen", "Hamburg", "Hessen", "Niedersachsen",
    "Nordrhein-Westfalen", "Rheinland-Pfalz", "Saarland", "Schleswig-Holstein"};

}  // namespace

// Region 0 adds 6 to the index and must stay below 17, while region 1 uses the index as it is and
// must stay below 6. Any region other than 0 or 1, and any index outside its range, gives an empty
// string. Example: (0, 3) gives entry 9, Bremen, and (0, 11) gives 17, past the end.
std::string BundeslandName(int Neuland, int BundeslandIndex) {
  const int index = Neuland == 0 ? BundeslandIndex + 6 : BundeslandIndex;
  const int ende = Neuland == 0 ? static_cast<int>(kLaender.size()) : 6;
  const int anfang = Neuland == 0 ? 6 : 0;
  if (Neuland != 0 && Neuland != 1) return {};
  if (index < anfang || index >= ende) return {};
  return std::string(kLaender[static_cast<std::size_t>(index)]);
}

// Only the heads are used, so the values of the default case are built and then dropped.
std::string WertereiheKoepfe() { return bauen(Berechnungsfall(), WertereiheZusatz()).koepfe(); }

std::string WertereiheWerte(const Berechnungsfall& fall, const WertereiheZusatz& zusatz) {
  return bauen(fall, zusatz).werte();
}

}  // namespace mv::fall
