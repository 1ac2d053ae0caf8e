/*
 * Lays out the statement page in passes. NachweisSetzen builds a fresh Seite and Durchlauf for
 * each pass, then runs kopf, personen and tabellenkopf, and then the caller's body through the
 * Nachweiskoerper interface. It then checks where the print position ended: below kPassgrenze the
 * pass is dropped and the body size g falls by 1 pt, otherwise small print and footer are added
 * and the page is returned. Durchlauf writes everything into a Modellflaeche over that pass's
 * Seite, and its field abschnitt holds the last marker reached, which the failure message names.
 * Any exception caught during a pass ends the loop with a failure text and no page.
 */
#include "printouts/nachweisrahmen.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/number_text.h"
#include "printouts/logo_feld.h"
#include "rules/regelstand.h"
#include "rules/tarif.h"

namespace mv::printouts {

namespace {

// Turns a millimetre position into the whole number TextblockDrucken takes, by vb::CLng.
int Ganz(double wert) { return vb::CLng(wert); }

// The frame and the body of one pass on one page model.
class Durchlauf : public Nachweiskoerper {
 public:
  // d_ and form_ are kept by reference, so they must outlive the pass; g_ is the body size in pt
  // that the table head and the body print with.
  Durchlauf(const Rahmendaten& d, const Rahmenform& form, Seite& seite, Schriftmesser& messer, double g)
      : d_(d), form_(form), f_(seite, messer), g_(g) {}

  // The last number given to marke. Numbers set here are 1 after the header line, 20 after the
  // small print, 21 after the footer and 191 once the body fits; the body may set others.
  int abschnitt = 0;

  Modellflaeche& flaeche() { return f_; }

  void kopf() {
    f_.setSchrift(Schrift{"Arial", 4});
    f_.setCurrentX(kLinkerRand);
    f_.setCurrentY(kKopfzeile);
    f_.Print("");  // the first output opens the job
    // The position is set again after the empty print, because each Print moves the position down
    // by a line.
    f_.setGroesse(10);
    f_.setCurrentX(kLinkerRand);
    f_.setCurrentY(kKopfzeile);
    f_.Print(d_.AGFirma);
    f_.setCurrentX(120);
    f_.setCurrentY(kKopfzeile);
    // With no Beratungsdatum the header falls back to today's date.
    f_.Print(d_.Beratungsdatum.empty() ? d_.Heute : d_.Beratungsdatum);
    f_.setCurrentX(150);
    f_.setCurrentY(kKopfzeile);
    // A printed line break and the end of the printed line: two lines down.
    f_.Print("");
    f_.Print("");
    // Marker 1 is set before the logo and title, so a failure there is reported as section 1.
    marke(1);
    logo();
    f_.setCurrentX(kLinkerRand);
    f_.Print(form_.titel);
    // The rule lies 2 mm below the title line and the block after it starts 4 mm below, so the
    // rule sits midway.
    regel(f_.CurrentY() + 2);
    f_.setCurrentY(f_.CurrentY() + 2);
    f_.setCurrentY(f_.CurrentY() + 2);
  }

  void personen() {
    f_.setSchrift(Schrift{"Arial", 10});
    f_.setCurrentX(kLinkerRand);
    f_.Print(d_.AnredeText);
    // The tax column on the right starts on the name's line, so this y is restored once the left
    // column is done.
    const double nameZeile = f_.CurrentY();
    f_.setCurrentX(kLinkerRand);
    f_.Print(d_.ANVorname + " " + d_.ANName);
    zeileMitWerten("Geburtsdatum: ", kLinkerRand, {}, d_.KundeGeburtsdatum.empty() ? "  " : d_.KundeGeburtsdatum,
                   kPersonLinksAbstand);
    zeileMitWerten("Personal-Nr.: ", kLinkerRand, {}, d_.ANPersNr.empty() ? "   " : d_.ANPersNr, kPersonLinksAbstand);
    if (form_.zusatzzeile) {
      f_.setCurrentX(kLinkerRand);
      f_.Print(*form_.zusatzzeile);
    }
    f_.setCurrentY(nameZeile);
    zeileMitWerten("Steuerklasse: ", kPersonRechts, {},
                   SteuerklassenText(d_.FallSteuerklasse, d_.Kinderfreibetraege, d_.StFaktor), kNachherAbstand);
    zeileMitWerten("Kirchensteuer: ", kPersonRechts, {}, d_.KirchensteuerHebesatz > 0 ? "Ja" : "Nein",
                   kNachherAbstand);
    zeileMitWerten("Freibetrag: ", kPersonRechts, {}, geld(d_.StFreibetragMonat), kNachherAbstand);
    // EingabeJahr counts from 1900, so above 114 means 2015 or later, and the line is printed only
    // with PKVPrivat 0. Years beyond kLetzterJahrescode read the last rule set.
    if (d_.EingabeJahr > 114 && d_.PKVPrivat == 0) {
      // The general rate has been one for the whole year since 2015.
      const std::string allgemein = vb::SingleText(
          rules::RegelstandFuer(std::min(d_.EingabeJahr, rules::kLetzterJahrescode), 1).KVAllgemeinerSatz);
      // With a new surcharge there are two values: the current one in the before column and the
      // new one in the after column. The caption moves left to x 65 to leave room for both.
      if (d_.GKVZusatzNeuJa != 0) {
        zeileMitWerten("GKV-Beitrag: ", kPersonGKVZweiWerte, allgemein + "% + " + vb::SingleText(d_.KVZusatzbeitragAktuell) + "%",
                       allgemein + "% + " + vb::SingleText(d_.GKVZusatzNeu) + "%", kNachherAbstand);
      } else {
        zeileMitWerten("GKV-Beitrag: ", kPersonRechts, {}, allgemein + "% + " + vb::SingleText(d_.KVZusatzbeitrag) + "%",
                       kNachherAbstand);
      }
    }
    regel(f_.CurrentY() + 3);
  }

