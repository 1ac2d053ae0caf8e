/*
 * Connects the controls of a window model to Qt widgets in two directions. Each binding method
 * builds a mirroring lambda that copies the control's state into the widget, runs it once,
 * subscribes it to the control's change notices and keeps the token through merke, so the
 * destructor can unsubscribe. Where the widget takes input, its user signal writes into the
 * control through weitergeben and then mirrors again, so the widget ends up showing whatever the
 * model kept. Event filters built from plain functions supply mouse hints, key hooks and the
 * numeric key filter. Refusals and handler failures go to the dialogs set by meldungenAn, or to
 * qWarning before that.
 */
#include "platform/qt/steuerelement_bindung.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QWidget>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/number_text.h"

namespace mv::qtview {

namespace {

// An event filter made of a function: true swallows the event.
class Filter : public QObject {
 public:
  Filter(QObject* parent, std::function<bool(QEvent*)> f) : QObject(parent), f_(std::move(f)) {}

 protected:
  // Returning true stops the event before the widget sees it; false lets it through.
  bool eventFilter(QObject*, QEvent* event) override { return f_(event); }

 private:
  std::function<bool(QEvent*)> f_;
};

// The filter is a child of the widget, so Qt deletes it together with the widget.
void install(QWidget* widget, std::function<bool(QEvent*)> f) { widget->installEventFilter(new Filter(widget, std::move(f))); }

// Pasted or dropped text as a number: optional sign, digits with "." only
// before the decimal comma, at most one comma. ("1,234.56" would otherwise be
// read as 1,23456, the points being thousands separators.)
bool zahlGestalt(const QString& t) {
  // Traces: "-1.234,5" passes (sign, a point before the comma, one comma); "1,234.56" fails at the
  // point after the comma; "1,2,3" fails at the second comma.
  const QString s = t.trimmed();
  int i = 0;
  if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) ++i;
  bool ziffer = false;
  bool komma = false;
  for (; i < s.size(); ++i) {
    if (s[i].isDigit()) {
      ziffer = true;
    } else if (s[i] == u',' && !komma) {
      komma = true;
    } else if (s[i] != u'.' || komma) {
      return false;
    }
  }
  // At least one digit is required, so "-" or "," alone is refused.
  return ziffer;
}

}  // namespace

// Empty result means the text is taken; an inactive filter takes anything.
QString eingabeAbgelehnt(const Tastenfilter& f, const QString& vorher, const QString& nachher) {
  if (!f.aktiv) return {};
  const QString zitat = QStringLiteral("\"") + nachher + QStringLiteral("\"");
  for (const QChar c : nachher) {
    if (!f.laesstDurch(c)) {
      // With auchErlaubt ",-" the message lists the allowed characters as: Ziffern und "," und
      // "-".
      QString erlaubt = QStringLiteral("Ziffern");
      for (const QChar e : f.auchErlaubt) erlaubt += QStringLiteral(" und \"") + e + QStringLiteral("\"");
      return zitat + QStringLiteral(" enthält Zeichen, die dieses Feld nicht annimmt (nur ") + erlaubt +
             QStringLiteral("). Die Eingabe wurde nicht übernommen.");
    }
  }
  // One character more is typing, which the key filter has seen; more at
  // once was pasted or dropped and must be a number as a whole.
  if (nachher.size() <= vorher.size() + 1 || nachher.trimmed().isEmpty()) return {};
  // Pasted text must both parse and have the shape zahlGestalt accepts.
  const auto zahl = vb::ParseGerman(utf8(nachher));
  if (!zahl || !zahlGestalt(nachher))
    return zitat + QStringLiteral(" ist keine Zahl. Die Eingabe wurde nicht übernommen.");
  // fabs makes the limit apply to negative amounts as well, so "-1000000000000000" is refused too.
  if (std::fabs(*zahl) >= kGroessteEingabe)
    return zitat + QStringLiteral(" ist zu groß für dieses Feld. Die Eingabe wurde nicht übernommen.");
  return {};
}

