#pragma once
// The official monthly wage-tax cases of data/wage-tax-reference.csv, one
// record per row, fields as the file writes them ("." decimals, empty where
// the file leaves a column empty). Shared by the rules' and the engine's
// reference checks and the benchmarks.
#include <string>
#include <vector>

namespace mv::referenz {

struct Referenzfall {
  std::string id;
  int jahr = 0;
  int monat = 0;
  int klasse = 0;
  std::string lohn;     // taxable monthly gross
  std::string zkf;      // child allowances
  bool kirche = false;  // liable to church tax
  std::string kvz;      // health add-on rate, %
  std::string rv;       // west, east, none
  int pkv = 0;          // 0 statutory, 1 private, 2 private with employer subsidy
  std::string pkpv;     // private premium per month
  std::string pkpvagz;  // employer subsidy per month (2026)
  bool pvs = false;     // Saxony care rate
  bool pvz = false;     // childless surcharge
  int pva = 0;          // children counted for the care discount
  std::string faktor;   // class-IV factor, empty = none
  std::string lst, soli, kistBasis, kist8, kist9;  // official monthly results
};

// Every case of the stored file; throws std::runtime_error when it cannot be read.
std::vector<Referenzfall> ReferenzfaelleLesen();

// A "."-decimal field as a number; the empty field is 0.
double Zahl(const std::string& feld);

}  // namespace mv::referenz
