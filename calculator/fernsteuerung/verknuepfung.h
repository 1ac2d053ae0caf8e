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
//    request -> "NACK nicht-unterstuetzt". The service itself may answer
//    "NACK beschaeftigt" (a write while a box is open), "NACK
//    zu-viele-verbindungen" and "NACK zeitueberschreitung".
//  - A link to another program's item names the program (the part before
//    "|"), which is the file name of its socket in the links folder: it must
//    be a valid name that does not start with ".".
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv::calc {

inline constexpr const char* kVerknuepfungsAnwendung = "brevanto";
inline constexpr const char* kVerknuepfungsThema = "Form1";
inline constexpr std::size_t kHoechsteZeile = 512;
inline constexpr std::size_t kHoechsterName = 64;
// Connections the service holds at a time.
inline constexpr int kHoechsteVerbindungen = 64;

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

// The partner of a link target: program, topic and item as the protocol
// names them; nullopt when the target names no program whose link the
// service protocol can carry (no "|", or a name it refuses).
struct Linkpartnername {
  std::string anwendung;
  std::string thema;
  std::string element;
};
std::optional<Linkpartnername> PartnerAusLink(const Linkziel& ziel);

// true for a request line that writes (POKE).
bool IstSchreibanfrage(std::string_view zeile);

// The text of a DATA line for `element` of topic `thema`; nullopt for any
// other line.
std::optional<std::string> DatenAusZeile(std::string_view zeile, std::string_view thema, std::string_view element);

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

// The clipboard's link format: a link text carried beside the plain text in
// a format of its own, as the copy commands put it and the paste commands read it.
class Linkablage {
 public:
  virtual ~Linkablage() = default;
  // The link text the clipboard holds in the link format; nullopt when it holds none.
  virtual std::optional<std::string> link() const = 0;
  // Empties the clipboard, then puts the link and, beside it, the text.
  virtual void setzen(const std::string& link, const std::string& text) = 0;
};

// The link of a box of this program to another program's item (the client
// side of the links): the paste commands open it, the partner's changes
// arrive through it. The local link service's client implements it.
class Linkpartner {
 public:
  virtual ~Linkpartner() = default;
  // Links box `kasten` (0 gross, 1 tax class, 2 child allowances) to `ziel`,
  // replacing the box's link. Every later text of the partner's item reaches
  // `aenderung`, after the handler that received it has returned. Returns the
  // item's current text; nullopt when no partner answers or it refuses the
  // item (the box stays unlinked), or when the first text is still on its way.
  virtual std::optional<std::string> verknuepfen(int kasten, const Linkziel& ziel,
                                                 std::function<void(const std::string&)> aenderung) = 0;
};

}  // namespace mv::calc