// The check is on the dynamic type, so classes derived from std::overflow_error also get the "too
// large" text.
QString eingabeFehlertext(const std::exception& fehler) {
  if (dynamic_cast<const std::overflow_error*>(&fehler) != nullptr)
    return QStringLiteral("Ein eingegebener Wert ist zu groß für die Berechnung. Bitte prüfen Sie die Eingaben.");
  return QStringLiteral("Die Eingabe konnte nicht verarbeitet werden. Bitte prüfen Sie die Eingaben.");
}

namespace {

QColor farbe(Colour c) {
  const Rgb rgb = c.toRgb();
  return QColor(rgb.red, rgb.green, rgb.blue);
}

// Used to compare the model's entries with the widget's before rebuilding it.
QStringList eintraege(const ComboBox& liste) {
  QStringList l;
  l.reserve(liste.listCount());
  for (const std::string& e : liste.items()) l << qtext(e);
  return l;
}

QStringList eintraege(const QComboBox* w) {
  QStringList l;
  for (int i = 0; i < w->count(); ++i) l << w->itemText(i);
  return l;
}

void sichtbarkeit(const Control& c, QWidget* w) {
  w->setEnabled(c.enabled());
  // A child of a window not yet shown must not be shown explicitly, or it
  // would appear as a window of its own when it has no parent; hiding is safe.
  if (w->isHidden() == c.visible()) w->setVisible(c.visible());
}

}  // namespace

QString qtext(const std::string& text) { return QString::fromStdString(text); }
std::string utf8(const QString& text) { return text.toStdString(); }

// Starts from the parent's palette so that roles left alone follow the surrounding window. Only
// the Active and Inactive groups are set; disabled widgets keep the style's colours.
void farbenAnwenden(const Control& control, QWidget* widget) {
  QPalette p = widget->parentWidget() != nullptr ? widget->parentWidget()->palette() : widget->palette();
  bool eigen = false;
  if (!control.foreColour().isSystem()) {
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      p.setColor(QPalette::Active, rolle, farbe(control.foreColour()));
      p.setColor(QPalette::Inactive, rolle, farbe(control.foreColour()));
    }
    eigen = true;
  }
  if (!control.backColour().isSystem()) {
    for (auto rolle : {QPalette::Window, QPalette::Base, QPalette::Button}) {
      p.setColor(QPalette::Active, rolle, farbe(control.backColour()));
      p.setColor(QPalette::Inactive, rolle, farbe(control.backColour()));
    }
    // Without auto-fill the Window role would not be painted behind the widget.
    widget->setAutoFillBackground(true);
    eigen = true;
  }
  if (eigen) {
    widget->setPalette(p);
  } else if (widget->testAttribute(Qt::WA_SetPalette)) {
    widget->setPalette(QPalette());
    widget->setAutoFillBackground(false);
  }
}

// The user's input reaches the model here; a value the model cannot hold is
// dropped (the widget then shows the model's value again), any other failure
// is told to the user, and no exception ever crosses Qt's event loop.
template <typename F>
void Bindungen::weitergeben(F&& schreiben) {
  // The caller mirrors afterwards, so a silently dropped InvalidPropertyValue leaves the widget
  // showing the model's value.
  try {
    schreiben();
  } catch (const InvalidPropertyValue&) {
  } catch (const std::exception& fehler) {
    if (dialoge_ != nullptr) {
      dialoge_->warn(utf8(eingabeFehlertext(fehler)));
    } else {
      qWarning("Eingabe nicht verarbeitet: %s", fehler.what());
    }
  }
}

bool Bindungen::eingabePruefen(const Tastenfilter& f, const QString& vorher, const QString& nachher) {
  const QString grund = eingabeAbgelehnt(f, vorher, nachher);
  if (grund.isEmpty()) return true;
  if (dialoge_ != nullptr) {
    dialoge_->warn(utf8(grund));
  } else {
    qWarning("%s", qPrintable(grund));
  }
  return false;
}

