#pragma once
// The clipboard's link format on the desktop: the link text as UTF-8 under a
// MIME type of our own, beside the plain text.
#include "calculator/fernsteuerung/verknuepfung.h"

namespace mv::calc {

inline constexpr const char* kLinkMimeTyp = "application/x-merovant-link";

class QtLinkablage : public Linkablage {
 public:
  std::optional<std::string> link() const override;
  void setzen(const std::string& link, const std::string& text) override;
};

}  // namespace mv::calc
