// The bKV tab: tariff, premiums, settlement kind, product sheets.
#include "modules/cafe.h"

#include <filesystem>
#include <system_error>

namespace mv::modules {

// Settlement kinds outside 0 to 2 change nothing. Only kind 1 shows the percentage choice. Under
// that kind the employer premium is copied from the total and locked read-only; other kinds unlock
// it again.
void Cafe::BKVSichtAnpassen() {
  const int art = z_.fall.BKVVerrechnungsArt;
  if (art < 0 || art > 2) return;
  Label56.setVisible(art == 1);
  bkvPauProzCmb.setVisible(art == 1);
  Label52.setCaption(art == 0   ? "AG-Zuschuss ist geldw. Vorteil"
                     : art == 1 ? "AG-Zuschuss ist pauschal verst."
                                : "AG-Zuschuss steuerfrei");
  Label51.setCaption("AN-Zahlung aus dem Netto");
  if (art == 1) {
    bKVAGBeitrag.WertSetzen(bKVGesBeitragCmb.Wert());
    bKVAGBeitrag.setReadOnly(true);
  } else {
    bKVAGBeitrag.setReadOnly(false);
  }
}

void Cafe::BKVBinden() {
  auto& f = z_.fall;
  // Editing the name only stores it: nothing is recomputed and the case is not marked changed.
  BKVTarifTxT.onChange = [this, &f] { f.BKVTarifName = BKVTarifTxT.text(); };
  BKVTarifTxT.Haken.onClick = [this, &f] {
    f.BKVAktiv = BKVTarifTxT.Haken.value();
    BrMindRech();
  };
  TarifSetzenCmd.onClick = [this] {
    // The order of this table matches the entries of BKVTarifCmb built at load. An index outside 0
    // to 3, including -1 when nothing is chosen, does nothing. The total and the employer premium
    // both get the same amount, for example 42.89 for Comfort.
    static const std::array<std::pair<const char*, double>, 4> tarife{
        {{"bKV Start", 8.45}, {"bKV Basis", 15.32}, {"bKV Comfort", 42.89}, {"bKV Premium", 175.81}}};
    const int i = BKVTarifCmb.listIndex();
    if (i < 0 || i > 3) return;
    const auto& [name, beitrag] = tarife[static_cast<std::size_t>(i)];
    BKVTarifTxT.setText(name);
    bKVGesBeitragCmb.WertSetzen(vb::CCur(beitrag));
    bKVAGBeitrag.WertSetzen(vb::CCur(beitrag));
  };
  bKVGesBeitragCmb.onChange = [this, &f] {
    f.BKVGesamtbeitrag = bKVGesBeitragCmb.Geldwert();
    // Under kind 1 the employer carries the whole premium and the employee share is zero.
    // Otherwise the employee share is the total minus the stored employer premium, for example
    // 42.89 - 30.00 = 12.89.
    if (f.BKVVerrechnungsArt == 1) {
      b_.BKVANBeitrag = Currency{};
      f.BKVAGBeitrag = f.BKVGesamtbeitrag;
      bKVAGBeitrag.WertSetzen(f.BKVAGBeitrag);
    } else {
      b_.BKVANBeitrag = f.BKVGesamtbeitrag - f.BKVAGBeitrag;
      bKVANBeitrag.WertSetzen(b_.BKVANBeitrag);
    }
    BAVSummenbildung();
  };
  bKVAGBeitrag.onChange = [this, &f] {
    // An employer premium above the total is refused: the field is reset to the total and the
    // handler returns before storing, so the case keeps the previous employer premium.
    if (bKVAGBeitrag.Wert() > bKVGesBeitragCmb.Wert()) {
      Melden("AG-Beitrag kann nicht größer als Gesamtbeitrag sein!");
      bKVAGBeitrag.WertSetzen(bKVGesBeitragCmb.Wert());
      return;
    }
    f.BKVAGBeitrag = bKVAGBeitrag.Geldwert();
    b_.BKVANBeitrag = f.BKVGesamtbeitrag - f.BKVAGBeitrag;
    bKVANBeitrag.WertSetzen(b_.BKVANBeitrag);
    BAVSummenbildung();
  };
  bkvArtopt.onClick = [this, &f](int index) {
    // Changing the settlement kind only stores it and adjusts the view; no sums are recomputed.
    f.BKVVerrechnungsArt = index;
    BKVSichtAnpassen();
  };
  bkvPauProzCmb.onChange = [this, &f] { f.BKVPauschalProzent = static_cast<float>(bkvPauProzCmb.Wert()); };

  // Product sheets and tariff conditions open with the desktop's viewer, no
  // shell involved. The program ships none: a sheet that is not there is
  // answered with where the user puts their own, not with a path to nowhere.
  const auto oeffnen = [this](const std::string& art, const std::string& datei) {
    // An empty Programmordner is treated as unset before any file check. The error_code overload
    // of is_regular_file makes a failed filesystem query count as "not there" instead of throwing.
    const std::filesystem::path ordner(orte_.Programmordner);
    const std::filesystem::path pfad = ordner / datei;
    std::error_code fehler;
    if (orte_.Programmordner.empty() || !std::filesystem::is_regular_file(pfad, fehler)) {
      const std::string wohin =
          orte_.Programmordner.empty() ? std::string("in den Programmordner") : "in diesen Ordner:\n" + ordner.string();
      Melden("Die Produktblätter und Tarifbedingungen der bKV-Tarife liegen dem Programm nicht bei.\n\n"
             "Wer eigene zeigen will, legt " + art + " als PDF-Datei \"" + datei + "\" " + wohin +
             "\n\nDann öffnet diese Schaltfläche die Datei.");
      return;
    }
    const LaunchResult r = ports_.launcher.openDocument(pfad.string());
    // If the viewer cannot be started, the launcher's own reason is shown.
    if (!r.ok) Melden(r.reason);
  };
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    // The number n and the opener lambda are copied into each handler, so every button keeps its
    // own file name after the loop ends.
    PBCmd[static_cast<std::size_t>(i)].onClick = [oeffnen, n] {
      oeffnen("das Produktblatt", "Produktblatt_bKV_" + n + ".pdf");
    };
    TarBCmd[static_cast<std::size_t>(i)].onClick = [oeffnen, n] {
      oeffnen("die Tarifbedingungen", "Tarifbedingungen_BKV_" + n + "_BK.pdf");
    };
    PBCmd[static_cast<std::size_t>(i)].onMouseMove = [this] {
      Hinweis("Es wird das Produktblatt als PDF angezeigt!");
    };
    TarBCmd[static_cast<std::size_t>(i)].onMouseMove = [this] {
      Hinweis("Es werden die Tarifbedingungen als PDF angezeigt!");
    };
  }

