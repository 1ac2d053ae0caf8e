// The net-waiver projection: the payment that lowers the pay-out by the
// waiver, its messages, the case left converted, and every end without a
// result giving the case back exactly.
#include <gtest/gtest.h>

#include "calculator/comparisons/hochrechnung.h"
#include "calculator/comparisons/tests/zustand_abbild.h"

namespace mv::rechner::test {
namespace {

TEST(Hochrechnung, SupportFundPaymentLowersThePayOutByTheWaiver) {
  // The two waivers fall on either side of the 338 limit checked below, so one loop covers the
  // message both with and without the social-insurance-free line.
  for (const char* verzicht : {"100", "250"}) {
    SCOPED_TRACE(verzicht);
    Rechnerfall t;  // 2026, class 1, West, church tax, 3000
    const double vorher = t.r().ErgebnisNetto.Wert;
    t.dialoge.inputs = {verzicht};
    // Ok acknowledges the result message and No declines the "Noch einmal?" question, so the
    // projection ends after a single pass.
    t.dialoge.answers = {MessageAnswer::Ok, MessageAnswer::No};
    // An empty optional means the projection ended without a result; the transcript printed on
    // failure shows every dialog that ran.
    const auto e = Hochrechnung(t.form, t.dialoge).mnuukasse_Click(kHochrechnungUKasse);
    ASSERT_TRUE(e.has_value()) << ::testing::PrintToString(t.dialoge.transcript);
    const double w = std::stod(verzicht);
    EXPECT_TRUE(e->erreicht);
    // The pay-out must fall by the waiver to within a cent; it is compared against the net
    // computed before the projection.
    EXPECT_NEAR(t.r().ErgebnisNetto.Wert, vorher - w, 0.01);
    EXPECT_GT(e->Zahlung, w);  // tax-free: the payment costs less than its face value
    // The case holds the conversion.
    EXPECT_EQ(t.f().BAVWeg, 1);
    // The conversion is booked as net deduction 2, equal to minus the tax-free amount, so the two
    // fields move together.
    EXPECT_FLOAT_EQ(t.f().NettoBeAbzug[1], -t.f().SteuerFrei2Betrag);
    EXPECT_EQ(t.f().SteuerfreiName, "davon steuerfrei für U-Kasse:");
    EXPECT_EQ(t.f().AbzugName2, "Zahlung in U-Kasse:");
    EXPECT_EQ(t.f().DatenGeaendert, 1);
    // Exactly two messages are expected: the result text and the "Noch einmal?" question.
    ASSERT_EQ(t.dialoge.messages.size(), 2u);
    const std::string& text = t.dialoge.messages[0].text;
    EXPECT_TRUE(text.starts_with("Bei einem Verzicht auf " + std::string(verzicht) +
                                 ",00  € Netto im Monat können wegen der Steuerfreiheit \r"))
        << text;
    // The line on the social-insurance-free part only above 4 % of 8450.
    const bool ueberGrenze = e->Zahlung > 338;
    EXPECT_EQ(text.find("\rDavon sind 338,00  € im Berechnungsjahr 2026 auch SV-frei.") != std::string::npos,
              ueberGrenze);
    // With these inputs only the waiver of 250 produces a payment above the limit.
    EXPECT_EQ(ueberGrenze, w == 250);
    EXPECT_EQ(t.dialoge.messages[1].title, "Noch einmal?");
  }
}

// The working-time account takes the same path as the support fund but records conversion route 2
// instead of 1.
TEST(Hochrechnung, WorkingTimeAccountNamesTheEmployersShare) {
  Rechnerfall t;
  const double vorher = t.r().ErgebnisNetto.Wert;
  t.dialoge.inputs = {"100"};
  t.dialoge.answers = {MessageAnswer::Ok, MessageAnswer::No};
  const auto e = Hochrechnung(t.form, t.dialoge).mnuukasse_Click(kHochrechnungLAZKonto);
  ASSERT_TRUE(e.has_value());
  EXPECT_NEAR(t.r().ErgebnisNetto.Wert, vorher - 100, 0.01);
  EXPECT_EQ(t.f().BAVWeg, 2);
  // This is an ASSERT so that the employer-share sentence is looked for only when a share exists.
  ASSERT_GT(e->ArbeitgeberSV, 0);
  EXPECT_NE(t.dialoge.messages[0].text.find("\rDarin sind "), std::string::npos);
  EXPECT_NE(t.dialoge.messages[0].title.find("Nettolohnverzicht von 100,00  € im Monat ergibt Einzahlung von "),
            std::string::npos);
  // The amount box has its own title, and its default text shows the amount in comma-decimal form.
  EXPECT_EQ(t.dialoge.inputRequests.at(0).title, "Nettolohnverzicht in €");
  EXPECT_EQ(t.dialoge.inputRequests.at(0).defaultText, "100,00");
}

TEST(Hochrechnung, EveryEndWithoutAResultGivesTheCaseBackWithTheUsersNetDeduction) {
  // Cancel, zero in two spellings and a negative amount must all end the projection without a
  // result.
  for (std::optional<std::string> antwort : std::vector<std::optional<std::string>>{
           std::nullopt, std::string("0"), std::string("0,00"), std::string("-20")}) {
    SCOPED_TRACE(antwort.value_or("Abbrechen"));
    Rechnerfall t;
    // A net deduction of -50 with the tax-free flag set and no unsaved changes is a state that the
    // snapshot must find again unchanged.
    t.f().NettoBeAbzug[1] = -50;  // e.g. a garnishment
    t.f().NurSteuerfreiDV = 1;
    t.f().DatenGeaendert = 0;
    // The case is recalculated before the snapshot so that the saved state includes the results.
    t.form.JetztBerechnen();
    const ZustandAbbild vorher = Abbild(t);
    t.dialoge.inputs = {antwort};
    // No answers are queued, because every one of these inputs ends the projection before any
    // message.
    EXPECT_FALSE(Hochrechnung(t.form, t.dialoge).mnuukasse_Click(kHochrechnungUKasse).has_value());
    GleicherZustand(vorher, Abbild(t));
    EXPECT_EQ(t.f().NettoBeAbzug[1], -50);
    EXPECT_EQ(t.brutto(), 3000);  // an answer of 0 never replaces the gross
  }
}

TEST(Hochrechnung, RefusalsAndAQuestionAgainForANonNumber) {
  {
    Rechnerfall t;
    // A nonzero net deduction 2 is refused before any box is shown; only the refusal message
    // appears.
    t.f().NettoBeAbzug[1] = 50;
    const ZustandAbbild vorher = Abbild(t);
    EXPECT_FALSE(Hochrechnung(t.form, t.dialoge).mnuukasse_Click(kHochrechnungUKasse).has_value());
    ASSERT_EQ(t.dialoge.messages.size(), 1u);
    EXPECT_EQ(t.dialoge.messages[0].text,
              "Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!\rAusgangswerte nur ohne "
              "BAV möglich!");
    GleicherZustand(vorher, Abbild(t));
  }
  {
    Rechnerfall t;
    // A one-off payment is refused separately, with its own message.
    t.f().EinmalzahlungMonat = 500;
    t.form.JetztBerechnen();
    t.f().NurSteuerfreiDV = 1;
    const ZustandAbbild vorher = Abbild(t);
    EXPECT_FALSE(Hochrechnung(t.form, t.dialoge).mnuukasse_Click(kHochrechnungUKasse).has_value());
    ASSERT_EQ(t.dialoge.messages.size(), 1u);
    EXPECT_EQ(t.dialoge.messages[0].text,
              "Bitte für die Hochrechnung eines monatlichen Beitrages die Einmalzahlung auf Null setzen!");
    GleicherZustand(vorher, Abbild(t));
  }
  {
    Rechnerfall t;
    // A non-number brings the box back; the Cancel that follows then ends the projection, which
    // makes two requests.
    t.dialoge.inputs = {"abc", std::nullopt};
    EXPECT_FALSE(Hochrechnung(t.form, t.dialoge).mnuukasse_Click(kHochrechnungUKasse).has_value());
    EXPECT_EQ(t.dialoge.inputRequests.size(), 2u);
  }
}

TEST(Hochrechnung, AnotherProjectionStartsFromNoPaymentAndCancellingItKeepsTheFirst) {
  Rechnerfall t;
  t.dialoge.inputs = {"100", std::nullopt};
  // Yes starts a second projection, and the Cancel in its box must keep the payment from the
  // first.
  t.dialoge.answers = {MessageAnswer::Ok, MessageAnswer::Yes};
  const auto e = Hochrechnung(t.form, t.dialoge).mnuukasse_Click(kHochrechnungUKasse);
  ASSERT_TRUE(e.has_value());
  // SteuerFrei2Betrag is a float, so the double payment is narrowed before the comparison.
  EXPECT_FLOAT_EQ(t.f().SteuerFrei2Betrag, static_cast<float>(e->Zahlung));
  EXPECT_EQ(t.f().BAVWeg, 1);
}

}  // namespace
}  // namespace mv::rechner::test

