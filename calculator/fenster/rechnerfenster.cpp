/*
 * The calculator window's model: it wires the toolbar, the menus, the result panels, the hidden
 * keys and the mouse to the engine form (`u_.form`) and to the services in `u_` (dialogs, files,
 * clipboard, link store and helper windows). Nearly every command records its name in `protokoll`,
 * and after a change of state most commands call `aenderungen_.notify()` so that observers can
 * redraw. The constructor sets the menu marks from the start values, builds the menus and follows
 * the engine's comparison buttons until the destructor unsubscribes. Toolbar clicks, menu entries
 * and panel clicks often end in the same handlers (`Druecken`, `Variante`, `Loesen`, `Fehlt`).
 * Profile commands need `u_.rechner`; without it they report the function as unavailable, and the
 * Euro view freezes the panel texts while it locks inputs, buttons and menus.
 */
#include "calculator/fenster/rechnerfenster.h"

#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "calculator/werkzeuge/kopiertexte.h"
#include "platform/dateidialog.h"
#include "engine/fensterzustand.h"
#include "engine/lauf_ergebnis.h"
#include "engine/profil_datei.h"
#include "fall/einstellungen.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "rules/geldtext.h"

namespace mv::rechnerfenster {

namespace {

// Plain decimal text of `wert`, e.g. -1 gives "-1". It serves as a settings value and inside
// indexed names such as "Button(3)".
std::string Zahlwort(int wert) { return std::to_string(wert); }

// Convertible texts with the two-character ending " +" and plain numbers.
std::string OhneEndung(std::string_view text, std::size_t zeichen, std::string_view neueEndung) {
  // A text shorter than the ending to drop is returned unchanged. With `zeichen` 0 this test
  // always passes and the whole text is parsed.
  if (utf8::length(text) < zeichen) return std::string(text);
  // Drops the last `zeichen` characters and parses the rest as a German number. For "1.000,00 +"
  // with `zeichen` 2 it parses "1.000,00", which is 1000.
  const auto wert = vb::ParseGerman(utf8::dropRight(text, zeichen));
  // A text that is not a number after the cut, such as an empty panel or a word, is shown as it
  // is.
  if (!wert) return std::string(text);
  // Divides the DM amount by the fixed DM rate, formats the result as "Standard" and puts
  // `neueEndung` back, so a converted single payment keeps its " +" marker.
  return vb::Format(*wert / vb::CDbl(rules::DMKurs), "Standard") + std::string(neueEndung);
}

}  // namespace

// --- Links with other programs ----------------------------------------------------------

void Rechnerfenster::LinkEinfuegen(LinkKasten kasten) {
  // The log names the menu entry that belongs to the target box; any box other than gross and tax
  // class counts as the children box.
  protokoll.push_back(kasten == kLinkBrutto ? "mnuDDE" : kasten == kLinkSteuerklasse ? "mnuDDEStK" : "mnuDDEKind");
  // Every step that fails is passed over without a message.
  const std::optional<std::string> link = u_.linkablage != nullptr ? u_.linkablage->link() : std::nullopt;
  // Without a link store, or without a link in it, nothing is logged further, nothing is applied
  // again and nothing is notified.
  if (!link) return;
  // The link is applied only when it can be split into a target and a link partner exists;
  // otherwise the method goes straight on to applying the box's text again.
  if (const std::optional<calc::Linkziel> ziel = calc::LinkZerlegen(*link); ziel && u_.linkpartner != nullptr) {
    // The partner gets a callback for later updates of the linked text, and each of them runs
    // through `LinkTextErhalten`. A text it returns at once is applied right away.
    const std::optional<std::string> text = u_.linkpartner->verknuepfen(
        kasten, *ziel, [this, kasten](const std::string& neu) { LinkTextErhalten(kasten, neu); });
    if (text) LinkTextErhalten(kasten, *text);
  }
  // The box's text is applied again, also when it did not change.
  calc::MotorVerknuepfung& v = *verknuepfung_;
  // Each branch passes the box's current text back to the engine, so the result is recomputed even
  // when the link delivered nothing new.
  if (kasten == kLinkBrutto)
    v.BruttoUebernehmen(std::string(v.DDE()));
  else if (kasten == kLinkSteuerklasse)
    v.SteuerklasseUebernehmen(std::string(v.DDEStK()));
  else
    v.KinderUebernehmen(std::string(u_.form.MehrKind.text()));
  aenderungen_.notify();
}

// Unlike `LinkEinfuegen`, this hands the engine a text only when it differs from what the box
// holds, but it still notifies every time. It is both the path for an immediate link text and the
// callback for later ones.
void Rechnerfenster::LinkTextErhalten(LinkKasten kasten, const std::string& text) {
  calc::MotorVerknuepfung& v = *verknuepfung_;
  if (kasten == kLinkBrutto) {
    if (text != v.DDE()) v.BruttoUebernehmen(text);
  } else if (kasten == kLinkSteuerklasse) {
    if (text != v.DDEStK()) v.SteuerklasseUebernehmen(text);
  } else if (text != u_.form.MehrKind.text()) {
    v.KinderUebernehmen(text);
  }
  aenderungen_.notify();
}

void Rechnerfenster::LinkKopieren(const std::string& element) {
  // Without a link store the copy does nothing. If the link cannot read `element`, an empty value
  // is stored next to the element's link text.
  if (u_.linkablage == nullptr) return;
  u_.linkablage->setzen(calc::LinkText(element), verknuepfung_->lesen(element).value_or(""));
}

std::string Rechnerfenster::NochNichtVerfuegbar(const std::string& funktion) {
  // The "not yet available" sentence that `Fehlt` shows, with the function's description in front.
  return funktion + " ist in dieser Version noch nicht verfügbar.";
}

Rechnerfenster::Rechnerfenster(RechnerUmgebung umgebung)
    : u_(std::move(umgebung)), loeser_(u_.form, u_.ports.dialogs) {
  // When the environment brings no link object, the window makes and owns one. From here on all
  // code uses `verknuepfung_`, whichever object it points to.
  if (u_.verknuepfung == nullptr) eigeneVerknuepfung_ = std::make_unique<calc::MotorVerknuepfung>(u_.form, &u_.ports.dialogs);
  verknuepfung_ = u_.verknuepfung != nullptr ? u_.verknuepfung : eigeneVerknuepfung_.get();
  // The link items report changes through the window's own notifier, so observers of the window
  // see changes to them.
  for (MenuItem* m : {&mnuDDE, &mnuDDEStK, &mnuDDEKind, &mnuDDETrenner, &mnuDDELohn, &mnuDDESoli, &mnuDDEKi})
    m->alsoNotify(&aenderungen_);
  // Each of the 26 buttons sends its click to `Druecken` with its own index and shows its own hint
  // when the mouse moves over it.
  for (int i = 0; i < kKnoepfe; ++i) {
    CommandButton& b = Button[static_cast<std::size_t>(i)];
    b.alsoNotify(&aenderungen_);
    b.onClick = [this, i] { Druecken(i); };
    b.onMouseMove = [this, i] { KnopfHinweis(i); };
  }
  for (MenuItem* m : {&MnuDatei, &Optionen, &mnuTools, &mnuZW, &mnufern, &mnuansicht, &mnuHilfe, &mnuStatus,
                      &mnu0Toolbar, &mnuFenstergross, &mnuOber, &mnuuhr, &mnuTorte, &mnuBanknote, &mnuTool,
                      &mnuvorder, &mnueuzeich, &mnuwechsel, &mnuWarnung, &mnuagukk, &mnuVWLfrag, &mnuAbfrageZU,
                      &mnuFolgejahr, &mnuLAZweg, &mnuFarbenwahl})
    m->alsoNotify(&aenderungen_);
  // The six colour items and the two chart-copy items are arrays and are registered one by one.
  for (MenuItem& m : mnuFarben) m.alsoNotify(&aenderungen_);
  for (MenuItem& m : mnuTortKop) m.alsoNotify(&aenderungen_);

  // The marks as start-up left them.
  const engine::LohnStartwerte& w = u_.werte;
  // The status-line, toolbar and enlargement marks come from the saved window state; the marks
  // below come from the start values.
  mnuStatus.setChecked(u_.fenster.mnuStatus);
  mnu0Toolbar.setChecked(u_.fenster.mnu0Toolbar);
  mnuFenstergross.setChecked(u_.fenster.mnuFenstergross);
  mnuuhr.setChecked(w.mnuuhr);
  mnuTorte.setChecked(w.mnuTorte);
  mnuTorte.setEnabled(w.mnuTorteAktiv);
  mnuBanknote.setChecked(w.mnuBanknote);
  mnuBanknote.setEnabled(w.mnuBanknoteAktiv);
  for (MenuItem& m : mnuTortKop) m.setEnabled(w.mnuTortKopAktiv);
  // The tooltip item and the "EUR instead of the symbol" item are hidden, but the latter's mark
  // still follows the case.
  mnuTool.setVisible(false);
  mnueuzeich.setVisible(false);
  mnueuzeich.setChecked(zustand().fall.EURStattZeichen != 0);
  mnuwechsel.setChecked(w.mnuwechsel);
  mnuWarnung.setChecked(w.mnuWarnung);
  mnuagukk.setChecked(w.mnuagukk);
  mnuVWLfrag.setChecked(w.mnuVWLfrag);
  mnuAbfrageZU.setChecked(w.mnuAbfrageZU);
  mnuFolgejahr.setChecked(w.mnuFolgejahr);
  mnuFolgejahr.setVisible(false);
  // The query on changing the statutory health insurer is an item of the engine form, not of this
  // window.
  u_.form.mnuGKVWechsel.setChecked(w.GKVWechselAbfrage != 0);
  mnuLAZweg.setChecked(w.mnuLAZweg);
  // Whether the LAZ item shows depends on the start values; the hidden key command
  // `LAZMenueZeigen` can show it later.
  mnuLAZweg.setVisible(w.mnuLAZwegSichtbar);
  // Exactly the item of the current colour scheme 0..5 is checked; a scheme outside that range
  // leaves all six unchecked.
  for (int i = 0; i < 6; ++i) mnuFarben[static_cast<std::size_t>(i)].setChecked(zustand().grafik.Farbschema == i);

  // The engine's year switch enables the comparisons; the toolbar follows.
  static constexpr std::array<int, 4> vergleich = {18, 22, 23, 25};
  // Copies the enabled state of the engine's k-th comparison button to toolbar buttons 18, 22, 23
  // and 25, in that order.
  const auto folgen = [this] {
    for (std::size_t k = 0; k < vergleich.size(); ++k)
      Button[static_cast<std::size_t>(vergleich[k])].setEnabled(u_.form.Vergleichsknoepfe[k].enabled());
  };
  // One subscription for each engine comparison button, stored in `abos_` in the same order; the
  // destructor relies on this order to unsubscribe.
  for (CommandButton& k : u_.form.Vergleichsknoepfe) abos_.push_back(k.subscribe(folgen));
  // Applies the current state once, because the subscriptions fire only on later changes.
  folgen();

  mnuDatTrenner.alsoNotify(&aenderungen_);
  mnuDat2.alsoNotify(&aenderungen_);
  for (MenuItem& m : mnuZuletzt) m.alsoNotify(&aenderungen_);

  // The menus are built after the marks are set. The LAZ layout then places the buttons and shows
  // or hides the LAZ comparison menus, and the recent-file entries get their captions.
  MenuesAufbauen();
  LAZausblendentun();
  ZuletztAnzeigen();
}

Rechnerfenster::~Rechnerfenster() {
  // Removes each subscription from the engine button at the same index it was taken from, so that
  // no callback into a destroyed window remains.
  for (std::size_t k = 0; k < abos_.size(); ++k) u_.form.Vergleichsknoepfe[k].unsubscribe(abos_[k]);
}

// --- Menus ------------------------------------------------------------------------------

void Rechnerfenster::MenuesAufbauen() {
  using E = Menueeintrag;
  // Makes a menu item owned by the window: `eigene_` keeps it alive for as long as the window
  // lives, and the item notifies the window's observers.
  const auto eigen = [this](std::function<void()> befehl) {
    eigene_.push_back(std::make_unique<MenuItem>());
    MenuItem* m = eigene_.back().get();
    m->alsoNotify(&aenderungen_);
    m->onClick = std::move(befehl);
    return m;
  };
  // An entry on a new owned item that is neither checkable nor a separator.
  const auto e = [&](std::string name, std::string text, std::function<void()> befehl) {
    return E{std::move(name), std::move(text), eigen(std::move(befehl)), false, false, {}};
  };
  // An entry on an existing item of the window or of the engine form. Its `onClick` is replaced by
  // `befehl`, so any earlier handler is lost.
  const auto an = [](std::string name, std::string text, MenuItem& item, std::function<void()> befehl,
                     bool abhakbar = false) {
    item.onClick = std::move(befehl);
    return E{std::move(name), std::move(text), &item, abhakbar, false, {}};
  };
  // A separator has no item, so `item()` throws for it and the locking step skips it.
  const auto trenner = [] { return E{"-", "-", nullptr, false, true, {}}; };
  // A menu command that presses toolbar button `n`, so the menu and the toolbar share one path.
  const auto knopf = [this](int n) { return [this, n] { Druecken(n); }; };
  // A command that only logs `name` and reports `funktion` as not yet available.
  const auto fehlt = [this](std::string name, std::string funktion) {
    return [this, name = std::move(name), funktion = std::move(funktion)] { Fehlt(name, funktion); };
  };
  engine::LohnFormular& f = u_.form;

  Menue datei{"MnuDatei", "&Datei", &MnuDatei, {}};
  // The entries of the File menu: New, Open, Save, Print and Quit press the same toolbar buttons
  // as the bar.
  datei.eintraege = {e("mnuDat(0)", "&Neu\tCtrl+N", knopf(0)),
                     e("mnuDat(1)", "Ö&ffnen\tCtrl+O", knopf(1)),
                     an("mnuDat(2)", "&Speichern\tCtrl+S", mnuDat2, knopf(2)),
                     e("mnuDat(3)", "Speichern &unter\tCtrl+U",
                       u_.rechner != nullptr
                           ? std::function<void()>([this] {
                               // The scale-tax hint, if the case has one, comes before the save
                               // dialog.
                               MassstabsteuerHinweis();
                               mnuSpeichernUnter();
                             })
                           : fehlt("mnuDat(3)", "Das Speichern eines Einkommens-Profils unter neuem Namen")),
                     trenner(),
                     e("mnuDat(5)", "&Drucken\tCtrl+P", knopf(17)),
                     e("mnuDat(6)", "Drucker &wählen", [this] { mnuDruckerWaehlen(); }),
                     e("mnuDat(8)", "E&xport\tCtrl+X", [this] { mnuExport(); }),
                     trenner(),
                     e("mnuDat(10)", "&Beenden\tAlt+F4", knopf(10)),
                     E{"mnuDat(11)", "-", &mnuDatTrenner, false, true, {}}};
  // Five recent-file entries, named mnuDat(12)..mnuDat(16). Their captions and visibility are set
  // later by `ZuletztAnzeigen`.
  for (int i = 0; i < 5; ++i)
    datei.eintraege.push_back(an("mnuDat(" + std::to_string(12 + i) + ")", "", mnuZuletzt[static_cast<std::size_t>(i)],
                                 [this, i] { ZuletztOeffnen(i); }));

  Menue einst{"Optionen", "&Einstellungen", &Optionen, {}};
  // Most settings entries press toolbar buttons, which `KnopfNotiz` and `KnopfEinstellungen` turn
  // into notices and settings tabs.
  einst.eintraege = {
      e("mnuini", "&Starteinstellungen\tCtrl+F1", [this] { mnuini(); }),
      e("mnuorte", "Speicher&orte festlegen\tCtrl+F4", fehlt("mnuorte", "Das Festlegen der Speicherorte")),
      trenner(),
      e("mnuOptions", "&Abgaben und Vermögen\tCtrl+A", [this] { EinstellungenOeffnen(std::nullopt, {}); }),
      e("mnuVers", "Sozial&versicherungen\tCtrl+V", knopf(3)),
      e("mnuMehr", "&Einmalzahlungen\tCtrl+M", knopf(4)),
      e("mnuKirche", "&Kirchensteuer\tCtrl+K", knopf(5)),
      e("mnuVermoegen", "Vermögens&bildung\tCtrl+B", knopf(6)),
      e("mnuEintrag", "eingetragener &Freibetrag\tCtrl+F", [this] {
        protokoll.push_back("SonstFreiBetrag");
        u_.form.SonstFreiBetrag_Click();
      }),
      e("mnualter", "Alters&entlastung, Versorgung\tCtrl+G", knopf(13)),
      e("mnusonst", "geld&werter Vorteil, AG usw.\tCtrl+L", knopf(20)),
      e("mnusonst2", "BAV, Steuerfre&ies, Kindergeld\tCtrl+I", knopf(19)),
      trenner(),
      e("mnumerk", "gemerkte &Dateien vergessen\tCtrl+Y",
        u_.rechner != nullptr ? std::function<void()>([this] { mnumerk_Click(); })
                              : fehlt("mnumerk", "Die Liste der zuletzt benutzten Profile")),
  };

  // The command runs `Variante` with the entry's own name. A name that the comparison service does
  // not know ends in the "not available" message.
  const auto vergleich = [this](std::string name) { return [this, name = std::move(name)] { Variante(name); }; };
  Menue ber{"mnuTools", "&Berechnungen", &mnuTools, {}};
  // The parent of the four conversion entries has an empty command; only its sub-entries act.
  E umwidmung = an("mnuUmwidmung", "&Umwidmung VWL", f.mnuUmwidmung, [] {});
  umwidmung.unter = {e("mnuUmwid(0)", "VWL in &U-Kasse", vergleich("mnuUmwid(0)")),
                     e("mnuUmwid(1)", "VWL in Pensions&kasse", vergleich("mnuUmwid(1)")),
                     e("mnuUmwid(2)", "VWL in Pensions&fonds", vergleich("mnuUmwid(2)")),
                     an("mnuUmwid(3)", "VWL in DV §3 Nr. 63", f.mnuUmwid3, vergleich("mnuUmwid(3)"))};
  ber.eintraege = {
      e("mnuDirekt", "&Direkteingabe Brutto\tCtrl+D", [this] {
        protokoll.push_back("BruttoDirekteingabe");
        // In the Euro view the direct gross entry is logged but not opened.
        if (!euroAnsicht()) u_.form.BruttoDirekteingabe(engine::kLinkeMaustaste);
      }),
      an("mnuVorweg", "Direkteingabe &Netto (DM)\tCtrl+F6", f.mnuVorweg,
         [this] { Loesen("mnuVorweg", &rechner::Loeser::mnuVorweg_Click); }),
      an("mnuneteur", "Direkteingabe Netto (E&UR)\tCtrl+E", f.mnuneteur,
         [this] { Loesen("mnuneteur", &rechner::Loeser::mnuneteur_Click); }),
      e("mnuStund", "Stunden&lohnrechner", fehlt("mnuStund", "Der Stundenlohnrechner")),
      e("mnupers", "&Personalkosten\tCtrl+J", [this] { Loesen("mnupers", &rechner::Loeser::mnupers_Click); }),
      e("mnu_einnett", "Netto&einmalzahlung\tCtrl+F5",
        [this] { Loesen("mnu_einnett", &rechner::Loeser::mnu_einnett_Click); }),
      an("mnuAnfSteu", "&Anfangssteuersatz\tCtrl+F12", f.mnuAnfSteu,
         [this] {
           protokoll.push_back("SteuersatzmodusUmschalten");
           u_.form.SteuersatzmodusUmschalten();
         },
         true),
      trenner(),
      e("mnuSteuerklasse", "Steuerklassen&wahl\tCtrl+W", fehlt("mnuSteuerklasse", "Die Steuerklassenwahl bei Eheleuten")),
      e("mnuTabelle", "Lohnsteuer&tabellen\tCtrl+T", knopf(21)),
      e("mnuerhoh", "L&ohnerhöhungen\tShift+F8", vergleich("mnuerhoh")),
      trenner(),
      an("mnuvornach", "Vor&her/Nachher Altersvorsorge\tCtrl+Shift+F1", f.Vergleichsmenues[6],
         [this] {
           protokoll.push_back("mnuvornach");
           u_.dienste.VorherNachherZeigen();
           aenderungen_.notify();
         }),
      e("mnuStaffel", "&Staffelberechnung Altersvorsorge", vergleich("mnuStaffel")),
      an("mnualterver", "Ver&gleich Altersvorsorge (brutto)\tCtrl+F2", f.Vergleichsmenues[0], vergleich("mnualterver")),
      an("mnugenion", "&Vergleich Altersvorsorge (netto)\tCtrl+Shift+F2", f.Vergleichsmenues[1],
         [this] {
           // Sets the comparison kind to 0 before the net comparison, as toolbar button 23 does in
           // `Knopfbefehl`.
           VergleichsArt = 0;
           Variante("mnugenion");
         }),
      an("mnuukasse(0)", "&Hochrechnung AN-fin.. U-Kasse\tCtrl+F3", f.Vergleichsmenues[2], vergleich("mnuukasse(0)")),
      an("mnuukasse(1)", "Hochrechnung LA&Z-Konto\tCtrl+Shift+F9", f.Vergleichsmenues[3], vergleich("mnuukasse(1)")),
      an("mnuLebensAZ", "Vergleich LAZ-&Konto (brutto)\tCtrl+Shift+F11", f.Vergleichsmenues[4], vergleich("mnuLebensAZ")),
      an("mnuLAZnetto", "Vergleich LAZ-Konto (gesamt)\tCtrl+Shift+F12", f.Vergleichsmenues[5], vergleich("mnuLAZnetto")),
      trenner(),
      std::move(umwidmung),
      trenner(),
      e("mnuStatistik", "Statistik 1992-&2007\tCtrl+Shift+F7", vergleich("mnuStatistik")),
      trenner(),
      e("mnuRechner", "Taschen&rechner\tCtrl+R", [this] { mnuRechner(); }),
  };

  Menue kopieren{"mnuZW", "&Kopieren", &mnuZW, {}};
  // Each copy command builds its source from the engine form at the moment of the click, so the
  // clipboard gets the current values.
  const auto kopie = [&](std::string name, std::string text, calc::Kopierbefehl befehl) {
    return e(name, std::move(text), [this, name, befehl] {
      protokoll.push_back(name);
      calc::Kopieren(befehl, calc::KopierquelleAusMotor(u_.form), u_.ports.clipboard);
    });
  };
  kopieren.eintraege = {
      kopie("mnuFrei", "&Freibeträge übernehmen\tF5", calc::Kopierbefehl::Freibetraege),
      kopie("mnuAbgabe", "&Abgaben übernehmen\tF6", calc::Kopierbefehl::Abgaben),
      kopie("mnuBeides", "&Beides übernehmen\tF7", calc::Kopierbefehl::Beides),
      kopie("mnuBR", "B&rutto und Netto\tF8", calc::Kopierbefehl::BruttoNetto),
      kopie("mnunet", "&Netto\tF9", calc::Kopierbefehl::Netto),
      kopie("mnuBW", "Brutto&wert\tShift+F9", calc::Kopierbefehl::Bruttowert),
      kopie("mnulohnsteu", "&Lohnsteuer\tCtrl+F9", calc::Kopierbefehl::Lohnsteuer),
      trenner(),
      e("mnuBild(0)", "Fensterbild kopieren", [this] {
        protokoll.push_back("Fensterbild kopieren");
        u_.dienste.FensterbildKopieren();
      }),
      e("mnuBild(1)", "Fensterbild &speichern", [this] {
        protokoll.push_back("Fensterbild speichern");
        u_.dienste.FensterbildSpeichern();
      }),
      trenner(),
      an("mnuTortKop(0)", "Tortengrafik kopieren (Bitmap)", mnuTortKop[0], [this] {
        protokoll.push_back("Tortengrafik kopieren");
        u_.dienste.DiagrammKopieren(0);
      }),
      an("mnuTortKop(1)", "Tortengrafik kopieren (Metafile)", mnuTortKop[1], [this] {
        protokoll.push_back("Tortengrafik kopieren (Metafile)");
        u_.dienste.DiagrammKopieren(1);
      }),
  };

  Menue fern{"mnufern", "&Fernsteuerung", &mnufern, {}};
  // The command copies the link text and the value of `element` into the link store.
  const auto kopieLink = [this](std::string name, const char* element) {
    return [this, name = std::move(name), element] {
      protokoll.push_back(name);
      LinkKopieren(element);
    };
  };
  fern.eintraege = {
      an("mnuDDE", "Einfügen: &Brutto\tShift+F1", mnuDDE, [this] { LinkEinfuegen(kLinkBrutto); }),
      an("mnuDDEStK", "Einfügen: &St.-Klasse\tShift+F2", mnuDDEStK, [this] { LinkEinfuegen(kLinkSteuerklasse); }),
      an("mnuDDEKind", "Einfügen: &Kinder\tShift+F3", mnuDDEKind, [this] { LinkEinfuegen(kLinkKinder); }),
      E{"mnuDDETrenner", "-", &mnuDDETrenner, false, true, {}},
      an("mnuDDELohn", "Kopieren: &Lohnsteuer\tShift+F4", mnuDDELohn, kopieLink("mnuDDELohn", "SteuernDDE")),
      an("mnuDDESoli", "Kopieren: S&oli\tShift+F5", mnuDDESoli, kopieLink("mnuDDESoli", "DDESoli")),
      an("mnuDDEKi", "Kopieren: K&irchen-St.\tShift+F6", mnuDDEKi, kopieLink("mnuDDEKi", "DDEKi")),
  };
  // The separator and the copy items are hidden and nothing shows them.
  for (MenuItem* m : {&mnuDDETrenner, &mnuDDELohn, &mnuDDESoli, &mnuDDEKi}) m->setVisible(false);

  Menue ansicht{"mnuansicht", "&Ansicht", &mnuansicht, {}};
  E ober = an("mnuOber", "Programmoberfläche", mnuOber, [] {});
  // Extended view, pie chart and banknote are the three views of the work area. The chart and
  // banknote items exclude each other, and the extended view disables both.
  ober.unter = {an("mnuuhr", "&erweitert\tCtrl+H", mnuuhr, [this] { mnuuhr_Click(); }, true),
                an("mnuTorte", "&Tortengrafik", mnuTorte, [this] { mnuTorte_Click(); }, true),
                an("mnuBanknote", "Bank&note", mnuBanknote, [this] { mnuBanknote_Click(); }, true)};
  E farben = an("mnuFarbenwahl", "&Farben", mnuFarbenwahl, [] {});
  // Six colour entries named mnuFarben(0)..mnuFarben(5), with the names from `Farbschemanamen()`;
  // the index selects the scheme in `mnuFarben_Click`.
  for (int i = 0; i < 6; ++i)
    farben.unter.push_back(an("mnuFarben(" + Zahlwort(i) + ")", std::string(Farbschemanamen()[static_cast<std::size_t>(i)]),
                              mnuFarben[static_cast<std::size_t>(i)], [this, i] { mnuFarben_Click(i); }, true));
  ansicht.eintraege = {
      an("mnuStatus", "&Erläuterungszeile zeigen\tCtrl+Z", mnuStatus, [this] { StatuszeileUmschalten(); }, true),
      an("mnu0Toolbar", "S&ymbolleiste zeigen\tF2", mnu0Toolbar, [this] { SymbolleisteUmschalten(); }, true),
      trenner(),
      an("mnuFenstergross", "Fenster 1,5fach vergrößert\tShift+Del", mnuFenstergross,
         [this] { FenstergrossUmschalten(); }, true),
      trenner(),
      std::move(ober),
      an("mnuTool", "&ToolTips\tF4", mnuTool, [] {}, true),
      an("mnuvorder", "immer im &Vordergrund\tF3", mnuvorder, [this] { ImmerObenUmschalten(); }, true),
      trenner(),
      an("mnueuzeich", "E&UR statt Euro-Symbol\tCtrl+Shift+F5", mnueuzeich, [this] { mnueuzeich_Click(); }, true),
      an("mnuwechsel", "Anpassen bei &DM/EUR-Wechsel\tCtrl+Shift+F6", mnuwechsel, [this] { OptionUmschalten(mnuwechsel); },
         true),
      an("mnuWarnung", "ohne &Warnungen\tCtrl+F7", mnuWarnung, [this] { WarnungenUmschalten(); }, true),
      an("mnuagukk", "&AG-Effekt bei BAV nicht zeigen\tShift+F7", mnuagukk, [this] { OptionUmschalten(mnuagukk); }, true),
      trenner(),
      an("mnuVWLfrag", "Abfrage VWL-Auflösung Vorher/Nachher", mnuVWLfrag, [this] { OptionUmschalten(mnuVWLfrag); }, true),
      an("mnuAbfrageZU", "Abfrage AG-Zuschuß Vorher/Nachher\tCtrl+F8", mnuAbfrageZU,
         [this] { OptionUmschalten(mnuAbfrageZU); }, true),
      an("mnuGKVWechsel", "Abfrage GKV-Wechsel Vorher/Nachher\tCtrl+F11", f.mnuGKVWechsel,
         [this] { OptionUmschalten(u_.form.mnuGKVWechsel); }, true),
      an("mnuFolgejahr", "Abfrage für Folgejahr Vorher/Nachher\tShift+F11", mnuFolgejahr,
         [this] { OptionUmschalten(mnuFolgejahr); }, true),
      an("mnuLAZweg", "LAZ-Vergleich ausblenden\tCtrl+Shift+F8", mnuLAZweg, [this] { OptionUmschalten(mnuLAZweg); }, true),
      trenner(),
      std::move(farben),
  };

  Menue hilfe{"mnuHilfe", "&Hilfe", &mnuHilfe, {}};
  // The help entry has an empty command and is hidden through its own item.
  E hilfe1 = e("mnuHilfe1", "&Hilfe\tF1", [] {});
  hilfe1.item->setVisible(false);
  hilfe.eintraege = {
      e("mnuFAQ", "FA&Q - Häufige Fragen", [this] { u_.dienste.FaqZeigen(); }),
      std::move(hilfe1),
      e("mnuLiesMich", "&LIESMICH.TXT\tF11", [this] { mnuLiesMich(); }),
      e("mnuInfo", "&Info\tF12", [this] {
        protokoll.push_back("Info");
        u_.dienste.InfoZeigen();
      }),
      e("mnuhandbuch", "Hand&buch (PDF-Datei)", [this] { mnuhandbuch(); }),
      e("mnuForum", "Internet-&Forum", [this] { u_.dienste.WebseiteOeffnen(kForum); }),
      e("mnuhomepage", "Internet-Home&page\tShift+F12", [this] { u_.dienste.WebseiteOeffnen(kHomepage); }),
  };

  // A locked menu (the Euro information view) locks its entries and their keys too.
  std::function<void(std::vector<Menueeintrag>&, MenuItem*)> sperren = [&](std::vector<Menueeintrag>& liste,
                                                                           MenuItem* kopf) {
    // Wraps every entry that has a command, down through all sub-entries, so that it runs only
    // while the top menu header `kopf` is enabled. `EuroSperren` disables the headers, and the
    // wrap then also stops shortcut keys that call the command directly.
    for (Menueeintrag& e : liste) {
      if (e.item != nullptr && e.item->onClick) {
        e.item->onClick = [kopf, befehl = std::move(e.item->onClick)] {
          if (kopf->enabled()) befehl();
        };
      }
      // Sub-entries are tied to the same top header, not to their own parent entry.
      sperren(e.unter, kopf);
    }
  };
  // Runs once for each menu after all its entries exist, so every command assigned above,
  // including the empty ones, is wrapped exactly once.
  for (Menue* m : {&datei, &einst, &ber, &kopieren, &fern, &ansicht, &hilfe}) sperren(m->eintraege, m->kopf);

  // `eintrag()` searches the menus in this order.
  menues_.push_back(std::move(datei));
  menues_.push_back(std::move(einst));
  menues_.push_back(std::move(ber));
  menues_.push_back(std::move(kopieren));
  menues_.push_back(std::move(fern));
  menues_.push_back(std::move(ansicht));
  menues_.push_back(std::move(hilfe));
}

namespace {
// Depth-first search: an entry is compared before its sub-entries, and the first match wins.
const Menueeintrag* Suchen(const std::vector<Menueeintrag>& liste, std::string_view name) {
  for (const Menueeintrag& e : liste) {
    if (e.name == name) return &e;
    if (const Menueeintrag* u = Suchen(e.unter, name)) return u;
  }
  return nullptr;
}
}  // namespace

const Menueeintrag* Rechnerfenster::eintrag(std::string_view name) const {
  for (const Menue& m : menues_)
    if (const Menueeintrag* e = Suchen(m.eintraege, name)) return e;
  return nullptr;
}

MenuItem& Rechnerfenster::item(std::string_view name) {
  const Menueeintrag* e = eintrag(name);
  // Throws for an unknown name and for a separator, which has no item.
  if (e == nullptr || e->item == nullptr) throw std::out_of_range("Kein Menüeintrag " + std::string(name));
  return *e->item;
}

// --- Toolbar ------------------------------------------------------------------------------

void Rechnerfenster::Button_Click(int index, bool wert) {
  // An index outside 0..25 is ignored.
  if (index < 0 || index >= kKnoepfe) return;
  const auto i = static_cast<std::size_t>(index);
  // Releasing the button only clears its pressed state and does not notify.
  if (!wert) {
    gedrueckt[i] = false;
    return;
  }
  // Observers are notified before the command runs, so they see the button pressed while it works.
  gedrueckt[i] = true;
  aenderungen_.notify();
  // If the command throws, the pressed state is cleared and observers are notified before the
  // exception goes on, so the button never stays down.
  try {
    Knopfbefehl(index);
  } catch (...) {
    gedrueckt[i] = false;
    aenderungen_.notify();
    throw;
  }
  gedrueckt[i] = false;
  aenderungen_.notify();
}

void Rechnerfenster::Knopfbefehl(int index) {
  const engine::LohnFall& fall = zustand().fall;
  // The notice comes before everything else, also before a settings tab opens or the gross guard
  // refuses. It shows only while `OhneWarnungen` is 0.
  if (auto notiz = KnopfNotiz(index, fall.Jahrescode, fall.RechenMonat); notiz && fall.OhneWarnungen == 0) Melden(*notiz);
  // Buttons that open a settings tab end here and reach none of the cases below.
  if (auto reiter = KnopfEinstellungen(index, fall.Jahrescode)) {
    EinstellungenOeffnen(reiter->tab, reiter->titel);
    return;
  }
  // The projections refuse to run when the gross fails the guard. Otherwise `VergleichsArt` is 2
  // for button 25 and 0 for buttons 22 and 23.
  if (index == 22 || index == 23 || index == 25) {
    if (auto sperre = BruttoSperre(fall.BruttoMonat)) {
      protokoll.push_back("Bruttosperre");
      Melden(*sperre);
      return;
    }
    VergleichsArt = index == 25 ? 2 : 0;
  }
  // The name under which the unavailable cases are logged, e.g. "Button(7)".
  const std::string name = "Button(" + Zahlwort(index) + ")";
  switch (index) {
    case 0:
      if (u_.rechner == nullptr) {
        Fehlt(name, "Ein neues Einkommens-Profil");
      } else {
        protokoll.push_back("Neu");
        mnuNeu();
      }
      break;
    case 1:
      if (u_.rechner == nullptr) {
        Fehlt(name, "Das Öffnen eines Einkommens-Profils");
      } else {
        protokoll.push_back("Oeffnen");
        mnuOeffnen();
      }
      break;
    case 2: {
      const std::string& titel = u_.form.Fenstertitel;
      // A title ending in "[Neue Datei]" (12 characters) marks a profile that has never been
      // saved, so Save turns into Save As.
      const bool neu = utf8::length(titel) >= 12 && utf8::right(titel, 12) == "[Neue Datei]";
      if (u_.rechner != nullptr) {
        protokoll.push_back(neu ? "Speichern unter" : "Speichern");
        MassstabsteuerHinweis();
        if (neu)
          mnuSpeichernUnter();
        else
          mnuSpeichern();
      } else if (neu)
        Fehlt("Speichern unter", "Das Speichern eines Einkommens-Profils unter neuem Namen");
      else
        Fehlt("Speichern", "Das Speichern eines Einkommens-Profils");
      break;
    }
    case 7: Fehlt(name, "Die Steuerklassenwahl bei Eheleuten"); break;
    case 8: Fehlt(name, "Der Stundenlohnrechner"); break;
    case 9:
      protokoll.push_back("Info");
      u_.dienste.InfoZeigen();
      break;
    case 10:
      protokoll.push_back("Beenden");
      // Without profiles the program quits at once. With them, Cancel or a failed save in the save
      // question keeps the window open.
      if (u_.rechner == nullptr || SchliessenFragen()) u_.dienste.Beenden();
      break;
    case 11: Loesen("mnuVorweg", &rechner::Loeser::mnuVorweg_Click); break;
    case 18:
      protokoll.push_back("mnuvornach");
      u_.dienste.VorherNachherZeigen();
      aenderungen_.notify();
      break;
    case 12: mnuRechner(); break;
    case 14:
      protokoll.push_back("SonstFreiBetrag");
      u_.form.SonstFreiBetrag_Click();
      break;
    case 17: mnuDrucken(); break;
    case 21:
      protokoll.push_back("Tabelle");
      u_.dienste.TabelleZeigen();
      aenderungen_.notify();
      break;
    case 15: Variante("mnuStaffel"); break;
    case 16: Variante("mnuStatistik"); break;
    case 22: Variante("mnualterver"); break;
    case 23: Variante("mnugenion"); break;
    case 24: Variante("mnuerhoh"); break;
    case 25: Variante("mnuLebensAZ"); break;
    // Any index not handled above or by the settings tabs counts as an unavailable comparison.
    default: Fehlt(name, "Dieser Vergleich"); break;
  }
}

void Rechnerfenster::EinstellungenOeffnen(std::optional<int> tab, const std::string& titel) {
  // The log shows "Einstellungen(2)" for tab 2 and "Einstellungen" without a tab.
  protokoll.push_back(tab ? "Einstellungen(" + Zahlwort(*tab) + ")" : std::string("Einstellungen"));
  u_.dienste.EinstellungenZeigen(tab, titel);
  // After the settings dialog the whole case is recomputed, so any change shows before observers
  // redraw.
  u_.form.Gesamtberechnung();
  aenderungen_.notify();
}

// --- File menu: income profiles ---------------------------------------------------------

namespace {

// The menu's capitals: ASCII letters and the UTF-8 umlauts ä, ö, ü.
std::string Grossschrift(std::string text) {
  // Works byte by byte: ASCII a..z become A..Z. A UTF-8 pair C3 A4/B6/BC (ä, ö, ü) becomes C3
  // 84/96/9C (Ä, Ö, Ü), so "c:/daten/müller.ein" turns into "C:/DATEN/MÜLLER.EIN".
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'a' && c <= 'z') {
      text[i] = static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && i + 1 < text.size()) {
      const auto d = static_cast<unsigned char>(text[i + 1]);
      if (d == 0xA4 || d == 0xB6 || d == 0xBC) text[i + 1] = static_cast<char>(d - 0x20);
      // Skips the second byte of every C3 pair so that it is never read as a first byte. Other
      // multibyte characters pass through unchanged, because their bytes lie outside a..z.
      ++i;
    }
  }
  return text;
}

}  // namespace

