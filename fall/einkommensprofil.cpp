/*
 * Reads and writes an income profile as a value file of two records, and checks its texts before
 * saving. Two visitor templates list the fields of record 1 and record 2 in file order, and every
 * pass goes through them: Schreiber turns each field into items for ProfilText, Textpruefer walks
 * the same list to find texts the code page cannot store, and Leser, wrapped in KurzerLeser, fills
 * a copy of a base profile in ProfilAusText. Reading checks the record count, line endings and
 * lengths before taking any value. It then clears held fields that a shorter file lacks and
 * derives the layout from the field count and the year code. The remaining functions derive single
 * values from a loaded profile.
 */
#include "fall/einkommensprofil.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "fall/mitarbeiterdatei.h"
#include "rules/eingaberegeln.h"
#include "platform/cp1252.h"
#include "platform/number_text.h"

namespace mv::fall {
namespace {

// Record 1 in file order; the older layouts are this record cut short.
template <class Profil, class Besucher>
void Satz1Besuchen(Profil& p, Besucher& b) {
  // The number given with each field is its 1-based position in the record. Leser takes item nr-1
  // and KurzerLeser skips every nr beyond the record's count, so the numbers must stay contiguous
  // and match the file order.
  b.geld(1, p.Monatsbrutto);
  b.einfach(2, p.KinderfreibetragZahl);
  b.ganz(3, p.AktSteuerklasse);
  b.einfach(4, p.KirchensteuerHebesatz);
  b.einfach(5, p.KappungSatz);
  b.einfach(6, p.ProfilReserve6);
  b.ganz(7, p.PVSachsen);
  b.ganz(8, p.ProfilReserve8);
  b.ganz(9, p.Neuland);
  b.einfach(10, p.BBGRente);
  b.ganz(11, p.VWLEnthaltenWahl);
  b.ganz(12, p.ProfilReserve12);
  b.einfach(13, p.BBGKranken);
  b.einfach(14, p.RVSatz);
  b.einfach(15, p.AVSatz);
  b.einfach(16, p.PVSatz);
  b.einfach(17, p.KVSatz);
  b.ganz(18, p.ProfilReserve18);
  b.einfach(19, p.GeringGrenze);
  b.einfach(20, p.EingetragenerFreibetrag);
  b.einfach(21, p.VWLGesamt);
  b.einfach(22, p.VWLArbeitgeberAnteil);
  b.ganz(23, p.BesondereTabelle);
  b.text(24, p.ProfilReserve24);
  b.einfach(25, p.ErstattungKranken);
  b.einfach(26, p.FreiKVBeitrag);
  b.ganz(27, p.ProfilReserve27);
  b.text(28, p.Kommentartext);
  b.ganz(29, p.DruckUmfang[0]);
  b.ganz(30, p.Alter64Erreicht);
  b.einfach(31, p.Versorgungsbezuege);
  b.ganz(32, p.SVPflicht);
  b.text(33, p.Briefkopf1);
  b.text(34, p.Briefkopf2);
  b.ganz(35, p.ProfilReserve35);
  b.einfach(36, p.PrivatPVBeitrag);
  b.einfach(37, p.ErstattungPflege);
  b.text(38, p.ProfilID);
  b.einfach(39, p.SteuerfreiAnteil);
  b.einfach(40, p.SVBrutto);
  b.einfach(41, p.DVBeitrag);
  b.einfach(42, p.GeldwerterVorteil);
  b.ganz(43, p.DVSchalter[0]);
  b.einfach(44, p.KirchensteuersatzPauschal);
  b.einfach(45, p.NettoBeAbzug[0]);
  b.einfach(46, p.NettoBeAbzug[1]);
  b.ganz(47, p.PauschKirchensteuerPflicht[0]);
  b.ganz(48, p.DVSchalter[1]);
  b.text(49, p.SteuerfreiName);
  b.text(50, p.AbzugName1);
  b.text(51, p.AbzugName2);
  b.ganz(52, p.BundeslandIndex);
  b.ganz(53, p.ImmerIndividuell);
  b.text(54, p.MonatText);
  b.text(55, p.DruckZusatzzeile);
  b.ganz(56, p.SVBruttoAbweichend);
  b.text(57, p.AbzugName3);
  b.einfach(58, p.NettoBeAbzug[2]);
  b.einfach(59, p.EinmalzahlungMonat);
  b.ganz(60, p.Jahrescode);
  b.einfach(61, p.SoliSatz);
  b.ganz(62, p.SVAutomatik);
  b.ganz(63, p.KonstanterSteuersatzModus);
  // Variant fields may hold nothing, a text or a number, and the kind survives a write and read
  // cycle.
  b.variant(64, p.BerufsgenossenschaftSatz);
  b.variant(65, p.UmlageU1Satz);
  b.variant(66, p.UmlageU2Satz);
  b.ganz(67, p.SVTageBisher);
  b.einfach(68, p.SVBruttoBisherKV);
  b.einfach(69, p.SVBruttoBisherAV);
  b.einfach(70, p.SVBruttoBisherRV);
  b.einfach(71, p.VorjahresKVSatz[0]);
  b.einfach(72, p.SteuerbruttoBisher);
  b.einfach(73, p.EinmalzahlungenBisher);
  b.ganz(74, p.RechenMonat);
  b.ganz(75, p.Maerzklausel);
  b.ganz(76, p.EinmalzahlungVariante);
  b.ganz(77, p.PauschSteuerSatz);
  b.einfach(78, p.KonstanterSteuersatz);
  b.ganz(79, p.OhneSoli);
  b.ganz(80, p.KnappschaftVersichert);
  b.ganz(81, p.MinijobSteuerart);
  b.ganz(82, p.MinijobAbgabenart);
  b.ganz(83, p.MinijobSchalter[0]);
  b.ganz(84, p.MinijobSchalter[1]);
  b.ganz(85, p.BBGLaendergruppeKV);
  b.ganz(86, p.BBGLaendergruppeRV);
  b.ganz(87, p.BAVWeg);
  b.ganz(88, p.DVBegrenzungAn);
  b.ganz(89, p.GleitzoneAnwenden);
  b.ganz(90, p.PVKindercode);
  b.ganz(91, p.DVNeuesRecht);
  b.einfach(92, p.SteuerFrei2Betrag);
  b.einfach(93, p.Steuerfrei3Betrag);
  b.ganz(94, p.ZusatzSchalter[0]);
  b.ganz(95, p.NurSteuerfreiKasse);
  b.ganz(96, p.NurSteuerfreiDV);
  b.einfach(97, p.SVFrei3Betrag);
  b.einfach(98, p.SVFrei2Betrag);
  // On writing, the profile's value is ignored and the constant format tag is written. On reading,
  // the tag is taken as plain text.
  b.formatkennung(99, p.Formatkennung);
}

// Record 2 in file order, read only when record 1 has its full length.
template <class Profil, class Besucher>
void Satz2Besuchen(Profil& p, Besucher& b) {
  b.ganz(1, p.VersorgungsbeginnIndex);
  b.ganz(2, p.GeburtsjahrIndex);
  b.geld(3, p.SonderVersorgungsbezug);
  b.geld(4, p.ErsterVersorgungsbezug);
  b.geld(5, p.ProfilReserveWerteA[0]);
  b.geld(6, p.ProfilReserveWerteA[1]);
  b.geld(7, p.ProfilReserveWerteA[2]);
  b.geld(8, p.ProfilReserveWerteB[0]);
  b.geld(9, p.ProfilReserveWerteB[0]);
  b.geld(10, p.ProfilReserveWerteB[1]);
  b.geld(11, p.ProfilReserveWerteB[2]);
  b.ganz(12, p.ProfilReserveR2Nr12);
  b.ganz(13, p.ProfilReserveR2Nr13);
  b.ganz(14, p.InsolvenzumlageBefreit);
  b.doppelt(15, p.FaktorKlasse4);
  b.ganz(16, p.PrivatVersichert);
  b.doppelt(17, p.PKVGesamtBeitrag);
  b.ganz(18, p.SVAbgeschaltet);
  b.ganz(19, p.GleitzoneAltAktiv);
  b.einfach(20, p.KVZusatzSatz);
  b.text(21, p.ProfilReserveR2Nr21);
  b.text(22, p.VergleichName);
  b.ganz(23, p.VergleichMerken);
  b.text(24, p.VergleichUeberschrift);
  b.einfach(25, p.KammerbeitragSatz);
  b.ganz(26, p.AltersrentenBezug);
  b.variant(27, p.ProfilWerteliste[24]);
  b.variant(28, p.ProfilWerteliste[26]);
  b.variant(29, p.ProfilWerteliste[27]);
  b.variant(30, p.ProfilWerteliste[28]);
  b.variant(31, p.ProfilWerteliste[29]);
}

// Turns each visited field into one item of a ValueWriter, choosing the item kind by the field's
// visitor method. satzEnde closes the current record.
class Schreiber {
 public:
  void text(int, const std::string& wert) { w_.text(wert); }
  // The profile's own tag is not used, so every written file carries the current tag.
  void formatkennung(int, const std::string&) { w_.text(kProfilFormatkennung); }
  void ganz(int, int wert) { w_.integer(wert); }
  // Single-precision values pass through EinfachFuerDatei before they become numbers in the file.
  void einfach(int, float wert) { w_.number(EinfachFuerDatei(wert)); }
  void doppelt(int, double wert) { w_.number(wert); }
  void geld(int, Currency wert) { w_.currency(wert); }
  void variant(int, const VariantWert& wert) {
    switch (wert.art) {
      case VariantWert::Art::Leer: w_.empty(); break;
      case VariantWert::Art::Text: w_.text(wert.text); break;
      case VariantWert::Art::Zahl: w_.number(wert.zahl); break;
    }
  }
  void satzEnde() { w_.endRecord(); }
  const std::string& bytes() const { return w_.bytes(); }