namespace mv::rechner::test {
namespace {

// The 4 % limit of the support-fund message comes from the pension ceiling of
// the old federal states, also for an east-German case, and from the miners'
// table for the miners' fund: 2024 West 7550, East 7450, miners West 9300.
TEST(Hochrechnung, TheFourPerCentLimitOfTheOldFederalStatesOrOfTheMinersFund) {
  const struct {
    const char* name;
    bool ost;
    bool knappschaft;
    const char* zeile;
  } faelle[] = {
      {"west", false, false, "\rDavon sind 302,00  € im Berechnungsjahr 2024 auch SV-frei."},
      {"east", true, false, "\rDavon sind 302,00  € im Berechnungsjahr 2024 auch SV-frei."},
      {"miners", false, true, "\rDavon sind 372,00  € im Berechnungsjahr 2024 auch SV-frei."},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Fallangaben a;
    a.jahr = 2024;
    a.ost = fall.ost;
    a.brutto = 4000;
    Rechnerfall t(a);
    if (fall.knappschaft) {
      // The miners' flag only takes effect after a recalculation, which therefore runs before the
      // projection.
      t.f().KnappschaftVersichert = 1;
      t.form.JetztBerechnen();
    }
    t.dialoge.inputs = {"300"};
    t.dialoge.answers = {MessageAnswer::Ok, MessageAnswer::No};
    const auto e = Hochrechnung(t.form, t.dialoge).mnuukasse_Click(kHochrechnungUKasse);
    ASSERT_TRUE(e.has_value()) << ::testing::PrintToString(t.dialoge.transcript);
    // A payment above 372 lies above all three limits, so the line must appear in every case.
    ASSERT_GT(e->Zahlung, 372);
    ASSERT_FALSE(t.dialoge.messages.empty());
    EXPECT_TRUE(t.dialoge.messages[0].text.ends_with(fall.zeile)) << t.dialoge.messages[0].text;
  }
}

}  // namespace
}  // namespace mv::rechner::test