std::optional<engine::RechnerKontext> Rechnerfenster::kontext() {
  // Without profile support there is no context. Otherwise the copy uses the window's dialogs and,
  // if the environment has one, its settings writer.
  if (u_.rechner == nullptr) return std::nullopt;
  engine::RechnerKontext k = *u_.rechner;
  k.dialoge = &u_.ports.dialogs;
  if (u_.schreiben) k.schreiben = u_.schreiben;
  return k;
}

void Rechnerfenster::ZuletztAnzeigen() {
  // Without profile support the recent-file entries and their separator are never shown.
  if (u_.rechner == nullptr) {
    mnuDatTrenner.setVisible(false);
    for (MenuItem& m : mnuZuletzt) m.setVisible(false);
    return;
  }
  const auto& liste = u_.daten.ZuletztDateien;
  // The separator follows only the first list entry.
  mnuDatTrenner.setVisible(!liste[0].empty());
  for (std::size_t i = 0; i < liste.size(); ++i) {
    // Capitals only in the menu; the list keeps the path as it is.
    mnuZuletzt[i].setCaption(Grossschrift(liste[i]));
    mnuZuletzt[i].setVisible(!liste[i].empty());
  }
  // Save is enabled only after `SpeichernAktiv` is set, which a successful Save As does.
  mnuDat2.setEnabled(u_.daten.SpeichernAktiv);
}