  void tabellenkopf() {
    f_.setSchrift(Schrift{"Arial", g_});
    f_.setCurrentY(f_.CurrentY() + 1);
    // The table head uses the body size g_, so it shrinks along with the body.
    zeile("Bezüge/Abzüge", std::string("bisherige Abrechnung"), std::string("neue Abrechnung"), kLinkerRand);
    regel(f_.CurrentY() + 1);
    f_.setCurrentY(f_.CurrentY() + 2);
  }

  void kleindruckUndFuss() {
    f_.setSchrift(Schrift{"Arial", 7});
    f_.setCurrentX(kLinkerRand);
    // The small print is wrapped from x 20 to W - 20, starting at form_.kleindruckOben (261 mm
    // unless the form says otherwise), just below the fit limit.
    TextblockDrucken(f_, d_.KleinText, static_cast<int>(kLinkerRand), Ganz(form_.kleindruckOben), -20, 0, 0, 0);
    marke(20);
    f_.setCurrentX(kLinkerRand);
    f_.setCurrentY(form_.fussOben);
    f_.setGroesse(6);
    f_.Print(Fusszeile(d_));
    marke(21);
  }

  // --- Nachweiskoerper -------------------------------------------------------------

  void zeile(std::string_view beschriftung, const std::optional<std::string>& vorher,
             const std::optional<std::string>& nachher, double x) override {
    // y is read before Print, because Print moves down a line; both value cells are then placed on
    // the caption's line.
    f_.setCurrentX(x);
    const double y = f_.CurrentY();
    f_.Print(beschriftung);
    if (vorher) wertzelle(*vorher, y, kVorherAbstand);
    if (nachher) wertzelle(*nachher, y, kNachherAbstand);
  }

  void gruppenende() override {
    regel(f_.CurrentY() + 1);
    f_.setCurrentY(f_.CurrentY() + 2);
  }

  void abstand(double millimeter) override { f_.setCurrentY(f_.CurrentY() + millimeter); }

  void absatz(std::string_view text) override {
    // The paragraph starts at the current print position, rounded to whole millimetres.
    TextblockDrucken(f_, text, static_cast<int>(kLinkerRand), Ganz(f_.CurrentY()), -20, 0, 0, 0);
  }

  void textzeile(std::string_view text, double x) override {
    f_.setCurrentX(x);
    f_.Print(text);
  }

  void fett(bool an) override { f_.setFett(an); }
  void kursiv(bool an) override { f_.setKursiv(an); }
  // Only records the number; NachweisSetzen reads abschnitt after a failure.
  void marke(int nummer) override { abschnitt = nummer; }
  std::string geld(Currency betrag) const override { return rules::BetragMitWaehrung(betrag, d_.waehrung); }
  std::string geld(double betrag) const override { return rules::BetragMitWaehrung(betrag, d_.waehrung); }

 private:
  // A rule from 20 mm to 180 mm at height y.
  void regel(double y) { f_.Line(kLinkerRand, y, kRegelEnde, y, kRegelPunkte); }

  // A right-aligned box from x 50 to W - abstandRechts, with its top rounded to whole millimetres.
  // For example, W 200 with the after column (40) ends at 160 mm.
  void wertzelle(const std::string& text, double y, int abstandRechts) {
    TextblockDrucken(f_, text, static_cast<int>(kWertLinks), Ganz(y), -abstandRechts, 0, 0,
                     static_cast<int>(Ausrichtung::Rechts));
  }

  void zeileMitWerten(std::string_view beschriftung, double x, const std::optional<std::string>& vorher,
                      const std::string& wert, int abstandRechts) {
    f_.setCurrentX(x);
    const double y = f_.CurrentY();
    f_.Print(beschriftung);
    if (vorher) wertzelle(*vorher, y, kVorherAbstand);
    wertzelle(wert, y, abstandRechts);
  }