// Each stored lambda holds a reference to its control, so the controls must still exist here.
Bindungen::~Bindungen() {
  for (Abo& abo : abos_) abo.abmelden();
}

void Bindungen::merke(Control& control, ChangeNotifier::Token token) {
  abos_.push_back({[&control, token] { control.unsubscribe(token); }});
}

// Mouse tracking makes MouseMove arrive without a button pressed; the filter never swallows the
// event.
void Bindungen::maus(QWidget* widget, Control& control) {
  widget->setMouseTracking(true);
  install(widget, [this, &control](QEvent* e) {
    if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) weitergeben([&] { control.mouseMove(); });
    return false;
  });
}

void Bindungen::hinweis(QWidget* widget, std::function<void()> mausBewegt) {
  widget->setMouseTracking(true);
  install(widget, [this, f = std::move(mausBewegt)](QEvent* e) {
    if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) weitergeben(f);
    return false;
  });
}

// Event filters run before the widget's own handling, and returning false leaves the key to the
// widget.
void Bindungen::beiTastendruck(QWidget* widget, std::function<void()> gedrueckt) {
  install(widget, [this, f = std::move(gedrueckt)](QEvent* e) {
    if (e->type() == QEvent::KeyPress) weitergeben(f);
    return false;
  });
}

void Bindungen::beimVerlassen(QWidget* widget, std::function<void()> wennVerlassen) {
  install(widget, [this, f = std::move(wennVerlassen)](QEvent* e) {
    if (e->type() != QEvent::FocusOut) return false;
    // Opening the box's own list or another window taking the focus (a
    // message box, another program) is not leaving the box.
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
    if (grund == Qt::PopupFocusReason || grund == Qt::ActiveWindowFocusReason) return false;
    weitergeben(f);
    return false;
  });
}

void Bindungen::beiEingabetaste(QWidget* widget, std::function<void()> bestaetigt) {
  install(widget, [this, f = std::move(bestaetigt)](QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int taste = static_cast<QKeyEvent*>(e)->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) weitergeben(f);
    return false;
  });
}

