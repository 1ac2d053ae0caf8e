#include "printouts/seitenschluss.h"

#include <cmath>

namespace mv::printouts {

namespace {

// Where the closing part ends when set from `oben` on a sheet without a
// bottom edge: its full height, nothing cut.
double Ende(const Seite& muster, Schriftmesser& messer, int oben, const Schlusssetzer& setzen) {
  Seite probe;
  probe.breite = muster.breite;
  probe.hoehe = 1e6;
  Modellflaeche f(probe, messer);
  setzen(f, oben);
  return f.CurrentY();
}

}  // namespace

void SchlussteilSetzen(std::vector<Seite>& seiten, Schriftmesser& messer, double rumpfEnde, int anker,
                       const Schlusssetzer& setzen) {
  Seite& seite = seiten.back();
  int oben = anker;
  if (rumpfEnde > anker) {
    oben = static_cast<int>(std::ceil(rumpfEnde + kSchlussAbstand - 1e-9));
    const double hier = Ende(seite, messer, oben, setzen);
    // Lines the part would lose here that it keeps in its own place: a further sheet.
    if (hier > seite.hoehe && hier > Ende(seite, messer, anker, setzen)) {
      Seite weitere;
      weitere.breite = seite.breite;
      weitere.hoehe = seite.hoehe;
      seiten.push_back(std::move(weitere));
      oben = anker;
    }
  }
  Modellflaeche f(seiten.back(), messer);
  setzen(f, oben);
}

void SeitenangabeNachtragen(std::vector<Seite>& seiten, Schriftmesser& messer) {
  if (seiten.size() != 2) return;
  for (Seitenelement& e : seiten[0].elemente) {
    auto* t = std::get_if<Textlauf>(&e);
    if (t == nullptr || t->text != "Seite 1/1") continue;
    messer.setSchrift(t->schrift);
    t->text = "Seite 1/2";
    t->breite = messer.TextWidth(t->text);
    Textlauf zweite = *t;
    zweite.text = "Seite 2/2";
    zweite.breite = messer.TextWidth(zweite.text);
    seiten[1].elemente.emplace_back(std::move(zweite));
    return;
  }
}

}  // namespace mv::printouts