 private:
  ValueWriter w_;
};

// Reads the items of one record; the first item that is no number where the
// field needs one is remembered and fails the whole file.
class Leser {
 public:
  explicit Leser(const std::vector<ValueItem>& werte) : werte_(werte) {}

  void text(int nr, std::string& ziel) { ziel = item(nr).text; }
  void formatkennung(int nr, std::string& ziel) { text(nr, ziel); }
  void ganz(int nr, int& ziel) { zahl(nr, ziel, StrengGanzzahl); }
  void einfach(int nr, float& ziel) { zahl(nr, ziel, StrengEinfach); }
  void doppelt(int nr, double& ziel) { zahl(nr, ziel, StrengDoppelt); }
  void geld(int nr, Currency& ziel) { zahl(nr, ziel, StrengGeld); }
  void variant(int nr, VariantWert& ziel) {
    const ValueItem& i = item(nr);
    switch (i.kind) {
      case ValueItem::Kind::Empty: ziel = VariantWert(); break;
      case ValueItem::Kind::Text: ziel = VariantWert::Text(i.text); break;
      case ValueItem::Kind::Number:
        // An item parsed as a number whose text IstZahltext rejects is kept as text rather than
        // converted.
        ziel = IstZahltext(i.text) ? VariantWert::Zahl(vb::Val(i.text)) : VariantWert::Text(i.text);
        break;
    }
  }