// An inactive filter installs nothing, so non-numeric boxes pay no per-key cost.
void Bindungen::filter(QWidget* widget, Tastenfilter f) {
  if (!f.aktiv) return;
  install(widget, [f](QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const auto* taste = static_cast<QKeyEvent*>(e);
    // Shortcuts such as Ctrl+V pass; pasted text is checked later by eingabePruefen instead.
    if (taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = taste->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;  // backspace, delete, arrows, tab, Enter
    for (QChar c : text) {
      // One refused character swallows the whole key event.
      if (!f.laesstDurch(c)) return true;
    }
    return false;
  });
}

void Bindungen::textfeld(TextBox& feld, QLineEdit* w, Tastenfilter f) {
  auto spiegeln = [&feld, w] {
    const QString t = qtext(feld.text());
    // Setting only on a real difference keeps the cursor where it is while the user types.
    if (w->text() != t) {
      const QSignalBlocker sperre(w);
      w->setText(t);  // the cursor goes to the end, as after a rewrite in the original
    }
    w->setReadOnly(feld.readOnly());
    // A model length of zero or less means no limit of its own; 32767 is QLineEdit's default
    // maximum.
    w->setMaxLength(feld.maxLength() > 0 ? feld.maxLength() : 32767);
    sichtbarkeit(feld, w);
    farbenAnwenden(feld, w);
  };
  spiegeln();
  merke(feld, feld.subscribe(spiegeln));
  connect(w, &QLineEdit::textEdited, this, [this, &feld, spiegeln, f](const QString& t) {
    // `vorher` is the model's text, not the widget's. The mirror call that follows puts the
    // model's text back when the input is refused and shows any change the model's handler made.
    if (eingabePruefen(f, qtext(feld.text()), t)) weitergeben([&] { feld.setText(utf8(t)); });
    spiegeln();
  });
  filter(w, f);
  maus(w, feld);
}

void Bindungen::liste(ComboBox& liste, QComboBox* w, Tastenfilter f) {
  // Enter must not add the typed text as a new entry; the list belongs to the model.
  w->setInsertPolicy(QComboBox::NoInsert);
  // Without this the completer would fill in entry text beyond what the user typed.
  if (w->isEditable()) w->setCompleter(nullptr);
  auto spiegeln = [&liste, w] {
    const QSignalBlocker sperre(w);
    const QStringList soll = eintraege(liste);
    // Rebuild only on a real difference, because clear() also resets the current index.
    if (eintraege(w) != soll) {
      w->clear();
      w->addItems(soll);
    }
    if (w->currentIndex() != liste.listIndex()) w->setCurrentIndex(liste.listIndex());
    const QString text = qtext(liste.text());
    if (w->isEditable()) {
      if (w->currentText() != text) w->setEditText(text);
    } else {
      // A non-editable box with index -1 shows the model's text as a grey placeholder.
      w->setPlaceholderText(liste.listIndex() < 0 ? text : QString());
    }
    sichtbarkeit(liste, w);
    farbenAnwenden(liste, w);
  };
  spiegeln();
  merke(liste, liste.subscribe(spiegeln));
  // activated is raised only by the user's choice, unlike currentIndexChanged, so changes made in
  // code are not sent back.
  connect(w, &QComboBox::activated, this, [this, &liste, spiegeln](int index) {
    weitergeben([&] {
      const std::string vorher = liste.text();
      liste.setListIndex(index);  // the list-choice event
      // The user's choice also puts the entry's text into the box, which is
      // that box's change event as well (a choice made in code is only the
      // list-choice event).
      if (liste.text() != vorher && liste.onChange) {
        // Copying the handler lets it replace onChange while it runs. Example: text "A", the user
        // picks "B": setListIndex raises the list event, the text becomes "B" and onChange runs;
        // picking "A" again raises no onChange.
        const Control::Handler aenderung = liste.onChange;
        aenderung();
      }
    });
    spiegeln();
  });
  if (w->isEditable()) {
    connect(w->lineEdit(), &QLineEdit::textEdited, this, [this, &liste, spiegeln, f](const QString& t) {
      if (eingabePruefen(f, qtext(liste.text()), t)) weitergeben([&] { liste.typeText(utf8(t)); });
      spiegeln();
    });
    filter(w->lineEdit(), f);
    maus(w->lineEdit(), liste);
  }
  maus(w, liste);
}

void Bindungen::kontrollkaestchen(CheckBox& feld, QCheckBox* w) {
  auto spiegeln = [&feld, w] {
    const QSignalBlocker sperre(w);
    w->setText(qtext(feld.caption()));
    // Value 2 is the greyed state; tristate only while it holds, so the user's clicks toggle
    // between two states.
    w->setTristate(feld.value() == 2);
    w->setCheckState(feld.value() == 2 ? Qt::PartiallyChecked : feld.value() == 1 ? Qt::Checked : Qt::Unchecked);
    sichtbarkeit(feld, w);
    farbenAnwenden(feld, w);
  };
  spiegeln();
  merke(feld, feld.subscribe(spiegeln));
  connect(w, &QCheckBox::clicked, this, [this, &feld, spiegeln](bool angekreuzt) {
    // A click on a greyed box ticks it, as in the original.
    weitergeben([&] { feld.setValue(feld.value() == 2 ? 1 : angekreuzt ? 1 : 0); });
    spiegeln();
  });
  maus(w, feld);
}

void Bindungen::optionen(OptionGroup& gruppe, const std::vector<QRadioButton*>& widgets) {
  for (std::size_t n = 0; n < widgets.size(); ++n) {
    // Widget n belongs to index firstIndex + n: with firstIndex 3 and three buttons, indices 3, 4
    // and 5.
    const int index = gruppe.firstIndex() + static_cast<int>(n);
    OptionButton& knopf = gruppe[index];
    QRadioButton* w = widgets[n];
    w->setAutoExclusive(false);  // the model decides; "none selected" must be shown too
    auto spiegeln = [&knopf, w] {
      const QSignalBlocker sperre(w);
      w->setText(qtext(knopf.caption()));
      w->setChecked(knopf.value());
      sichtbarkeit(knopf, w);
      farbenAnwenden(knopf, w);
    };
    spiegeln();
    merke(knopf, knopf.subscribe(spiegeln));
    connect(w, &QRadioButton::clicked, this, [this, &knopf, spiegeln] {
      weitergeben([&] { knopf.select(); });
      spiegeln();
    });
    maus(w, knopf);
  }
}

void Bindungen::beschriftung(Label& label, QLabel* w) {
  // Captions are shown literally, never read as rich text.
  w->setTextFormat(Qt::PlainText);
  auto spiegeln = [&label, w] {
    w->setText(qtext(label.caption()));
    sichtbarkeit(label, w);
    farbenAnwenden(label, w);
  };
  spiegeln();
  merke(label, label.subscribe(spiegeln));
  maus(w, label);
}

// Unlike the other labels this one takes no colours and sets visibility directly.
void Bindungen::feldBeschriftung(Control& feld, QLabel* w, QString vorgabe) {
  w->setTextFormat(Qt::PlainText);
  auto spiegeln = [&feld, w, vorgabe] {
    w->setText(feld.caption().empty() ? vorgabe : qtext(feld.caption()));
    if (w->isHidden() == feld.visible()) w->setVisible(feld.visible());
    w->setEnabled(feld.enabled());
  };
  spiegeln();
  merke(feld, feld.subscribe(spiegeln));
  maus(w, feld);
}

void Bindungen::rahmen(Frame& rahmen, QGroupBox* w) {
  auto spiegeln = [&rahmen, w] {
    w->setTitle(qtext(rahmen.caption()));
    sichtbarkeit(rahmen, w);
    farbenAnwenden(rahmen, w);
  };
  spiegeln();
  merke(rahmen, rahmen.subscribe(spiegeln));
  maus(w, rahmen);
}

void Bindungen::knopf(CommandButton& knopf, QAbstractButton* w) {
  auto spiegeln = [&knopf, w] {
    // An empty caption keeps the text the widget already has.
    if (!knopf.caption().empty()) w->setText(qtext(knopf.caption()));
    sichtbarkeit(knopf, w);
    farbenAnwenden(knopf, w);
  };
  spiegeln();
  merke(knopf, knopf.subscribe(spiegeln));
  connect(w, &QAbstractButton::clicked, this, [this, &knopf] { weitergeben([&] { knopf.click(); }); });
  maus(w, knopf);
}

void Bindungen::menue(MenuItem& eintrag, QAction* action) {
  auto spiegeln = [&eintrag, action] {
    // Blocking keeps setChecked from raising toggled while the model is being shown.
    const QSignalBlocker sperre(action);
    const QString beschriftung = qtext(eintrag.caption());
    const qsizetype tab = beschriftung.indexOf(QLatin1Char('\t'));
    if (!beschriftung.isEmpty()) action->setText(tab < 0 ? beschriftung : beschriftung.left(tab));
    // "&Beenden\tAlt+F4" gives the text "&Beenden" and the shortcut Alt+F4; a caption without TAB
    // leaves any earlier shortcut in place.
    if (tab >= 0) action->setShortcut(QKeySequence(beschriftung.mid(tab + 1)));
    if (action->isCheckable()) action->setChecked(eintrag.checked());
    action->setEnabled(eintrag.enabled());
    action->setVisible(eintrag.visible());
  };
  spiegeln();
  merke(eintrag, eintrag.subscribe(spiegeln));
  connect(action, &QAction::triggered, this, [this, &eintrag, spiegeln] {
    weitergeben([&] { eintrag.click(); });
    spiegeln();  // the model, not Qt's own toggle, decides the tick
  });
}

}  // namespace mv::qtview
