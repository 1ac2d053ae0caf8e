#pragma once
// Printed pages read back: a PDF as text in its layout (pdftotext), the
// test's output folder kept for looking at, and texts found in order.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <string>
#include <utility>
#include <vector>

namespace mv::printouts::testing {

// The folder `name` in the test's working directory, created; the files
// written there stay to be looked at.
inline std::string Ausgabeordner(const char* name) {
  QDir().mkpath(QString::fromUtf8(name));
  return QDir(QString::fromUtf8(name)).absolutePath().toStdString();
}

// The PDF as text in its layout; empty when pdftotext is not installed.
inline std::string PdfText(const std::string& datei) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) return {};
  QProcess p;
  p.start(pdftotext, {QStringLiteral("-layout"), QString::fromStdString(datei), QStringLiteral("-")});
  p.waitForFinished(30000);
  return p.readAllStandardOutput().toStdString();
}

// Width and height in pixels of every picture in the PDF, as `pdfimages
// -list` names them; empty when there is none or pdfimages is not installed.
inline std::vector<std::pair<int, int>> PdfBildgroessen(const std::string& datei) {
  const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
  if (pdfimages.isEmpty()) return {};
  QProcess p;
  p.start(pdfimages, {QStringLiteral("-list"), QString::fromStdString(datei)});
  p.waitForFinished(30000);
  std::vector<std::pair<int, int>> groessen;
  // Two lines of heading, then: page num type width height ...
  const QStringList zeilen = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
  for (qsizetype i = 2; i < zeilen.size(); ++i) {
    const QStringList spalten = zeilen[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (spalten.size() < 5) continue;
    groessen.emplace_back(spalten[3].toInt(), spalten[4].toInt());
  }
  return groessen;
}

// Each text is found after the one before it.
inline void ErwarteInReihenfolge(const std::string& text, const std::vector<std::string>& teile) {
  std::size_t ab = 0;
  for (const std::string& teil : teile) {
    const std::size_t stelle = text.find(teil, ab);
    ASSERT_NE(stelle, std::string::npos) << "nicht gefunden (oder nicht in Reihenfolge): " << teil << "\n" << text;
    ab = stelle + teil.size();
  }
}

}  // namespace mv::printouts::testing
