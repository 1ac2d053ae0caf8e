#pragma once
// What both executables do before their windows: German texts and number
// forms whatever the host's locale, and the ports of the run.
#include <QTranslator>

#include "platform/ports.h"

namespace mv::app {

// Qt's own dialog and button texts from its German translation (loaded into
// `texte`, which must live as long as the application), German number forms
// in Qt widgets. Money and number texts of the program never use the locale.
void DeutschEinstellen(QTranslator& texte);

// The desktop's ports; in a screenshot run the message boxes go to
// `unbeantwortet`, as nobody is there to answer them.
Ports Programmports(const Ports& desktop, bool screenshot, UserDialogs& unbeantwortet);

}  // namespace mv::app
