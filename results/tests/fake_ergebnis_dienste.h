/*
 * Test doubles for the services handed to the results model. Each records its calls in a public
 * vector and answers with a public field that the test sets beforehand. FakeFallSpeichern can also
 * write a new file text into the shared state on success. FakeErgebnisDrucker notes which view the
 * table showed. FakeDiagrammBild counts PNG renders, and FakeNavigation logs each call by name.
 */
#pragma once
// Recording fakes of the results window's doors, for tests.
#include <string>
#include <vector>

#include "results/ergebnis_dienste.h"
#include "results/ergebnis_form.h"

namespace mv::results::testing {

class FakeFallSpeichern : public FallSpeichern {
 public:
  struct Aufruf {
    bool unter;
    std::string dialogTitel;
  };
  std::vector<Aufruf> aufrufe;
  // By default the answer is saved, with no message.
  Ergebnis antwort{true, {}};
  // What a successful save leaves in the shared state, as the real sequence does.
  std::string* fensterDateiText = nullptr;
  std::string neuerDateiText = "[Mustermann.kvr]";

  Ergebnis speichern(bool unter, const std::string& dialogTitel) override {
    aufrufe.push_back({unter, dialogTitel});
    // Only a successful answer rewrites the text; a cancel or a failure leaves the caption's file
    // name as it was.
    if (antwort.gespeichert && fensterDateiText != nullptr) *fensterDateiText = neuerDateiText;
    return antwort;
  }
};

class FakeErgebnisDrucker : public ErgebnisDrucker {
 public:
  struct Aufruf {
    Druckauftrag auftrag;
    bool arbeitnehmerSicht = false;  // the view the table showed while printing
  };
  std::vector<Aufruf> aufrufe;
  Ergebnis antwort{true, {}};

  Ergebnis drucken(const Druckvorlage& vorlage, const Druckauftrag& auftrag) override {
    // The view is read from the template at the moment of printing, so a test can tell which table
    // went to print.
    aufrufe.push_back({auftrag, vorlage.tabelle.arbeitnehmerSicht()});
    return antwort;
  }
};

class FakeDiagrammBild : public DiagrammBild {
 public:
  std::vector<int> kopien;  // formats asked for
  // Set to false to make every picture copy to the clipboard fail.
  bool nimmtAn = true;
  std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G'};
  // Counts the alsPng calls, which is how often a chart picture was rendered for printing.
  int bilder = 0;

  bool inZwischenablage(int format) override {
    kopien.push_back(format);
    return nimmtAn;
  }
  std::vector<std::uint8_t> alsPng() override {
    ++bilder;
    return png;
  }
};

class FakeNavigation : public ErgebnisNavigation {
 public:
  std::vector<std::string> aufrufe;

  void cafeZeigen() override { aufrufe.push_back("cafeZeigen"); }
  void ergebnisVerbergen() override { aufrufe.push_back("ergebnisVerbergen"); }
  void ergebnisEntladen() override { aufrufe.push_back("ergebnisEntladen"); }
  void ausgleichEntladen() override { aufrufe.push_back("ausgleichEntladen"); }
  void engineEntladen() override { aufrufe.push_back("engineEntladen"); }
  void hauptfensterGeburtsdatum(const std::string& text) override { aufrufe.push_back("geburtsdatum:" + text); }
  // Returns `geburtsdatumGueltig`, so a test decides whether the effects window accepts the birth
  // date.
  bool sozialAuswirkungOeffnen() override {
    aufrufe.push_back("sozialAuswirkungOeffnen");
    return geburtsdatumGueltig;
  }
  bool geburtsdatumGueltig = true;  // what the effects say of the birth date
  void druckerwahlZeigen() override { aufrufe.push_back("druckerwahlZeigen"); }
  void taschenrechnerZeigen() override { aufrufe.push_back("taschenrechnerZeigen"); }
  void programmBeenden() override { aufrufe.push_back("programmBeenden"); }
};

}  // namespace mv::results::testing
