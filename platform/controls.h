#pragma once
// Headless control state for window models.
//
// A window model owns one object per control of its window (text box, check
// box, option group, list, scroll bar, label, frame, button, menu entry) and
// binds each control's handler to one of its own member functions. A thin Qt
// view mirrors the state and forwards the user's input to the same setters.
//
// Policies (all controls):
//  - A setter stores the new value and then runs the bound handler at once,
//    inside the setter, but only when the value really changes; writing the
//    value a control already holds runs nothing. This is the same for a write
//    from code and for the user's input forwarded by a view.
//  - Handlers may write other controls, or the same one; such nested writes
//    run their handlers as they happen (depth first). A chain nested deeper
//    than kMaxHandlerDepth throws std::runtime_error instead of overflowing
//    the stack.
//  - A value outside what the control can hold (a list index beyond the list,
//    a scroll value outside min..max, a check value other than 0, 1, 2) throws
//    InvalidPropertyValue and leaves the control unchanged; it is never
//    clamped silently. Callers that want to test first use the accepts...()
//    helpers.
//  - Subscribers (views) are told of every change of any property, before the
//    handler runs. Enabled, visible, caption and colours have no handlers.
//  - Controls are neither copyable nor movable: handlers and views refer to
//    them by address. A model outlives the views that subscribe to it.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/change_notifier.h"
#include "platform/colour.h"

namespace mv {

// --- Controls ----------------------------------------------------------------

// The original's run-time error "Ungültiger Eigenschaftswert" (380).
class InvalidPropertyValue : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

inline constexpr int kMaxHandlerDepth = 200;

// Common properties of every control.
class Control {
 public:
  using Handler = std::function<void()>;
  using Token = ChangeNotifier::Token;

  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  Colour foreColour() const { return foreColour_; }
  void setForeColour(Colour colour);
  Colour backColour() const { return backColour_; }
  void setBackColour(Colour colour);

  // The mouse moved over the control (the windows write status hints here).
  Handler onMouseMove;
  void mouseMove() { runHandler(onMouseMove); }

  // Views: told of every property change of this control.
  Token subscribe(std::function<void()> callback) { return notifier_.subscribe(std::move(callback)); }
  void unsubscribe(Token token) { notifier_.unsubscribe(token); }
  // Every change of this control is also announced to `window` (may be null),
  // typically the window model's own notifier.
  void alsoNotify(ChangeNotifier* window) { window_ = window; }

 protected:
  Control(Colour fore, Colour back) : foreColour_(fore), backColour_(back) {}
  void changed();
  // Runs a handler under the nesting guard; an empty handler does nothing.
  static void runHandler(const Handler& handler);
  virtual void captionChanged() {}

 private:
  bool enabled_ = true;
  bool visible_ = true;
  std::string caption_;
  Colour foreColour_;
  Colour backColour_;
  ChangeNotifier notifier_;
  ChangeNotifier* window_ = nullptr;
};

// Text box. The change handler runs when the text changes. readOnly and
// maxLength are for the view (the original's Locked and MaxLength): they limit
// the user's typing, not writes from code.
class TextBox : public Control {
 public:
  TextBox();
  const std::string& text() const { return text_; }
  void setText(std::string text);
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly);
  int maxLength() const { return maxLength_; }  // 0 = no limit
  void setMaxLength(int maxLength);

  Handler onChange;

 private:
  std::string text_;
  bool readOnly_ = false;
  int maxLength_ = 0;
};

// Label. Writing a different caption runs onChange (the original's label
// raises a change event for its caption).
class Label : public Control {
 public:
  Label();
  Handler onChange;

 private:
  void captionChanged() override { runHandler(onChange); }
};

// Frame: a caption around a group of controls; no events.
class Frame : public Control {
 public:
  Frame();
};

// Check box: value 0 unticked, 1 ticked, 2 greyed. The click handler runs
// when the value changes.
class CheckBox : public Control {
 public:
  CheckBox();
  int value() const { return value_; }
  bool checked() const { return value_ == 1; }
  void setValue(int value);  // throws InvalidPropertyValue outside 0..2
  void setChecked(bool checked) { setValue(checked ? 1 : 0); }
  static bool acceptsValue(int value) { return value >= 0 && value <= 2; }

  Handler onClick;

 private:
  int value_ = 0;
};

// Command button. click() is the user's click: it runs the handler only while
// the button is enabled and visible, so a disabled button cannot start its
// command even when a view forwards a stray click.
class CommandButton : public Control {
 public:
  CommandButton();
  void click();

  Handler onClick;
};

// Menu entry: a command with a tick mark. The tick has no handler.
class MenuItem : public CommandButton {
 public:
  bool checked() const { return checked_; }
  void setChecked(bool checked);

 private:
  bool checked_ = false;
};