std::string Rechnerfenster::SpeichernDialog() {
  FileDialogRequest anfrage;
  anfrage.title = "Datei speichern";
  anfrage.folder = u_.daten.Datenordner;
  anfrage.filter = engine::kProfilFilter;
  anfrage.defaultExtension = "ein";
  // The case folder is created before the dialog opens.
  fall::FalleordnerAnlegen(anfrage.folder, u_.werte.Falleordner);
  const std::string pfad = u_.ports.files.save(anfrage);
  // An empty path means the dialog was cancelled and is passed on as empty; any other path goes
  // through `MitEndung` with the extension "ein".
  return pfad.empty() ? pfad : MitEndung(pfad, anfrage.defaultExtension);
}

bool Rechnerfenster::Speichern(const std::string& pfad) {
  auto k = kontext();
  if (!k) return false;
  const engine::ProfilBefehlErgebnis r = engine::ProfilSpeichern(*k, pfad);
  // On success, "/home/x/fall.ein" gives the title "fall.ein" and the data folder "/home/x/",
  // which the next dialog starts in.
  if (r.ok) {
    u_.form.DateiTitel = std::filesystem::path(pfad).filename().string();
    u_.daten.Datenordner = std::filesystem::path(pfad).parent_path().string() + "/";
    engine::FenstertitelSetzen(u_.form);
  }
  // The recent list is redrawn and observers are notified even when saving failed.
  ZuletztAnzeigen();
  aenderungen_.notify();
  return r.ok;
}