  void logo() {
    // The logo is drawn only when a path is set, Logodruck is 1 and the picture was loaded;
    // otherwise the header has no logo.
    if (d_.LogoPfad.empty() || d_.Logodruck != 1 || !d_.LogoGeladen) return;
    const Bild b = LogoFeld(d_.LogoPfad, d_.Logomax, d_.LogoSeitenverhaeltnis, kKopfzeile);
    f_.PaintPicture(b.quelle, b.x, b.y, b.breite, b.hoehe);
  }

  const Rahmendaten& d_;
  const Rahmenform& form_;
  Modellflaeche f_;
  double g_;
};

}  // namespace

Programmversion DieseVersion() {
  return Programmversion{MEROVANT_VERSION_MAJOR, MEROVANT_VERSION_MINOR, MEROVANT_VERSION_REVISION};
}

std::string Druckerfehlermeldung(long nummer, std::string_view beschreibung, int durchlauf, int abschnitt, double y,
                                 double koerpergroesse) {
  return "Druckerfehler Nr. " + std::to_string(nummer) + "  " + std::string(beschreibung) +
         "  -- Durchlauf: " + std::to_string(durchlauf) + " -- Abschnitt: " + std::to_string(abschnitt) +
         "  -- Y: " + vb::SingleText(static_cast<float>(y)) + "  -- G: " + vb::DoubleText(koerpergroesse) +
         "  -- Druck fehlgeschlagen oder abgebrochen!";
}

// For example, class 4 with 1.5 allowances and factor 0.912 gives "4/1,5/0,912", as the header
// shows. Class 5 shows no allowances, and the factor is added only when it is below 1.
std::string SteuerklassenText(int steuerklasse, float kinderfreibetraege, double faktor) {
  std::string text = std::to_string(steuerklasse);
  if (steuerklasse >= 1 && steuerklasse <= 4) text += "/" + vb::SingleText(kinderfreibetraege);
  if (faktor < 1) text += "/" + vb::DoubleText(faktor);
  return text;
}

std::string Fusszeile(const Rahmendaten& d) {
  char revision[16];
  // The revision is padded to three digits, so 7 prints as "007".
  std::snprintf(revision, sizeof revision, "%03d", d.version.revision);
  return d.FensterDateiText + " / " + "Version " + std::to_string(d.version.major) + "." +
         std::to_string(d.version.minor) + "." + revision + " / " + d.Beratungsdatum + " / " + "Entgeltnachweis" +
         " / Seite 1 von 1";
}

Satzergebnis NachweisSetzen(const Rahmendaten& daten, const Rahmenform& form, const Koerperfunktion& koerper,
                            Schriftmesser& messer, double seitenbreite, double seitenhoehe) {
  Satzergebnis ergebnis;
  double g = kErsteKoerpergroesse;
  while (true) {
    ++ergebnis.durchlaeufe;
    ergebnis.koerpergroesse = g;
    // Each pass gets a fresh Seite, so nothing drawn by a discarded pass survives.
    Seite seite;
    seite.breite = seitenbreite;
    seite.hoehe = seitenhoehe;
    Durchlauf lauf(daten, form, seite, messer, g);
    try {
      lauf.kopf();
      lauf.personen();
      lauf.tabellenkopf();
      koerper(lauf);
      // Bold left on by the body is switched off before the small print.
      lauf.fett(false);
      const double y = lauf.flaeche().CurrentY();
      // For example, at g 10 a body ending at 263 mm is dropped and pass 2 runs at 9 pt. At g 1
      // with kleinsteGroesse 1, g - 1 is 0, so error 380 is thrown and caught below.
      if (y > kPassgrenze) {
        if (g - 1 < form.kleinsteGroesse) {
          throw Nachweisfehler(kFehlerGroesse, "Der Nachweis passt auch in der kleinsten Schriftgröße nicht auf die Seite");
        }
        g -= 1;
        continue;
      }
      lauf.marke(191);
      lauf.kleindruckUndFuss();
      ergebnis.passt = true;
      ergebnis.seite = std::move(seite);
      return ergebnis;
    } catch (const Nachweisfehler& e) {
      ergebnis.fehler = Druckerfehlermeldung(e.nummer(), e.what(), ergebnis.durchlaeufe, lauf.abschnitt,
                                             lauf.flaeche().CurrentY(), g);
    } catch (const std::out_of_range& e) {
      ergebnis.fehler = Druckerfehlermeldung(kFehlerIndex, "Index außerhalb des gültigen Bereichs", ergebnis.durchlaeufe,
                                             lauf.abschnitt, lauf.flaeche().CurrentY(), g);
    } catch (const std::exception& e) {
      ergebnis.fehler =
          Druckerfehlermeldung(482, e.what(), ergebnis.durchlaeufe, lauf.abschnitt, lauf.flaeche().CurrentY(), g);
    }
    // A failed pass is never retried.
    return ergebnis;
  }
}

}  // namespace mv::printouts
