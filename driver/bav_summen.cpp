/*
 * Forms the new BAV's employee and employer monthly parts from the BAV tab's inputs, with the
 * percentage-subsidy rule applied to a working conversion.
 */
#include "driver/bav_summen.h"

namespace mv::driver {

BAVSummen BAVSummenBilden(const BAVSummenEingaben& e, const Prozentzuschussregel& prozentzuschuss) {
  const Currency umwandlung = e.Umwandlung * e.EntgeltumwandlungAktiv;
  const Currency vwlAN = (e.VWLGesamtEingabe - e.VWLAGAnteilEingabe) * e.VWLInBAV;
  Currency w = umwandlung + vwlAN;
  const Currency e0 = e.VWLAGAnteilEingabe * e.VWLInBAV;

  BAVSummen s;
  Currency zuschuss;
  if (e.AGZuschussAktiv == 1) zuschuss = e.AGZuschussFix + prozentzuschuss(w) + e.AGVWLAnspruch;
  // Unticked, the subsidy stays zero. With VWL moved in, VWL 40 and employer share 26, the
  // employer part is 26 and the employee part gains 14.
  s.BAVAGBetrag = e0 + zuschuss;
  s.BAVANBetrag = umwandlung + vwlAN;
  s.Prozentzuschuss = prozentzuschuss(w);
  return s;
}

}  // namespace mv::driver
