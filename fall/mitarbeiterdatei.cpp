/*
 * Reads the employee import file: it takes the first kMitarbeiterWerte items from a ValueReader,
 * then hands them in file order to Leser, which fills Mitarbeiterdatei's fields one after another.
 * Text positions are taken as they stand, and number positions go through the strict Streng*
 * conversions of satzdatei. Any of three faults rejects the whole file with the read-error message
 * and leaves no employee: a NUL byte, too few items, or one failed number. MitarbeiterdateiLesen
 * reads the file from disk first and passes its read error on. The remaining functions turn single
 * fields into the gross check, the address index, the child-allowance list index and the
 * federal-state choice that the import applies.
 */
#include "fall/mitarbeiterdatei.h"

#include <stdexcept>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/value_file.h"

namespace mv::fall {
namespace {

// Takes the values in order; the first that does not fit its position fails the file.
class Leser {
 public:
  // Leser keeps only a reference, so the vector must outlive it; it holds exactly 33 items and the
  // caller makes exactly 33 calls, so no index runs past the end.
  explicit Leser(const std::vector<ValueItem>& werte) : werte_(werte) {}

  // A text position accepts any item kind and never sets the error flag.
  void text(std::string& ziel) { ziel = werte_[naechste()].text; }
  void ganz(int& ziel) { zahl(ziel, StrengGanzzahl); }
  void einfach(float& ziel) { zahl(ziel, StrengEinfach); }
  void geld(Currency& ziel) { zahl(ziel, StrengGeld); }
  bool fehler() const { return fehler_; }

 private:
  // Every accessor takes exactly one position, so the order of the calls in
  // MitarbeiterdateiAusText is the order of the values in the file.
  std::size_t naechste() { return pos_++; }

  template <class T, class Wandler>
  void zahl(T& ziel, Wandler wandler) {
    // A failed conversion leaves the target at its default but still uses up its position, so
    // later fields stay aligned; the caller checks fehler() once after all 33.
    if (const auto wert = wandler(werte_[naechste()])) {
      ziel = *wert;
    } else {
      fehler_ = true;
    }
  }

  const std::vector<ValueItem>& werte_;
  std::size_t pos_ = 0;
  bool fehler_ = false;
};

// Only status and message are set; mitarbeiter stays empty, which is how gelesen() callers see no
// employee.
MitarbeiterGelesen abgelehnt(Lesestatus status, std::string meldung) {
  MitarbeiterGelesen ergebnis;
  ergebnis.status = status;
  ergebnis.meldung = std::move(meldung);
  return ergebnis;
}

}  // namespace

MitarbeiterGelesen MitarbeiterdateiAusText(std::string_view bytes) {
  // A NUL byte is checked before tokenizing, so a binary file is Beschaedigt rather than
  // Unvollstaendig.
  if (EnthaeltNullbyte(bytes)) return abgelehnt(Lesestatus::Beschaedigt, std::string(kLesefehlerMeldung));
  ValueReader leser(bytes);
  std::vector<ValueItem> werte;
  // Reading stops at the 33rd item; anything after it is never tokenized.
  while (werte.size() < kMitarbeiterWerte) {
    auto item = leser.next();
    // A file that ends before 33 items counts as incomplete, not damaged.
    if (!item) return abgelehnt(Lesestatus::Unvollstaendig, std::string(kLesefehlerMeldung));
    werte.push_back(std::move(*item));
  }

  Mitarbeiterdatei m;
  Leser l(werte);
  l.text(m.AGFirma);
  l.text(m.AGStrasse);
  l.text(m.AGHausNr);
  l.text(m.AGPLZ);
  l.text(m.AGOrt);
  l.text(m.ANName);
  l.text(m.ANVorname);
  l.text(m.Anrede);
  l.text(m.ANStrasse);
  l.text(m.ANHausNr);
  l.text(m.ANPLZ);
  l.text(m.ANOrt);
  l.text(m.ANPersNr);
  l.text(m.ANEintritt);
  l.text(m.KundeGeburtsdatum);
  l.text(m.ANStaat);
  l.text(m.MitarbeiterText17);
  l.geld(m.Basisentgelt);
  l.ganz(m.SteuerklasseEingabe);
  l.einfach(m.Kinderfreibetraege);
  l.ganz(m.PVZuschlagPflicht);
  l.einfach(m.KVZusatzbeitrag);
  l.ganz(m.Kirchensteuerpflicht);
  l.ganz(m.Bundeslandcode);
  l.text(m.MitarbeiterText25);
  l.text(m.MitarbeiterText26);
  l.text(m.MitarbeiterText27);
  l.geld(m.Warengutschein);
  l.geld(m.WeitererBausteinBetrag);
  l.ganz(m.EssenScheckAktiv);
  l.geld(m.ErholungsbeihilfeJahr);
  l.geld(m.FixBarlohnminderung);
  l.text(m.BeginnEO);
  // One bad number anywhere discards everything read so far; m is dropped and no field reaches the
  // caller.
  if (l.fehler()) return abgelehnt(Lesestatus::Beschaedigt, std::string(kLesefehlerMeldung));

  MitarbeiterGelesen ergebnis;
  ergebnis.status = Lesestatus::Gelesen;
  ergebnis.mitarbeiter = std::move(m);
  return ergebnis;
}

MitarbeiterGelesen MitarbeiterdateiLesen(const std::filesystem::path& dateiPfad) {
  FileContent inhalt = readFile(dateiPfad);
  // The message of readFile is passed on unchanged in place of the read-error text.
  if (inhalt.status != FileContent::Status::Read) return abgelehnt(Lesestatus::NichtLesbar, inhalt.error);
  return MitarbeiterdateiAusText(inhalt.bytes);
}

std::optional<std::string> MitarbeiterImportAblehnung(const Mitarbeiterdatei& mitarbeiter) {
  // The bound is inclusive: a gross of exactly 450.00 is refused, 450.01 passes.
  if (mitarbeiter.Basisentgelt <= Currency::fromWhole(450)) return std::string(kNiedriglohnMeldung);
  return std::nullopt;
}

// An exact byte comparison, so case or a trailing blank gives 0.
int AnredeIndexAus(std::string_view anrede) { return anrede == "Herr" ? 1 : 0; }

int KinderIndexAus(float kinderfreibetraege) {
  // A negative count is no entry either: an index below -1 would be refused
  // by the list and leave the previous employee's allowances in the box.
  try {
    // The count is doubled before rounding: 1.5 allowances give 3, 0.75 gives 1.5 and rounds to 2,
    // 0.25 gives 0.5 and rounds to 0.
    const int index = vb::CInt(vb::CDbl(kinderfreibetraege) * 2);
    return index < 0 ? -1 : index;
  } catch (const std::overflow_error&) {
    // A count whose double exceeds the Integer range makes CInt throw; it is treated as no entry
    // as well.
    return -1;
  }
}

std::optional<Bundeslandwahl> BundeslandAusCode(int code) {
  // Codes map to region 0 with the code as index, or region 1 with an index from 0: code 5 gives
  // {0, 5}, code 12 gives {1, 1}.
  if (code >= 0 && code <= 10) return Bundeslandwahl{0, code};
  if (code >= 11 && code <= 16) return Bundeslandwahl{1, code - 11};
  return std::nullopt;
}

}  // namespace mv::fall
