/*
 * Exercises the control model behind the forms without any widgets: text, check and combo boxes,
 * scroll bars, labels, option groups, buttons, menu items, their views, change notifiers and
 * colours. The tests require that handlers such as onChange and onClick run inside the setter,
 * only when a stored value really changes, and only after the new value is stored. Subscribed
 * views must be told before the handler runs. Writes a control cannot hold must throw
 * InvalidPropertyValue and leave value, handlers and views untouched. ChangeNotifier gathers
 * changes from controls attached with alsoNotify and holds them back while a NotifySuspension
 * lives.
 */
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mv {
namespace {

// --- Handlers run only on a real change ----------------------------------------

// Writes a, a again, b, a: the handler must run for the first, third and
// fourth write only, and see the value already stored.
struct OnlyOnChangeRow {
  const char* name;
  // Attaches the counting handler to whichever event the row tests. The option group row wraps it
  // because that onClick takes the member index.
  std::function<void(std::function<void()> handler)> bind;
  std::function<void()> writeA;
  std::function<void()> writeB;
  // Called from inside the handler, so it shows whether B is already stored when the handler runs.
  std::function<bool()> holdsB;
};

TEST(ControlHandlers, RunOnlyWhenTheValueChanges) {
  TextBox text;
  CheckBox check;
  ComboBox comboByIndex;
  ComboBox comboByText;
  ScrollBar bar;
  ScrollBar barScrolled;
  Label label;
  // Three members numbered from 1, since select(2) and select(3) below are valid.
  OptionGroup options(3, 1);
  comboByIndex.setItems({"Januar", "Februar"});
  comboByText.setItems({"1", "2"});
  bar.setRange(0, 100);
  barScrolled.setRange(0, 100);

  // In each row A differs from the control's starting value, so the first write of A counts as a
  // change.
  const std::vector<OnlyOnChangeRow> rows = {
      {"text box text", [&](auto h) { text.onChange = h; }, [&] { text.setText("12,50"); },
       [&] { text.setText("0"); }, [&] { return text.text() == "0"; }},
      {"check box value", [&](auto h) { check.onClick = h; }, [&] { check.setValue(1); },
       [&] { check.setValue(2); }, [&] { return check.value() == 2; }},
      {"list index raises the list choice", [&](auto h) { comboByIndex.onClick = h; },
       [&] { comboByIndex.setListIndex(0); }, [&] { comboByIndex.setListIndex(1); },
       [&] { return comboByIndex.text() == "Februar"; }},
      {"combo text raises change", [&](auto h) { comboByText.onChange = h; }, [&] { comboByText.setText("1"); },
       [&] { comboByText.setText("7"); }, [&] { return comboByText.text() == "7"; }},
      {"scroll bar value", [&](auto h) { bar.onChange = h; }, [&] { bar.setValue(90); }, [&] { bar.setValue(0); },
       [&] { return bar.value() == 0; }},
      {"scroll bar drag", [&](auto h) { barScrolled.onScroll = h; }, [&] { barScrolled.scroll(5); },
       [&] { barScrolled.scroll(6); }, [&] { return barScrolled.value() == 6; }},
      {"label caption", [&](auto h) { label.onChange = h; }, [&] { label.setCaption("März"); },
       [&] { label.setCaption("April"); }, [&] { return label.caption() == "April"; }},
      {"option group selection", [&](auto h) { options.onClick = [h](int) { h(); }; }, [&] { options.select(2); },
       [&] { options.select(3); }, [&] { return options.selected() == 3; }},
  };

  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    int runs = 0;
    bool sawB = false;
    // Each row has its own control, so handlers bound in earlier rows never fire here.
    row.bind([&] {
      ++runs;
      sawB = row.holdsB();
    });
    row.writeA();
    EXPECT_EQ(runs, 1);
    row.writeA();
    EXPECT_EQ(runs, 1) << "an equal write must raise nothing";
    row.writeB();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(sawB) << "the handler must see the value already stored";
    // Writing A after B is a change again, so the equal-write check compares with the current
    // value only.
    row.writeA();
    EXPECT_EQ(runs, 3);
  }
}

TEST(ControlHandlers, NestedWritesRunTheirHandlersAsTheyHappen) {
  // A change handler that turns an emptied box into "0" writes its own box:
  // the nested change runs at once, and the outer handler continues after it.
  TextBox amount;
  TextBox mirror;
  std::vector<std::string> trace;
  amount.onChange = [&] {
    trace.push_back("amount[" + amount.text() + "] begin");
    if (amount.text().empty()) amount.setText("0");
    mirror.setText(amount.text());
    trace.push_back("amount[" + amount.text() + "] end");
  };
  mirror.onChange = [&] { trace.push_back("mirror[" + mirror.text() + "]"); };

  amount.setText("5");
  // Emptying the box starts the outer handler with "", which writes "0". That starts a nested
  // handler, which runs to its end before the outer one continues.
  amount.setText("");

  const std::vector<std::string> expected = {
      "amount[5] begin", "mirror[5]", "amount[5] end",
      "amount[] begin",  "amount[0] begin", "mirror[0]", "amount[0] end",
      // The outer handler resumes; the box now holds "0", so its write of the
      // mirror is an equal write and raises nothing.
      "amount[0] end",
  };
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(amount.text(), "0");
  EXPECT_EQ(mirror.text(), "0");
}

TEST(ControlHandlers, RunawayRecursionThrowsAndLeavesNoDepthBehind) {
  ScrollBar a;
  ScrollBar b;
  a.setRange(0, 1000);
  b.setRange(0, 1000);
  // Each handler pushes the other bar one further: this never settles.
  a.onChange = [&] { b.setValue(a.value() + 1); };
  b.onChange = [&] { a.setValue(b.value() + 1); };
  EXPECT_THROW(a.setValue(1), std::runtime_error);

  // After the unwinding, ordinary nesting works again.
  a.onChange = [&] { b.setValue(a.value()); };
  b.onChange = nullptr;
  // a.onChange now writes 999 into b, one nesting level deep. That this works shows the unwinding
  // reset the depth count.
  a.setValue(999);
  EXPECT_EQ(b.value(), 999);
}

TEST(ControlHandlers, HandlerMayRebindItselfWhileRunning) {
  TextBox box;
  int first = 0;
  int second = 0;
  box.onChange = [&] {
    ++first;
    // The handler replaces itself while it runs. The running call must still finish, and the next
    // write must reach the new handler.
    box.onChange = [&] { ++second; };
  };
  box.setText("a");
  box.setText("b");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

// --- Values a control cannot hold ---------------------------------------------------

TEST(ControlValues, RefusedWritesThrowAndLeaveTheControlUnchanged) {
  ScrollBar bar;
  bar.setRange(0, 300);
  bar.setValue(90);
  ComboBox combo;
  combo.setItems({"1", "2", "3", "4", "5", "6"});
  combo.setListIndex(2);
  CheckBox check;
  check.setValue(1);
  OptionGroup group(6, 1);
  group.select(4);

  int handlerRuns = 0;
  int viewRefreshes = 0;
  // Chained assignment gives every event of bar, combo and check the same counting handler.
  bar.onChange = bar.onScroll = combo.onClick = combo.onChange = check.onClick = [&] { ++handlerRuns; };
  group.onClick = [&](int) { ++handlerRuns; };
  // subscribe is reached through the Control base, so one loop covers all three control types.
  for (Control* c : std::vector<Control*>{&bar, &combo, &check}) c->subscribe([&] { ++viewRefreshes; });
  group.subscribe([&] { ++viewRefreshes; });

  struct Row {
    const char* name;
    std::function<void()> write;
  };
  // Each row steps just past a boundary: the bar's range is 0..300, six items allow list indices
  // -1..5, a check value lies in 0..2, and group members run 1..6.
  const std::vector<Row> rows = {
      {"scroll value one above max", [&] { bar.setValue(301); }},
      {"scroll value one below min", [&] { bar.setValue(-1); }},
      {"scroll drag beyond max", [&] { bar.scroll(1000); }},
      {"list index one past the list", [&] { combo.setListIndex(6); }},
      {"list index below -1", [&] { combo.setListIndex(-2); }},
      {"check value 3", [&] { check.setValue(3); }},
      {"check value -1", [&] { check.setValue(-1); }},
      {"option index below the array", [&] { group.select(0); }},
      {"option index past the array", [&] { group.select(7); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_THROW(row.write(), InvalidPropertyValue);
  }
  EXPECT_EQ(bar.value(), 90);
  EXPECT_EQ(combo.listIndex(), 2);
  EXPECT_EQ(combo.text(), "3");
  EXPECT_EQ(check.value(), 1);
  EXPECT_EQ(group.selected(), 4);
  EXPECT_EQ(handlerRuns, 0);
  // Neither handlers nor views may hear anything from a refused write.
  EXPECT_EQ(viewRefreshes, 0);
}

TEST(ControlValues, AcceptsHelpersMatchTheSetters) {
  ScrollBar reversed;
  // With min 10 and max -10, every value between the two ends is accepted whichever end is larger,
  // and 11 lies outside.
  reversed.setRange(10, -10);  // a bar whose top end is the larger value
  EXPECT_TRUE(reversed.acceptsValue(-10));
  EXPECT_TRUE(reversed.acceptsValue(10));
  EXPECT_FALSE(reversed.acceptsValue(11));
  reversed.setValue(-10);
  EXPECT_EQ(reversed.value(), -10);

  ComboBox empty;
  // An empty list accepts only -1, which means no entry chosen. item(0) throws instead of
  // returning an empty text.
  EXPECT_TRUE(empty.acceptsListIndex(-1));
  EXPECT_FALSE(empty.acceptsListIndex(0));
  EXPECT_THROW(empty.item(0), InvalidPropertyValue);
}

// --- Scroll bar range -----------------------------------------------------------------

TEST(ScrollBarRange, NarrowingMovesTheValueToTheNearestEndAndRaisesChange) {
  ScrollBar bar;
  bar.setRange(0, 300);
  bar.setValue(250);
  std::vector<int> seen;
  bar.onChange = [&] { seen.push_back(bar.value()); };

  // Starting from 250, setMax(200) moves the value to 200. Range 0..150 moves it to 150, and range
  // 160..170 lifts it to 160. Each move raises onChange once with the new value.
  bar.setMax(200);
  bar.setMin(100);  // 200 still inside: no event
  bar.setRange(0, 150);
  bar.setRange(160, 170);
  EXPECT_EQ(seen, (std::vector<int>{200, 150, 160}));
  EXPECT_EQ(bar.value(), 160);
}

// --- Combo and list boxes ------------------------------------------------------------------

TEST(ComboBoxState, ListChoiceAndTextStayConsistent) {
  ComboBox route;
  route.setItems({"Direktversicherung §40b", "Pensionskasse §3.63", "Unterstützungskasse"});
  std::vector<std::string> events;
  route.onClick = [&] { events.push_back("click " + std::to_string(route.listIndex()) + " " + route.text()); };
  route.onChange = [&] { events.push_back("change " + std::to_string(route.listIndex()) + " " + route.text()); };

  route.setListIndex(1);
  route.setText("bestehende BAV auswählen");  // a text that is no entry: nothing chosen
  route.setText("Unterstützungskasse");       // a text equal to an entry chooses it
  route.setListIndex(-1);                     // no entry: the text goes too

  // setListIndex raises onClick and setText raises onChange. Clearing the choice to -1 empties the
  // text and is reported as a click.
  const std::vector<std::string> expected = {
      "click 1 Pensionskasse §3.63",
      "change -1 bestehende BAV auswählen",
      "change 2 Unterstützungskasse",
      "click -1 ",
  };
  EXPECT_EQ(events, expected);
}

TEST(ComboBoxState, TypedTextIsNoListChoiceUntilTheListOrCodeSpeaks) {
  ComboBox klasse;
  klasse.setItems({"1", "2", "3", "4", "5", "6"});
  int changes = 0;
  klasse.onChange = [&] { ++changes; };
  // typeText stands for the user typing. It raises onChange like setText and chooses the entry the
  // text spells, but marks the text as typed.
  klasse.typeText("6");
  EXPECT_EQ(klasse.listIndex(), 5);  // the entry it spells, as a text set in code
  EXPECT_TRUE(klasse.textTyped());
  EXPECT_EQ(changes, 1);
  klasse.setListIndex(5);  // the same entry chosen from the list
  EXPECT_FALSE(klasse.textTyped());
  klasse.typeText("3");
  // Only typeText("3") raised a change here. The same entry chosen by index raises no onChange,
  // and the equal setText raises nothing, which makes two changes in all.
  klasse.setText("3");  // code writes the same text: no event, but no longer typed
  EXPECT_FALSE(klasse.textTyped());
  EXPECT_EQ(changes, 2);
}

TEST(ComboBoxState, RefillingTheListRaisesNothingAndChoosesNothing) {
  ComboBox states;
  states.setItems({"Berlin", "Brandenburg"});
  states.setListIndex(1);
  int runs = 0;
  states.onClick = states.onChange = [&] { ++runs; };

  // clear and addItem change the list only. The choice goes to -1 with an empty text, yet no
  // handler runs.
  states.clear();
  EXPECT_EQ(states.listIndex(), -1);
  EXPECT_EQ(states.text(), "");
  states.addItem("Bayern");
  states.addItem("Berlin");
  EXPECT_EQ(states.listCount(), 2);
  EXPECT_EQ(runs, 0);

  states.setListIndex(0);  // -1 -> 0 is a change
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(states.text(), "Bayern");
}

// --- Option groups ------------------------------------------------------------------------------

TEST(OptionGroupState, ClickRunsOnlyForTheNewlySelectedMember) {
  OptionGroup taxClass(6, 1);  // Steuerklasse(1..6)
  std::vector<int> clicks;
  taxClass.onClick = [&](int index) { clicks.push_back(index); };

  EXPECT_EQ(taxClass.selected(), -1);
  taxClass.select(3);
  // Selecting through a member works like selecting through the group, and selecting the member
  // already chosen raises nothing.
  taxClass[3].select();  // already selected
  taxClass[1].select();
  EXPECT_EQ(clicks, (std::vector<int>{3, 1}));
  EXPECT_TRUE(taxClass[1].value());
  EXPECT_FALSE(taxClass[3].value());

  // -1 clears the selection; it is not a member index, since members here are numbered 1..6.
  taxClass.select(-1);  // clearing raises nothing
  EXPECT_EQ(taxClass.selected(), -1);
  EXPECT_FALSE(taxClass[1].value());
  EXPECT_EQ(clicks.size(), 2u);
}

TEST(OptionGroupState, AClickHandlerMaySelectAnotherMember) {
  // A year button whose handler moves the selection on: both clicks run, in
  // order, and the group ends on the member selected last.
  OptionGroup years(35);
  std::vector<int> clicks;
  years.onClick = [&](int index) {
    clicks.push_back(index);
    // The nested select runs inside the first handler, so its click is recorded before the outer
    // handler returns.
    if (index == 34) years.select(33);
  };
  years.select(34);
  EXPECT_EQ(clicks, (std::vector<int>{34, 33}));
  EXPECT_EQ(years.selected(), 33);
}

TEST(OptionGroupState, MembersKeepTheirOwnProperties) {
  OptionGroup region(2);
  region[0].setCaption("alte Länder");
  region[1].setCaption("neue Länder");
  region[1].setEnabled(false);
  EXPECT_EQ(region[0].caption(), "alte Länder");
  EXPECT_TRUE(region[0].enabled());
  EXPECT_FALSE(region[1].enabled());
  EXPECT_EQ(region[1].index(), 1);
  // Indexing past the last member throws instead of returning a member.
  EXPECT_THROW(region[2], InvalidPropertyValue);
}

// --- Buttons and menus -----------------------------------------------------------------------

TEST(CommandButtonClick, OnlyAnEnabledVisibleButtonStartsItsCommand) {
  CommandButton result;
  int runs = 0;
  result.onClick = [&] { ++runs; };
  result.click();
  // A disabled or hidden button must ignore click(), so only the first click counts.
  result.setEnabled(false);  // the lock check holds the button
  result.click();
  result.setEnabled(true);
  result.setVisible(false);
  result.click();
  EXPECT_EQ(runs, 1);

  MenuItem zoom;
  zoom.onClick = [&] { zoom.setChecked(!zoom.checked()); };
  zoom.click();
  EXPECT_TRUE(zoom.checked());
}

// --- Views: subscriptions ------------------------------------------------------------------------

// A stand-in for a Qt view: mirrors what it would show, counts refreshes.
struct FakeTextView {
  // Subscribes first and then draws once, so the view starts in step with the box. The destructor
  // unsubscribes with the token, so the box never calls a destroyed view.
  explicit FakeTextView(TextBox& box) : box(box) {
    token = box.subscribe([this] { refresh(); });
    refresh();
  }
  ~FakeTextView() { box.unsubscribe(token); }
  void refresh() {
    ++refreshes;
    shownText = box.text();
    shownEnabled = box.enabled();
    shownFore = box.foreColour();
  }
  TextBox& box;
  Control::Token token;
  int refreshes = 0;
  std::string shownText;
  bool shownEnabled = false;
  Colour shownFore;
};

TEST(ControlViews, ViewMirrorsEveryPropertyAndHearsNothingForEqualWrites) {
  TextBox box;
  std::string textSeenByViewInHandler;
  FakeTextView view(box);
  box.onChange = [&] { textSeenByViewInHandler = view.shownText; };
  const int initial = view.refreshes;

  box.setText("1.234,50");
  box.setEnabled(false);
  box.setForeColour(Colour::fromOle(0xFF));
  box.setCaption("Bruttoverdienst");
  box.setReadOnly(true);
  // Five changed properties give five refreshes, counting caption and read-only, which this view
  // does not mirror.
  EXPECT_EQ(view.refreshes, initial + 5);
  EXPECT_EQ(view.shownText, "1.234,50");
  EXPECT_FALSE(view.shownEnabled);
  EXPECT_EQ(view.shownFore, Colour::rgb(255, 0, 0));
  EXPECT_EQ(textSeenByViewInHandler, "1.234,50") << "views are told before the handler runs";

  // Equal writes raise no refresh, including the colour given as RGB where it was first set as
  // OLE. Colours therefore compare by value.
  box.setText("1.234,50");
  box.setEnabled(false);
  box.setForeColour(Colour::rgb(255, 0, 0));
  EXPECT_EQ(view.refreshes, initial + 5);
}

TEST(ControlViews, UnsubscribedViewsHearNothingEvenDuringANotification) {
  CheckBox box;
  int first = 0;
  int second = 0;
  Control::Token secondToken = 0;
  // The first view goes away while being told, and takes the second with it.
  const Control::Token firstToken = box.subscribe([&] {
    ++first;
    box.unsubscribe(firstToken);
    box.unsubscribe(secondToken);
  });
  secondToken = box.subscribe([&] { ++second; });
  box.setValue(1);
  // Both views are gone after the first notification, so this write tells nobody.
  box.setValue(0);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  box.unsubscribe(12345);  // unknown tokens are ignored
}

TEST(ControlViews, WindowNotifierRefreshesOnceAfterASuspendedSequence) {
  ChangeNotifier window;
  TextBox gross;
  CheckBox church;
  OptionGroup region(2);
  // alsoNotify forwards each change of these controls to the window notifier as well.
  gross.alsoNotify(&window);
  church.alsoNotify(&window);
  region.alsoNotify(&window);
  int refreshes = 0;
  window.subscribe([&] { ++refreshes; });

  gross.setText("3000");
  EXPECT_EQ(refreshes, 1);
  {
    // Suspensions nest: only the end of the outermost one delivers, folding all four changes into
    // one refresh.
    NotifySuspension pass(window);
    {
      NotifySuspension nested(window);
      gross.setText("3100");
      church.setChecked(true);
    }
    region.select(1);
    region[0].setVisible(false);
    EXPECT_EQ(refreshes, 1);
  }
  EXPECT_EQ(refreshes, 2);
  {
    NotifySuspension idle(window);  // nothing changed: nothing to deliver
  }
  EXPECT_EQ(refreshes, 2);
}

// --- Colours -------------------------------------------------------------------------------------

TEST(ColourValues, OleLayoutIsBlueGreenRed) {
  struct Row {
    const char* name;
    Colour colour;
    std::uint32_t ole;
    Rgb rgb;
  };
  // The OLE value keeps red in the low byte. RGB(25, 113, 163) becomes 0xA37119, with 163 as 0xA3
  // on top, 113 as 0x71 in the middle and 25 as 0x19 at the bottom.
  const Row rows[] = {
      {"red text &HFF", Colour::fromOle(0xFF), 0x0000FF, {255, 0, 0}},
      {"blue text &HFF0000", Colour::fromOle(0xFF0000), 0xFF0000, {0, 0, 255}},
      {"light green &HC0FFC0", Colour::rgb(192, 255, 192), 0xC0FFC0, {192, 255, 192}},
      {"light yellow &HC0FFFF", Colour::rgb(255, 255, 192), 0xC0FFFF, {255, 255, 192}},
      {"firm colour RGB(25, 113, 163)", Colour::fromRgb({25, 113, 163}), 0xA37119, {25, 113, 163}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.colour.ole(), row.ole);
    EXPECT_EQ(row.colour.toRgb(), row.rgb);
    EXPECT_FALSE(row.colour.isSystem());
  }

  // 0x8000000F is read as the system colour ButtonFace rather than as colour bytes, and it equals
  // Colour::system of that colour.
  const Colour face = Colour::fromOle(0x8000000F);
  EXPECT_TRUE(face.isSystem());
  EXPECT_EQ(face.systemColour(), SystemColour::ButtonFace);
  EXPECT_EQ(face, Colour::system(SystemColour::ButtonFace));
}

TEST(ColourValues, ControlsStartInTheirSystemColours) {
  // Each control type must start with its own system colours rather than RGB values.
  EXPECT_EQ(TextBox().backColour(), Colour::system(SystemColour::WindowBackground));
  EXPECT_EQ(TextBox().foreColour(), Colour::system(SystemColour::WindowText));
  EXPECT_EQ(Label().backColour(), Colour::system(SystemColour::ButtonFace));
  EXPECT_EQ(CommandButton().foreColour(), Colour::system(SystemColour::ButtonText));
}

}  // namespace
}  // namespace mv
