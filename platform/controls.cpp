/*
 * Implements the setters of the headless controls declared alongside. Each setter validates its
 * input first and returns early when the value is unchanged. It then stores the value and calls
 * changed(), which notifies the control's own subscribers and the window notifier, and only then
 * runs the bound handler through runHandler. runHandler shares one thread-local depth counter
 * across all controls, so a chain of handlers writing other controls is bounded by
 * kMaxHandlerDepth. OptionGroup owns its OptionButtons and keeps the single selection itself; a
 * button's value() and select() forward to the group.
 */
#include "platform/controls.h"

#include <algorithm>
#include <string>
#include <utility>

namespace mv {

namespace {

// Default colours are system-palette references, so a view resolves them from its own palette.
// Text boxes and combo boxes use window colours; the other controls use button colours.
constexpr Colour kWindowText = Colour::system(SystemColour::WindowText);
constexpr Colour kWindowBackground = Colour::system(SystemColour::WindowBackground);
constexpr Colour kButtonText = Colour::system(SystemColour::ButtonText);
constexpr Colour kButtonFace = Colour::system(SystemColour::ButtonFace);

// Handlers of all controls nest on one stack, so one depth counts them all.
thread_local int handlerDepth = 0;

// Counts one handler level for its lifetime. The check comes before the increment, so when the
// limit throws, the counter is untouched and no destructor runs. With kMaxHandlerDepth 200, nested
// levels 1..200 run and the 201st throws.
class HandlerDepthGuard {
 public:
  HandlerDepthGuard() {
    if (handlerDepth >= kMaxHandlerDepth) {
      throw std::runtime_error("control handlers nested deeper than " + std::to_string(kMaxHandlerDepth));
    }
    ++handlerDepth;
  }
  // Also runs while a throwing handler unwinds the stack, so a failing handler does not leave the
  // count raised.
  ~HandlerDepthGuard() { --handlerDepth; }
  HandlerDepthGuard(const HandlerDepthGuard&) = delete;
  HandlerDepthGuard& operator=(const HandlerDepthGuard&) = delete;
};

// Builds the message from the property name and the rejected value, for example "Value = 3" for a
// check box. Every caller invokes it before storing anything, so the control keeps its old state.
[[noreturn]] void invalidValue(const char* what, int value) {
  throw InvalidPropertyValue(std::string("Ungültiger Eigenschaftswert: ") + what + " = " + std::to_string(value));
}

}  // namespace

// --- Control -----------------------------------------------------------------

void Control::changed() {
  // Both notifications happen before the calling setter runs its handler, so views already show
  // the new value when the handler's own writes arrive.
  notifier_.notify();
  if (window_ != nullptr) window_->notify();
}

void Control::runHandler(const Handler& handler) {
  // An empty handler returns before the guard, so it never counts toward the nesting depth.
  if (!handler) return;
  HandlerDepthGuard guard;
  Handler call = handler;  // the handler may rebind itself while it runs
  call();
}

void Control::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  changed();
}

void Control::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  changed();
}

void Control::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed();
  // Runs after views are notified; Label overrides it to run onChange, while the other controls do
  // nothing here.
  captionChanged();
}

void Control::setForeColour(Colour colour) {
  if (colour == foreColour_) return;
  foreColour_ = colour;
  changed();
}

void Control::setBackColour(Colour colour) {
  if (colour == backColour_) return;
  backColour_ = colour;
  changed();
}

// --- TextBox, Label, Frame -----------------------------------------------------

TextBox::TextBox() : Control(kWindowText, kWindowBackground) {}

void TextBox::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  changed();
  // onChange runs only when the text differs, so a handler that writes the same text back ends the
  // recursion there.
  runHandler(onChange);
}

void TextBox::setReadOnly(bool readOnly) {
  if (readOnly == readOnly_) return;
  readOnly_ = readOnly;
  changed();
}

void TextBox::setMaxLength(int maxLength) {
  // The negative check comes before the equality test, so a repeated invalid value is still
  // rejected; 0 is accepted and means no limit.
  if (maxLength < 0) invalidValue("MaxLength", maxLength);
  if (maxLength == maxLength_) return;
  maxLength_ = maxLength;
  changed();
}

Label::Label() : Control(kButtonText, kButtonFace) {}

Frame::Frame() : Control(kButtonText, kButtonFace) {}

// --- CheckBox, CommandButton, MenuItem -------------------------------------------

CheckBox::CheckBox() : Control(kButtonText, kButtonFace) {}

void CheckBox::setValue(int value) {
  // Validation precedes the equality test, so setValue(5) throws even on an unchanged box.
  // setChecked maps true and false to 1 and 0 through this path.
  if (!acceptsValue(value)) invalidValue("Value", value);
  if (value == value_) return;
  value_ = value;
  changed();
  runHandler(onClick);
}

CommandButton::CommandButton() : Control(kButtonText, kButtonFace) {}

void CommandButton::click() {
  // A click on a disabled or hidden button is dropped without any notification, since no state
  // changed.
  if (!enabled() || !visible()) return;
  runHandler(onClick);
}

void MenuItem::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  changed();
}

// --- ComboBox --------------------------------------------------------------------

ComboBox::ComboBox() : Control(kWindowText, kWindowBackground) {}

const std::string& ComboBox::item(int index) const {
  // Valid positions are 0..listCount()-1; the -1 that setListIndex accepts is rejected here.
  if (index < 0 || index >= listCount()) invalidValue("List", index);
  return items_[static_cast<std::size_t>(index)];
}

void ComboBox::addItem(std::string item) {
  items_.push_back(std::move(item));
  changed();
}