bool Rechnerfenster::ProfilSpeichernFrage() {
  // Returns true when the caller may go on. Only a case marked changed (`DatenGeaendert` 1) asks
  // at all.
  if (zustand().fall.DatenGeaendert != 1) return true;
  const MessageAnswer antwort = u_.ports.dialogs.message({"Geändertes Einkommens-Profil speichern?", "",
                                                          MessageIcon::Question, MessageButtons::YesNoCancel,
                                                          MessageAnswer::Yes});
  // Cancel stops the caller and No goes on without saving. Yes goes on only if saving worked, so a
  // cancelled Save As dialog also stops the caller.
  if (antwort == MessageAnswer::Cancel) return false;
  if (antwort == MessageAnswer::No) return true;
  return mnuSpeichern();
}

bool Rechnerfenster::mnuSpeichern() {
  // A new profile, or one without a stored path, goes through Save As instead.
  if (u_.form.DateiTitel == engine::kNeueDatei || u_.daten.DateiPfad.empty()) return mnuSpeichernUnter();
  return Speichern(u_.daten.DateiPfad);
}

bool Rechnerfenster::mnuSpeichernUnter() {
  const std::string pfad = SpeichernDialog();
  if (pfad.empty()) return false;
  if (!Speichern(pfad)) return false;
  // Enables Save once a profile has a name and a path.
  u_.daten.SpeichernAktiv = true;
  ZuletztAnzeigen();
  return true;
}

