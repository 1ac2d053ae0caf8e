#pragma once
// Colours as the original stores them, for control state and views.
#include <cstdint>

namespace mv {

// The system colours of the original's palette that the windows use, by
// their index (the low byte of the colour value 0x800000nn).
enum class SystemColour : std::uint8_t {
  WindowBackground = 5,
  WindowText = 8,
  Highlight = 13,
  HighlightText = 14,
  ButtonFace = 15,
  ButtonShadow = 16,
  GrayText = 17,
  ButtonText = 18,
  InfoText = 23,
  InfoBackground = 24,
};

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

// A colour as the original stores it: 0x00BBGGRR for a plain colour (red in
// the low byte, so &HFF is red and &HFF0000 blue), or 0x800000nn for system
// colour nn, which a view takes from its own palette.
class Colour {
 public:
  constexpr Colour() = default;  // black
  static constexpr Colour fromOle(std::uint32_t value) { return Colour(value); }
  static constexpr Colour fromRgb(Rgb rgb) {
    return Colour(static_cast<std::uint32_t>(rgb.red) | (static_cast<std::uint32_t>(rgb.green) << 8) |
                  (static_cast<std::uint32_t>(rgb.blue) << 16));
  }
  static constexpr Colour rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return fromRgb(Rgb{red, green, blue});
  }
  static constexpr Colour system(SystemColour index) {
    return Colour(kSystemFlag | static_cast<std::uint32_t>(index));
  }

  constexpr std::uint32_t ole() const { return value_; }
  constexpr bool isSystem() const { return (value_ & kSystemFlag) != 0; }
  // Only meaningful when isSystem().
  constexpr SystemColour systemColour() const { return static_cast<SystemColour>(value_ & 0xFF); }
  // Only meaningful when !isSystem().
  constexpr Rgb toRgb() const {
    return Rgb{static_cast<std::uint8_t>(value_ & 0xFF), static_cast<std::uint8_t>((value_ >> 8) & 0xFF),
               static_cast<std::uint8_t>((value_ >> 16) & 0xFF)};
  }

  friend constexpr bool operator==(Colour, Colour) = default;

 private:
  static constexpr std::uint32_t kSystemFlag = 0x80000000u;
  constexpr explicit Colour(std::uint32_t value) : value_(value) {}
  std::uint32_t value_ = 0;
};

}  // namespace mv
