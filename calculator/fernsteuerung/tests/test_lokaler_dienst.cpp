// The local link service driven from a second process (the client tool):
// reading an item, writing the gross, a refused write of a read-only item, a
// hot link that follows the engine, a peer of another user refused, and the
// peers that once crashed it or wore it out (a box open while its peer
// leaves, peers that close without reading, boxes stacking up, more
// connections than it takes, a second calculator at the same path).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "calculator/fernsteuerung/motor_verknuepfung.h"
#include "calculator/fernsteuerung/qt/lokaler_dienst.h"
#include "calculator/fernsteuerung/qt/qt_linkablage.h"
#include "calculator/fernsteuerung/qt/verzoegerte_meldungen.h"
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

// Runs the event loop until `fertig` holds or `ms` have passed.
bool Warten(const std::function<bool()>& fertig, int ms = 15000) {
  QElapsedTimer uhr;
  uhr.start();
  while (!fertig() && uhr.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return fertig();
}

// A message port whose box is modal: it runs a nested event loop for a while,
// as a real box does until the user presses OK.
class ModalerKasten : public UserDialogs {
 public:
  int dauerMs = 800;
  int offen = 0;
  int hoechstensOffen = 0;
  std::vector<std::string> texte;
  std::function<void()> imKasten;  // runs once the box is open
  MessageAnswer message(const MessageRequest& r) override {
    texte.push_back(r.text);
    hoechstensOffen = std::max(hoechstensOffen, ++offen);
    if (imKasten) imKasten();
    QEventLoop schleife;
    QTimer::singleShot(dauerMs, &schleife, &QEventLoop::quit);
    schleife.exec();
    --offen;
    return MessageAnswer::Ok;
  }
  std::optional<std::string> input(const InputRequest&) override { return std::nullopt; }
};

struct Dienst {
  engine::Lohn lohn;
  engine::LohnFormular formular{lohn, engine::FormularDienste{}};
  ModalerKasten kasten;
  MotorVerknuepfung items{formular, &kasten};
  LokalerDienst dienst{items};
  QTemporaryDir ordner;
  QString pfad;
  // `starten`: the service listens in "<temporary folder>/links".
  explicit Dienst(bool starten = true) {
    lohn.fall().Jahrescode = 124;
    lohn.fall().RechenMonat = 6;
    formular.Option3D1.select(124 - 92);
    formular.JetztBerechnen();
    pfad = ordner.path() + QStringLiteral("/links/brevanto");
    std::string grund;
    if (starten) {
      EXPECT_TRUE(dienst.starten(pfad, grund)) << grund;
    }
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
  Dienst d(false);
  const QString offen = d.ordner.path() + QStringLiteral("/offen");
  ASSERT_EQ(mkdir(QFile::encodeName(offen).constData(), 0755), 0);
  chmod(QFile::encodeName(offen).constData(), 0755);
  std::string grund;
  EXPECT_FALSE(d.dienst.starten(offen + QStringLiteral("/brevanto"), grund));
  EXPECT_FALSE(grund.empty());
  EXPECT_FALSE(d.dienst.laeuft());
}

// A client started while the test goes on; its output is read when it ends.
struct LaufenderClient {
  QProcess p;
  explicit LaufenderClient(const QString& socket, const QStringList& zeilen, int antworten = -1) {
    QStringList argumente{QStringLiteral("--socket"), socket};
    if (antworten >= 0) argumente << QStringLiteral("--antworten") << QString::number(antworten);
    p.start(QStringLiteral(VERKNUEPFUNG_CLIENT), argumente << zeilen);
  }
  bool fertig() const { return p.state() == QProcess::NotRunning; }
  QStringList zeilen() { return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

TEST(LokalerDienst, APeerThatLeavesWhileAWritesBoxIsOpenDoesNotCrashTheService) {
  Dienst d;
  // The client sends its write and goes at once; the box's loop sees it leave.
  const Ausgabe a = Client(d.pfad, {QStringLiteral("POKE Form1 DDE 35000")}, 0);
  ASSERT_EQ(a.status, 0);
  ASSERT_TRUE(Warten([&] { return d.kasten.texte.size() == 1 && d.kasten.offen == 0; }));
  EXPECT_EQ(d.kasten.texte[0], "Bei Betätigung des Reglers springt der eingegebene Wert zurück!");
  EXPECT_DOUBLE_EQ(d.lohn.fall().BruttoMonat, 35000);
  Warten([] { return false; }, 200);
  // The service goes on serving and ends cleanly.
  const Ausgabe danach = Client(d.pfad, {QStringLiteral("REQUEST Form1 DDE")});
  ASSERT_EQ(danach.zeilen.size(), 1);
  EXPECT_EQ(danach.zeilen[0], QStringLiteral("DATA Form1 DDE 35000"));
  d.dienst.beenden();
}

TEST(LokalerDienst, PeersThatCloseWithoutReadingLeaveNothingBehind) {
  Dienst d;
  QStringList viele;
  for (int i = 0; i < 4000; ++i) viele << QStringLiteral("REQUEST Form1 SteuernDDE");
  for (int runde = 0; runde < 4; ++runde) EXPECT_EQ(Client(d.pfad, viele, 0).status, 0);
  ASSERT_TRUE(Warten([&] { return d.dienst.verbindungen() == 0; }));
  EXPECT_TRUE(d.dienst.laeuft());
  // Ending the service (as quitting the calculator does) touches no socket that is gone.
  d.dienst.beenden();
  EXPECT_FALSE(d.dienst.laeuft());
}

TEST(LokalerDienst, OneBoxAtATimeAndNoWriteUnderAnOpenBox) {
  Dienst d;
  d.kasten.dauerMs = 1500;
  d.items.BruttoUebernehmen("2500");
  d.kasten.texte.clear();
  // While the first box is open, two more writes arrive from other peers: one
  // that opens a box too, one that would change the gross under the box.
  std::unique_ptr<LaufenderClient> zweiter, dritter;
  double bruttoImKasten = -1;
  d.kasten.imKasten = [&] {
    if (zweiter) return;
    bruttoImKasten = d.lohn.fall().BruttoMonat;
    zweiter = std::make_unique<LaufenderClient>(d.pfad, QStringList{QStringLiteral("POKE Form1 DDE 36000")});
    dritter = std::make_unique<LaufenderClient>(d.pfad, QStringList{QStringLiteral("POKE Form1 DDE 2500")});
    Warten([&] { return zweiter->fertig() && dritter->fertig(); }, 1200);
    EXPECT_DOUBLE_EQ(d.lohn.fall().BruttoMonat, bruttoImKasten);
  };
  const Ausgabe erster = Client(d.pfad, {QStringLiteral("POKE Form1 DDE 35000")});
  ASSERT_TRUE(Warten([&] { return zweiter && zweiter->fertig() && dritter->fertig() && d.kasten.offen == 0; }));
  Warten([&] { return d.kasten.offen == 0; }, 2000);
  EXPECT_EQ(d.kasten.hoechstensOffen, 1);
  EXPECT_DOUBLE_EQ(bruttoImKasten, 35000);
  ASSERT_EQ(erster.zeilen.size(), 1);
  EXPECT_EQ(erster.zeilen[0], QStringLiteral("ACK"));
  EXPECT_EQ(zweiter->zeilen(), QStringList{QStringLiteral("NACK beschaeftigt")});
  EXPECT_EQ(dritter->zeilen(), QStringList{QStringLiteral("NACK beschaeftigt")});
  EXPECT_DOUBLE_EQ(d.lohn.fall().BruttoMonat, 35000);
}

// A request that arrives on the same connection while its write's box is
// open is answered after the write, in the order it was asked.
TEST(LokalerDienst, AnswersKeepTheOrderOfTheRequestsWhileABoxIsOpen) {
  Dienst d;
  QLocalSocket client;
  client.connectToServer(d.pfad);
  ASSERT_TRUE(client.waitForConnected(2000));
  d.kasten.dauerMs = 300;
  d.kasten.imKasten = [&] {
    client.write("REQUEST Form1 DDE\n");
    client.flush();
  };
  client.write("POKE Form1 DDE 35000\n");
  client.flush();
  std::string antwort;
  ASSERT_TRUE(Warten([&] {
    antwort += client.readAll().toStdString();
    return std::count(antwort.begin(), antwort.end(), '\n') >= 2;
  }));
  EXPECT_EQ(antwort, "ACK\nDATA Form1 DDE 35000\n");
}

TEST(LokalerDienst, CapsItsConnectionsAndDropsIdleOnes) {
  Dienst d;
  // 70 held connections: those above the cap are refused with an answer, and
  // so is one more that asks while the others are held.
  const Ausgabe voll = Client(d.pfad, {QStringLiteral("--halten"), QString::number(kHoechsteVerbindungen + 6),
                                       QStringLiteral("REQUEST Form1 SteuernDDE")});
  EXPECT_EQ(voll.zeilen.count(QStringLiteral("halten: NACK zu-viele-verbindungen")), 6) << voll.zeilen.join(QLatin1Char('|')).toStdString();
  ASSERT_FALSE(voll.zeilen.isEmpty());
  EXPECT_EQ(voll.zeilen.back(), QStringLiteral("NACK zu-viele-verbindungen"));
  ASSERT_TRUE(Warten([&] { return d.dienst.verbindungen() == 0; }));
  const Ausgabe danach = Client(d.pfad, {QStringLiteral("REQUEST Form1 SteuernDDE")});
  ASSERT_EQ(danach.zeilen.size(), 1);
  EXPECT_TRUE(danach.zeilen[0].startsWith(QStringLiteral("DATA Form1 SteuernDDE ")));

  // A connection that asks nothing for the idle time is closed with a note.
  d.dienst.setLeerlaufMs(300);
  const Ausgabe leer = Client(d.pfad, {QStringLiteral("--halten"), QStringLiteral("2"), QStringLiteral("REQUEST Form1 DDE")});
  EXPECT_EQ(leer.zeilen.count(QStringLiteral("halten: NACK zeitueberschreitung")), 2) << leer.zeilen.join(QLatin1Char('|')).toStdString();
}

TEST(LokalerDienst, ListensAgainAfterTheFileHandlesRanOut) {
  Dienst d;
  d.dienst.setWachMs(100);
  std::vector<std::string> meldungen;
  d.dienst.setMeldung([&](const std::string& text) { meldungen.push_back(text); });
  // The handles run out while a peer holds connections: the server cannot
  // take them and stops listening.
  LaufenderClient client(d.pfad, {QStringLiteral("--halten"), QStringLiteral("30"), QStringLiteral("REQUEST Form1 DDE")});
  ASSERT_TRUE(client.p.waitForStarted());
  rlimit bisher{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &bisher), 0);
  const auto offen = static_cast<rlim_t>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
  rlimit knapp = bisher;
  knapp.rlim_cur = offen + 6;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &knapp), 0);
  const bool ausgegangen = Warten([&] { return !d.dienst.laeuft() || client.fertig(); }, 8000);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &bisher), 0);
  EXPECT_TRUE(ausgegangen);
  Warten([&] { return client.fertig(); }, 20000);
  // It listens again at the same path and answers.
  ASSERT_TRUE(Warten([&] { return d.dienst.laeuft(); }, 5000));
  const Ausgabe danach = Client(d.pfad, {QStringLiteral("REQUEST Form1 SteuernDDE")});
  ASSERT_EQ(danach.zeilen.size(), 1);
  EXPECT_TRUE(danach.zeilen[0].startsWith(QStringLiteral("DATA Form1 SteuernDDE ")));
  EXPECT_TRUE(meldungen.empty());
}

