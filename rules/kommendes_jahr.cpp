/*
 * Reads fourteen next-period figures through a key reader the caller supplies and stores them in
 * the year-code-107 entries of the SVTabellen tables. wertLesen turns one key into a float and
 * falls back to a fixed default written as German number text. KommendesJahrLesen holds all
 * fourteen values in locals and then writes them, each into one or two tables.
 */
#include "rules/kommendes_jahr.h"

#include <cstddef>

#include "platform/number_text.h"
#include "platform/utf8.h"

namespace mv::rules {
namespace {

// The settings are read into a buffer of 7 characters including its NUL.
constexpr std::size_t kWertZeichen = 6;

float wertLesen(const ZeitraumSchluesselLesen& lesen, std::string_view schluessel, std::string_view vorgabe) {
  const auto vorgabeWert = static_cast<float>(*vb::ParseGerman(vorgabe));
  const std::optional<std::string> roh = lesen(schluessel);
  // A missing key gives the default and an empty value gives 0. Text that does not parse as a
  // German number gives the default again, so "abc" under RVB yields 19.5.
  if (!roh) return vorgabeWert;
  // Only the first six characters count, so "1234567" is read as 123456.
  const std::string text = utf8::left(*roh, kWertZeichen);
  if (text.empty()) return 0.0f;
  const std::optional<double> wert = vb::ParseGerman(text);
  return wert ? static_cast<float>(*wert) : vorgabeWert;
}

}  // namespace

void KommendesJahrLesen(SVTabellen& t, const ZeitraumSchluesselLesen& lesen) {
  constexpr int j = kKommendesJahrJahrescode;
  // Read every key first, then write, so a reader that throws leaves the tables alone.
  const float kvWest = wertLesen(lesen, "KVA", "3525");
  const float kvOst = wertLesen(lesen, "KVN", "3525");
  const float rvWest = wertLesen(lesen, "RVA", "5250");
  const float rvOst = wertLesen(lesen, "RVN", "4450");
  const float knappWest = wertLesen(lesen, "KNAPA", "6350");
  const float knappOst = wertLesen(lesen, "KNAPN", "5350");
  const float rvSatz = wertLesen(lesen, "RVB", "19,5");
  const float avSatz = wertLesen(lesen, "AVB", "6,5");
  const float pvSatz = wertLesen(lesen, "PVB", "1,7");
  const float knappZusatz = wertLesen(lesen, "KNAZUP", "6,4");
  const float gerWest = wertLesen(lesen, "GVA", "400");
  const float gerOst = wertLesen(lesen, "GVN", "400");
  const float gerKnappWest = wertLesen(lesen, "KNAZUA", "400");
  const float gerKnappOst = wertLesen(lesen, "KNAZUN", "400");

  // Called once, after every read has succeeded and before the first write.
  t.EintraegeGeaendert();
  // The health ceiling of each region is written to the care table as well.
  t.BBGKrankenTab[SVTabellen::Index(j, 0)] = kvWest;
  t.BBGPflegeTab[SVTabellen::Index(j, 0)] = kvWest;
  t.BBGKrankenTab[SVTabellen::Index(j, 1)] = kvOst;
  t.BBGPflegeTab[SVTabellen::Index(j, 1)] = kvOst;
  // The pension ceiling of each region also serves as its unemployment ceiling. The third index 1
  // of the pension and GeringGrenze tables takes the KNAP and KNAZU values.
  t.BBGRenteTab[SVTabellen::Index(j, 0, 0)] = rvWest;
  t.BBGArbeitslosTab[SVTabellen::Index(j, 0)] = rvWest;
  t.BBGRenteTab[SVTabellen::Index(j, 1, 0)] = rvOst;
  t.BBGArbeitslosTab[SVTabellen::Index(j, 1)] = rvOst;
  t.BBGRenteTab[SVTabellen::Index(j, 0, 1)] = knappWest;
  t.BBGRenteTab[SVTabellen::Index(j, 1, 1)] = knappOst;
  t.RVSatzTab[SVTabellen::Jahresindex(j)] = rvSatz;
  t.AVSatzTab[SVTabellen::Jahresindex(j)] = avSatz;
  t.PVSatzTab[SVTabellen::Jahresindex(j)] = pvSatz;
  t.KnappschaftZusatzSatzTab[SVTabellen::Jahresindex(j)] = knappZusatz;
  t.GeringGrenzeTab[SVTabellen::Index(j, 0, 0)] = gerWest;
  t.GeringGrenzeTab[SVTabellen::Index(j, 1, 0)] = gerOst;
  t.GeringGrenzeTab[SVTabellen::Index(j, 0, 1)] = gerKnappWest;
  t.GeringGrenzeTab[SVTabellen::Index(j, 1, 1)] = gerKnappOst;
}

}  // namespace mv::rules
