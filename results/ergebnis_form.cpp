// The results window: design state and loading.
#include "results/ergebnis_form.h"

#include <string>

#include "platform/number_text.h"
#include "platform/profile_file.h"
#include "results/ergebnis_kopf.h"
#include "rules/helfer.h"

namespace mv::results {

namespace {

// Captions in the order of `Command1`, so each index here is the index `Command1_Click` dispatches
// on (0 back to the inputs, 1 quit, 2 print, 3 view switch, 5 table copy, 6 chart copy). Both
// arrays hold seven entries, which the loop in the constructor relies on.
constexpr std::array<const char*, 7> kBefehle = {
    "<-- &Eingaben", "&Beenden", "&Drucken", "&AG-Sicht", "&VWL-Kosten", "&Tabelle kopieren", "&Grafik kopieren",
};

// Background of the before cells, taken from the system colour.
constexpr Colour kFensterHintergrund = Colour::system(SystemColour::WindowBackground);

// A chart setting of one character: the key's default when it is not a digit.
int EinstelligeZahl(const std::string& text, int vorgabe) {
  // Only a text of exactly one digit counts; "", "x" or a two-character text give the default.
  // There is no range check: "7" returns 7, and the caller decides what to do with it.
  if (text.size() != 1 || text[0] < '0' || text[0] > '9') return vorgabe;
  return text[0] - '0';
}

}  // namespace

// The message used by `KopierFehlerMelden` for every failed print or copy; "\r" breaks the line.
const char* const kKopierFehler =
    "Bedauerlicherweise ist ein Druck oder eine Kopie nicht möglich!\rBitte noch einmal versuchen!";

// The form keeps references to the shared state, the module state and the result values, so these
// must outlive it. The constructor sets only the design state; case values arrive in `Form_Load`.
ErgebnisForm::ErgebnisForm(fall::GemeinsamerZustand& zustand, const fall::BausteinZustand& bausteine,
                           ErgebnisWerte& werte, Ports ports, ErgebnisDienste dienste)
    : z_(zustand), b_(bausteine), werte_(werte), ports_(ports), dienste_(dienste) {
  // The label arrays and the table model must have the same row count for the loops below to line
  // up.
  static_assert(kZeilenAnzahl == kTabellenZeilen);
  for (int i = 0; i < kZeilenAnzahl; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Label1[k].setCaption(tabelle_.Beschriftung(i));
    Label2[k].setBackColour(kFensterHintergrund);
    // Rows 5 and 23 get the module colour in the after column.
    Label5[k].setBackColour(i == 5 || i == 23 ? kNachherBausteinFarbe : kNachherFarbe);
    // Module rows and rows 28 and 29 have no before value, so their before cell is hidden.
    const bool ohneVorher = BausteinZeile(i) || i == 28 || i == 29;
    if (ohneVorher) Label2[k].setVisible(false);
    // Every change of an after cell recolours the net-gain row. The lambda captures `this`, which
    // is why the form cannot be copied.
    Label5[k].onChange = [this] { NettoFaerben(); };
  }
  // Rows 20, 26 and 27 are hidden in all three columns. The captions of rows 28 and 29 are hidden
  // because `LabelVerz` and `Label20` show them instead.
  for (int i : {20, 26, 27, 28, 29}) Label1[static_cast<std::size_t>(i)].setVisible(false);
  for (int i : {20, 26, 27}) Label2[static_cast<std::size_t>(i)].setVisible(false);
  for (int i : {20, 26, 27}) Label5[static_cast<std::size_t>(i)].setVisible(false);
  LabelVerz.setCaption(tabelle_.BeschriftungNettoPlus());
  Label20.setCaption(tabelle_.BeschriftungBAVPlus());
  Label20.setForeColour(kGruen);
  // The BAV-plus value takes the same green as its caption.
  Label5[29].setForeColour(kGruen);

  StFrLbl.setCaption("steuerfreie Bezüge: ");
  StFrLbl.setVisible(false);
  StFreibetrVV.setCaption("Steuerfreibetrag:  ");
  StFreibetrVV.setVisible(false);
  GeldWLbl.setCaption("geldw. Vorteil: ");
  GeldWLbl.setVisible(false);
  // These stay hidden until `KopfFuellen` finds an existing company pension.
  for (Label& l : AltLbl) {
    l.setVisible(false);
    l.setBackColour(kNachherFarbe);
  }
  KopfLbl.setCaption("bisherige Abrechnung");
  NettoKopfLbl.setCaption("zukünftige");
  Label10.setCaption("AG Zuschuss");
  Label12.setCaption("+");
  Label13.setCaption("+");
  Label6a.setCaption("VWL AG");
  Label8.setCaption("VWL komplett");
  Label22.setCaption("wird BAV");
  Label23.setCaption("wird BAV");
  Label24.setCaption("adäqu. Ges.-Brutto");
  SichtText.setCaption("AN-Sicht");
  SichtText.setForeColour(kGruen);
  SichtText.setBackColour(kNachherFarbe);
  Label9.setCaption("3");
  Label9.setForeColour(kDunkelrot);
  KleinLbl.setReadOnly(true);
  KleinLbl.setBackColour(kNachherFarbe);

  Image4.setVisible(false);
  Gehtnichtframe.setVisible(false);
  Label17.setForeColour(kRot);
  GeburtstagLbl.setCaption("Geburtstag:");
  GeburtstagLbl.setVisible(false);
  Geburtsdatum.setVisible(false);
  AltFormChk.setCaption("altes Formular");

  RMChartX1.setVisible(false);
  FuellerGF.setCaption("&Füllmuster ");
  SSOption1[0].setCaption("aus");
  SSOption1[0].setVisible(false);
  SSOption1[1].setCaption("&1");
  SSOption1[2].setCaption("&2");

  for (std::size_t i = 0; i < Command1.size(); ++i) Command1[i].setCaption(kBefehle[i]);
  // "&VWL-Kosten" lies outside the window and starts nothing.
  Command1[4].setEnabled(false);
  // `Form_Load` may enable it later, but it stays invisible.
  Command1[4].setVisible(false);
  Command2.setCaption("Sozial&vers.- Auswirkung");
  mnuSpeichern[0].setCaption("Berechnungsfall &speichern");
  mnuSpeichern[1].setCaption("Berechnungsfall speichern &unter");
  mnuDrW.setCaption("Drucker &wählen");
  mnuBMP[0].setCaption("Bild (PNG) Format");
  mnuBMP[1].setCaption("&Vektorgrafik (SVG) Format");
  mnuEnde.setCaption("Schließen");
  Form.setVisible(false);
}

// Built anew on each call from the year code and the currency flag.
rules::Waehrungsanzeige ErgebnisForm::Anzeige() const {
  return rules::Waehrungsanzeige{z_.regeln.Jahrescode, z_.regeln.EURStattZeichen};
}

std::string ErgebnisForm::Geld(Currency betrag) const { return rules::BetragMitWaehrung(betrag, Anzeige()); }

// The three columns of the chamber row are always switched together.
void ErgebnisForm::KammerZeileZeigen(bool zeigen) {
  const auto k = static_cast<std::size_t>(kKammerbeitragZeile);
  Label1[k].setVisible(zeigen);
  Label2[k].setVisible(zeigen);
  Label5[k].setVisible(zeigen);
}

// Each insurance share counts only when its active flag is nonzero; a zero flag makes its product
// zero. Row 17 then shows when other deductions or any active share is nonzero.
bool ErgebnisForm::Zeile17Sichtbar() const {
  const Currency versicherungen =
      b_.ALVANAnteil * b_.ALVAktiv + b_.KTGANAnteil * b_.KTGAktiv + b_.BKVANBeitrag * z_.fall.BKVAktiv;
  return z_.fall.SonstigeBeAbzuege != Currency() || versicherungen != Currency();
}

void ErgebnisForm::Form_Load(const ErgebnisUebergabe& u) {
  const fall::Einstellungen& e = z_.einstellungen;
  AltFormChk.setVisible(true);
  // Any value other than 1 leaves the box unticked.
  AltFormChk.setValue(e.AltesFormular == 1 ? 1 : 0);

  // A missing logo file leaves the logo empty without a message.
  Image4.setVisible(e.Logozeig == 1);
  // A nonzero `Logowahl` selects the second logo path.
  const std::string& logo = e.Logowahl != 0 ? e.Logo2Pfad : e.Logo1Pfad;
  LogoPfad = rules::DateiExistiert(logo) ? logo : std::string();

  // The benefit is shown only when it is positive, appended to the design caption.
  if (u.GeldwerterVorteil > 0) {
    GeldWLbl.setVisible(true);
    GeldWLbl.setCaption(GeldWLbl.caption() + " " + rules::BetragMitWaehrung(vb::CDbl(u.GeldwerterVorteil), Anzeige()));
  }
  // This enables the command but leaves it invisible.
  if (z_.fall.VWLGesamtEingabe > Currency()) Command1[4].setEnabled(true);

  const bool zeile17 = Zeile17Sichtbar();
  Label1[17].setVisible(zeile17);
  Label2[17].setVisible(zeile17);
  Label5[17].setVisible(zeile17);
  Form.setCaption(z_.programm.ProduktName + " - Ergebnis " + z_.programm.FensterDateiText);
  Label24.setVisible(false);
  Label21.setVisible(false);

  // Every load starts in the employee view.
  ansichtTag_ = "1";
  agSonstKostenDiff_ = u.AGSonstKostenDiff;
  // A nonzero `Bruttoverzicht` gives "Bruttoverzicht"; any other value gives "Nettoverzicht".
  verzichtsart_ = z_.fall.Bruttoverzicht != 0 ? "Bruttoverzicht" : "Nettoverzicht";
  ZeilenFuellen(u);
  KopfFuellen(u);
  Label7.setCaption(verzichtsart_);

  DiagrammEinstellungenLesen();
  FuellerGF.setValue(werte_.FuellmusterAn == 1 ? 1 : 0);
  const int modus = werte_.ErgebnisAnsicht;
  // `hasIndex` admits modes 0..2 only.
  if (SSOption1.hasIndex(modus)) {
    SSOption1.select(modus);
    ModusAnwenden(modus);
  }
  // A mode outside 0..2 (an edited settings file) leaves the chart hidden
  // and the design texts in place.

  svBruttoNachher_ = u.ErgebnisNachher[8].Betrag;
  GroesseUndOrt();
  GehtnichtPruefen(true);
  HandlerBinden();
  Form.setVisible(true);
  // Views are notified once, after size, place and content are all set.
  Fensternachricht.notify();
}

void ErgebnisForm::ZeilenFuellen(const ErgebnisUebergabe& u) {
  const fall::FallZustand& f = z_.fall;
  const fall::BausteinZustand& b = b_;
  // The table model is rebuilt from the handover, and its captions are then written out.
  tabelle_ = Ergebnistabelle(u, f, b, z_.einstellungen.Baustein4Name, Anzeige());
  TabelleZeigen();
  const auto& V = u.ErgebnisVorher;
  const auto& N = u.ErgebnisNachher;
  const auto n = [](const rules::Ergebniszelle& zelle) { return zelle.Betrag; };

  // Nets for the sick-pay cap: the payout without what the modules and covers moved out of the pay.
  werte_.KGNettoVorher = n(V[19]) - f.SonstigeBeAbzuege + f.VWLGesamtEingabe;
  // VWL is added back only for the part not moved into the company pension: with `VWLInBAV` = 1
  // nothing is added. Active insurance shares are added, and every module amount is subtracted.
  werte_.KGNettoNachher = n(N[19]) + f.VWLGesamtEingabe * (1 - f.VWLInBAV) + b.ALVANAnteil * b.ALVAktiv +
                          b.KTGANAnteil * b.KTGAktiv - f.SonstigeBeAbzuege - b.EssenScheckUmwandlung -
                          b.EssSachbezANSach - b.Esspauschumw - b.EssenPauschANAnteil - b.WarenGutscheinWert -
                          b.WeitererBausteinBetrag - b.Werkzeuggeld - b.Handykosten - b.Kinderbetreuung -
                          b.Garagengeld - b.HaushaltBetrag - b.Internetpauschale - b.Entfernungsgeld -
                          b.VerPflFreiGeld - b.VerPflPauGeld;

  // The chamber row is shown only when the before pass wrote that row.
  kammerbeitrag_ = tabelle_.Vorher(kKammerbeitragZeile).belegt;
  KammerZeileZeigen(kammerbeitrag_);
  werte_.NettoPlusMonat = tabelle_.NettoPlusMonat();

  grafikNettoWerte_ = {n(V[19]).toDouble(), n(N[19]).toDouble()};
  // Before minus after, so the result is positive when the after pass deducts less.
  const auto differenz = [&](std::size_t i) { return n(V[i]).toDouble() - n(N[i]).toDouble(); };
  // The tax saving is taken from rows 9, 11 and 12, less the employee's flat tax. Index 0 is not
  // set here.
  grafikSparWerte_[1] = differenz(9) + differenz(11) + differenz(12) - b.PauschsteuerAN.toDouble();
  // The social-insurance saving is taken from rows 13 to 16.
  grafikSparWerte_[2] = differenz(13) + differenz(14) + differenz(15) + differenz(16);
}

void ErgebnisForm::TabelleZeigen() {
  for (int i = 0; i < kZeilenAnzahl; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Label1[k].setCaption(tabelle_.Beschriftung(i));
    Label2[k].setCaption(tabelle_.Vorher(i).Text());
    Label5[k].setCaption(tabelle_.Nachher(i).Text());
  }
  // The captions of rows 28 and 29 depend on the view shown, so they are rewritten too.
  LabelVerz.setCaption(tabelle_.BeschriftungNettoPlus());
  Label20.setCaption(tabelle_.BeschriftungBAVPlus());
}

void ErgebnisForm::KopfFuellen(const ErgebnisUebergabe& u) {
  const fall::FallZustand& f = z_.fall;
  // A negative route index means there is no existing pension, and the three labels stay hidden.
  if (f.BAValtWeg >= 0) {
    AltLbl[0].setVisible(true);
    AltLbl[1].setVisible(true);
    AltLbl[2].setVisible(true);
    AltLbl[0].setCaption("es besteht bereits:");
    AltLbl[1].setCaption(u.BAValtWegText);
    std::string betrag = Geld(f.BAValtGesamt);
    // The employer allowance is appended only when positive, as total, " incl. ", allowance, "
    // AG-Z.".
    if (f.BAValtAGZuschuss > Currency()) betrag += " incl. " + Geld(f.BAValtAGZuschuss) + " AG-Z.";
    AltLbl[2].setCaption(betrag);
  }
  KleinLbl.setText(z_.einstellungen.KleinText);
  // `kopf_` keeps the header texts so that `Druckvorlage` can hand them to the statements.
  kopf_.Bundland = BundlandText(f.Neuland, f.BundeslandIndex);
  Bundland.setCaption(kopf_.Bundland);
  kopf_.StKlasse = StKlasseText(u.FallSteuerklasse, f.Kinderfreibetraege, f.StFaktor);
  StKlasse.setCaption(kopf_.StKlasse);
  // Only the first entry of the status and year arrays is used.
  KrankenversicherungsAngaben kv;
  kv.Beschaeftigtenstatus = f.Beschaeftigtenstatus[0];
  kv.EingabeJahr = f.EingabeJahrMonat[0];
  kv.PKVPrivat = f.PKVPrivat;
  kv.PKVPVGesamt = f.PKVPVGesamt;
  kv.KVAllgSatz = f.KVAllgSatz;
  kv.KVZusatzbeitrag = f.KVZusatzbeitrag;
  kv.GKVZusatzNeu = f.GKVZusatzNeu;
  kv.GKVZusatzNeuJa = f.GKVZusatzNeuJa;
  kv.PVZuschlagSatz = f.PVZuschlagSatz;
  GKVsatz.setCaption(GKVsatzText(kv, Anzeige()));
  Kirchsatz.setCaption(KirchsatzText(u.Kirchensteuerpflicht, f.KirchensteuerSatz));
  // These captions append to the design text set in the constructor, and only positive amounts
  // make their label visible.
  if (u.ZuschlagSteuerfreiSumme > Currency()) {
    StFrLbl.setCaption(StFrLbl.caption() + Geld(u.ZuschlagSteuerfreiSumme));
    StFrLbl.setVisible(true);
  }
  if (u.StFreibetragMonat > Currency()) {
    StFreibetrVV.setCaption(StFreibetrVV.caption() + Geld(u.StFreibetragMonat));
    StFreibetrVV.setVisible(true);
  }
  kopf_.MonatStaff = MonatStaffText(z_.regeln.RechenMonat, z_.regeln.Jahrescode);
  MonatStaff.setCaption(kopf_.MonatStaff);
  // The parts are joined by single spaces, so an empty part leaves a double space.
  kopf_.KundenName = f.AnredeText + " " + u.KundenVorname + " " + u.KundenName;
  KundenName.setCaption(kopf_.KundenName);
}

Druckvorlage ErgebnisForm::Druckvorlage() const {
  // The last flag is true once a print has captured a chart picture.
  return {z_, tabelle_, kopf_, LogoPfad, werte_.LogoSeitenverhaeltnis, !image2_.empty()};
}

void ErgebnisForm::DiagrammEinstellungenLesen() {
  // The original read each key into a two-character buffer: only the first
  // character counts ("12" is mode 1).
  const IniFile datei = IniFile::load(z_.programm.IniPfad);
  const auto lesen = [&](const char* schluessel, const char* vorgabe) {
    return datei.read("VVL", schluessel, vorgabe, BufferSize{2});
  };
  // A missing key or a non-digit gives mode 1.
  werte_.ErgebnisAnsicht = EinstelligeZahl(lesen("Grafik", "1"), 1);
  // Any format other than 0 ticks the vector entry, so it also copies as one.
  werte_.GrafikFormat = EinstelligeZahl(lesen("Grafikformat", "0"), 0) != 0 ? 1 : 0;
  mnuBMP[0].setChecked(werte_.GrafikFormat == 0);
  mnuBMP[1].setChecked(werte_.GrafikFormat != 0);
  // The value passes through `GrafikTypGueltig`; a non-digit falls back to `kGrafikTypVorgabe`
  // first.
  werte_.GrafikTyp = GrafikTypGueltig(EinstelligeZahl(lesen("Grafiktyp", "3"), kGrafikTypVorgabe));
}

void ErgebnisForm::GroesseUndOrt() {
  const ScreenInfo schirm = ports_.screen.primary();
  // Screen size converted from pixels to twips.
  const double schirmHoehe = schirm.heightPx * schirm.twipsPerPixelY();
  const double schirmBreite = schirm.widthPx * schirm.twipsPerPixelX();
  Skalierung = 1.0;
  // The window is enlarged only when `FensterGross` is -1 and the enlarged height still fits the
  // screen; otherwise it stays at scale 1.
  if (z_.einstellungen.FensterGross == -1 && vb::CSng(kVergroesserung * kFensterHoehe) <= schirmHoehe) {
    Skalierung = kVergroesserung;
  }
  Width = static_cast<int>(kFensterBreite * Skalierung);
  Height = static_cast<int>(kFensterHoehe * Skalierung);
  // -1 means centre the window. A kept top comes with the left edge stored in `werte_`.
  if (z_.programm.ErgebnisFensterTop == -1) {
    // Example: a screen 19200 twips wide and a window 12000 wide give Left 3600.
    Left = static_cast<int>((schirmBreite - Width) / 2);
    Top = static_cast<int>((schirmHoehe - Height) / 2);
  } else {
    Top = z_.programm.ErgebnisFensterTop;
    Left = werte_.ErgebnisFensterLeft;
  }
}

// This only stores the place; `Form_Unload` keeps it for the next run.
void ErgebnisForm::Verschoben(int left, int top) {
  Left = left;
  Top = top;
}

void ErgebnisForm::LogoGeladen(int breite, int hoehe) {
  // A zero or negative size keeps the previous ratio and logo size.
  if (breite <= 0 || hoehe <= 0) return;
  // Example: a picture 400 wide and 200 high gives ratio 0.5 and a logo height of 630 twips.
  werte_.LogoSeitenverhaeltnis = vb::CSng(static_cast<double>(hoehe) / breite);
  // The logo width is fixed; only the height follows the picture.
  LogoBreite = 1260;
  LogoHoehe = static_cast<int>(1260 * werte_.LogoSeitenverhaeltnis);
  Fensternachricht.notify();
}

void ErgebnisForm::LogoNichtLesbar(const std::string& grund) {
  // Clearing the path means the print template gets no logo.
  LogoPfad.clear();
  ports_.dialogs.warn("Das Logo kann nicht angezeigt werden.\n" + grund);
}

}  // namespace mv::results