  Command6.onClick = [this] {
    std::string text;
    // Year codes from 120 upward get the newer rule text; lower codes get the older calculation
    // note.
    if (z_.regeln.Jahrescode >= 120) {
      text =
          "Neuregelung ab 2020 zur Pauschalierung nach § 40 Abs. 1 Satz 1 Nr. 1 EStG in Verbindung mit § 1 Abs. 1 "
          "Satz 1 Nr. 2 SvEV:\rNeben der Möglichkeit, die bKV als Sachbezug im Rahmen von 50 € pro Monat (ab 2022) "
          "steuer- und sozialversicherungsfrei nach § 8 Abs. 2 Satz 11 EStG zu behandeln, kann nun alternativ (z.B. "
          "wenn die 50 €-Grenze bereits durch die Nutzung anderer Sachbezüge ausgeschöpft ist) die "
          "Pauschalbesteuerung nach § 40 Abs. 1 Satz 1 Nr. 1 EStG in Verbindung mit § 1 Abs. 1 Satz 1 Nr. 2 SvEV "
          "angewandt werden. Die Folge ist, dass zwar Steuern in Höhe des durchschnittlichen Lohnsteuersatzes "
          "anfallen, allerdings keine Sozialversicherungsbeiträge mehr.\r\rDas hat der GKV-Spitzenverband in seiner "
          "Besprechung mit der Deutschen Rentenversicherung Bund und der Bundesagentur für Arbeit über Fragen des "
          "gemeinsamen Beitragseinzugs am 20.11.2019 final entschieden.";
    } else {
      text =
          "Berechnung 2019, ab 2020 steuerfrei!\rHier wird nur eine Art der Pauschalversteuerung berechnet. Der AG "
          "zahlt den kompletten Beitrag und übernimmt auch die AN-SV-Beiträge. Diese sind als geldwerter Vorteil zu "
          "versteuern und zu verbeitragen, da hier trotz Steuerpauschalierung keine SV-Freiheit besteht!\rFür die "
          "Bemessung der Pauschalsteuer etc. sowie des Gesamt-SV-Beitrages wird die Bemessungsgröße (Beitrag in die "
          "bKV) daher durch den Faktor 1/(1-ANSVBeitragssatz) erhöht!";
    }
    Melden(text, "Zur Berechnung der Abgaben");
  };

  BKVTarifTxT.onMouseMove = [this] { Hinweis("Tarifbenennung"); };
  const auto artHinweis = [this](int index) {
    return [this, index] {
      // Hovering over option 2 shows a red-on-yellow warning when a goods voucher already uses
      // part of the shared limit. Every other case resets the status colours and clears the text.
      // Frame3 uses index 0's handler, so moving over the frame also resets it.
      if (index == 2 && b_.Warengutschein > Currency{}) {
        lblStatus.setForeColour(farbe::Rot);
        lblStatus.setBackColour(farbe::Gelb);
        Hinweis("Bereits zu " + Zahltext(b_.Warengutschein) + " € ausgeschöpft!");
      } else {
        lblStatus.setForeColour(farbe::Blau);
        lblStatus.setBackColour(farbe::Knopfflaeche);
        Hinweis("");
      }
    };
  };
  for (int i = 0; i < 3; ++i) bkvArtopt[i].onMouseMove = artHinweis(i);
  Frame3.onMouseMove = artHinweis(0);
}

}  // namespace mv::modules
