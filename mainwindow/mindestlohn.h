#pragma once
// The statutory minimum wage as the main window's "MiLo" button uses it: the
// hourly rate with the date it applies from, and the monthly minimum pay for
// a number of weekly hours.
//
// Policy: the rate of a calculation year is the next rate fixed by then (the
// date text says from when), so that a pay conversion planned in that year
// still holds after the coming increase.
#include <string>

namespace mv::mainwindow {

struct Mindestlohn {
  float Stundensatz = 0;   // € per hour; 0 for years the program holds no rate for
  std::string Datumstext;  // " ab 1.1.2025 ", empty with the rate 0
};

// `jahrescode` = calendar year - 1900.
Mindestlohn MindestlohnFuer(int jahrescode);

// Weeks per month of the monthly minimum pay.
inline constexpr double kWochenJeMonat = 4.34;

// wochenstunden × (stundensatz × 4.34), in double precision, half up to cents.
double Mindestmonatslohn(double wochenstunden, float stundensatz);

// Weekly hours above this are refused.
inline constexpr double kHoechsteWochenstunden = 48;

}  // namespace mv::mainwindow