  int fehlerhaftesFeld() const { return fehler_; }

 private:
  // Precondition: 1 <= nr <= the item count. KurzerLeser ensures this by skipping numbers past the
  // record's length.
  const ValueItem& item(int nr) const { return werte_[static_cast<std::size_t>(nr) - 1]; }

  template <class T, class Wandler>
  void zahl(int nr, T& ziel, Wandler wandler) {
    // On a failed conversion the target keeps its earlier value, but the recorded field number
    // makes ProfilAusText reject the whole file anyway.
    if (const auto wert = wandler(item(nr))) {
      ziel = *wert;
    } else if (fehler_ == 0) {
      fehler_ = nr;
    }
  }

  const std::vector<ValueItem>& werte_;
  // 0 means no failure so far. Field numbers start at 1, so 0 never collides with a real field.
  int fehler_ = 0;
};

// A reader that stops after the fields an older layout has.
class KurzerLeser {
 public:
  KurzerLeser(Leser& leser, int felder) : leser_(leser), felder_(felder) {}
  template <class T>
  void text(int nr, T& ziel) { if (nr <= felder_) leser_.text(nr, ziel); }
  template <class T>
  void formatkennung(int nr, T& ziel) { if (nr <= felder_) leser_.formatkennung(nr, ziel); }
  template <class T>
  void ganz(int nr, T& ziel) { if (nr <= felder_) leser_.ganz(nr, ziel); }
  template <class T>
  void einfach(int nr, T& ziel) { if (nr <= felder_) leser_.einfach(nr, ziel); }
  template <class T>
  void doppelt(int nr, T& ziel) { if (nr <= felder_) leser_.doppelt(nr, ziel); }
  template <class T>
  void geld(int nr, T& ziel) { if (nr <= felder_) leser_.geld(nr, ziel); }
  template <class T>
  void variant(int nr, T& ziel) { if (nr <= felder_) leser_.variant(nr, ziel); }

