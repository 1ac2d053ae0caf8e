#include "mainwindow/fensterverzeichnis.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace mv::mainwindow {

Fensterverzeichnis::Token Fensterverzeichnis::Anmelden(Entladeplatz platz, std::function<void()> entladen) {
  const Token token = naechstes_++;
  eintraege_.push_back({token, platz, std::move(entladen)});
  return token;
}

void Fensterverzeichnis::Abmelden(Token token) {
  std::erase_if(eintraege_, [token](const Eintrag& e) { return e.token == token; });
}

bool Fensterverzeichnis::angemeldet(Entladeplatz platz) const {
  return std::any_of(eintraege_.begin(), eintraege_.end(), [platz](const Eintrag& e) { return e.platz == platz; });
}

void Fensterverzeichnis::AlleEntladen() {
  // Taken out of the list first: an unload that withdraws itself, or a window
  // announced by one of them, does not disturb this run.
  std::vector<Eintrag> folge = std::exchange(eintraege_, {});
  std::stable_sort(folge.begin(), folge.end(), [](const Eintrag& a, const Eintrag& b) { return a.platz < b.platz; });
  for (Eintrag& e : folge) {
    if (!e.entladen) continue;
    try {
      e.entladen();
    } catch (const std::exception&) {
      // The program is ending: the remaining windows still go.
    }
  }
}

void Fensterverzeichnis::ProgrammBeenden() {
  if (beendet_) return;
  beendet_ = true;
  if (Programmende) Programmende();
}

}  // namespace mv::mainwindow
