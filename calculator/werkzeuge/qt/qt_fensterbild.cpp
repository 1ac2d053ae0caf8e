/*
 * Grabs the widget's top-level window and encodes it in the given format; a deleted widget gives
 * an empty vector.
 */
#include "calculator/werkzeuge/qt/qt_fensterbild.h"

#include "platform/qt/fensterhilfen.h"

namespace mv::calc {

std::vector<std::uint8_t> QtFensterbild::kodieren(const char* format) {
  if (!fenster_) return {};
  return Bildbytes(fenster_->window()->grab(), format);
}

}  // namespace mv::calc
