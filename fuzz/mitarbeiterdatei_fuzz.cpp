// The employee file: any bytes are either refused as a whole with a German
// message, or read into an employee whose 33 values, written in the file's
// notation, read and written again, give the same bytes; the import's
// look-ups stay in their ranges.
#include <cstddef>
#include <cstdint>

#include "fall/mitarbeiterdatei.h"
#include "fuzz/pruefen.h"
#include "platform/value_file.h"

using namespace mv::fall;

namespace {

// The file as the program that exports it writes it: four records of 5, 12, 7 and 9 items.
std::string alsDatei(const Mitarbeiterdatei& m) {
  mv::ValueWriter w;
  w.text(m.AGFirma).text(m.AGStrasse).text(m.AGHausNr).text(m.AGPLZ).text(m.AGOrt).endRecord();
  w.text(m.ANName).text(m.ANVorname).text(m.Anrede).text(m.ANStrasse).text(m.ANHausNr).text(m.ANPLZ);
  w.text(m.ANOrt).text(m.ANPersNr).text(m.ANEintritt).text(m.KundeGeburtsdatum).text(m.ANStaat);
  w.text(m.MitarbeiterText17).endRecord();
  w.currency(m.Basisentgelt).integer(m.SteuerklasseEingabe).single(m.Kinderfreibetraege);
  w.integer(m.PVZuschlagPflicht).single(m.KVZusatzbeitrag).integer(m.Kirchensteuerpflicht);
  w.integer(m.Bundeslandcode).endRecord();
  w.text(m.MitarbeiterText25).text(m.MitarbeiterText26).text(m.MitarbeiterText27);
  w.currency(m.Warengutschein).currency(m.WeitererBausteinBetrag).integer(m.EssenScheckAktiv);
  w.currency(m.ErholungsbeihilfeJahr).currency(m.FixBarlohnminderung).text(m.BeginnEO).endRecord();
  return w.bytes();
}

void pruefeErgebnis(const MitarbeiterGelesen& g) {
  if (g.gelesen()) {
    FUZZ_PRUEFEN(g.mitarbeiter.has_value() && g.meldung.empty(), "a read employee comes without a message");
  } else {
    FUZZ_PRUEFEN(!g.mitarbeiter.has_value(), "a refused file gives no part of an employee");
    FUZZ_PRUEFEN(!g.meldung.empty(), "a refused file is named in a message");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const MitarbeiterGelesen erst = MitarbeiterdateiAusText(mv::fuzz::alsText(daten, groesse));
  pruefeErgebnis(erst);
  if (!erst.gelesen()) return 0;
  const Mitarbeiterdatei& m = *erst.mitarbeiter;

  const int anrede = AnredeIndexAus(m.Anrede);
  FUZZ_PRUEFEN(anrede == 0 || anrede == 1, "the salutation gives a list index of its box");
  FUZZ_PRUEFEN(KinderIndexAus(m.Kinderfreibetraege) >= -1,
               "the child allowances give a list index or -1 (no entry)");
  const auto land = BundeslandAusCode(m.Bundeslandcode);
  FUZZ_PRUEFEN(land.has_value() == (m.Bundeslandcode >= 0 && m.Bundeslandcode <= 16),
               "exactly the codes 0 to 16 name a state");
  if (land) {
    FUZZ_PRUEFEN(land->Neuland == 0 || land->Neuland == 1, "a state lies in one of the two regions");
    FUZZ_PRUEFEN(land->BundeslandIndex >= 0 && land->BundeslandIndex < (land->Neuland ? 6 : 11),
                 "a state has a place in its region's list");
  }
  (void)MitarbeiterImportAblehnung(m);

  // A text can carry no double quote (an unquoted item may), so the first
  // writing may put an apostrophe in its place; from then on nothing changes.
  const std::string geschrieben = alsDatei(m);
  const MitarbeiterGelesen zweit = MitarbeiterdateiAusText(geschrieben);
  pruefeErgebnis(zweit);
  FUZZ_PRUEFEN(zweit.gelesen(), "an employee written in the file's notation reads back");
  FUZZ_PRUEFEN(alsDatei(*zweit.mitarbeiter) == geschrieben, "write, read and write again gives the same bytes");
  return 0;
}