 private:
  Leser& leser_;
  int felder_;
};

// Every rejection carries only status and message; the closing sentence that the profile was not
// read is appended to each message.
ProfilGelesen abgelehnt(Lesestatus status, std::string meldung) {
  ProfilGelesen ergebnis;
  ergebnis.status = status;
  ergebnis.meldung = std::move(meldung) + " Das Einkommensprofil wurde nicht gelesen.";
  return ergebnis;
}

// The fields the readers take into holding values of their own: a file
// that lacks one gives 0 or the empty text, not the value held before. The
// care child code is the exception: 0 means childless, and a file written
// before the code existed says nothing about children, so it keeps the
// caller's code (the program never ticked the childless box for such files).
void HaltewerteLeeren(Einkommensprofil& p, std::size_t felder1, bool mitSatz2) {
  // Each bound is the field's number: field 60 is missing exactly when fewer than 60 fields were
  // read. An 80-field file, for example, keeps fields 60 to 79 as read but has its format tag
  // cleared.
  if (felder1 < 60) p.Jahrescode = 0;
  if (felder1 < 61) p.SoliSatz = 0;
  if (felder1 < 62) p.SVAutomatik = 0;
  if (felder1 < 63) p.KonstanterSteuersatzModus = 0;
  if (felder1 < 77) p.PauschSteuerSatz = 0;
  if (felder1 < 78) p.KonstanterSteuersatz = 0;
  if (felder1 < 79) p.OhneSoli = 0;
  if (felder1 < 99) p.Formatkennung.clear();
  // Only a missing record 2 clears this field. A present but shorter record 2 leaves it at the
  // base value.
  if (!mitSatz2) p.KVZusatzSatz = 0;
}

}  // namespace

// Record 1 and record 2, each closed by satzEnde, in the same order ProfilAusText expects.
std::string ProfilText(const Einkommensprofil& profil) {
  Schreiber schreiber;
  Satz1Besuchen(profil, schreiber);
  schreiber.satzEnde();
  Satz2Besuchen(profil, schreiber);
  schreiber.satzEnde();
  return schreiber.bytes();
}

namespace {

// Collects the texts the code page cannot hold, with their record and item.
class Textpruefer {
 public:
  void text(int nr, const std::string& wert) {
    // A text whose conversion to the code page fails is listed with the current record number and
    // field number.
    if (!cp1252::fromUtf8(wert)) texte.push_back({satz_, nr, wert});
  }
  // The tag is skipped because Schreiber writes the constant tag, not this text.
  void formatkennung(int, const std::string&) {}
  void ganz(int, int) {}
  void einfach(int, float) {}
  void doppelt(int, double) {}
  void geld(int, Currency) {}
  void variant(int nr, const VariantWert& wert) {
    if (wert.art == VariantWert::Art::Text) text(nr, wert.text);
  }
  // satz_ starts at 1 and is raised once between the records, so entries from record 2 carry 2.
  // ProfilFeldname takes this pair.
  void satzEnde() { ++satz_; }

