#pragma once
// A measurer with simple known sizes: every character is a fifth of the
// point size wide (10 pt: 2 mm), a line is 0.4 of the point size high
// (10 pt: 4 mm). With `festeHoehe` every line is that high whatever the size.
#include <string_view>

#include "platform/utf8.h"
#include "printouts/schriftmesser.h"

namespace mv::printouts {

class FesteSchriftmetrik : public Schriftmesser {
 public:
  double festeHoehe = 0;
  void setSchrift(const Schrift& schrift) override { punkt_ = schrift.punkt; }
  double TextWidth(std::string_view text) const override {
    return static_cast<double>(utf8::length(text)) * punkt_ * 0.2;
  }
  double TextHeight(std::string_view) const override { return festeHoehe > 0 ? festeHoehe : punkt_ * 0.4; }

 private:
  double punkt_ = 10;
};

}  // namespace mv::printouts
