#pragma once
// The results table as tab-separated text for the clipboard (format
// `ErgebnisTabellenText`), built from what the window shows at that moment.
//
// Lines end in CR LF, cells are separated by TAB. The header lines 3, 4 and 5
// and the closing net-gain line carry one CR LF more, so an empty line
// follows each. With a chart shown every row line has three cells; without a
// chart two empty cells stand between the before and the after value, under
// the headings of four labels outside the window. Rows are copied whether
// they are shown or not; the value-account row "Wertkonto:" has its own line
// after the wage-increase row.
#include <string>

namespace mv::results {

class ErgebnisForm;

std::string ErgebnisTabellenText(const ErgebnisForm& fenster);

}  // namespace mv::results
