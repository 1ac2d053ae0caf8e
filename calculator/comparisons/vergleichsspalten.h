#pragma once
// The comparison columns `Vergleichsspalten`: the results of the engine runs
// of one comparison side by side, one run per column, as the engine's panel
// captions (`Geldtext`) and the employer shares (money, four decimals); and
// `VergleichVorher`, the record of the "before" run of the before/after
// pension comparison.
//
// Policies:
//  - One store per calculator window, for the program run; never saved and
//    never cleared. Each comparison overwrites the columns it uses and leaves
//    the others, so a reader takes the meaning of a column from the
//    comparison that filled the store last.
//  - Texts are kept as formatted when captured (a column of a DM year keeps
//    " DM" after a change of year).
//  - Layout 1 (before/after pension comparison): columns 0..5 are the routes
//    of the route list, 6 the before run (`NettoE`, `NettoP` only), 7 the
//    Pensionskasse with a commitment before 2005. Derived: `Effektiv`(i) =
//    net before - net of i, `NettoMehr`(i) = |amount| - `Effektiv`(i).
#include <array>
#include <string>

#include "engine/lohn_zustand.h"
#include "engine/rechenfall.h"
#include "platform/currency.h"
#include "rules/geldtext.h"

namespace mv::rechner {

struct Vergleichsspalten {
  template <std::size_t N>
  using Texte = std::array<std::string, N>;
  Texte<17> Steuern, SoliBei, KirchSteuer, PauschAnz, KrankBei, RentBei, ArbeitslosBei, PflegeBei;
  Texte<8> Anlage, Effektiv;
  Texte<17> NettoE;
  Texte<8> NettoMehr;
  Texte<17> NettoP;
  Texte<8> NettoPMehr;
  Texte<17> BruttoEinkommen;
  // The amounts `NettoE` and `NettoP` show, beside them (layouts 1 and 2):
  // the derived columns count with them.
  std::array<Currency, 17> NettoEBetrag{}, NettoPBetrag{};
  std::array<Currency, 9> AGAnteilKV{}, AGAnteilRV{}, AGAnteilAV{}, AGAnteilPV{}, AGPauschalsteuer{};
};

struct VergleichVorherSatz {
  Currency AGPauschalsteuer, AGAnteilKV, AGAnteilRV, AGAnteilAV, AGAnteilPV;
  std::string Steuern, SoliBei, KirchSteuer, PauschAnz, KrankBei, RentBei, ArbeitslosBei, PflegeBei, NettoE;
};

// The collection of the before/after comparison: what it keeps of a
// settlement. Texts are the settlement's panels; the derived columns are
// computed from the amounts the panels show, never read back from them.

// The before run: its record, and its net and personnel cost as column 6.
void VorherSammeln(VergleichVorherSatz& v, Vergleichsspalten& s, const engine::Abrechnung& vorher);

// `Lohn.Datensammlung3`: a route's settlement into `spalte` (0..7) in layout
// 1; `anlage` is the number of `VergleichsEingabe`, `anzeige` the currency of
// the route's year.
void Datensammlung3(Vergleichsspalten& s, int spalte, const engine::Abrechnung& route,
                    const rules::Waehrungsanzeige& anzeige, double anlage);

// The employer shares of a run, as money.
Currency AlsGeld(float wert);

}  // namespace mv::rechner