void ComboBox::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // Resets the choice, text and typed flag without running onClick or onChange; only views hear of
  // it.
  listIndex_ = -1;
  text_.clear();
  typed_ = false;
  changed();
}

void ComboBox::clear() { setItems({}); }

void ComboBox::setListIndex(int index) {
  if (!acceptsListIndex(index)) invalidValue("ListIndex", index);
  // Cleared before the equality check, so choosing the already chosen entry again still ends the
  // typed state, without running onClick.
  typed_ = false;
  if (index == listIndex_) return;
  listIndex_ = index;
  // The text is assigned directly rather than through storeText, so onChange does not run for a
  // list choice; -1 empties the text.
  text_ = index >= 0 ? items_[static_cast<std::size_t>(index)] : std::string();
  changed();
  runHandler(onClick);
}

void ComboBox::setText(std::string text) { storeText(std::move(text), false); }

void ComboBox::typeText(std::string text) { storeText(std::move(text), true); }

void ComboBox::storeText(std::string text, bool typed) {
  // Set before the equality check: typing the text the box already holds still marks it typed, and
  // setText with the same text clears the mark, both without handlers.
  typed_ = typed;
  if (text == text_) return;
  text_ = std::move(text);
  // The first exact match wins: with items "6","6" the text "6" gives index 0, and no match gives
  // -1. The index changes without running onClick.
  const auto it = std::find(items_.begin(), items_.end(), text_);
  listIndex_ = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
  changed();
  runHandler(onChange);
}

// --- ScrollBar ---------------------------------------------------------------------

ScrollBar::ScrollBar() : Control(kButtonText, kButtonFace) {}

bool ScrollBar::acceptsValue(int value) const {
  // Takes min and max in either order, so a reversed bar with min 10 and max 0 accepts 0..10.
  return value >= std::min(min_, max_) && value <= std::max(min_, max_);
}

void ScrollBar::setValue(int value) { store(value, onChange); }

void ScrollBar::scroll(int value) { store(value, onScroll); }

void ScrollBar::store(int value, const Handler& handler) {
  if (!acceptsValue(value)) invalidValue("Value", value);
  if (value == value_) return;
  value_ = value;
  changed();
  runHandler(handler);
}

void ScrollBar::setRange(int min, int max) {
  if (min == min_ && max == max_) return;
  min_ = min;
  max_ = max;
  // A value outside the new range moves to the nearer end: value 50 with setRange(0, 20) becomes
  // 20 and runs onChange. A value already inside only notifies views. Range changes themselves
  // never throw.
  const int fitted = std::clamp(value_, std::min(min, max), std::max(min, max));
  if (fitted != value_) {
    value_ = fitted;
    changed();
    runHandler(onChange);
  } else {
    changed();
  }
}

void ScrollBar::setSteps(int smallChange, int largeChange) {
  // Both steps must be at least 1, and the first failing check throws before either step is
  // stored.
  if (smallChange < 1) invalidValue("SmallChange", smallChange);
  if (largeChange < 1) invalidValue("LargeChange", largeChange);
  if (smallChange == smallChange_ && largeChange == largeChange_) return;
  smallChange_ = smallChange;
  largeChange_ = largeChange;
  changed();
}

// --- OptionGroup -------------------------------------------------------------------

OptionButton::OptionButton(OptionGroup& group, int index)
    : Control(kButtonText, kButtonFace), group_(group), index_(index) {}

bool OptionButton::value() const { return group_.isSelected(index_); }

void OptionButton::select() { group_.select(index_); }

// Creates buttons indexed firstIndex..firstIndex+count-1. Each button holds a reference to this
// group, which is why the group can be neither copied nor moved. A count below 1 throws.
OptionGroup::OptionGroup(int count, int firstIndex) : firstIndex_(firstIndex) {
  if (count < 1) invalidValue("count", count);
  buttons_.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) buttons_.push_back(std::make_unique<OptionButton>(*this, firstIndex + i));
}

OptionButton& OptionGroup::operator[](int index) {
  if (!hasIndex(index)) invalidValue("Index", index);
  // Subtracting firstIndex_ maps the public index to the vector slot: with firstIndex 1, index 3
  // is buttons_[2].
  return *buttons_[static_cast<std::size_t>(index - firstIndex_)];
}

const OptionButton& OptionGroup::operator[](int index) const {
  if (!hasIndex(index)) invalidValue("Index", index);
  return *buttons_[static_cast<std::size_t>(index - firstIndex_)];
}

void OptionGroup::alsoNotify(ChangeNotifier* window) {
  window_ = window;
  for (auto& button : buttons_) button->alsoNotify(window);
}

void OptionGroup::select(int index) {
  if (index != -1 && !hasIndex(index)) invalidValue("Index", index);
  // Selecting the already selected index does nothing, and that includes -1 while nothing is
  // selected.
  if (index == selected_) return;
  const int previous = selected_;
  selected_ = index;
  // The group's subscribers and the window hear first. Then both affected buttons notify their own
  // subscribers, and the window again through changed(). Only after that does onClick run.
  notifier_.notify();
  if (window_ != nullptr) window_->notify();
  if (previous != -1) (*this)[previous].selectionChanged();
  if (index == -1) return;
  (*this)[index].selectionChanged();
  if (!onClick) return;
  // onClick takes the index, so it is wrapped in a no-argument Handler that captures a copy of the
  // callback and the index. This lets it run under the shared depth guard even if onClick is
  // rebound during the call.
  Control::Handler click = [handler = onClick, index] { handler(index); };
  OptionButton::runHandler(click);
}

}  // namespace mv