void Rechnerfenster::mnuNeu() {
  if (!ProfilSpeichernFrage()) return;
  // Requires `u_.rechner`, because the context is dereferenced unchecked; toolbar button 0 reaches
  // this method only when it is set.
  auto k = kontext();
  engine::Neu(*k);
  // Clearing the path makes the next Save ask for a name.
  u_.daten.DateiPfad.clear();
  engine::FenstertitelSetzen(u_.form);
  ZuletztAnzeigen();
  aenderungen_.notify();
}

void Rechnerfenster::ProfilLaden(const std::string& pfad) {
  // Requires `u_.rechner`. The outcome of opening is not checked: the title, the recent list and
  // observers are refreshed in any case.
  auto k = kontext();
  (void)engine::ProfilOeffnen(*k, pfad);
  engine::FenstertitelSetzen(u_.form);
  ZuletztAnzeigen();
  aenderungen_.notify();
}

void Rechnerfenster::mnuOeffnen() {
  if (!ProfilSpeichernFrage()) return;
  // The optional hook runs after the save question and before the file dialog.
  if (u_.rechner->einstellungenVerborgenOeffnen) u_.rechner->einstellungenVerborgenOeffnen();
  FileDialogRequest anfrage;
  anfrage.title = "Datei öffnen";
  anfrage.folder = u_.daten.Datenordner;
  anfrage.filter = engine::kProfilFilter;
  anfrage.defaultExtension = "ein";
  const std::string pfad = u_.ports.files.open(anfrage);
  if (pfad.empty()) return;
  ProfilLaden(pfad);
}

void Rechnerfenster::ZuletztOeffnen(int index) {
  // Without profile support, and for an index outside 0..4 or an empty slot, nothing happens.
  if (u_.rechner == nullptr || index < 0 || index >= 5) return;
  // The path as stored: a case-sensitive file system finds the file only so.
  const std::string pfad = u_.daten.ZuletztDateien[static_cast<std::size_t>(index)];
  if (pfad.empty()) return;
  // The log counts from 1, so index 0 logs "Zuletzt(1)". It is written before the save question,
  // so a cancelled question is logged too.
  protokoll.push_back("Zuletzt(" + std::to_string(index + 1) + ")");
  if (!ProfilSpeichernFrage()) return;
  ProfilLaden(pfad);
}

void Rechnerfenster::mnumerk_Click() {
  auto k = kontext();
  if (!k) return;
  // Clears the remembered files in the profile layer and then hides their menu entries.
  engine::ZuletztDateienVergessen(*k);
  ZuletztAnzeigen();
  aenderungen_.notify();
}

bool Rechnerfenster::SchliessenFragen() {
  // Without profile support there is nothing to save, and closing may go on.
  if (u_.rechner == nullptr) return true;
  return ProfilSpeichernFrage();
}

void Rechnerfenster::DateiAblegen(const std::string& pfad) {
  if (u_.rechner == nullptr) return;
  std::string name = std::filesystem::path(pfad).filename().string();
  // The name is compared in lowercase, so "FALL.EIN" is accepted like "fall.ein". Any name that
  // contains ".ein" passes.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (name.find(".ein") == std::string::npos) return;
  protokoll.push_back("Ablage");
  if (!ProfilSpeichernFrage()) return;
  ProfilLaden(pfad);
}

void Rechnerfenster::Fehlt(const std::string& name, const std::string& funktion) {
  // Logs the name of the command that is unavailable and tells the user in an information box.
  protokoll.push_back(name);
  u_.ports.dialogs.message({NochNichtVerfuegbar(funktion), "Merovant-Rechner", MessageIcon::Information,
                            MessageButtons::Ok, MessageAnswer::Ok});
}

void Rechnerfenster::MassstabsteuerHinweis() {
  // Shows the scale-tax hint only when the case's rule returns one.
  if (auto hinweis = rechner::MassstabsteuerHinweis(zustand().fall)) u_.ports.dialogs.message(*hinweis);
}

void Rechnerfenster::mnuDrucken() {
  protokoll.push_back("Drucken");
  MassstabsteuerHinweis();
  // The stored extent is offered when it lies in 1..3, otherwise 1.
  druckwahl.umfang = u_.daten.DruckUmfang[0] >= 1 && u_.daten.DruckUmfang[0] <= 3 ? u_.daten.DruckUmfang[0] : 1;
  druckwahl = u_.dienste.DruckoptionenZeigen(druckwahl);
  // The dialog's choice is kept in the second slot of the print extent.
  u_.daten.DruckUmfang[1] = druckwahl.wahl;
  // The options dialog chooses the extent too; it travels with the profile.
  if (druckwahl.wahl == 1 || druckwahl.wahl == 9) u_.daten.DruckUmfang[0] = druckwahl.umfang;
  // Choice 9 is the preview: the sheet is printed only when the preview answers yes, with
  // `VorschauDrucken` set to 1 during that print only. Choice 1 prints at once, and any other
  // choice prints nothing.
  if (druckwahl.wahl == 9) {
    protokoll.push_back("Vorschau");
    if (u_.dienste.BlattVorschauZeigen(druckwahl.stil)) {
      VorschauDrucken = 1;
      protokoll.push_back("Blatt drucken");
      u_.dienste.BlattDrucken(druckwahl.stil);
      VorschauDrucken = 0;
    }
  } else if (druckwahl.wahl == 1) {
    protokoll.push_back("Blatt drucken");
    u_.dienste.BlattDrucken(druckwahl.stil);
  }
  aenderungen_.notify();
}

void Rechnerfenster::mnuDruckerWaehlen() {
  protokoll.push_back("Druckerwahl");
  u_.dienste.DruckerWaehlen();
}