TEST(LokalerDienst, ASecondCalculatorLeavesTheLiveServiceItsPath) {
  Dienst d;
  QProcess zweiter;
  QEventLoop schleife;
  QObject::connect(&zweiter, &QProcess::finished, &schleife, &QEventLoop::quit);
  zweiter.start(QStringLiteral(VERKNUEPFUNG_CLIENT), {QStringLiteral("--socket"), d.pfad, QStringLiteral("--starten")});
  schleife.exec();
  EXPECT_EQ(QString::fromUtf8(zweiter.readAllStandardOutput()).trimmed().toStdString(),
            "Der Verknüpfungsdienst läuft bereits in einem anderen Merovant-Rechner.");
  const Ausgabe danach = Client(d.pfad, {QStringLiteral("REQUEST Form1 SteuernDDE")});
  ASSERT_EQ(danach.zeilen.size(), 1);
  EXPECT_TRUE(danach.zeilen[0].startsWith(QStringLiteral("DATA Form1 SteuernDDE ")));
  EXPECT_TRUE(d.dienst.laeuft());
}

TEST(LokalerDienst, ASocketLeftWithoutOwnerIsTakenOver) {
  Dienst d(false);
  ASSERT_EQ(mkdir(QFile::encodeName(d.ordner.path() + QStringLiteral("/links")).constData(), 0700), 0);
  const QString& pfad = d.pfad;
  LokalerDienst& dienst = d.dienst;
  // A socket bound by a program that ended without removing it.
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(pfad);
  std::copy(name.begin(), name.end(), adresse.sun_path);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)), 0);
  close(fd);
  std::string grund;
  ASSERT_TRUE(dienst.starten(pfad, grund)) << grund;
  const Ausgabe a = Client(pfad, {QStringLiteral("REQUEST Form1 DDE")});
  ASSERT_EQ(a.zeilen.size(), 1);
  EXPECT_EQ(a.zeilen[0], QStringLiteral("DATA Form1 DDE"));  // the client trims the empty text's blank
}

