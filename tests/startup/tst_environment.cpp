// SPDX-License-Identifier: MIT
#include "startup/platform_choice.h"
#include "startup/posix/prefer_x11.h"
#include "startup/posix/runtime_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// What the program decides from its environment before Qt starts: the runtime
// folder where none is set, and the platform where none is chosen.
class TestEnvironment : public QObject {
    Q_OBJECT

private slots:
    // Each row names a kind of candidate, which the test below turns into a real path on disk, and
    // says whether that path should be accepted.
    void runtimeFolder_data()
    {
        QTest::addColumn<QString>("kind"); // of the one candidate
        QTest::addColumn<bool>("fit");
        QTest::newRow("the user's own, 0700") << "private" << true;
        QTest::newRow("open to others, 0755") << "open" << false;
        QTest::newRow("another user's") << "foreign" << false;
        // The folder linked to: Qt refuses a link ("not a directory, but a symbolic
        // link") and makes a folder of its own under /tmp.
        QTest::newRow("a link to the user's own 0700 folder") << "link" << true;
        // The folder behind this path exists and is private, so only the path being relative can
        // get it refused.
        QTest::newRow("a relative path") << "relative" << false;
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("a file") << "file" << false;
        QTest::newRow("empty") << "empty" << false;
    }

    void runtimeFolder()
    {
        QFETCH(QString, kind);
        QFETCH(bool, fit);
        QTemporaryDir work;
        const QByteArray base = QFile::encodeName(work.path());
        const QByteArray folder = base + "/folder";
        QVERIFY(mkdir(folder.constData(), 0700) == 0);
        QByteArray candidate = folder;
        if (kind == "open") {
            // Set with chmod because the umask could strip bits from a mode given to mkdir.
            QVERIFY(chmod(folder.constData(), 0755) == 0);
        } else if (kind == "foreign") {
            // The skip ends this row only; the rows after it still run.
            if (geteuid() != 0)
                QSKIP("giving a folder to another user needs root");
            // The process is root here, so any owner other than 0 makes the folder someone else's.
            QVERIFY(chown(folder.constData(), 65534, 65534) == 0);
        } else if (kind == "link") {
            candidate = base + "/link";
            QVERIFY(symlink(folder.constData(), candidate.constData()) == 0);
        } else if (kind == "relative") {
            // Makes "folder" resolve to the private folder, so that a refusal cannot come from the
            // path leading nowhere.
            QVERIFY(QDir::setCurrent(work.path()));
            candidate = "folder";
        } else if (kind == "missing") {
            candidate = base + "/nothing";
        } else if (kind == "file") {
            candidate = base + "/file";
            QFile file(QFile::decodeName(candidate));
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == "empty") {
            candidate.clear();
        }
        // An unfit candidate gives an empty result. A fit one comes back as it was passed, except
        // the link, for which the folder it points to is expected: base/folder, not base/link.
        QCOMPARE(runtimeFolderAmong({candidate}),
                 !fit ? QByteArray() : kind == "link" ? folder : candidate);
        // The first fit candidate wins; an unfit one before it is passed over.
        const bool folderFit = kind != "open" && kind != "foreign";
        // This check passes the folder itself, not the row's candidate. Only "open" and "foreign"
        // spoil that folder; in rows such as "missing" or "file" it is still private and is
        // expected back.
        QCOMPARE(runtimeFolderAmong({base + "/nothing", folder}),
                 folderFit ? folder : QByteArray());
    }

    // Which folder is taken, from what is set and what is fit; "fit" and "open"
    // are private (0700) and world-readable (0755) folders made for the row.
    void runtimeFolderChoice_data()
    {
        QTest::addColumn<QByteArray>("set"); // XDG_RUNTIME_DIR
        QTest::addColumn<QByteArray>("session"); // the login session's folder
        QTest::addColumn<QByteArray>("home");
        // An absolute path is expected as it stands, "session" or "home" stands for the folder of
        // that name made for the row, and empty means that no folder is chosen.
        QTest::addColumn<QByteArray>("chosen");
        // The test does not make /elsewhere: an absolute value already set is kept even though a
        // fit session folder is on offer.
        QTest::newRow("set: kept") << QByteArray("/elsewhere") << QByteArray("fit")
                                   << QByteArray("fit") << QByteArray("/elsewhere");
        QTest::newRow("unset: the session's before the home")
            << QByteArray() << QByteArray("fit") << QByteArray("fit") << QByteArray("session");
        QTest::newRow("relative: as unset")
            << QByteArray("run") << QByteArray("fit") << QByteArray("fit") << QByteArray("session");
        QTest::newRow("relative, no session folder: the home")
            << QByteArray("run") << QByteArray("missing") << QByteArray("fit")
            << QByteArray("home");
        QTest::newRow("unset, the session's open: the home")
            << QByteArray() << QByteArray("open") << QByteArray("fit") << QByteArray("home");
        QTest::newRow("nothing fit") << QByteArray("./run") << QByteArray("open")
                                     << QByteArray("open") << QByteArray();
    }

