/*
 * Checks that DruckerProblemMelden shows exactly one warning box with only an OK button, titled
 * "Druckerproblem". Its text embeds the error number and the given description in a fixed
 * explanation of likely causes.
 */
#include "platform/druckerproblem.h"

#include <gtest/gtest.h>

#include "platform/fake_ports.h"

namespace mv {
namespace {

TEST(DruckerProblemMelden, ShowsTheWarningWithNumberAndDescription) {
  FakeUserDialogs dialoge;
  DruckerProblemMelden(dialoge, 482, "Druckerfehler");
  ASSERT_EQ(dialoge.messages.size(), 1u);
  const MessageRequest& m = dialoge.messages[0];
  EXPECT_EQ(m.title, "Druckerproblem");
  EXPECT_EQ(m.icon, MessageIcon::Warning);
  EXPECT_EQ(m.buttons, MessageButtons::Ok);
  // The description is followed by a comma and the fixed list of causes; the text must match byte
  // for byte, line breaks included.
  EXPECT_EQ(m.text,
            "Druck kann nicht korrekt ausgeführt werden, Fehlernummer: 482\n"
            "Druckerfehler,\n"
            "weil eine Schriftart (Courier New, Arial) nicht installiert oder defekt ist,\n"
            "weil Drucken auf einen Netzwerkdrucker nicht möglich ist,\n"
            "weil Drucken auf einen Drucker am USB-Port nicht möglich ist\n"
            "oder wegen anderer Probleme!\n"
            "\n"
            "Eventuell können Sie das Problem dadurch lösen, dass Sie den\n"
            "Druckertreiber aktualisieren (Homepage des Herstellers)!\n"
            "\n"
            "Druck wird abgebrochen!");
}

}  // namespace
}  // namespace mv
