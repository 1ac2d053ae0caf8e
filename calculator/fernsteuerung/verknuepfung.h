#pragma once
// Links between the calculator and other programs of the same user: the link
// text of the clipboard, the items the calculator offers and takes, and the
// line protocol of the local link service that stands in for the calculator's
// DDE server and client.
//
// Policies:
//  - The service answers only programs of the user who runs the calculator
//    (the transport checks the peer, see qt/lokaler_dienst.h) and is off unless
//    the settings switch it on ([Fernsteuerung] "Dienst" = "1").
//  - Items are those of the calculator window, under the topic "Form1":
//    "SteuernDDE", "DDESoli", "DDEKi" (wage tax, surcharge, church tax) are
//    read-only; "DDE" (gross), "DDEStK" (tax class) and "MehrKind" (child
//    allowances) take a text that runs the same handling as a link update of
//    the calculator's boxes.
//  - One request per line, UTF-8, at most `kHoechsteZeile` bytes. Names are
//    checked ([A-Za-z0-9._-], at most 64 characters); a value written is at
//    most 64 characters without control characters. Anything else is refused
//    with "NACK <reason>", never carried out.
//  - Requests: "REQUEST <topic> <item>" -> "DATA <topic> <item> <text>";
//    "ADVISE <topic> <item>" -> DATA now and at every later change of the
//    item's text (hot link); "UNADVISE <topic> <item>" -> "ACK";
//    "POKE <topic> <item> <text>" -> "ACK"; "EXECUTE ..." and every other
//    request -> "NACK nicht-unterstuetzt".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv::calc {

inline constexpr const char* kVerknuepfungsAnwendung = "brevanto";
inline constexpr const char* kVerknuepfungsThema = "Form1";
inline constexpr std::size_t kHoechsteZeile = 512;
inline constexpr std::size_t kHoechsterName = 64;

// The settings key that switches the service on.
inline constexpr const char* kDienstAbschnitt = "Fernsteuerung";
inline constexpr const char* kDienstSchluessel = "Dienst";
// On only for the exact text "1"; a missing key or any other value is off.
bool DienstEingeschaltet(const std::optional<std::string>& einstellung);

// A link text "application|topic!item", split as the paste command splits it:
// before the first "!" the link topic, after it the item; a text with "|" but
// no "!" links to the whole text with the item " "; any other text is no link.
struct Linkziel {
  std::string thema;    // "application|topic"
  std::string element;
};
std::optional<Linkziel> LinkZerlegen(std::string_view linktext);

// The link text the copy commands put on the clipboard for an item.
std::string LinkText(std::string_view element);

bool NameGueltig(std::string_view name);

// The items and their handling, provided by the calculator's engine binding.
class Verknuepfungsquelle {
 public:
  virtual ~Verknuepfungsquelle() = default;
  // The item's current text; nullopt for an item that does not exist.
  virtual std::optional<std::string> lesen(std::string_view element) const = 0;
  virtual bool nurLesen(std::string_view element) const = 0;
  // Applies a text written to a writable item (runs its handling).
  virtual void schreiben(std::string_view element, std::string_view text) = 0;
};

struct Antwort {
  std::string zeile;                 // the answer line, without line end
  std::optional<std::string> abonniert;    // ADVISE: the item now linked
  std::optional<std::string> abbestellt;   // UNADVISE: the item no longer linked
};

// One request line (without its line end) against the items.
Antwort Bearbeiten(std::string_view zeile, Verknuepfungsquelle& quelle);

// The DATA line of an item's current text.
std::string DatenZeile(std::string_view element, std::string_view text);

}  // namespace mv::calc