    void runtimeFolderChoice()
    {
        QFETCH(QByteArray, set);
        QFETCH(QByteArray, session);
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, chosen);
        QTemporaryDir work;
        const QByteArray base = QFile::encodeName(work.path());
        // Returns the path in every case; for "missing" nothing is made there, so the caller still
        // passes a well-formed path that leads nowhere.
        auto make = [&](const QByteArray& name, const QByteArray& kind) {
            const QByteArray folder = base + '/' + name;
            if (kind != "missing") {
                mkdir(folder.constData(), 0700);
                chmod(folder.constData(), kind == "fit" ? 0700 : 0755); // whatever the umask
            }
            return folder;
        };
        const QByteArray sessionFolder = make("session", session), homeFolder = make("home", home);
        // Turns the row's short name into a full path, as the temporary folder differs from run to
        // run: "home" becomes base/home, while "/elsewhere" and the empty value pass unchanged.
        const QByteArray expected = chosen.isEmpty() || chosen.startsWith('/')
                                        ? chosen
                                        : base + '/' + chosen;
        QCOMPARE(runtimeFolderFor(set, sessionFolder, homeFolder), expected);
    }

    // The login session's folder is looked for where logind makes it.
    void loginSessionFolderIsTheUsers()
    {
        // Compares the path only, so the folder need not exist; for effective user 1000 it is
        // /run/user/1000.
        QCOMPARE(loginSessionFolder(), "/run/user/" + QByteArray::number(geteuid()));
    }

    void platform_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland"); // WAYLAND_DISPLAY
        QTest::addColumn<QByteArray>("platform"); // QT_QPA_PLATFORM; "unset" for none
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("chosen"); // QT_QPA_PLATFORM afterwards
        // The first argument is the program's own name, so this list holds no option.
        const QStringList none{"trebuzna"};
        const QByteArray x(":0"), wayland("wayland-0"), unset("unset");
        // Qt tries the platforms of such a list in order, so Wayland is the fallback if xcb cannot
        // start.
        QTest::newRow("X display, nothing chosen")
            << x << wayland << unset << none << QByteArray("xcb;wayland");
        QTest::newRow("X display, empty variable")
            << x << wayland << QByteArray("") << none << QByteArray("xcb;wayland");
        // With no Wayland display there is nothing to fall back on, and xcb stands alone.
        QTest::newRow("X display, no Wayland display")
            << x << QByteArray() << unset << none << QByteArray("xcb");
        QTest::newRow("no X display") << QByteArray("") << wayland << unset << none << unset;
        QTest::newRow("the person's variable")
            << x << wayland << QByteArray("wayland") << none << QByteArray("wayland");
        // A platform chosen on the command line leaves the variable untouched, here still unset.
        QTest::newRow("-platform") << x << wayland << unset
                                   << QStringList{"trebuzna", "-platform", "wayland"} << unset;
        QTest::newRow("--platform") << x << wayland << unset
                                    << QStringList{"trebuzna", "--platform", "wayland"} << unset;
        // An option with no value after it chooses nothing, so the result is the same as without
        // it.
        QTest::newRow("-platform without its value")
            << x << wayland << unset << QStringList{"trebuzna", "-platform"}
            << QByteArray("xcb;wayland");
        QTest::newRow("-platform=, which Qt does not read")
            << x << wayland << unset << QStringList{"trebuzna", "-platform=wayland"}
            << QByteArray("xcb;wayland");
    }

    void platform()
    {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, platform);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, chosen);
        // A row with an empty value leaves the variable set but empty, rather than removed.
        qputenv("DISPLAY", display);
        qputenv("WAYLAND_DISPLAY", wayland);
        // The environment outlives a row, so the variable has to be removed here or the previous
        // row's result would look like the person's choice.
        if (platform == "unset")
            qunsetenv("QT_QPA_PLATFORM");
        else
            qputenv("QT_QPA_PLATFORM", platform);
        preferX11(arguments);
        // qgetenv gives an empty array for an unset variable and for an empty one alike; the word
        // "unset" keeps the two apart.
        QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qgetenv("QT_QPA_PLATFORM")
                                                              : QByteArray("unset"),
                 chosen);
    }
};

// Without a GUI application no platform plugin is loaded, so the rows can change the display
// variables freely and the tests need no screen.
QTEST_GUILESS_MAIN(TestEnvironment)
#include "tst_environment.moc"
