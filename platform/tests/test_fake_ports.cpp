/*
 * Checks the test doubles behind Ports. FakePorts hands out a Ports whose members reach its public
 * fakes, which record every call and answer from scripts set by the test. Message boxes and input
 * prompts go into one transcript in call order, and unscripted file dialogs behave as cancelled.
 */
#include "platform/fake_ports.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

// The fakes stand in for the user in window-model tests; these checks guard
// the answering rules those tests rely on.

TEST(FakeUserDialogs, ScriptedAnswersInOrderThenTheDefaultButton) {
  FakePorts fake;
  // dialogs refers into fake, so answers scripted on fake.dialogs after this line still reach it.
  UserDialogs& dialogs = fake.ports().dialogs;
  fake.dialogs.answers = {MessageAnswer::No, MessageAnswer::Yes};

  // The first scripted answer, No, gives false; the second, Yes, answers the next question.
  EXPECT_FALSE(dialogs.askYesNo("Möchten Sie das Programm beenden?", "Achtung!", MessageAnswer::No));
  EXPECT_TRUE(dialogs.askYesNo("Änderungen speichern?"));
  // Script used up: Enter presses the default button.
  EXPECT_FALSE(dialogs.askYesNo("Noch einmal?", "", MessageAnswer::No));
  dialogs.warn("Bitte VWL-Werte korrekt eingeben!");

  // All four boxes are recorded, the warning included: the yes/no boxes carry the question icon
  // and the given title, and warn carries the warning icon with only OK.
  ASSERT_EQ(fake.dialogs.messages.size(), 4u);
  EXPECT_EQ(fake.dialogs.messages[0].title, "Achtung!");
  EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Question);
  EXPECT_EQ(fake.dialogs.messages[3].icon, MessageIcon::Warning);
  EXPECT_EQ(fake.dialogs.messages[3].buttons, MessageButtons::Ok);
}

TEST(FakeUserDialogs, AnAnswerTheBoxDoesNotOfferIsATestError) {
  FakeUserDialogs dialogs;
  dialogs.answers = {MessageAnswer::Yes};
  // inform offers only OK, so the scripted Yes cannot apply and the fake throws logic_error rather
  // than ignore it.
  EXPECT_THROW(dialogs.inform("Datei gespeichert."), std::logic_error);
}

TEST(FakeUserDialogs, InputsAndMessagesShareOneTranscript) {
  FakeUserDialogs dialogs;
  // A nullopt input script stands for cancelling; once the inputs are used up, input returns its
  // default text, here "40".
  dialogs.inputs = {std::nullopt};
  EXPECT_EQ(dialogs.askPassword("Passwort:", "Anmeldung"), std::nullopt);  // cancelled
  EXPECT_EQ(dialogs.input({"Wochenstunden:", "MiLo", "40", false}), "40");  // unscripted: default text
  dialogs.inform("Fertig", "Info");

  // Each entry reads "kind: title | prompt".
  const std::vector<std::string> expected = {"input: Anmeldung | Passwort:", "input: MiLo | Wochenstunden:",
                                             "message: Info | Fertig"};
  EXPECT_EQ(dialogs.transcript, expected);
  // askPassword is recorded as an input request with the password flag set.
  EXPECT_TRUE(dialogs.inputRequests[0].password);
}

TEST(FakeOtherPorts, FileDialogsCancelWhenUnscriptedAndLauncherReportsMissingPaths) {
  FakePorts fake;
  Ports ports = fake.ports();
  fake.files.answers = {"/daten/Fall.kvr"};
  EXPECT_EQ(ports.files.save({"Speichern", "/daten", "Fall", "Fälle (*.kvr)|*.kvr|", "kvr", true}),
            "/daten/Fall.kvr");
  // An unscripted dialog returns the empty path, that is, cancel; every call is still recorded
  // with its kind and request.
  EXPECT_EQ(ports.files.open({}), "");
  ASSERT_EQ(fake.files.calls.size(), 2u);
  EXPECT_EQ(fake.files.calls[0].kind, FakeFileDialogs::Kind::Save);
  EXPECT_EQ(fake.files.calls[0].request.defaultExtension, "kvr");

  // A path listed in missing makes openDocument fail with a reason naming it. startProgram's
  // arguments sit in calls[1] because openDocument was calls[0].
  fake.launcher.missing = {"/opt/kuvendo.pdf"};
  const LaunchResult missing = ports.launcher.openDocument("/opt/kuvendo.pdf");
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.reason.find("/opt/kuvendo.pdf"), std::string::npos);
  EXPECT_TRUE(ports.launcher.startProgram("gnome-calculator", {"--mode", "basic"}).ok);
  EXPECT_EQ(fake.launcher.calls[1].arguments, (std::vector<std::string>{"--mode", "basic"}));

  // Clipboard operations are logged by name. setImage with an empty image returns false and is not
  // logged, and the text set before stays.
  ports.clipboard.clear();
  ports.clipboard.setText("Kopf\tWert");
  EXPECT_FALSE(ports.clipboard.setImage({}));
  EXPECT_EQ(ports.clipboard.text(), "Kopf\tWert");
  EXPECT_EQ(fake.clipboard.operations, (std::vector<std::string>{"clear", "text"}));

  fake.clock.current = {{2015, 12, 1}, 8, 0, 0};
  // today() returns the date part of the current time set above.
  EXPECT_EQ(ports.clock.today(), (Date{2015, 12, 1}));
}

}  // namespace
}  // namespace mv
