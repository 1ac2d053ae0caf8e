// The link protocol's line parser on a real engine: every line, however
// malformed, long or binary, gets exactly one answer line ("ACK", "DATA ..."
// or "NACK ..."); only a write that is answered "ACK" may change the case;
// a line beyond the limit is refused. The client's readers of link texts and
// DATA lines take any text as well.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calculator/fernsteuerung/motor_verknuepfung.h"
#include "calculator/fernsteuerung/verknuepfung.h"
#include "engine/lohn.h"
#include "fuzz/pruefen.h"

namespace {

struct Stand {
  double brutto;
  int klasse;
  float kinder;
  std::string dde, ddeStK, mehrKind, steuern;
  bool operator==(const Stand&) const = default;
};

Stand StandVon(mv::engine::Lohn& lohn, mv::engine::LohnFormular& formular, const mv::calc::MotorVerknuepfung& items) {
  return {lohn.fall().BruttoMonat, lohn.fall().AktSteuerklasse, lohn.fall().KinderfreibetragZahl, items.DDE(),
          items.DDEStK(), formular.MehrKind.text(), lohn.ansicht().SteuernDDE};
}

bool BeginntMit(std::string_view text, std::string_view anfang) { return text.substr(0, anfang.size()) == anfang; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static mv::engine::Lohn lohn;
  static mv::engine::LohnFormular formular{lohn, mv::engine::FormularDienste{}};
  static mv::calc::MotorVerknuepfung items{formular, nullptr};

  const std::string_view text = mv::fuzz::alsText(daten, groesse);
  // The client's side: link texts and DATA lines of any content.
  if (const auto ziel = mv::calc::LinkZerlegen(text)) {
    if (const auto partner = mv::calc::PartnerAusLink(*ziel)) {
      FUZZ_PRUEFEN(mv::calc::NameGueltig(partner->anwendung) && partner->anwendung.front() != '.',
                   "a partner's program name is a plain file name");
    }
  }
  (void)mv::calc::DatenAusZeile(text, "Form1", "SteuernDDE");

  // The service's side: each line of the input as one request.
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t ende = rest.find('\n');
    const std::string_view zeile = rest.substr(0, ende);
    rest = ende == std::string_view::npos ? std::string_view{} : rest.substr(ende + 1);
    const Stand vorher = StandVon(lohn, formular, items);
    const mv::calc::Antwort a = mv::calc::Bearbeiten(zeile, items);
    FUZZ_PRUEFEN(a.zeile.find('\n') == std::string::npos && a.zeile.find('\r') == std::string::npos,
                 "one answer line");
    FUZZ_PRUEFEN(a.zeile == "ACK" || BeginntMit(a.zeile, "DATA Form1 ") || BeginntMit(a.zeile, "NACK "),
                 "the answer is ACK, DATA or NACK");
    if (zeile.size() > mv::calc::kHoechsteZeile) FUZZ_PRUEFEN(a.zeile == "NACK zeile-zu-lang", "an overlong line is refused");
    if (a.zeile != "ACK" || !mv::calc::IstSchreibanfrage(zeile))
      FUZZ_PRUEFEN(StandVon(lohn, formular, items) == vorher, "only an accepted write changes the case");
    else
      FUZZ_PRUEFEN(lohn.fall().BruttoMonat <= 99999.99 && lohn.fall().AktSteuerklasse >= 1 &&
                       lohn.fall().AktSteuerklasse <= 6,
                   "an accepted write keeps the gross and the class in their ranges");
  }
  return 0;
}
