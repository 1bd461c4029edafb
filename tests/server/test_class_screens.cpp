// The class server through the real screens, against a PostgreSQL the test starts itself:
// "Chi sei?" lists the class from the server, a pupils' PC shows none of the teacher's tools
// (and the server refuses them anyway), the teacher's class view follows another PC's checks
// without a restart, and the menu says quietly when checks wait for the server.
#include "guitest.h"
#include "history/server.h"
#include "history/store.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

using guitest::child;

namespace {

QStringList column(QTableView *t, int c) {
    QStringList out;
    for (int r = 0; r < t->model()->rowCount(); ++r)
        out.append(t->model()->index(r, c).data().toString());
    return out;
}

QAction *menuAction(Screen *page, const char *name) {
    return child<QPushButton>(page, "cmdalunni")->menu()->findChild<QAction *>(name);
}

} // namespace

class TestClassScreens : public QObject {
    Q_OBJECT

    QTemporaryDir cluster_, work_;
    int stores_ = 0;

    void pg(const QStringList &args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(PGCLUSTER), args);
        QVERIFY(p.waitForFinished(180000));
        QVERIFY2(p.exitCode() == 0, qPrintable(args.join(u' ')));
    }
    void psql(const QString &sql) { pg({"psql", cluster_.path(), "-d", "classe", "-c", sql}); }
    QString url(const char *user) const {
        return QStringLiteral("postgresql:///classe?host=%1/socket&user=%2")
            .arg(cluster_.path(), QLatin1String(user));
    }
    // A PC of the class as `user`, made the program's history.
    std::unique_ptr<history::Store> pc(const char *user) {
        auto store = std::make_unique<history::Store>(
            QDir(work_.path()).filePath(QString::number(++stores_)));
        QString problem;
        const auto address = history::server::parse(url(user), &problem);
        if (!address) qFatal("%s", qPrintable(problem));
        store->useServer(*address);
        history::setActive(store.get());
        return store;
    }

private slots:
    void initTestCase() {
        guitest::setUp();
        pg({"start", cluster_.path()});
        pg({"psql", cluster_.path(), "-d", "postgres", "-c", "CREATE DATABASE classe"});
        QString problem, done;
        const auto admin = history::server::parse(url("postgres"), &problem);
        QVERIFY2(admin, qPrintable(problem));
        QCOMPARE(history::server::setUp(*admin, &done), QString());
        psql("CREATE ROLE aula LOGIN PASSWORD 'a' IN ROLE formivia_alunni");
        psql("CREATE ROLE maestra LOGIN PASSWORD 'm' IN ROLE formivia_insegnante");
        QFile pass(work_.filePath("pgpass"));
        QVERIFY(pass.open(QIODevice::WriteOnly));
        pass.write("*:*:*:aula:a\n*:*:*:maestra:m\n");
        pass.close();
        pass.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        qputenv("PGPASSFILE", QFile::encodeName(pass.fileName()));
    }
    void cleanupTestCase() { pg({"stop", cluster_.path()}); }
    void cleanup() {
        guitest::closeAll();
        history::setActive(nullptr);
    }

    void pupilsPcShowsNoTeacherTools() {
        auto store = pc("aula");
        QString error;
        QVERIFY(store->addPupil("Anna", &error) > 0);
        // With one pupil in the class "Chi sei?" still asks: it is the class's, not the PC's.
        child<QPushButton>(screens::open("frminizio"), "cmdvai")->click();
        Screen *who = screens::find("frmchisei");
        QVERIFY(who);
        child<QPushButton>(who, "cmdalunno(1)")->click();
        QCOMPARE(store->currentPupil(), store->pupils().first().id);
        Screen *page = screens::open("frmprogressi");
        QVERIFY(child<QPushButton>(page, "cmdcancella")->isHidden());
        QVERIFY(child<QPushButton>(page, "cmdesporta")->isHidden());
        for (const char *name : {"rinomina", "unisci", "elimina", "mandalocale", "importa"})
            QVERIFY2(!menuAction(page, name)->isVisible(), name);
        QVERIFY(menuAction(page, "aggiungi")->isVisible());
        // Not only the button: the server refuses the pupils' role a clearing.
        QVERIFY(!store->clear(&error));
        QVERIFY2(error.contains("computer dell'insegnante"), qPrintable(error));
        QVERIFY(!store->renamePupil(store->currentPupil(), "Anna B.", &error));
        QVERIFY2(error.contains("computer dell'insegnante"), qPrintable(error));
        guitest::closeAll();

        auto teacher = pc("maestra");
        page = screens::open("frmprogressi");
        QVERIFY(child<QPushButton>(page, "cmdcancella")->isVisible());
        for (const char *name : {"rinomina", "unisci", "elimina", "mandalocale"})
            QVERIFY2(menuAction(page, name)->isVisible(), name);
        QVERIFY(teacher->renamePupil(teacher->pupils().first().id, "Anna B.", &error));
        QCOMPARE(store->pupils().first().name, QString("Anna B."));
    }

    void classViewFollowsAnotherPc() {
        auto teacher = pc("maestra");
        QString error;
        for (const char *name : {"Bruno", "Carla"})
            QVERIFY(teacher->addPupil(name, &error) > 0);
        Screen *page = screens::open("frmprogressi");
        auto *who = child<QComboBox>(page, "cmbalunno");
        who->setCurrentIndex(who->findText("Tutta la classe"));
        emit who->activated(who->currentIndex());
        // Another PC of the class records for Carla; the teacher's table shows her without
        // anything pressed.
        QProcess other;
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other.start(QStringLiteral(CLASS_CLIENT),
                    {url("aula"), work_.filePath("altro"), "Carla", "4"});
        QVERIFY(other.waitForFinished(120000));
        QCOMPARE(other.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            child<QTableView>(page, "tabclasse")->isVisible() &&
                column(child<QTableView>(page, "tabclasse"), 0).contains("Carla"),
            20000);
    }

    void menuSaysChecksWait() {
        auto store = pc("aula");
        QString error;
        qint64 id = 0;
        for (const history::Pupil &p : store->pupils())
            if (p.name == "Bruno") id = p.id;
        QVERIFY(id > 0);
        store->setCurrentPupil(id);
        // The server refuses the pupils' checks for a while: they wait on the PC.
        psql("REVOKE INSERT ON checks FROM formivia_alunni");
        history::Check c;
        c.at = QDateTime::currentDateTime();
        c.screen = "frmcerchio";
        c.kind = "Cerchio";
        c.exercise = 1;
        c.verdict = history::Verdict::Right;
        QVERIFY(store->record(c) >= 0);
        Screen *menu = screens::open("frmscelta");
        auto *sign = child<QLabel>(menu, "lblattesa");
        QVERIFY(sign->isVisible());
        QVERIFY2(sign->text().contains(": 1."), qPrintable(sign->text()));
        psql("GRANT INSERT ON checks TO formivia_alunni");
        // Sent by itself when the server takes it again; the sign goes.
        QTRY_VERIFY_WITH_TIMEOUT(sign->isHidden(), 20000);
        QCOMPARE(store->waiting(), 0);
        QVERIFY(store->kinds(id).size() == 1 && store->kinds(id).first().checks == 1);
    }
};

QTEST_MAIN(TestClassScreens)
#include "test_class_screens.moc"
