#pragma once
// Logo pictures through Qt's image reader, with limits: JPEG and BMP only
// (by content, not by name), files up to 20 MB, pictures up to 10000 pixels
// a side and 128 MB decoded. Anything else counts as no picture.
#include "settings/vvl_einst.h"

namespace mv::qtview {

class QtBildleser : public settings::Bildleser {
 public:
  std::optional<settings::Bildgroesse> groesse(const std::string& pfad) override;
  bool liestSvg() const override;
};

}  // namespace mv::qtview