  std::vector<NichtSpeicherbarerText> texte;

 private:
  int satz_ = 1;
};

}  // namespace

std::vector<NichtSpeicherbarerText> NichtSpeicherbareTexte(const Einkommensprofil& profil) {
  Textpruefer pruefer;
  Satz1Besuchen(profil, pruefer);
  pruefer.satzEnde();
  Satz2Besuchen(profil, pruefer);
  return std::move(pruefer.texte);
}

// Names the text fields that can appear in the Textpruefer list. Any other number, and any record
// other than 1, falls back to a generic label, e.g. satz 2, nr 21 gives "Wert 21 (Satz 2)".
std::string ProfilFeldname(int satz, int nr) {
  if (satz == 1) {
    switch (nr) {
      case 28: return "Kommentar";
      case 33: return "Briefkopf, Zeile 1";
      case 34: return "Briefkopf, Zeile 2";
      case 38: return "Personalnummer";
      case 49: return "Bezeichnung des steuerfreien Bezugs";
      case 50: case 51: case 57: return "Bezeichnung eines Abzugs";
      case 54: return "Monat";
      case 55: return "Zusatzzeile des Drucks";
      default: break;
    }
  } else {
    switch (nr) {
      case 22: return "Name des Vergleichs";
      case 24: return "Überschrift des Vergleichs";
      default: break;
    }
  }
  return "Wert " + std::to_string(nr) + " (Satz " + std::to_string(satz) + ")";
}

FileResult ProfilSchreiben(const std::filesystem::path& dateiPfad, const Einkommensprofil& profil) {
  // The whole text is built first, so nothing is written if building it throws.
  return writeFileAtomically(dateiPfad, ProfilText(profil));
}

ProfilGelesen ProfilAusText(std::string_view bytes, std::string_view dateiname, const Einkommensprofil& basis) {
  const std::string datei = "Die Datei \"" + std::string(dateiname) + "\"";
  // A null byte rejects the bytes before any record is parsed.
  if (EnthaeltNullbyte(bytes)) return abgelehnt(Lesestatus::Beschaedigt, datei + " ist kein Einkommensprofil.");
  // Two records at most, none longer than the first record of today's layout.
  const std::vector<Satzzeile> zeilen =
      SatzzeilenLesen(bytes, 2, std::max<std::size_t>(kProfilFelderSatz1, kProfilFelderSatz2));
  if (zeilen.empty()) {
    ProfilGelesen ergebnis = abgelehnt(Lesestatus::Unvollstaendig, datei + " ist leer.");
    ergebnis.zuKurz = true;
    return ergebnis;
  }
  // A line that does not end properly means the file was cut off, so the file counts as incomplete
  // rather than damaged.
  for (std::size_t i = 0; i < zeilen.size() && i < 2; ++i)
    if (!zeilen[i].abgeschlossen)
      return abgelehnt(Lesestatus::Unvollstaendig,
                       datei + " ist unvollständig: Zeile " + std::to_string(i + 1) + " bricht ab.");

  // The values are taken in sequence. Record 1 alone, cut short, is a file
  // of an older version; a second record behind a record 1 of another length
  // would shift every value after it, which no version wrote.
  const std::size_t felder1 = zeilen[0].anzahl;
  const bool mitSatz2 = zeilen.size() == 2;
  // A lone record 1 may be shorter than the current count, but never longer. With a record 2
  // present, record 1 must have exactly the current count, e.g. 98 fields plus a record 2 is
  // damaged.
  if (felder1 > kProfilFelderSatz1 || (mitSatz2 && felder1 != kProfilFelderSatz1))
    return abgelehnt(Lesestatus::Beschaedigt, datei + " ist beschädigt: Zeile 1 enthält " + std::to_string(felder1) +
                                                  " Werte, ein Einkommensprofil 99 (ältere Fassungen weniger).");
  // Record 2 may be shorter than its full count, but not longer; missing trailing fields keep
  // their base values.
  if (mitSatz2 && zeilen[1].anzahl > kProfilFelderSatz2)
    return abgelehnt(Lesestatus::Beschaedigt, datei + " ist beschädigt: Zeile 2 enthält " +
                                                  std::to_string(zeilen[1].anzahl) + " statt " +
                                                  std::to_string(kProfilFelderSatz2) + " Werte.");
  // Like the empty file, a record 1 shorter than the oldest version's layout sets zuKurz beside
  // the incomplete status.
  if (felder1 < static_cast<std::size_t>(kProfilFelderAeltesteFassung)) {
    ProfilGelesen ergebnis = abgelehnt(Lesestatus::Unvollstaendig, datei + " ist unvollständig: Zeile 1 enthält " +
                                                                       std::to_string(felder1) + " Werte.");
    ergebnis.zuKurz = true;
    return ergebnis;
  }

  // Reading onto a copy of basis lets fields a short file lacks keep the caller's values, except
  // those HaltewerteLeeren clears afterwards.
  Einkommensprofil profil = basis;
  Leser leser1(zeilen[0].werte);
  KurzerLeser kurz(leser1, static_cast<int>(felder1));
  Satz1Besuchen(profil, kurz);
  int fehlerZeile = leser1.fehlerhaftesFeld() != 0 ? 1 : 0;
  int fehlerFeld = leser1.fehlerhaftesFeld();
  // Record 2 is read only when record 1 converted cleanly, so the reported failure is the first
  // one in file order.
  if (mitSatz2 && fehlerFeld == 0) {
    Leser leser2(zeilen[1].werte);
    KurzerLeser kurz2(leser2, static_cast<int>(zeilen[1].anzahl));
    Satz2Besuchen(profil, kurz2);
    if (leser2.fehlerhaftesFeld() != 0) {
      fehlerZeile = 2;
      fehlerFeld = leser2.fehlerhaftesFeld();
    }
  }
  if (fehlerFeld != 0)
    return abgelehnt(Lesestatus::Beschaedigt, datei + " ist beschädigt: Wert " + std::to_string(fehlerFeld) +
                                                  " der Zeile " + std::to_string(fehlerZeile) +
                                                  " ist keine gültige Zahl.");
  // This must run before the layout is chosen: a file under 60 fields gets year code 0 here
  // whatever basis held, so it always ends up as Alt59.
  HaltewerteLeeren(profil, felder1, mitSatz2);

  // A year code makes the file one of the current layout, whatever its
  // length; without one (the 59 fields of the oldest version, or a year of
  // 0 before field 80) it is a profile of 1998.
  ProfilLayout layout = ProfilLayout::Aktuell;
  // Examples: 79 fields with year code 0 gives Alt59, 79 fields with code 110 gives Aktuell, and
  // 80 fields alone gives Alt80 whatever the code.
  if (profil.Jahrescode == 0 && felder1 < 80) {
    layout = ProfilLayout::Alt59;
  } else if (!mitSatz2 && felder1 == 89) {
    layout = ProfilLayout::Alt89;
  } else if (!mitSatz2 && felder1 == 80) {
    layout = ProfilLayout::Alt80;
  }

  ProfilGelesen ergebnis;
  ergebnis.status = Lesestatus::Gelesen;
  ergebnis.profil = std::move(profil);
  ergebnis.layout = layout;
  // Complete only when both records have exactly their current counts; a shorter record 2 still
  // reads but is not complete.
  ergebnis.vollstaendig = mitSatz2 && felder1 == kProfilFelderSatz1 && zeilen[1].anzahl == kProfilFelderSatz2;
  // The first item of record 1 is handed back as parsed, beside the converted gross pay.
  ergebnis.ProfilBrutto = zeilen[0].werte[0];
  return ergebnis;
}

ProfilGelesen ProfilLesen(const std::filesystem::path& dateiPfad, const Einkommensprofil& basis) {
  FileContent inhalt = readFile(dateiPfad);
  // The read error becomes the message, with the same closing sentence as every rejection.
  if (inhalt.status != FileContent::Status::Read) return abgelehnt(Lesestatus::NichtLesbar, inhalt.error);
  return ProfilAusText(inhalt.bytes, dateiPfad.string(), basis);
}

std::optional<std::string> ProfilImportAblehnung(const Einkommensprofil& profil) {
  // The one-off payment check comes first, so a profile failing both checks gets only its message.
  // A gross of exactly 450 is rejected as well.
  if (profil.EinmalzahlungMonat > 0) return std::string(kEinmalzahlungMeldung);
  if (profil.Monatsbrutto <= Currency::fromWhole(450)) return std::string(kNiedriglohnMeldung);
  return std::nullopt;
}

std::optional<Currency> ProfilBasisentgelt(const Einkommensprofil& profil) {
  // pos. 1 - (1 - pos. 11) × VWLAGAnteilEingabe, with the share as Currency
  try {
    const Currency anteil = vb::CCur(vb::CDbl(profil.VWLArbeitgeberAnteil));
    // With VWLEnthaltenWahl 1 the factor is 0 and the gross is returned unchanged. With 0, e.g. a
    // gross of 2000 and a share of 40, the result is 1960. An overflow_error during the
    // computation gives no value.
    return profil.Monatsbrutto - anteil * static_cast<std::int64_t>(1 - profil.VWLEnthaltenWahl);
  } catch (const std::overflow_error&) {
    return std::nullopt;
  }
}

double ProfilFreibetragMonat(const Einkommensprofil& profil) {
  // The 0.001 lifts a float stored just below a whole amount before dividing. For example,
  // 1199.9999 becomes 1200.0009 / 12 ≈ 100.00007, and vb::Int cuts it to 100 rather than 99.
  return vb::Int((vb::CDbl(profil.EingetragenerFreibetrag) + 0.001) / 12);
}

int ProfilJahrIndex(const Einkommensprofil& profil, bool& vor2009) {
  // Codes below 109 set vor2009 and give index 0; otherwise the index counts from 109, e.g. 112
  // gives 3.
  vor2009 = profil.Jahrescode < 109;
  return (vor2009 ? 109 : profil.Jahrescode) - 109;
}

int ProfilKinderIndex(const Einkommensprofil& profil) { return KinderIndexAus(profil.KinderfreibetragZahl); }

PflegeKinderAnzeige PflegeKinderAusKennung(int pvKinderKennung, int jahrescode, int rechenMonat) {
  PflegeKinderAnzeige anzeige;
  // Code 0 (childless) sets PVP to 1. Any other code leaves it 0.
  anzeige.PVP = pvKinderKennung == 0 ? 1 : 0;
  // A code of 1 or more selects list entry code-1 (e.g. 3 gives 2), but only where the rules make
  // care insurance depend on children for that year and month. Otherwise KinderCmb keeps its
  // default.
  if (pvKinderKennung >= 1 && rules::KinderabhaengigePflege(jahrescode, rechenMonat))
    anzeige.KinderCmb = pvKinderKennung - 1;
  return anzeige;
}

}  // namespace mv::fall
