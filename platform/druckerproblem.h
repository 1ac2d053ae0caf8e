#pragma once
// The message every printout shows when its print job fails, before it
// abandons the job.
#include <string>
#include <string_view>

#include "platform/ports.h"

namespace mv {

// Warning icon, title "Druckerproblem", one OK button. `fehlernummer` and
// `beschreibung` name the failure.
MessageRequest DruckerProblemMeldung(long fehlernummer, std::string_view beschreibung);
void DruckerProblemMelden(UserDialogs& dialoge, long fehlernummer, std::string_view beschreibung);

}  // namespace mv
