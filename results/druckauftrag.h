#pragma once
// The print dispatch of the results window as rules: which statement prints,
// the name of the print job, and the warning for December 2015.
#include <string>

#include "results/ergebnis_dienste.h"

namespace mv::results {

struct AuftragsnamenAngaben {
  std::string ANName;
  std::string ANVorname;
  std::string KundeGeburtsdatum;  // "dd.mm.yyyy" or empty
  std::string SpeichDatum;        // today as "yymmdd"
  int DateiNameDatum = 0;         // 1 = names with date
  bool arbeitnehmerSicht = true;  // the view shown
};

// The job name: without `DateiNameDatum` the surname (at most 20 characters),
// then, when a birth date is given, "_" and the birth date with its points as
// "_"; with it surname "_" first
// name (at most 22 characters together), "_E_" (employee view) or "_G_"
// (employer view) and the date. In the names the first three blanks become
// "_". The result is cleaned to a plain file name (it may become one in a
// print-to-file queue).
std::string Auftragsname(const AuftragsnamenAngaben& a);

// The statement of the view: the older personnel-cost form when it is
// chosen, else the employee or the employer statement.
Ergebnisformular FormularFuer(bool arbeitnehmerSicht, int altesFormular);

// December 2015 computed the tax-free allowances of the whole year
// retroactively, so a statement of that month misleads; the user is asked.
bool DruckWarnungNoetig(int jahrescode, int rechenMonat);
extern const char* const kDezember2015Warnung;

}  // namespace mv::results
