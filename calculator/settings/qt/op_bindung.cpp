/*
 * Connects each Qt widget to one control of the headless model, in both directions. Each factory
 * creates the widget, connects its user signal to eingabe, and pushes an updater lambda that
 * copies the control's state into the widget. gemeinsam adds the visibility, enabled and colour
 * updates, and registers the widget for mouse-enter hints. eingabe runs a model change with the
 * notifier suspended, then runs every updater once and the owner's nachEingabe hook. The event
 * filter adds key and focus rules, double-click actions and mouse-move hints on top of Qt's
 * handling.
 */
#include "calculator/settings/qt/op_bindung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

namespace mv::rechner {

namespace {

// Goes through the model colour's RGB form; the resulting QColor is fully opaque.
QColor Farbe(Colour c) {
  const Rgb rgb = c.toRgb();
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A label shows "&&" as one ampersand and a lone "&" not at all, as the
// original's labels did; buttons and boxes keep Qt's mnemonic meaning.
QString LabelText(const std::string& caption) {
  // Walks the caption once. "A && B" becomes "A & B", "&Datei" becomes "Datei", and a lone "&" at
  // the end is dropped as well.
  QString t;
  const QString c = Q(caption);
  for (int i = 0; i < c.size(); ++i) {
    if (c[i] == '&') {
      if (i + 1 < c.size() && c[i + 1] == '&') {
        t += '&';
        ++i;
      }
      continue;
    }
    t += c[i];
  }
  return t;
}

}  // namespace

Bindungen::Bindungen(QWidget* besitzer, ChangeNotifier& modell) : QObject(besitzer), besitzer_(besitzer), modell_(modell) {}

void Bindungen::gemeinsam(QWidget* widget, Control& control) {
  widget->installEventFilter(this);
  maus_[widget] = &control;
  // What the widget was last told: Qt's own answers also reflect the parents.
  aktualisierer_.push_back([widget, &control, sichtbar = -1, frei = -1]() mutable {
    // Both captured flags start at -1, so the first run always writes them. Later runs call Qt
    // only when the control's own state changes.
    if (sichtbar != static_cast<int>(control.visible())) {
      sichtbar = control.visible();
      widget->setVisible(control.visible());
    }
    if (frei != static_cast<int>(control.enabled())) {
      frei = control.enabled();
      widget->setEnabled(control.enabled());
    }
    QPalette p = widget->palette();
    bool geaendert = false;
    // A system colour leaves the palette alone, so the style's colour stays. A custom fore colour
    // is set for all three text roles, so labels, edits and buttons all show it.
    if (!control.foreColour().isSystem()) {
      for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Comparing with the active colour first avoids a setPalette call on every refresh when
        // nothing changed.
        if (p.color(QPalette::Active, rolle) != Farbe(control.foreColour())) {
          p.setColor(rolle, Farbe(control.foreColour()));
          geaendert = true;
        }
      }
    }
    // A custom back colour sets only the Base role, the background Qt uses for edit fields and
    // lists.
    if (!control.backColour().isSystem() && p.color(QPalette::Base) != Farbe(control.backColour())) {
      p.setColor(QPalette::Base, Farbe(control.backColour()));
      geaendert = true;
    }
    if (geaendert) widget->setPalette(p);
  });
}

QLineEdit* Bindungen::text(TextBox& feld, int zeichenBreite) {
  auto* le = new QLineEdit(besitzer_);
  // The width is that of zeichenBreite zeros in the widget's font plus 12 pixels. The default of 9
  // leaves room for nine digits.
  le->setFixedWidth(le->fontMetrics().horizontalAdvance(QString(zeichenBreite, '0')) + 12);
  felder_[le] = &feld;
  connect(le, &QLineEdit::textEdited, this,
          [this, &feld](const QString& t) { eingabe([&feld, s = t.toStdString()] { feld.setText(s); }); });
  aktualisierer_.push_back([le, &feld] {
    // setText is called only on a real difference, so a refresh during typing does not reset the
    // caret.
    if (le->text().toStdString() != feld.text()) le->setText(Q(feld.text()));
    le->setReadOnly(feld.readOnly());
    // A maxLength of 0 or less means no limit; it is mapped to 32767, Qt's default maximum.
    le->setMaxLength(feld.maxLength() > 0 ? feld.maxLength() : 32767);
  });
  gemeinsam(le, feld);
  return le;
}

QLabel* Bindungen::label(Label& label, bool umbrechen) {
  auto* l = new QLabel(besitzer_);
  l->setWordWrap(umbrechen);
  aktualisierer_.push_back([l, &label] {
    const QString t = LabelText(label.caption());
    if (l->text() != t) l->setText(t);
  });
  gemeinsam(l, label);
  return l;
}

QCheckBox* Bindungen::check(CheckBox& box, std::function<void()> vorKlick) {
  auto* c = new QCheckBox(besitzer_);
  // vorKlick runs inside the same suspended input and before setValue. Its handler therefore still
  // sees the box's old value.
  connect(c, &QCheckBox::clicked, this, [this, &box, vorKlick](bool an) {
    eingabe([&] {
      if (vorKlick) vorKlick();
      box.setValue(an ? 1 : 0);
    });
  });
  aktualisierer_.push_back([c, &box] {
    if (c->text() != Q(box.caption())) c->setText(Q(box.caption()));
    const Qt::CheckState zustand =
        box.value() == 1 ? Qt::Checked : box.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
    if (c->checkState() != zustand) c->setCheckState(zustand);
  });
  gemeinsam(c, box);
  return c;
}

QRadioButton* Bindungen::option(OptionGroup& gruppe, int index) {
  auto* r = new QRadioButton(besitzer_);
  // The model decides the choice; Qt's own exclusivity would fight a group
  // with nothing chosen.
  r->setAutoExclusive(false);
  // A click only asks the group to select index. Whether this button then shows as checked is
  // decided by the updater from gruppe.isSelected.
  connect(r, &QRadioButton::clicked, this, [this, &gruppe, index] { eingabe([&gruppe, index] { gruppe.select(index); }); });
  OptionButton& knopf = gruppe[index];
  aktualisierer_.push_back([r, &knopf, &gruppe, index] {
    if (r->text() != Q(knopf.caption())) r->setText(Q(knopf.caption()));
    if (r->isChecked() != gruppe.isSelected(index)) r->setChecked(gruppe.isSelected(index));
  });
  gemeinsam(r, knopf);
  return r;
}

QComboBox* Bindungen::liste(ComboBox& liste) {
  auto* c = new QComboBox(besitzer_);
  connect(c, &QComboBox::activated, this,
          [this, &liste](int index) { eingabe([&liste, index] { liste.setListIndex(index); }); });
  aktualisierer_.push_back([c, &liste] {
    bool gleich = c->count() == liste.listCount();
    // The items are compared one by one, and the list is rebuilt only on a difference, because
    // clear and addItem also reset Qt's current index.
    for (int i = 0; gleich && i < c->count(); ++i) gleich = c->itemText(i) == Q(liste.item(i));
    if (!gleich) {
      c->clear();
      for (const std::string& eintrag : liste.items()) c->addItem(Q(eintrag));
    }
    // A listIndex of -1 clears Qt's current item, matching a combo with nothing chosen.
    if (c->currentIndex() != liste.listIndex()) c->setCurrentIndex(liste.listIndex());
  });
  gemeinsam(c, liste);
  return c;
}

QPushButton* Bindungen::knopf(CommandButton& knopf) {
  auto* b = new QPushButton(besitzer_);
  // With auto-default off, pressing Enter in the dialog does not click this button.
  b->setAutoDefault(false);
  connect(b, &QPushButton::clicked, this, [this, &knopf] { eingabe([&knopf] { knopf.click(); }); });
  aktualisierer_.push_back([b, &knopf] {
    if (b->text() != Q(knopf.caption())) b->setText(Q(knopf.caption()));
  });
  gemeinsam(b, knopf);
  return b;
}

QGroupBox* Bindungen::rahmen(Frame& rahmen) {
  auto* g = new QGroupBox(besitzer_);
  aktualisierer_.push_back([g, &rahmen] {
    if (g->title() != Q(rahmen.caption())) g->setTitle(Q(rahmen.caption()));
  });
  gemeinsam(g, rahmen);
  return g;
}

void Bindungen::doppelklick(QWidget* widget, std::function<void()> aktion) {
  widget->installEventFilter(this);
  doppelklicks_[widget] = std::move(aktion);
}

void Bindungen::maus(QWidget* widget, Control& control) {
  widget->installEventFilter(this);
  maus_[widget] = &control;
}

QWidget* Bindungen::widgetVon(const Control& control) const {
  // Searches every registered widget, including the mouse-only page areas. A control bound twice
  // yields the widget with the lower pointer key.
  for (const auto& [objekt, c] : maus_)
    if (c == &control) return static_cast<QWidget*>(objekt);
  return nullptr;
}

void Bindungen::aktualisieren() {
  for (const auto& a : aktualisierer_) a();
}

void Bindungen::eingabe(const std::function<void()>& aktion) {
  {
    // The inner scope ends the suspension before the widgets are refreshed. Every handler the
    // input set off has therefore finished when aktualisieren reads the controls.
    NotifySuspension einmal(modell_);
    aktion();
  }
  aktualisieren();
  if (nachEingabe) nachEingabe();
}

bool Bindungen::eventFilter(QObject* objekt, QEvent* ereignis) {
  switch (ereignis->type()) {
    case QEvent::Enter:
      // Enter is raised once each time the pointer crosses into the widget, so a hint runs once
      // per entry, not on every movement.
      if (const auto it = maus_.find(objekt); it != maus_.end()) it->second->mouseMove();
      break;
    case QEvent::MouseButtonDblClick:
      if (const auto it = doppelklicks_.find(objekt); it != doppelklicks_.end()) {
        eingabe(it->second);
        // Returning true consumes the double click, so the widget's own double-click handling does
        // not also run.
        return true;
      }
      break;
    case QEvent::KeyPress: {
      const auto it = felder_.find(objekt);
      // Only bound text boxes are filtered, and only when a key rule is set; otherwise every key
      // passes.
      if (it == felder_.end() || !tastenregel) break;
      const QString t = static_cast<QKeyEvent*>(ereignis)->text();
      // Keys without exactly one character of text, such as arrows or function keys, bypass the
      // rule.
      if (t.size() != 1) break;
      const int zeichen = t.at(0).unicode();
      if (zeichen == 8 || zeichen == 127) break;  // backspace and delete keep their job
      const int neu = tastenregel(*it->second, zeichen);
      if (neu == zeichen) break;
      // A different non-zero code is inserted at the caret in place of the typed key. A 0 from the
      // rule drops the key, and in both cases the original key press is consumed.
      if (neu != 0) static_cast<QLineEdit*>(objekt)->insert(QString(QChar(neu)));
      return true;
    }
    case QEvent::FocusIn: {
      const auto it = felder_.find(objekt);
      if (it == felder_.end() || !fokusregel) break;
      auto* le = static_cast<QLineEdit*>(objekt);
      const Fokus regel = fokusregel(*it->second);
      // After the click that gave the focus has placed the caret.
      if (regel == Fokus::AllesMarkieren) {
        // The timer uses le as its context, so the selection is skipped if the edit is destroyed
        // first.
        QTimer::singleShot(0, le, [le] { le->selectAll(); });
      } else if (regel == Fokus::OhneLetztesZeichen) {
        QTimer::singleShot(0, le, [le] {
          // Selects all characters but the last: for the text "1234" the selection covers "123".
          // An empty text gets no selection, since the length minus one would be -1.
          if (!le->text().isEmpty()) le->setSelection(0, static_cast<int>(le->text().size()) - 1);
        });
      }
      break;
    }
    default: break;
  }
  // Every event not consumed above goes on to the base class and then to the widget.
  return QObject::eventFilter(objekt, ereignis);
}

}  // namespace mv::rechner
