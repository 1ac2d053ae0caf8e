// The local link service driven from a second process (the client tool):
// reading an item, writing the gross, a refused write of a read-only item, a
// hot link that follows the engine, and a peer of another user refused.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

#include "calculator/fernsteuerung/motor_verknuepfung.h"
#include "calculator/fernsteuerung/qt/lokaler_dienst.h"
#include "platform/number_text.h"

namespace mv::calc {
namespace {

struct Ausgabe {
  int status = -1;
  QStringList zeilen;
};

// Runs the client while this process's event loop serves its requests.
Ausgabe Client(const QString& socket, const QStringList& zeilen, int antworten = -1) {
  QProcess p;
  QStringList argumente{QStringLiteral("--socket"), socket};
  if (antworten >= 0) argumente << QStringLiteral("--antworten") << QString::number(antworten);
  argumente << zeilen;
  QEventLoop schleife;
  QObject::connect(&p, &QProcess::finished, &schleife, &QEventLoop::quit);
  QTimer::singleShot(20000, &schleife, &QEventLoop::quit);
  p.start(QStringLiteral(VERKNUEPFUNG_CLIENT), argumente);
  schleife.exec();
  Ausgabe a;
  a.status = p.state() == QProcess::NotRunning ? p.exitCode() : -2;
  if (p.state() != QProcess::NotRunning) p.kill();
  a.zeilen = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  return a;
}

struct Dienst {
  engine::Lohn lohn;
  engine::LohnFormular formular{lohn, engine::FormularDienste{}};
  MotorVerknuepfung items{formular, nullptr};
  LokalerDienst dienst{items};
  QTemporaryDir ordner;
  QString pfad;
  Dienst() {
    lohn.fall().Jahrescode = 124;
    lohn.fall().RechenMonat = 6;
    formular.Option3D1.select(124 - 92);
    formular.JetztBerechnen();
    pfad = ordner.path() + QStringLiteral("/links/brevanto");
    std::string grund;
    EXPECT_TRUE(dienst.starten(pfad, grund)) << grund;
  }
};

TEST(LokalerDienst, SecondProcessReadsWritesTheGrossAndIsRefusedReadOnlyItems) {
  Dienst d;
  struct stat info{};
  ASSERT_EQ(stat(QFile::encodeName(d.ordner.path() + QStringLiteral("/links")).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  const Ausgabe gelesen = Client(d.pfad, {QStringLiteral("REQUEST Form1 SteuernDDE")});
  ASSERT_EQ(gelesen.status, 0);
  ASSERT_EQ(gelesen.zeilen.size(), 1);
  EXPECT_EQ(gelesen.zeilen[0].toStdString(), "DATA Form1 SteuernDDE " + d.lohn.ansicht().SteuernDDE);

  const Ausgabe geschrieben = Client(d.pfad, {QStringLiteral("POKE Form1 DDE 4321,09"),
                                              QStringLiteral("REQUEST Form1 SteuernDDE")});
  ASSERT_EQ(geschrieben.zeilen.size(), 2);
  EXPECT_EQ(geschrieben.zeilen[0], QStringLiteral("ACK"));
  EXPECT_DOUBLE_EQ(d.lohn.fall().BruttoMonat, 4321.09);
  EXPECT_EQ(d.formular.PfgEingabe.value(), 9);
  EXPECT_GT(d.lohn.lauf().LohnsteuerWert, 0);
  EXPECT_EQ(geschrieben.zeilen[1].toStdString(), "DATA Form1 SteuernDDE " + vb::DoubleText(d.lohn.lauf().LohnsteuerWert));

  const Ausgabe verweigert = Client(d.pfad, {QStringLiteral("POKE Form1 SteuernDDE 0")});
  ASSERT_EQ(verweigert.zeilen.size(), 1);
  EXPECT_EQ(verweigert.zeilen[0], QStringLiteral("NACK nur-lesen"));
  EXPECT_GT(d.lohn.lauf().LohnsteuerWert, 0);
}

TEST(LokalerDienst, HotLinkFollowsAWriteOfTheGross) {
  Dienst d;
  // ADVISE answers at once; the POKE's ACK and the changed wage tax follow.
  const Ausgabe a = Client(d.pfad, {QStringLiteral("ADVISE Form1 SteuernDDE"), QStringLiteral("POKE Form1 DDE 5000")}, 3);
  ASSERT_EQ(a.status, 0);
  ASSERT_EQ(a.zeilen.size(), 3);
  EXPECT_TRUE(a.zeilen[0].startsWith(QStringLiteral("DATA Form1 SteuernDDE ")));
  EXPECT_EQ(a.zeilen[1], QStringLiteral("ACK"));
  EXPECT_EQ(a.zeilen[2].toStdString(), "DATA Form1 SteuernDDE " + d.lohn.ansicht().SteuernDDE);
  EXPECT_NE(a.zeilen[0], a.zeilen[2]);
}

TEST(LokalerDienst, PeerOfAnotherUserIsRefused) {
  Dienst d;
  uid_t gesehen = static_cast<uid_t>(-1);
  // The client runs as this user; the check stands in for a service of another user.
  d.dienst.setPeerPruefung([&gesehen](uid_t peer) {
    gesehen = peer;
    return peer == geteuid() + 1;
  });
  const Ausgabe a = Client(d.pfad, {QStringLiteral("REQUEST Form1 SteuernDDE")});
  EXPECT_EQ(gesehen, geteuid());
  ASSERT_EQ(a.zeilen.size(), 1) << a.status;
  EXPECT_EQ(a.zeilen[0], QStringLiteral("NACK fremder-benutzer"));
}

TEST(LokalerDienst, RefusesAFolderOpenToOthers) {
  engine::Lohn lohn;
  engine::LohnFormular formular{lohn, engine::FormularDienste{}};
  MotorVerknuepfung items{formular, nullptr};
  LokalerDienst dienst{items};
  QTemporaryDir ordner;
  const QString offen = ordner.path() + QStringLiteral("/offen");
  ASSERT_EQ(mkdir(QFile::encodeName(offen).constData(), 0755), 0);
  chmod(QFile::encodeName(offen).constData(), 0755);
  std::string grund;
  EXPECT_FALSE(dienst.starten(offen + QStringLiteral("/brevanto"), grund));
  EXPECT_FALSE(grund.empty());
  EXPECT_FALSE(dienst.laeuft());
}

}  // namespace
}  // namespace mv::calc
