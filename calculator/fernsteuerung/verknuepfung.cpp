/*
 * Parses and builds the texts of the calculator's link protocol: clipboard link texts, partner
 * names, and the request, DATA and NACK lines of the local link service. Bearbeiten handles one
 * request line. It splits the line with Wort, checks names with NameGueltig and a written value
 * with WertGueltig, then reads or writes the item through the Verknuepfungsquelle. Its Antwort
 * carries the answer line and, for ADVISE or UNADVISE, the item whose subscription the caller must
 * add or drop.
 */
#include "calculator/fernsteuerung/verknuepfung.h"

namespace mv::calc {

bool DienstEingeschaltet(const std::optional<std::string>& einstellung) { return einstellung && *einstellung == "1"; }

std::optional<Linkziel> LinkZerlegen(std::string_view linktext) {
  // Splits at the first "!", so "brevanto|Form1!DDE" gives topic "brevanto|Form1" and item "DDE";
  // any later "!" stays in the item.
  const std::size_t ausruf = linktext.find('!');
  if (ausruf != std::string_view::npos)
    return Linkziel{std::string(linktext.substr(0, ausruf)), std::string(linktext.substr(ausruf + 1))};
  // A "|" without "!" makes the whole text the topic, with the one-blank item.
  if (linktext.find('|') != std::string_view::npos) return Linkziel{std::string(linktext), " "};
  return std::nullopt;
}

std::string LinkText(std::string_view element) {
  return std::string(kVerknuepfungsAnwendung) + "|" + kVerknuepfungsThema + "!" + std::string(element);
}

bool NameGueltig(std::string_view name) {
  if (name.empty() || name.size() > kHoechsterName) return false;
  for (const char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::optional<Linkpartnername> PartnerAusLink(const Linkziel& ziel) {
  const std::size_t strich = ziel.thema.find('|');
  if (strich == std::string::npos) return std::nullopt;
  Linkpartnername p{ziel.thema.substr(0, strich), ziel.thema.substr(strich + 1), ziel.element};
  // NameGueltig runs first, so front() is only read on a non-empty name; a leading "." is refused
  // because the application names a socket file in the links folder.
  if (!NameGueltig(p.anwendung) || p.anwendung.front() == '.' || !NameGueltig(p.thema) || !NameGueltig(p.element))
    return std::nullopt;
  return p;
}

// Compares the first word; a line with no blank is compared whole, so "POKE" alone counts and
// "POKES x" does not.
bool IstSchreibanfrage(std::string_view zeile) { return zeile.substr(0, zeile.find(' ')) == "POKE"; }

std::optional<std::string> DatenAusZeile(std::string_view zeile, std::string_view thema, std::string_view element) {
  const std::string kopf = "DATA " + std::string(thema) + " " + std::string(element) + " ";
  // The text is everything after the exact prefix "DATA <thema> <element> ", so it may be empty or
  // hold blanks, and an extra blank after the item becomes part of the text.
  if (zeile.substr(0, kopf.size()) != kopf) return std::nullopt;
  return std::string(zeile.substr(kopf.size()));
}

std::string DatenZeile(std::string_view element, std::string_view text) {
  return std::string("DATA ") + kVerknuepfungsThema + " " + std::string(element) + " " + std::string(text);
}

namespace {

// The next blank-separated word; the rest follows it.
std::string_view Wort(std::string_view& rest) {
  // With no blank left, the whole rest is the word and rest becomes empty; two blanks in a row
  // give an empty word, which NameGueltig later refuses.
  const std::size_t ende = rest.find(' ');
  const std::string_view wort = rest.substr(0, ende);
  rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
  return wort;
}

bool WertGueltig(std::string_view text) {
  if (text.size() > kHoechsterName) return false;
  // The limit counts bytes; bytes from 0x80 up pass, so UTF-8 text is taken, and only control
  // bytes and DEL refuse.
  for (const unsigned char c : text)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

Antwort Nack(const char* grund) { return {std::string("NACK ") + grund, {}, {}}; }

}  // namespace

Antwort Bearbeiten(std::string_view zeile, Verknuepfungsquelle& quelle) {
  if (zeile.size() > kHoechsteZeile) return Nack("zeile-zu-lang");
  std::string_view rest = zeile;
  const std::string_view befehl = Wort(rest);
  const bool anfrage = befehl == "REQUEST";
  const bool abo = befehl == "ADVISE";
  const bool abbestellen = befehl == "UNADVISE";
  const bool schreiben = befehl == "POKE";
  if (!anfrage && !abo && !abbestellen && !schreiben) return Nack("nicht-unterstuetzt");
  const std::string_view thema = Wort(rest);
  // Only POKE takes the item as one word and leaves the value in rest, so "POKE Form1 DDE 3000,00"
  // gives item "DDE" and value "3000,00"; other requests take the whole remainder as the item, so
  // "REQUEST Form1 DDE x" fails the name check.
  const std::string_view element = schreiben ? Wort(rest) : rest;
  if (!NameGueltig(thema) || !NameGueltig(element)) return Nack("ungueltiger-name");
  if (thema != kVerknuepfungsThema) return Nack("unbekanntes-thema");
  // Reading comes first, so an unknown item is refused the same way for every request before
  // UNADVISE or POKE act.
  const std::optional<std::string> wert = quelle.lesen(element);
  if (!wert) return Nack("unbekanntes-element");
  // UNADVISE only acknowledges and names the item in abbestellt; dropping the subscription is left
  // to the caller.
  if (abbestellen) return {"ACK", {}, std::string(element)};
  if (schreiben) {
    if (quelle.nurLesen(element)) return Nack("nur-lesen");
    if (!WertGueltig(rest)) return Nack("ungueltiger-wert");
    quelle.schreiben(element, rest);
    return {"ACK", {}, {}};
  }
  // REQUEST and ADVISE both answer with the current text; ADVISE also sets abonniert so the caller
  // can send later changes.
  Antwort a{DatenZeile(element, *wert), {}, {}};
  if (abo) a.abonniert = std::string(element);
  return a;
}

}  // namespace mv::calc