void Rechnerfenster::mnuExport() {
  protokoll.push_back("Export");
  MassstabsteuerHinweis();
  u_.dienste.BlattExportieren();
}

void Rechnerfenster::Variante(const std::string& name) {
  // The comparison service returns false for a name it cannot show; then the name is reported as
  // unavailable, and only a shown comparison is logged.
  if (!u_.dienste.VarianteZeigen(name, engine::kLinkeMaustaste)) {
    Fehlt(name, "Dieser Vergleich");
    return;
  }
  protokoll.push_back(name);
  // A conversion of capital-forming payments takes the employer's share
  // panel with the payments it converted.
  if (name.starts_with("mnuUmwid(") && zustand().fall.VWLArbeitgeberAnteil == 0) u_.daten.VLSichtbar = false;
  aenderungen_.notify();
}

void Rechnerfenster::Melden(const MessageRequest& meldung) { u_.ports.dialogs.message(meldung); }

void Rechnerfenster::Schreiben(std::string_view abschnitt, std::string_view schluessel, std::string_view wert) {
  // Without a settings writer nothing is stored and nothing is reported.
  if (!u_.schreiben) return;
  SchreibfehlerMelden(u_.schreiben(abschnitt, schluessel, wert));
}

void Rechnerfenster::SchreibfehlerMelden(const FileResult& r) {
  // Only the first failed write in the window's life is reported, so a series of failing writes
  // shows one warning.
  if (r.ok || schreibfehlerGemeldet_) return;
  schreibfehlerGemeldet_ = true;
  u_.ports.dialogs.warn("Die Einstellung konnte nicht gespeichert werden.\n" + r.error, "Einstellungen");
}

// --- Switches -----------------------------------------------------------------------------

void Rechnerfenster::OptionUmschalten(MenuItem& eintrag) {
  // The mark is flipped first, and `an` is its new state.
  eintrag.setChecked(!eintrag.checked());
  const bool an = eintrag.checked();
  // Most settings store true as -1 and false as 0; the AG-effect and LAZ settings below store 1 or
  // 0 instead.
  const int wahr = an ? -1 : 0;
  engine::LohnStartwerte& w = u_.werte;
  if (&eintrag == &mnuwechsel) {
    w.mnuwechsel = an;
    zustand().merker.UmrechnungBeiWaehrungswechsel = wahr;
    Schreiben("Warnungen", "Wechsel", Zahlwort(wahr));
  } else if (&eintrag == &mnuagukk) {
    w.mnuagukk = an;
    w.AGEffektAus = an ? 1 : 0;
    Schreiben("Warnungen", "AG", Zahlwort(w.AGEffektAus));
  } else if (&eintrag == &mnuVWLfrag) {
    w.mnuVWLfrag = an;
    w.AbfrageVWLAufloesung = wahr;
    Schreiben("VorNach", "VWLweg", Zahlwort(wahr));
  } else if (&eintrag == &mnuAbfrageZU) {
    w.mnuAbfrageZU = an;
    w.AbfrageAGZuschuss = wahr;
    Schreiben("VorNach", "Zuschuss", Zahlwort(wahr));
  } else if (&eintrag == &u_.form.mnuGKVWechsel) {
    // The GKV item belongs to the engine form and has no start-value mark of its own; only the
    // query value is kept.
    w.GKVWechselAbfrage = wahr;
    Schreiben("VorNach", "GKV", Zahlwort(wahr));
  } else if (&eintrag == &mnuFolgejahr) {
    w.mnuFolgejahr = an;
    w.FolgejahrAbfrage = wahr;
    Schreiben("VorNach", "Folgejahr", Zahlwort(wahr));
  } else if (&eintrag == &mnuLAZweg) {
    w.mnuLAZweg = an;
    w.LAZAusblenden = an ? 1 : 0;
    Schreiben("Warnungen", "LAZ", Zahlwort(w.LAZAusblenden));
    // Hiding or showing the LAZ comparisons moves the toolbar buttons at once.
    LAZausblendentun();
  }
  aenderungen_.notify();
}

void Rechnerfenster::WarnungenUmschalten() {
  const int vorher = zustand().fall.OhneWarnungen;
  // "Yes" means show warnings, while the menu mark means "without warnings", hence the negation.
  const bool ja = u_.ports.dialogs.message(
                      {"Sie können bestimmte störende Warnhinweise des Programms\n"
                       "(z. B. beim Programmstart) jetzt für immer abschalten.\n"
                       "Sie lassen sich hier aber später wieder einschalten!\n\n"
                       "Dadurch werden Sie aber auch nicht mehr auf mögliche\n"
                       "Fehler hingewiesen!\n\n"
                       "Sollen die Warnhinweise angezeigt werden?",
                       "Wichtiger Hinweis", MessageIcon::Information, MessageButtons::YesNo, MessageAnswer::Yes}) ==
                  MessageAnswer::Yes;
  mnuWarnung.setChecked(!ja);
  u_.werte.mnuWarnung = !ja;
  // `OhneWarnungen` becomes 0 or -1, and toolbar notices appear only at 0. The setting is written
  // only when this value changed.
  zustand().fall.OhneWarnungen = ja ? 0 : -1;
  if (zustand().fall.OhneWarnungen != vorher) Schreiben("Warnungen", "Warnen", Zahlwort(zustand().fall.OhneWarnungen));
  aenderungen_.notify();
}

void Rechnerfenster::ImmerObenUmschalten() {
  mnuvorder.setChecked(!mnuvorder.checked());
  // The service keeps the window on top while the mark is set.
  u_.dienste.ImmerObenSetzen(mnuvorder.checked());
}

void Rechnerfenster::StatuszeileUmschalten() {
  mnuStatus.setChecked(!mnuStatus.checked());
  engine::LohnFensterzustand& f = u_.fenster;
  f.mnuStatus = mnuStatus.checked();
  const double h = kStatusHoehe;
  // Showing the status line takes `kStatusHoehe` (405 twips) from the comment box and the work
  // area, and hiding it gives them back. For example, a comment height of 3000 becomes 2595.
  if (mnuStatus.checked()) {
    f.lblStatusSichtbar = true;
    f.KommentarHoehe -= h;
    f.Bild1Hoehe -= h;
  } else {
    f.lblStatusSichtbar = false;
    f.KommentarHoehe += h;
    f.Bild1Hoehe += h;
  }
  aenderungen_.notify();
}

void Rechnerfenster::SymbolleisteUmschalten() {
  mnu0Toolbar.setChecked(!mnu0Toolbar.checked());
  engine::LohnFensterzustand& f = u_.fenster;
  f.mnu0Toolbar = mnu0Toolbar.checked();
  const double h = kToolbarHoehe;
  // The toolbar works the same way with `kToolbarHoehe` (390 twips) and also shows or hides the
  // line under the bar.
  if (mnu0Toolbar.checked()) {
    f.Linie1Sichtbar = true;
    f.picToolbarSichtbar = true;
    f.KommentarHoehe -= h;
    f.Bild1Hoehe -= h;
  } else {
    f.Linie1Sichtbar = false;
    f.picToolbarSichtbar = false;
    f.KommentarHoehe += h;
    f.Bild1Hoehe += h;
  }
  aenderungen_.notify();
}

void Rechnerfenster::LAZausblendentun() {
  // The values 1 and 9 hide the comparisons. The buttons get the matching left edges, button 25 is
  // hidden, and so are the menus `mnuukasse(1)`, `mnuLebensAZ` and `mnuLAZnetto` (comparison menus
  // 3 to 5).
  const bool verborgen = LAZVerborgen(u_.werte.LAZAusblenden);
  ButtonLinks = KnopfLinks(verborgen);
  Button[25].setVisible(!verborgen);
  for (std::size_t k : {3u, 4u, 5u}) u_.form.Vergleichsmenues[k].setVisible(!verborgen);
  aenderungen_.notify();
}

void Rechnerfenster::FenstergrossUmschalten() {
  const ScreenInfo s = u_.ports.screen.primary();
  // The screen height in twips is its pixel height times the twips per pixel; the engine decides
  // the new window size from it and from the year.
  const engine::FenstergrossErgebnis r =
      engine::mnuFenstergross_Click(u_.fenster, s.heightPx * s.twipsPerPixelY(), zustand().fall.Jahrescode);
  Schreiben("Programm", "gross", r.grossWert);
  if (r.meldung) Melden(*r.meldung);
  // The mark follows the engine's result and is not simply flipped, since the engine may refuse to
  // enlarge.
  mnuFenstergross.setChecked(u_.fenster.mnuFenstergross);
  if (r.zentrieren) engine::Chart_Zeigen(zustand());
  aenderungen_.notify();
}

// --- Chart, banknote, extended view, colours ----------------------------------------------------

void Rechnerfenster::mnuTorte_Click() {
  // The chart and the banknote act like option items: choosing the one already checked does
  // nothing.
  if (mnuTorte.checked()) return;
  mnuTorte.setChecked(true);
  zustand().grafik.RMChartX1Sichtbar = true;
  for (MenuItem& m : mnuTortKop) m.setEnabled(true);
  u_.werte.Check1Sichtbar = true;
  mnuBanknote.setChecked(false);
  u_.werte.mnuTorte = true;
  u_.werte.mnuBanknote = false;
  // The chart is drawn when it is chosen, and the choice is stored as "-1".
  engine::Chart_Zeigen(zustand());
  Schreiben("Starteinstellungen", "Torte", "-1");
  aenderungen_.notify();
}

void Rechnerfenster::mnuBanknote_Click() {
  if (mnuBanknote.checked()) return;
  mnuBanknote.setChecked(true);
  // The banknote hides the chart, disables the chart copies and the check box, and is stored as
  // "0"; nothing is drawn here.
  zustand().grafik.RMChartX1Sichtbar = false;
  for (MenuItem& m : mnuTortKop) m.setEnabled(false);
  u_.werte.Check1Sichtbar = false;
  mnuTorte.setChecked(false);
  u_.werte.mnuTorte = false;
  u_.werte.mnuBanknote = true;
  Schreiben("Starteinstellungen", "Torte", "0");
  aenderungen_.notify();
}

