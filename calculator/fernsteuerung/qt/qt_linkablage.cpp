/*
 * Keeps a link on the desktop clipboard beside its display text. `setzen` stores both in one
 * QMimeData, and `link` reads back only the bytes stored under kLinkMimeTyp.
 */
#include "calculator/fernsteuerung/qt/qt_linkablage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace mv::calc {

std::optional<std::string> QtLinkablage::link() const {
  const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
  const QString typ = QString::fromLatin1(kLinkMimeTyp);
  // No clipboard data, or only plain text without the link format, gives no link.
  if (daten == nullptr || !daten->hasFormat(typ)) return std::nullopt;
  const QByteArray link = daten->data(typ);
  return std::string(link.constData(), static_cast<std::size_t>(link.size()));
}

void QtLinkablage::setzen(const std::string& link, const std::string& text) {
  QClipboard* ablage = QGuiApplication::clipboard();
  ablage->clear();
  // Allocated with new because setMimeData takes ownership of the object.
  auto* daten = new QMimeData();
  daten->setText(QString::fromStdString(text));
  daten->setData(QString::fromLatin1(kLinkMimeTyp), QByteArray(link.data(), static_cast<qsizetype>(link.size())));
  ablage->setMimeData(daten);
}

}  // namespace mv::calc
