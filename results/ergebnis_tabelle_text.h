#pragma once
// The results table as tab-separated text for the clipboard (format
// `ErgebnisTabellenText`), built from what the window shows at that moment.
//
// Lines end in CR LF, cells are separated by TAB. The header lines 3, 4 and 5
// and the last line carry one CR LF more, so an empty line follows each.
// With a chart shown every row line has three cells; without a chart two
// empty cells stand between the before and the after value, under the
// headings of four labels outside the window. The copy holds what the window
// shows: a row the window hides is left out, a cell it hides is empty; the
// value-account row "Wertkonto:" has its own line after the wage-increase
// row, and the company-pension gain "BAV-Plus im Monat:" follows the net gain
// while the employee view shows it.
#include <string>

namespace mv::results {

class ErgebnisForm;

std::string ErgebnisTabellenText(const ErgebnisForm& fenster);

}  // namespace mv::results