void Rechnerfenster::mnuuhr_Click() {
  engine::Chart_Zeigen(zustand());
  // The cover is flipped, not set from the mark, so it stays in step with the extended view only
  // when both start in step.
  u_.werte.AbdeckungSichtbar = !u_.werte.AbdeckungSichtbar;
  mnuuhr.setChecked(!mnuuhr.checked());
  u_.werte.mnuuhr = mnuuhr.checked();
  // While the extended view is on, the chart and banknote items are disabled.
  mnuTorte.setEnabled(!mnuuhr.checked());
  mnuBanknote.setEnabled(!mnuuhr.checked());
  Schreiben("Starteinstellungen", "Freibetr", mnuuhr.checked() ? "-1" : "0");
  aenderungen_.notify();
}

void Rechnerfenster::mnuFarben_Click(int index) {
  zustand().grafik.Farbschema = index;
  engine::Farben_zuweisen(zustand().grafik, index);
  // The colours are assigned before the full recalculation so that it redraws with the new scheme.
  u_.form.Gesamtberechnung();
  Schreiben("Farben", "Auswahl", Zahlwort(index));
  for (int i = 0; i < 6; ++i) mnuFarben[static_cast<std::size_t>(i)].setChecked(i == index);
  aenderungen_.notify();
}

void Rechnerfenster::Diagramm_Doppelklick() {
  // The style cycles 0 -> 1 -> 2 -> 3 -> 0 and is stored before the chart is redrawn.
  u_.werte.DiagrammForm = NaechsteDiagrammForm(u_.werte.DiagrammForm);
  Schreiben("Starteinstellungen", "Form", Zahlwort(u_.werte.DiagrammForm));
  engine::Chart_Zeigen(zustand());
  aenderungen_.notify();
}

void Rechnerfenster::Check1_Click(bool an) {
  Check1 = an;
  engine::Chart_Zeigen(zustand());
  aenderungen_.notify();
}

// Returns a copy of the slice values last drawn, not values computed anew.
std::array<double, 11> Rechnerfenster::Tortenwerte() const { return zustand().grafik.TortenwerteGezeichnet; }

// --- Euro information view -------------------------------------------------------------------

std::string Rechnerfenster::LiveText(int index) const {
  // Live text of panel `index`: 0..13 are the result fields, 14..21 the eight single payments and
  // 22 the VL panel; any other index gives "".
  const engine::Rechenergebnis& e = zustand().ergebnis;
  const engine::RechnerAnsicht& a = zustand().ansicht;
  switch (index) {
    case 0: return e.ErgebnisBrutto.Text;
    case 1: return u_.form.VorteilsGeld.caption();
    case 2: return e.ErgebnisLohnsteuer.Text;
    case 3: return e.ErgebnisSoli.Text;
    case 4: return e.ErgebnisKirchensteuer.Text;
    case 5: return e.ErgebnisPauschsteuerAN.Text;
    case 6: return e.ErgebnisKVAN.Text;
    case 7: return e.ErgebnisRVAN.Text;
    case 8: return e.ErgebnisAVAN.Text;
    case 9: return e.ErgebnisPVAN.Text;
    case 10: return a.VermLeistu;
    case 11: return e.ErgebnisSonstiges.Text;
    case 12: return e.ErgebnisNetto.Text;
    case 13: return e.ErgebnisPersonalkosten.Text;
    case 22: return a.VL;
    default:
      if (index >= 14 && index <= 21) return a.Einmal[static_cast<std::size_t>(index - 14)];
      return {};
  }
}

std::string Rechnerfenster::PanelText(int index) const {
  // An index outside the table gives "". In the Euro view the panel shows the snapshot converted
  // when the view was opened, not the live result.
  if (index < 0 || index >= kEuroTexte) return {};
  return euroAnsicht() ? euroAnzeige_[static_cast<std::size_t>(index)] : LiveText(index);
}

void Rechnerfenster::EuroSperren(bool gesperrt) {
  engine::LohnFormular& f = u_.form;
  // Locking disables the engine's inputs, every toolbar button and the seven menu headers; through
  // the menu wrap this also stops their commands.
  const bool e = !gesperrt;
  f.Kinderfreibetraegewahl.setEnabled(e);
  f.Steuerklassenwahl.setEnabled(e);
  f.GeldEingabe.setEnabled(e);
  f.PfgEingabe.setEnabled(e);
  f.Kindgeldwahl.setEnabled(e);
  f.HBildlauf1.setEnabled(e);
  for (int i = 0; i < f.Option3D1.count(); ++i) f.Option3D1[i].setEnabled(e);
  for (int i = 0; i < f.VorPausch.count(); ++i) f.VorPausch[i].setEnabled(e);
  f.ZTAB.setEnabled(e);
  f.Monatsgeber.setEnabled(e);
  for (CommandButton& b : Button) b.setEnabled(e);
  // On unlocking, the comparison buttons take the engine's enabled state again instead of all
  // being enabled.
  if (e) {
    // The comparisons keep what the year switch decided.
    static constexpr std::array<int, 4> vergleich = {18, 22, 23, 25};
    for (std::size_t k = 0; k < vergleich.size(); ++k)
      Button[static_cast<std::size_t>(vergleich[k])].setEnabled(f.Vergleichsknoepfe[k].enabled());
  }
  for (MenuItem* m : {&MnuDatei, &Optionen, &mnuTools, &mnuansicht, &mnuZW, &mnufern, &mnuHilfe}) m->setEnabled(e);
}

void Rechnerfenster::EURO_Knopf_Click(bool knopfGedrueckt) {
  // -1 in the second extra switch marks the Euro view that `euroAnsicht()` and the panel mouse
  // table read.
  zustand().merker.ZusatzSchalter[1] = knopfGedrueckt ? -1 : 0;
  EuroSperren(knopfGedrueckt);
  if (knopfGedrueckt) {
    // The live texts are taken once, at the moment the view opens; later results do not change
    // what the view shows.
    for (int i = 0; i < kEuroTexte; ++i) euroTexte_[static_cast<std::size_t>(i)] = LiveText(i);
    const rules::Waehrungsanzeige anzeige{zustand().fall.Jahrescode, zustand().fall.EURStattZeichen};
    // The fourteen result texts are converted by the currency rule of the year and the EUR display
    // choice.
    for (int i = 0; i < 14; ++i)
      euroAnzeige_[static_cast<std::size_t>(i)] = rules::DMTextInEuro(euroTexte_[static_cast<std::size_t>(i)], anzeige);
    // Single payment 0 carries the ending " +", which is cut before converting and put back after.
    euroAnzeige_[14] = OhneEndung(euroTexte_[14], 2, " +");
    // Single payments 1..7 are plain numbers, so the whole text is parsed.
    for (std::size_t i = 15; i <= 21; ++i) euroAnzeige_[i] = OhneEndung(euroTexte_[i], 0, "");
    const std::string& vl = euroTexte_[22];
    // A VL text ending in "+" loses that sign for the conversion and gets it back. Any other text
    // is replaced by the employer's VL share, converted and put in parentheses.
    if (!vl.empty() && vl.back() == '+')
      euroAnzeige_[22] = OhneEndung(vl, 1, "+");
    else
      euroAnzeige_[22] =
          "(" + vb::Format(static_cast<double>(zustand().fall.VWLArbeitgeberAnteil) / vb::CDbl(rules::DMKurs), "Standard") +
          ")";
  }
  aenderungen_.notify();
}

void Rechnerfenster::mnueuzeich_Click() {
  mnueuzeich.setChecked(!mnueuzeich.checked());
  engine::LohnFall& f = zustand().fall;
  // -1 writes "EUR" instead of the euro symbol. The amounts shown with a currency are rebuilt
  // below in the new form.
  f.EURStattZeichen = mnueuzeich.checked() ? -1 : 0;
  u_.form.SteuerklasseUebernehmen();
  const rules::Waehrungsanzeige anzeige{f.Jahrescode, f.EURStattZeichen};
  zustand().ansicht.VermLeistu = rules::BetragMitWaehrung(static_cast<double>(f.VWLGesamt), anzeige);
  u_.form.VorteilsGeld.setCaption(rules::BetragMitWaehrung(static_cast<double>(f.GeldwerterVorteil), anzeige));
  // Only year codes from 102 on show a currency label here.
  if (f.Jahrescode >= 102) u_.form.Bezeichnung25.setCaption(f.EURStattZeichen != 0 ? "EUR" : "€");
  engine::ErgebnisFeld& brutto = zustand().ergebnis.ErgebnisBrutto;
  // The gross text loses its last three characters and is rebuilt with the new currency form when
  // the rest parses. A text of three characters or fewer, or one that does not parse, stays as it
  // is.
  if (utf8::length(brutto.Text) > 3)
    if (const auto wert = vb::ParseGerman(utf8::dropRight(brutto.Text, 3)))
      brutto.Text = rules::BetragMitWaehrung(*wert, anzeige);
  u_.form.SteuersatzModusAnwenden();
  Schreiben("Warnungen", "Zeichen", f.EURStattZeichen != 0 ? "-1" : "0");
  aenderungen_.notify();
}

// --- Status line, hints, mouse -------------------------------------------------------------------

void Rechnerfenster::Status(const std::string& text) {
  // The hint is kept in the window state as well as on the engine's label.
  u_.fenster.lblStatus = text;
  u_.form.lblStatus.setCaption(text);
}

