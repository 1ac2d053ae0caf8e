/*
 * Implements the recording test fakes. Each call is logged first and then answered from a deque
 * script taken front-first, with a default once the script is empty. FakeUserDialogs checks every
 * scripted answer against the buttons of the box; FakeClipboard holds only the content of the last
 * accepted setter; FakeLauncher fails only for paths listed in missing.
 */
#include "platform/fake_ports.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace mv {

namespace {

bool offers(MessageButtons buttons, MessageAnswer answer) {
  switch (buttons) {
    case MessageButtons::Ok:
      return answer == MessageAnswer::Ok;
    case MessageButtons::OkCancel:
      return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
    case MessageButtons::YesNo:
      return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    case MessageButtons::YesNoCancel:
      return answer == MessageAnswer::Yes || answer == MessageAnswer::No || answer == MessageAnswer::Cancel;
  }
  // Reached only for a value outside the four enumerators; it offers nothing.
  return false;
}

// Used when the request's default answer is not among its buttons, for example a YesNo box with
// default Ok answers Yes.
MessageAnswer firstButton(MessageButtons buttons) {
  return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok
                                                                               : MessageAnswer::Yes;
}

}  // namespace

MessageAnswer FakeUserDialogs::message(const MessageRequest& request) {
  // Recording comes first, so a box whose scripted answer throws still shows up in messages and
  // transcript.
  messages.push_back(request);
  transcript.push_back("message: " + request.title + " | " + request.text);
  if (answers.empty()) {
    return offers(request.buttons, request.defaultAnswer) ? request.defaultAnswer : firstButton(request.buttons);
  }
  const MessageAnswer answer = answers.front();
  // The scripted answer is used up before the check, even when the check then throws.
  answers.pop_front();
  if (!offers(request.buttons, answer)) {
    throw std::logic_error("scripted answer not offered by the message box: " + request.text);
  }
  return answer;
}

std::optional<std::string> FakeUserDialogs::input(const InputRequest& request) {
  inputRequests.push_back(request);
  transcript.push_back("input: " + request.title + " | " + request.prompt);
  if (inputs.empty()) return request.defaultText;
  // A scripted nullopt plays the user pressing Cancel.
  std::optional<std::string> answer = std::move(inputs.front());
  inputs.pop_front();
  return answer;
}

void FakeClipboard::clear() {
  currentText.clear();
  currentImage.clear();
  currentSvg.clear();
  operations.emplace_back("clear");
}

void FakeClipboard::setText(const std::string& text) {
  // Each setter drops the other kinds of content, as replacing a clipboard's data does.
  currentText = text;
  currentImage.clear();
  currentSvg.clear();
  operations.emplace_back("text");
}

bool FakeClipboard::setImage(const std::vector<std::uint8_t>& encoded) {
  // A refused image leaves the earlier content in place and adds no operation.
  if (encoded.empty()) return false;
  currentText.clear();
  currentImage = encoded;
  currentSvg.clear();
  operations.emplace_back("image");
  return true;
}

bool FakeClipboard::setImageWithSvg(const std::vector<std::uint8_t>& encoded, const std::string& svg) {
  // The SVG check is only a search for "<svg"; the text is not parsed.
  if (encoded.empty() || svg.find("<svg") == std::string::npos) return false;
  currentText.clear();
  currentImage = encoded;
  currentSvg = svg;
  operations.emplace_back("image+svg");
  return true;
}

std::string FakeFileDialogs::open(const FileDialogRequest& request) { return answer(Kind::Open, request); }

std::string FakeFileDialogs::save(const FileDialogRequest& request) { return answer(Kind::Save, request); }

std::string FakeFileDialogs::answer(Kind kind, const FileDialogRequest& request) {
  // Every call is recorded, including unscripted ones, which answer "" as a cancelled dialog.
  calls.push_back(Call{kind, request});
  if (answers.empty()) return {};
  std::string path = std::move(answers.front());
  answers.pop_front();
  return path;
}

LaunchResult FakeLauncher::openDocument(const std::string& path) {
  calls.push_back(Call{true, path, {}});
  return result(path);
}

LaunchResult FakeLauncher::startProgram(const std::string& program, const std::vector<std::string>& arguments) {
  calls.push_back(Call{false, program, arguments});
  return result(program);
}

LaunchResult FakeLauncher::result(const std::string& path) const {
  // Matching is by exact string against the document path or program name.
  if (std::find(missing.begin(), missing.end(), path) != missing.end()) {
    return LaunchResult{false, "\"" + path + "\" wurde nicht gefunden."};
  }
  return LaunchResult{true, {}};
}

}  // namespace mv
