/*
 * Reads the reference CSV from the source tree into one Referenzfall per row. Blank lines and
 * lines starting with '#' are skipped, and the first line left is taken as the header. Each row is
 * split on commas and the fields are mapped by fixed column index. Columns 5, 16 and 18 are never
 * read. Year, month and class go through std::stoi, so an empty field there throws, while pkv and
 * pva go through Zahl, which turns an empty field into 0.
 */
#include "rules/tests/referenzfaelle.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mv::referenz {

std::vector<Referenzfall> ReferenzfaelleLesen() {
  const std::string pfad = std::string(MEROVANT_SOURCE_DIR) + "/rules/tests/data/wage-tax-reference.csv";
  std::ifstream datei(pfad);
  if (!datei) throw std::runtime_error("Referenzdatei nicht lesbar: " + pfad);
  std::vector<Referenzfall> faelle;
  std::string zeile;
  bool kopf = true;
  while (std::getline(datei, zeile)) {
    if (zeile.empty() || zeile[0] == '#') continue;
    if (kopf) {  // the column names
      kopf = false;
      continue;
    }
    std::vector<std::string> f;
    std::stringstream ss(zeile);
    std::string feld;
    while (std::getline(ss, feld, ',')) f.push_back(feld);
    // std::getline does not yield an empty last field after a trailing comma, so it is added here
    // to keep the column count. A row that still has too few columns makes f.at throw
    // std::out_of_range.
    if (zeile.back() == ',') f.push_back("");
    Referenzfall c;
    c.id = f.at(0);
    c.jahr = std::stoi(f.at(1));
    c.monat = std::stoi(f.at(2));
    c.klasse = std::stoi(f.at(3));
    c.lohn = f.at(4);
    c.zkf = f.at(6);
    c.kirche = f.at(7) == "1";
    c.kvz = f.at(8);
    c.rv = f.at(9);
    c.pkv = static_cast<int>(Zahl(f.at(10)));
    c.pkpv = f.at(11);
    c.pkpvagz = f.at(12);
    c.pvs = f.at(13) == "1";
    c.pvz = f.at(14) == "1";
    c.pva = static_cast<int>(Zahl(f.at(15)));
    c.faktor = f.at(17);
    c.lst = f.at(19);
    c.soli = f.at(20);
    c.kistBasis = f.at(21);
    c.kist8 = f.at(22);
    c.kist9 = f.at(23);
    faelle.push_back(std::move(c));
  }
  return faelle;
}

double Zahl(const std::string& feld) { return feld.empty() ? 0.0 : std::stod(feld); }

}  // namespace mv::referenz
