#pragma once
// The program's doors to the desktop: dialogs, clock, screen, printers,
// clipboard, file dialogs and outside programs. Window models and start-up
// code talk to these interfaces only, so every ordered sequence of messages
// and questions runs in tests against the recording fakes (fake_ports.h);
// the product uses the Qt implementations (qt/qt_ports.h).
//
// All texts are UTF-8 and are passed in by the caller in German, as shown.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mv {

// --- Message and input boxes ---------------------------------------------------

enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
  std::string text;
  std::string title;  // empty: the application's title
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  // The button that Enter presses; it must be one of `buttons`
  // (the first button when it is not).
  MessageAnswer defaultAnswer = MessageAnswer::Ok;
};

struct InputRequest {
  std::string prompt;
  std::string title;  // empty: the application's title
  std::string defaultText;
  bool password = false;  // the entry shows no text; the answer is never logged
};

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  // Modal; returns the button pressed (closing the box counts as Cancel,
  // or as No where there is no Cancel, or as Ok for a box with only OK).
  virtual MessageAnswer message(const MessageRequest& request) = 0;
  // Modal; the entered text, or nullopt when the user cancels.
  virtual std::optional<std::string> input(const InputRequest& request) = 0;

  void inform(std::string text, std::string title = {}) {
    message({std::move(text), std::move(title), MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
  }
  void warn(std::string text, std::string title = {}) {
    message({std::move(text), std::move(title), MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
  }
  // A Yes/No question; true for Yes.
  bool askYesNo(std::string text, std::string title = {}, MessageAnswer defaultAnswer = MessageAnswer::Yes) {
    return message({std::move(text), std::move(title), MessageIcon::Question, MessageButtons::YesNo,
                    defaultAnswer}) == MessageAnswer::Yes;
  }
  std::optional<std::string> askPassword(std::string prompt, std::string title = {}) {
    return input({std::move(prompt), std::move(title), {}, true});
  }
};

// --- Clock ---------------------------------------------------------------------

struct Date {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  friend constexpr auto operator<=>(const Date&, const Date&) = default;
};

struct DateTime {
  Date date;
  int hour = 0;
  int minute = 0;
  int second = 0;
  friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
};

// Local date and time of the user.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Date today() const = 0;
  virtual DateTime now() const = 0;
};

// --- Screen ------------------------------------------------------------------------

struct ScreenInfo {
  int widthPx = 0;   // whole screen
  int heightPx = 0;
  int availableWidthPx = 0;  // without panels and task bars
  int availableHeightPx = 0;
  double dpiX = 96.0;  // logical dots per inch
  double dpiY = 96.0;
  // Window positions of the original are in twips, 1440 per inch.
  double twipsPerPixelX() const { return 1440.0 / dpiX; }
  double twipsPerPixelY() const { return 1440.0 / dpiY; }
};

class Screen {
 public:
  virtual ~Screen() = default;
  // The primary screen; all sizes 0 when there is none.
  virtual ScreenInfo primary() const = 0;
};

// --- Printers ----------------------------------------------------------------------

class PrinterList {
 public:
  virtual ~PrinterList() = default;
  // Installed printers by their exact names; empty when there are none (or no
  // print service answers).
  virtual std::vector<std::string> names() const = 0;
  // The system's default printer, "" when there is none.
  virtual std::string defaultName() const = 0;
};

// --- Clipboard -----------------------------------------------------------------------

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void clear() = 0;
  // Replaces the clipboard's content with the text.
  virtual void setText(const std::string& text) = 0;
  // Replaces the content with a picture given as encoded image bytes (PNG);
  // false, with the clipboard unchanged, when the bytes are not a picture.
  virtual bool setImage(const std::vector<std::uint8_t>& encoded) = 0;
  // The same picture together with its drawing as an SVG document, which
  // drawing programs paste as shapes (where Windows offered a metafile);
  // false, with the clipboard unchanged, when either is not what it claims.
  virtual bool setImageWithSvg(const std::vector<std::uint8_t>& encoded, const std::string& svg) = 0;
  virtual std::string text() const = 0;
};

// --- File dialogs ----------------------------------------------------------------------

struct FileDialogRequest {
  std::string title;
  std::string folder;    // start folder
  std::string fileName;  // proposed name (without folder)
  // Pairs of description and patterns, each followed by "|", patterns within
  // a pair separated by ";": "Berechnungsfälle (*.kvr)|*.kvr|Alle Dateien|*.*|".
  std::string filter;
  std::string defaultExtension;  // without point, added to a typed name without one
  // Save only: ask before replacing an existing file.
  bool confirmOverwrite = true;
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Modal; the chosen file's full path, or "" when the user cancels.
  // open() accepts only existing files.
  virtual std::string open(const FileDialogRequest& request) = 0;
  virtual std::string save(const FileDialogRequest& request) = 0;
};

// --- Outside programs and documents --------------------------------------------------------

struct LaunchResult {
  bool ok = false;
  std::string reason;  // German, for a message; empty when ok
};

// Starts programs and opens documents without a shell: the path and each
// argument reach the program exactly as given.
class Launcher {
 public:
  virtual ~Launcher() = default;
  // Opens a document with the desktop's program for its type.
  virtual LaunchResult openDocument(const std::string& path) = 0;
  // Starts a program (a path, or a name looked up in PATH) and does not wait.
  virtual LaunchResult startProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// --- Unsaved changes ---------------------------------------------------------------------------

// Asked before the current case is given up (quitting from any window, loading
// another case, an import) while it holds changes that were not saved. The
// application wires it to the one save sequence of the case.
class UnsavedChanges {
 public:
  virtual ~UnsavedChanges() = default;
  // Whether the case holds changes that were not saved.
  virtual bool pending() const = 0;
  // Asks whether to save them: "Ja" runs the save sequence and goes on only
  // when the case was saved, "Nein" goes on, "Abbrechen" stops. True: go on.
  virtual bool resolve() = 0;
};

// --- All of them -------------------------------------------------------------------------------

// The set a window model receives; the owner (the application or a test's
// FakePorts) keeps the objects alive.
struct Ports {
  UserDialogs& dialogs;
  Clock& clock;
  Screen& screen;
  PrinterList& printers;
  Clipboard& clipboard;
  FileDialogs& files;
  Launcher& launcher;
  UnsavedChanges* unsaved;  // null: nothing is asked about unsaved changes
};

// The question about unsaved changes, where one is pending: nullopt when
// there is nothing to ask (the caller asks its own question, if any), else
// whether to go on.
inline std::optional<bool> ResolveUnsavedChanges(const Ports& ports) {
  if (ports.unsaved == nullptr || !ports.unsaved->pending()) return std::nullopt;
  return ports.unsaved->resolve();
}

}  // namespace mv