TEST(LokalerDienst, LinkedChildAllowancesKeepTheBoxsRange) {
  Dienst d;
  d.items.KinderUebernehmen("2,5");
  const Ausgabe a = Client(d.pfad, {QStringLiteral("POKE Form1 MehrKind 999999"), QStringLiteral("REQUEST Form1 MehrKind")});
  ASSERT_EQ(a.zeilen.size(), 2);
  EXPECT_FLOAT_EQ(d.lohn.fall().KinderfreibetragZahl, 2.5f);
  EXPECT_EQ(d.lohn.ansicht().Kinderfreibetraege.find("9755990016"), std::string::npos);
  EXPECT_EQ(Client(d.pfad, {QStringLiteral("POKE Form1 MehrKind 12,5")}).zeilen, QStringList{QStringLiteral("ACK")});
  EXPECT_FLOAT_EQ(d.lohn.fall().KinderfreibetragZahl, 12.5f);
}


// With the program's queue of messages, the write is answered first and its
// box opens after the handler has returned; a second write with the same
// message while the first waits gives no second box.
TEST(LokalerDienst, AWriteIsAnsweredBeforeItsBoxOpens) {
  engine::Lohn lohn;
  engine::LohnFormular formular{lohn, engine::FormularDienste{}};
  ModalerKasten kasten;
  kasten.dauerMs = 300;
  VerzoegerteMeldungen meldungen(kasten);
  MotorVerknuepfung items{formular, &meldungen};
  LokalerDienst dienst{items};
  dienst.setBeschaeftigt([&meldungen] { return meldungen.offen(); });
  QTemporaryDir ordner;
  const QString pfad = ordner.path() + QStringLiteral("/links/brevanto");
  std::string grund;
  ASSERT_TRUE(dienst.starten(pfad, grund)) << grund;
  const Ausgabe a = Client(pfad, {QStringLiteral("POKE Form1 DDE 35000"), QStringLiteral("POKE Form1 DDE 36000")});
  ASSERT_EQ(a.zeilen, (QStringList{QStringLiteral("ACK"), QStringLiteral("ACK")}));
  ASSERT_TRUE(Warten([&] { return kasten.texte.size() == 1 && kasten.offen == 0 && meldungen.wartend() == 0; }));
  EXPECT_EQ(kasten.texte[0], "Bei Betätigung des Reglers springt der eingegebene Wert zurück!");
  EXPECT_DOUBLE_EQ(lohn.fall().BruttoMonat, 36000);
  // While the box is open a write is refused and reading still works.
  kasten.imKasten = [&] {
    const Ausgabe b = Client(pfad, {QStringLiteral("POKE Form1 DDE 2500"), QStringLiteral("REQUEST Form1 DDE")});
    EXPECT_EQ(b.zeilen, (QStringList{QStringLiteral("NACK beschaeftigt"), QStringLiteral("DATA Form1 DDE 37000")}));
  };
  EXPECT_EQ(Client(pfad, {QStringLiteral("POKE Form1 DDE 37000")}).zeilen, QStringList{QStringLiteral("ACK")});
  ASSERT_TRUE(Warten([&] { return kasten.texte.size() == 2 && kasten.offen == 0; }));
  EXPECT_DOUBLE_EQ(lohn.fall().BruttoMonat, 37000);
}

// The link travels on the desktop's clipboard in its own format beside the text.
TEST(Linkablage, LinkAndTextTravelTogetherOnTheClipboard) {
  QtLinkablage ablage;
  ablage.setzen("brevanto|Form1!DDEKi", "12,5");
  EXPECT_EQ(ablage.link(), "brevanto|Form1!DDEKi");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12,5"));
  QGuiApplication::clipboard()->setText(QStringLiteral("brevanto|Form1!DDEKi"));
  EXPECT_FALSE(ablage.link().has_value()) << "plain text is no link";
}

}  // namespace
}  // namespace mv::calc
