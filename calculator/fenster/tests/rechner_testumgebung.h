#pragma once
// A started engine with the calculator window model on top: fake ports, a
// recording service port and a recording settings writer.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calculator/fenster/rechnerfenster.h"
#include "engine/tests/start_fall.h"

namespace mv::rechnerfenster::test {

class AufgezeichneteDienste : public RechnerDienste {
 public:
  std::vector<std::string> aufrufe;
  std::vector<std::pair<std::optional<int>, std::string>> einstellungen;
  int laeufeBeimSchliessen = -1;  // engine runs counted when the dialog closed
  engine::Lohn* lohn = nullptr;

  void EinstellungenZeigen(std::optional<int> tab, const std::string& titel) override {
    aufrufe.push_back("Einstellungen");
    einstellungen.emplace_back(tab, titel);
    if (lohn != nullptr) laeufeBeimSchliessen = static_cast<int>(lohn->laufZaehler());
  }
  void InfoZeigen() override { aufrufe.push_back("Info"); }
  void KrankenkassenZeigen() override { aufrufe.push_back("Krankenkassen"); }
  void FaqZeigen() override { aufrufe.push_back("FAQ"); }
  void TaschenrechnerZeigen() override { aufrufe.push_back("Taschenrechner"); }
  void WebseiteOeffnen(const std::string& adresse) override { aufrufe.push_back("Web " + adresse); }
  void ImmerObenSetzen(bool an) override { aufrufe.push_back(an ? "oben an" : "oben aus"); }
  void Beenden() override { aufrufe.push_back("Beenden"); }
  void TabelleZeigen() override { aufrufe.push_back("Tabelle"); }
  void FensterbildKopieren() override { aufrufe.push_back("Fensterbild kopieren"); }
  void FensterbildSpeichern() override { aufrufe.push_back("Fensterbild speichern"); }
  void DiagrammKopieren(int format) override {
    aufrufe.push_back(format == 1 ? "Tortengrafik kopieren (Metafile)" : "Tortengrafik kopieren");
  }
  void VorherNachherZeigen() override { aufrufe.push_back("Vorher/Nachher"); }
  // Answers for the variants the program offers, as the Qt services do.
  bool VarianteZeigen(const std::string& name, int) override {
    static const std::set<std::string> angeboten = {"mnualterver",  "mnugenion",    "mnuerhoh",    "mnuLebensAZ",
                                                    "mnuLAZnetto",  "mnuStatistik", "mnuukasse(0)", "mnuukasse(1)",
                                                    "mnuUmwid(0)",  "mnuUmwid(1)",  "mnuUmwid(2)",  "mnuUmwid(3)",
                                                    "mnuStaffel",   "Uebersicht"};
    if (!varianten || angeboten.count(name) == 0) return false;
    aufrufe.push_back("Variante " + name);
    return true;
  }
  bool varianten = true;  // false: the program offers no variant comparisons

  // The result page: the options the dialog answers with, whether the
  // preview asks for the printed page, and what each call saw.
  rechner::Druckwahl druckantwort;
  bool vorschauDruckt = false;
  std::vector<rechner::Druckwahl> druckoptionen;  // preselections shown
  std::vector<int> vorschauDruckenBeimDruck;      // the window's flag while the page printed
  const Rechnerfenster* fenster = nullptr;
  rechner::Druckwahl DruckoptionenZeigen(const rechner::Druckwahl& bisher) override {
    aufrufe.push_back("Druckoptionen");
    druckoptionen.push_back(bisher);
    return druckantwort;
  }
  bool BlattVorschauZeigen(bool stil) override {
    aufrufe.push_back(stil ? "Vorschau fett" : "Vorschau");
    return vorschauDruckt;
  }
  void BlattDrucken(bool stil) override {
    aufrufe.push_back(stil ? "Druck fett" : "Druck");
    if (fenster != nullptr) vorschauDruckenBeimDruck.push_back(fenster->VorschauDrucken);
  }
  void DruckerWaehlen() override { aufrufe.push_back("Druckerwahl"); }
  void BlattExportieren() override { aufrufe.push_back("Export"); }
};

// The clipboard's link format, recorded.
class AufgezeichneteLinkablage : public calc::Linkablage {
 public:
  std::optional<std::string> inhalt;   // the link the clipboard holds
  std::string text;                    // the plain text beside it
  std::optional<std::string> link() const override { return inhalt; }
  void setzen(const std::string& link, const std::string& t) override {
    inhalt = link;
    text = t;
  }
};

// A partner program whose items hold scripted texts; links it does not hold fail.
class SkriptPartner : public calc::Linkpartner {
 public:
  std::map<std::string, std::string> elemente;  // "application|topic!item" -> text
  std::vector<std::string> anfragen;            // "box: topic!item" in call order
  std::map<int, std::function<void(const std::string&)>> links;
  std::optional<std::string> verknuepfen(int kasten, const calc::Linkziel& ziel,
                                         std::function<void(const std::string&)> aenderung) override {
    anfragen.push_back(std::to_string(kasten) + ": " + ziel.thema + "!" + ziel.element);
    links.erase(kasten);
    const auto it = elemente.find(ziel.thema + "!" + ziel.element);
    if (it == elemente.end()) return std::nullopt;
    links[kasten] = std::move(aenderung);
    return it->second;
  }
};

struct RechnerFall {
  engine::test::StartFall start;
  AufgezeichneteDienste dienste;
  AufgezeichneteLinkablage linkablage;
  SkriptPartner partner;
  std::vector<std::string> geschrieben;  // "Abschnitt/Schlüssel=Wert"
  std::unique_ptr<Rechnerfenster> fenster;

  explicit RechnerFall(std::string_view ini = {}) {
    if (!ini.empty()) start.programmIni(ini);
    start.starten();
    dienste.lohn = &start.host->lohn();
    engine::LohnHost& h = *start.host;
    fenster = std::make_unique<Rechnerfenster>(RechnerUmgebung{
        h.formular(), h.fenster(), h.startwerte(), h.rechnerDaten(), start.fakes.ports(), dienste,
        [this](std::string_view a, std::string_view s, std::string_view w) {
          geschrieben.push_back(std::string(a) + "/" + std::string(s) + "=" + std::string(w));
          return FileResult{true, {}};
        },
        "/opt/merovant/share", nullptr, nullptr, &linkablage, &partner});
    dienste.fenster = fenster.get();
    start.fakes.dialogs.messages.clear();
    start.fakes.dialogs.transcript.clear();
  }

  Rechnerfenster& m() { return *fenster; }
  engine::LohnFall& f() { return start.f(); }
  std::vector<MessageRequest>& meldungen() { return start.fakes.dialogs.messages; }
};

}  // namespace mv::rechnerfenster::test