HinweisLage Rechnerfenster::Lage() const {
  const engine::LohnZustand& z = zustand();
  HinweisLage l;
  l.Jahrescode = z.fall.Jahrescode;
  l.RechenMonat = z.fall.RechenMonat;
  l.EURStattZeichen = z.fall.EURStattZeichen;
  l.Alter64Erreicht = z.fall.Alter64Erreicht;
  l.AltersrentenBezug = z.fall.AltersrentenBezug;
  l.VWLEnthaltenWahl = z.fall.VWLEnthaltenWahl;
  std::string knopf = u_.daten.Command1;
  // A leading "&" is the key marker of the caption; it is dropped so that the hint sees
  // "Arbeitgeber", not "&Arbeitgeber".
  if (!knopf.empty() && knopf.front() == '&') knopf.erase(0, 1);
  l.Command1 = knopf;
  l.Bezeichnung16 = u_.daten.Bezeichnung16;
  l.Bezeichnung7 = z.ansicht.Bezeichnung7;
  l.Bezeichnung8 = z.ansicht.Bezeichnung8;
  l.Bezeichnung11 = z.ansicht.Bezeichnung11;
  l.Bezeichnung21 = z.ansicht.Bezeichnung21;
  l.Grenzsteuersatz = z.lauf.Grenzsteuersatz;
  l.NettoAnteil = z.lauf.NettoAnteil;
  return l;
}

void Rechnerfenster::Hinweis(Element element) {
  // The church-tax hint is written by the engine form onto its own label; the window copies that
  // label into its state.
  if (element == Element::SoliBei) {
    // The engine form writes the church-tax hint itself.
    u_.form.KirchensteuerHinweis();
    u_.fenster.lblStatus = u_.form.lblStatus.caption();
    return;
  }
  // A text shows, "" clears the status line, and nullopt leaves the line as it was.
  if (auto text = rechnerfenster::Hinweis(element, Lage())) Status(*text);
}

void Rechnerfenster::KnopfHinweis(int index) {
  // A button index without a hint leaves the status line as it was.
  if (auto text = rechnerfenster::KnopfHinweis(index)) Status(std::string(*text));
}

void Rechnerfenster::PanelMaus(Panel panel, Mausereignis ereignis, Maus taste) {
  // The table decides from the panel, the event, the mouse button, the Euro view and the year;
  // this method only carries out its answer.
  const PanelBefehl b = rechnerfenster::PanelMaus(panel, ereignis, taste, euroAnsicht(), zustand().fall.Jahrescode);
  switch (b.aktion) {
    case PanelAktion::Nichts: return;
    case PanelAktion::Knopf: Druecken(b.knopf); return;
    case PanelAktion::Uebersicht:
      // The overview gets the pressed mouse button; a service that cannot show it leads to the
      // "not available" message.
      if (u_.dienste.VarianteZeigen("Uebersicht", b.taste)) {
        protokoll.push_back("Uebersicht");
        aenderungen_.notify();
      } else {
        Fehlt("Uebersicht", "Die Übersicht der Abgaben von AG und AN");
      }
      return;
    case PanelAktion::Sachbezugsfenster: Fehlt("Sachbezug", "Das Fenster der Sachbezüge"); return;
    case PanelAktion::NettoHochrechnung: Loesen("mnuVorweg", &rechner::Loeser::mnuVorweg_Click); return;
    case PanelAktion::NettoKopieren:
      protokoll.push_back("mnunet");
      calc::Kopieren(calc::Kopierbefehl::Netto, calc::KopierquelleAusMotor(u_.form), u_.ports.clipboard);
      return;
    case PanelAktion::PersonalHochrechnung: Loesen("mnupers", &rechner::Loeser::mnupers_Click); return;
    case PanelAktion::PersonalkostenBox: PersonalkostenDetailsZeigen(); return;
    case PanelAktion::BruttoEingabe:
      protokoll.push_back("BruttoDirekteingabe");
      // The engine gets the key of the table, so different mouse buttons can open the entry
      // differently.
      u_.form.BruttoDirekteingabe(b.taste);
      aenderungen_.notify();
      return;
    case PanelAktion::Krankenkassen:
      protokoll.push_back("Krankenkassen");
      u_.dienste.KrankenkassenZeigen();
      return;
    case PanelAktion::SonstigesBox: SonstigesDetailsZeigen(); return;
  }
}

void Rechnerfenster::Bild1Maus(Maus taste, bool umschalt, bool strg, bool alt) {
  // Chart and banknote first leave the extended view, and then select their view only if it is not
  // already selected. The extended choice only turns the extended view on.
  switch (rechnerfenster::Bild1Maus(taste, umschalt, strg, alt)) {
    case Bild1Aktion::Grafik:
      if (mnuuhr.checked()) mnuuhr_Click();
      if (!mnuTorte.checked()) mnuTorte_Click();
      return;
    case Bild1Aktion::Banknote:
      if (mnuuhr.checked()) mnuuhr_Click();
      if (!mnuBanknote.checked()) mnuBanknote_Click();
      return;
    case Bild1Aktion::Erweitert:
      if (!mnuuhr.checked()) mnuuhr_Click();
      return;
  }
}

bool Rechnerfenster::TasteGedrueckt(Taste taste, bool strg, bool umschalt, bool alt) {
  // Returns true when the key was used and false when it should go on to other handlers.
  switch (Tastenbefehl(taste, strg, umschalt, alt)) {
    case TastenBefehl::Keiner: return false;
    case TastenBefehl::LAZMenueZeigen: mnuLAZweg.setVisible(true); return true;
    case TastenBefehl::WeiteresFenster: return true;  // no further window in this program
    case TastenBefehl::Staffel: Variante("mnuStaffel"); return true;
    case TastenBefehl::Erweitert: mnuuhr_Click(); return true;
    case TastenBefehl::VWLUKasse: Variante("mnuUmwid(0)"); return true;
    case TastenBefehl::VWLPensionskasse: Variante("mnuUmwid(1)"); return true;
    case TastenBefehl::VWLPensionsfonds: Variante("mnuUmwid(2)"); return true;
    case TastenBefehl::VWLDirektversicherung: Variante("mnuUmwid(3)"); return true;
  }
  return false;
}

void Rechnerfenster::HG_Click() {
  engine::HG_Click(u_.fenster);
  aenderungen_.notify();
}

// --- Result area ----------------------------------------------------------------------------

void Rechnerfenster::Command1_Click() {
  // In the Euro view the switch does nothing.
  if (euroAnsicht()) return;
  engine::RechnerDaten& d = u_.daten;
  std::string knopf = d.Command1;
  if (!knopf.empty() && knopf.front() == '&') knopf.erase(0, 1);
  // The key marker "&" is dropped before the caption is compared, and the new caption is written
  // without it. The switch alternates between the employer view (personnel costs) and the employee
  // view (payout).
  if (knopf == "Arbeitgeber") {
    d.Command1 = "Arbeitnehmer";
    d.Bezeichnung16 = "Personalkosten:";
  } else {
    d.Command1 = "Arbeitgeber";
    d.Bezeichnung16 = "Auszahlung:";
  }
  // The net panel and the personnel-cost panel are flipped together, so exactly one of them shows
  // as long as that was so before.
  d.NettoPSichtbar = !d.NettoPSichtbar;
  d.NettoESichtbar = !d.NettoESichtbar;
  aenderungen_.notify();
}

void Rechnerfenster::PersonalkostenDetailsZeigen() {
  protokoll.push_back("Personalkosten");
  // The box is built from the current state; it assumes the employer side was already computed.
  Melden(PersonalkostenBox(zustand()));
}

void Rechnerfenster::SonstigesDetailsZeigen() {
  protokoll.push_back("Sonstiges");
  Melden(SonstigesBox(zustand()));
}

// --- Help menu and outside programs ---------------------------------------------------------------

void Rechnerfenster::Oeffnen(const std::string& datei) {
  // The file lies in the program folder. A "/" is added only when missing, and an empty folder
  // leaves the bare file name.
  std::string pfad = u_.programmordner;
  if (!pfad.empty() && pfad.back() != '/') pfad += '/';
  pfad += datei;
  protokoll.push_back("Oeffnen " + pfad);
  const LaunchResult r = u_.ports.launcher.openDocument(pfad);
  // A failed open is reported with the launcher's reason, or with a general sentence when it gives
  // none.
  if (!r.ok) u_.ports.dialogs.warn(r.reason.empty() ? "Die Datei " + pfad + " kann nicht geöffnet werden." : r.reason);
}

// Runs the solver's member function through the pointer; the search result is not used, and
// observers are notified after it.
void Rechnerfenster::Loesen(const std::string& name, rechner::Suchergebnis (rechner::Loeser::*eingabe)()) {
  protokoll.push_back(name);
  (void)(loeser_.*eingabe)();
  aenderungen_.notify();
}

// Texts of the two help and settings entries that have no program or file of their own to open.
const std::string Rechnerfenster::kOhneEinstellungsprogramm =
    "Ein eigenes Programm für die Starteinstellungen gehört nicht zu diesem Programm und wird nicht mitgeliefert.\n\n"
    "Die Einstellungen der Berechnung ändern Sie im Menü „Einstellungen“; Ansicht und Warnungen im Menü „Ansicht“.";
const std::string Rechnerfenster::kOhneHandbuch =
    "Ein Handbuch als PDF-Datei wird mit diesem Programm nicht mitgeliefert.\n\n"
    "Hinweise zur Bedienung gibt „LIESMICH.TXT“ im Menü „Hilfe“; die Statuszeile erklärt jedes Feld, über dem die "
    "Maus steht.";

// The read-me file is opened from the program folder by `Oeffnen`.
void Rechnerfenster::mnuLiesMich() { Oeffnen("liesmich.txt"); }

void Rechnerfenster::mnuhandbuch() {
  protokoll.push_back("Handbuch");
  u_.ports.dialogs.message(
      {kOhneHandbuch, "Handbuch", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
}

void Rechnerfenster::mnuRechner() {
  protokoll.push_back("Taschenrechner");
  // The service opens the calculator; nothing of the case changes, so observers are not notified.
  u_.dienste.TaschenrechnerZeigen();
}

void Rechnerfenster::mnuini() {
  protokoll.push_back("Starteinstellungen");
  // The start settings are only explained in a message, since no program for them belongs to this
  // one.
  u_.ports.dialogs.message({kOhneEinstellungsprogramm, "Starteinstellungen", MessageIcon::Information,
                            MessageButtons::Ok, MessageAnswer::Ok});
}

}  // namespace mv::rechnerfenster
