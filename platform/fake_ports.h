#pragma once
// Recording fakes of the ports for tests: scripted answers go in, every call
// is recorded in order. Nothing here touches the desktop.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ports.h"

namespace mv {

// Answers are taken from the scripts in order. A message box without a
// scripted answer is answered with its default button and an input box with
// its default text, as if the user pressed Enter. A scripted answer that the
// box does not offer (Yes for an OK box) throws std::logic_error: the test
// expected another box.
class FakeUserDialogs : public UserDialogs {
 public:
  std::deque<MessageAnswer> answers;
  std::deque<std::optional<std::string>> inputs;  // nullopt = Cancel

  std::vector<MessageRequest> messages;
  std::vector<InputRequest> inputRequests;
  // Both kinds in the order shown: "message: <title> | <text>", "input: <title> | <prompt>".
  std::vector<std::string> transcript;

  MessageAnswer message(const MessageRequest& request) override;
  std::optional<std::string> input(const InputRequest& request) override;
};

class FakeClock : public Clock {
 public:
  DateTime current{{2026, 3, 10}, 9, 30, 0};
  Date today() const override { return current.date; }
  DateTime now() const override { return current; }
};

class FakeScreen : public Screen {
 public:
  ScreenInfo info{1920, 1080, 1920, 1040, 96.0, 96.0};
  ScreenInfo primary() const override { return info; }
};

class FakePrinterList : public PrinterList {
 public:
  std::vector<std::string> printerNames;
  std::string defaultPrinter;
  std::vector<std::string> names() const override { return printerNames; }
  std::string defaultName() const override { return defaultPrinter; }
};

class FakeClipboard : public Clipboard {
 public:
  std::string currentText;
  std::vector<std::uint8_t> currentImage;
  std::string currentSvg;
  // "clear", "text", "image" in call order (a refused image is not recorded).
  std::vector<std::string> operations;

  void clear() override;
  void setText(const std::string& text) override;
  // Accepts any non-empty bytes (the fake does not decode).
  bool setImage(const std::vector<std::uint8_t>& encoded) override;
  // Recorded as "image+svg"; refuses empty bytes or a text without "<svg".
  bool setImageWithSvg(const std::vector<std::uint8_t>& encoded, const std::string& svg) override;
  std::string text() const override { return currentText; }
};

// Unscripted dialogs are cancelled ("").
class FakeFileDialogs : public FileDialogs {
 public:
  enum class Kind { Open, Save };
  struct Call {
    Kind kind;
    FileDialogRequest request;
  };
  std::deque<std::string> answers;
  std::vector<Call> calls;

  std::string open(const FileDialogRequest& request) override;
  std::string save(const FileDialogRequest& request) override;

 private:
  std::string answer(Kind kind, const FileDialogRequest& request);
};

// Every launch succeeds unless its path is listed in `missing`.
class FakeLauncher : public Launcher {
 public:
  struct Call {
    bool document;  // openDocument, else startProgram
    std::string path;
    std::vector<std::string> arguments;
  };
  std::vector<std::string> missing;
  std::vector<Call> calls;

  LaunchResult openDocument(const std::string& path) override;
  LaunchResult startProgram(const std::string& program, const std::vector<std::string>& arguments) override;

 private:
  LaunchResult result(const std::string& path) const;
};

// All fakes together; ports() hands them to the code under test.
struct FakePorts {
  FakeUserDialogs dialogs;
  FakeClock clock;
  FakeScreen screen;
  FakePrinterList printers;
  FakeClipboard clipboard;
  FakeFileDialogs files;
  FakeLauncher launcher;

  Ports ports() { return Ports{dialogs, clock, screen, printers, clipboard, files, launcher, nullptr}; }
};

}  // namespace mv
