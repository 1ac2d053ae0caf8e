#pragma once
// Printed pages read back: a PDF as text in its layout (pdftotext), the
// test's output folder kept for looking at, and texts found in order.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <optional>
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

// Runs a reading tool of poppler on the PDF and gives its output. A missing
// tool, an unreadable file or a failed run is a failure of the calling test:
// a print test that cannot read its page back has shown nothing.
inline std::optional<std::string> PdfWerkzeugAusgabe(const char* werkzeug, const QStringList& argumente) {
  const QString programm = QStandardPaths::findExecutable(QString::fromLatin1(werkzeug));
  if (programm.isEmpty()) {
    ADD_FAILURE() << werkzeug << " is not installed; the PDF cannot be read back";
    return std::nullopt;
  }
  QProcess p;
  p.start(programm, argumente);
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    ADD_FAILURE() << werkzeug << " could not read the PDF (" << argumente.join(QLatin1Char(' ')).toStdString()
                  << "): " << p.readAllStandardError().toStdString();
    return std::nullopt;
  }
  return p.readAllStandardOutput().toStdString();
}

// The same output, empty after a failure (the failure already recorded).
inline std::string PdfWerkzeug(const char* werkzeug, const QStringList& argumente) {
  return PdfWerkzeugAusgabe(werkzeug, argumente).value_or(std::string());
}

// The PDF as text in its layout; a page without any text fails the test too.
inline std::string PdfText(const std::string& datei) {
  const auto text =
      PdfWerkzeugAusgabe("pdftotext", {QStringLiteral("-layout"), QString::fromStdString(datei), QStringLiteral("-")});
  if (!text) return {};
  if (text->find_first_not_of(" \n\f") == std::string::npos) ADD_FAILURE() << "no text read back from " << datei;
  return *text;
}

// Width and height in pixels of every picture in the PDF, as `pdfimages
// -list` names them; empty when there is none.
inline std::vector<std::pair<int, int>> PdfBildgroessen(const std::string& datei) {
  const std::string liste = PdfWerkzeug("pdfimages", {QStringLiteral("-list"), QString::fromStdString(datei)});
  std::vector<std::pair<int, int>> groessen;
  // Two lines of heading, then: page num type width height ...
  const QStringList zeilen = QString::fromStdString(liste).split(QLatin1Char('\n'));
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