// Combo box or list box: a list of entries, the chosen entry (list index,
// -1 = none) and the text.
//  - setListIndex(i) with a different index makes the text that entry's text
//    ("" for -1) and runs onClick (the list-choice event), not onChange.
//  - setText(t) with a different text runs onChange; the list index becomes
//    the first entry whose text equals t exactly, or -1.
//  - typeText(t) is the user typing into the box: as setText, and the box
//    remembers that its text was typed (textTyped) until the next list
//    choice or text set in code. A typed "6" thus still names the entry "6"
//    but is no choice from the list.
//  - addItem, clear and setItems change the list without running handlers;
//    clear and setItems leave no entry chosen and an empty text.
class ComboBox : public Control {
 public:
  ComboBox();
  const std::vector<std::string>& items() const { return items_; }
  int listCount() const { return static_cast<int>(items_.size()); }
  const std::string& item(int index) const;  // throws InvalidPropertyValue outside the list
  void addItem(std::string item);
  void setItems(std::vector<std::string> items);
  void clear();

  int listIndex() const { return listIndex_; }
  void setListIndex(int index);  // throws InvalidPropertyValue outside -1..listCount()-1
  bool acceptsListIndex(int index) const { return index >= -1 && index < listCount(); }
  const std::string& text() const { return text_; }
  void setText(std::string text);
  void typeText(std::string text);
  bool textTyped() const { return typed_; }

  Handler onClick;   // list choice
  Handler onChange;  // text change

 private:
  void storeText(std::string text, bool typed);
  std::vector<std::string> items_;
  int listIndex_ = -1;
  std::string text_;
  bool typed_ = false;
};
// A list box behaves as a combo box whose text the user cannot type.
using ListBox = ComboBox;

// Scroll bar: value within min..max (min may exceed max for a reversed bar).
//  - setValue(v) with a different value runs onChange; scroll(v) is the view
//    reporting a drag of the thumb and runs onScroll instead.
//  - setMin/setMax/setRange move a value that falls outside the new range to
//    its nearest end and then run onChange.
class ScrollBar : public Control {
 public:
  ScrollBar();
  int value() const { return value_; }
  int min() const { return min_; }
  int max() const { return max_; }
  void setValue(int value);  // throws InvalidPropertyValue outside min..max
  void scroll(int value);    // as setValue, but runs onScroll
  bool acceptsValue(int value) const;
  void setMin(int min) { setRange(min, max_); }
  void setMax(int max) { setRange(min_, max); }
  void setRange(int min, int max);
  int smallChange() const { return smallChange_; }
  int largeChange() const { return largeChange_; }
  void setSteps(int smallChange, int largeChange);

  Handler onChange;
  Handler onScroll;

 private:
  void store(int value, const Handler& handler);
  int value_ = 0;
  int min_ = 0;
  int max_ = 32767;
  int smallChange_ = 1;
  int largeChange_ = 1;
};

class OptionGroup;

// One option button of a group: caption, enabled, visible and colours of its
// own; its value is whether the group has it selected.
class OptionButton : public Control {
 public:
  OptionButton(OptionGroup& group, int index);
  int index() const { return index_; }
  bool value() const;
  void select();

 private:
  friend class OptionGroup;
  void selectionChanged() { changed(); }
  OptionGroup& group_;
  int index_;
};

// Mutually exclusive option buttons with the indexes first..first+count-1
// (the original's control arrays need not start at 0). At most one is
// selected; -1 means none. select(i) of another member selects it and runs
// onClick(i) for the newly selected member only; the member losing the
// selection raises nothing. select(-1) clears the selection without an event.
class OptionGroup {
 public:
  explicit OptionGroup(int count, int firstIndex = 0);
  OptionGroup(const OptionGroup&) = delete;
  OptionGroup& operator=(const OptionGroup&) = delete;

  int firstIndex() const { return firstIndex_; }
  int count() const { return static_cast<int>(buttons_.size()); }
  bool hasIndex(int index) const { return index >= firstIndex_ && index < firstIndex_ + count(); }
  OptionButton& operator[](int index);  // throws InvalidPropertyValue for an unknown index
  const OptionButton& operator[](int index) const;

  int selected() const { return selected_; }
  bool isSelected(int index) const { return selected_ == index && index != -1; }
  void select(int index);  // throws InvalidPropertyValue for an unknown index other than -1

  std::function<void(int index)> onClick;

  // Views: told when the selection changes (each member's own subscribers
  // hear of it too).
  ChangeNotifier::Token subscribe(std::function<void()> callback) { return notifier_.subscribe(std::move(callback)); }
  void unsubscribe(ChangeNotifier::Token token) { notifier_.unsubscribe(token); }
  void alsoNotify(ChangeNotifier* window);

 private:
  int firstIndex_;
  int selected_ = -1;
  std::vector<std::unique_ptr<OptionButton>> buttons_;
  ChangeNotifier notifier_;
  ChangeNotifier* window_ = nullptr;
};

}  // namespace mv
