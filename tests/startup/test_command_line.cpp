// The real program answers --help, --version and mistakes on its command line
// without ever building an application object or a window.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

// Result of one run of the program. exitCode stays at -1 when the run timed out or did not exit
// normally, so a row expecting 0 or 2 fails the comparison instead of reading stale output.
struct Answer {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the program whose path COFDM_PROGRAM holds, with exactly the given environment, and waits
// for it to end. Output is read only after the exit, so each stream is collected whole and decoded
// as UTF-8.
Answer run(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(COFDM_PROGRAM), arguments);
    // A generous limit: a program that opened its panel never ends by itself.
    if (!program.waitForFinished(60000)) {
        // The second wait lets the killed process finish before the empty Answer goes back.
        program.kill();
        program.waitForFinished();
        return {};
    }
    // A crash has no meaningful exit code, so it returns the same empty Answer as a timeout.
    if (program.exitStatus() != QProcess::NormalExit) return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

// The test's own environment with Qt's platform forced to offscreen, so a run that does build a
// window needs no display.
QProcessEnvironment offscreen() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the arguments, the exit code (0 for an answer, 2 for a mistake), the text
    // stdout must start with on success, and a fragment stderr must contain on a mistake.
    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outStart");
        QTest::addColumn<QString>("errLine");

        // The usage text opens with the French line, then the English one.
        const QString usage = QStringLiteral("Utilisation : cofdm-simulator [option]\n"
                                             "Usage: cofdm-simulator [option]\n");
        const QString version = QStringLiteral("cofdm-simulator " COFDM_VERSION "\n");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
        QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString();
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString();
        // With both options given, the usage comes out even though -v is written first.
        QTest::newRow("help and version") << QStringList{"-v", "-h"} << 0 << usage << QString();
        QTest::newRow("unknown option")
            << QStringList{"--vitesse"} << 2 << QString()
            << QStringLiteral("option inconnue « --vitesse » (unknown option)");
        // -platform, which Qt applications usually accept, is reported here as unknown like any
        // other option.
        QTest::newRow("Qt option") << QStringList{"-platform", "xcb"} << 2 << QString()
                                   << QStringLiteral("option inconnue « -platform »");
        QTest::newRow("argument") << QStringList{"trace.csv"} << 2 << QString()
                                  << QStringLiteral(
                                         "argument inattendu « trace.csv » (unexpected argument)");
        // A mistake wins over a good option beside it.
        QTest::newRow("help then mistake") << QStringList{"--help", "--aide"} << 2 << QString()
                                           << QStringLiteral("option inconnue « --aide »");
        // An option with a value attached is not read as --version; the whole word is named as
        // unknown.
        QTest::newRow("option with a value") << QStringList{"--version=2"} << 2 << QString()
                                             << QStringLiteral("option inconnue « --version=2 »");
    }

    // On success, stdout must begin with the row's text and stderr must be empty. On a mistake,
    // stdout must be empty and stderr must hold the row's fragment and a pointer to --help. Each
    // qPrintable message shows the actual output when a check fails.
    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, outStart);
        QFETCH(QString, errLine);

        const Answer answer = run(arguments, offscreen());
        QCOMPARE(answer.exitCode, exitCode);
        if (exitCode == 0) {
            QVERIFY2(answer.out.startsWith(outStart), qPrintable(answer.out));
            QVERIFY2(answer.err.isEmpty(), qPrintable(answer.err));
        } else {
            QVERIFY2(answer.out.isEmpty(), qPrintable(answer.out));
            // One line, naming the culprit and where to look for help.
            QCOMPARE(answer.err.count(QLatin1Char('\n')), 1);
            QVERIFY(answer.err.endsWith(QLatin1Char('\n')));
            QVERIFY2(answer.err.contains(errLine), qPrintable(answer.err));
            QVERIFY2(answer.err.contains(QStringLiteral("--help")), qPrintable(answer.err));
        }
    }

    // Both spellings of each option, and their French and English descriptions, may appear
    // anywhere in the help text.
    void helpListsBothOptions() {
        const Answer answer = run({QStringLiteral("--help")}, offscreen());
        for (const char* expected : {"-h, --help", "-v, --version", "affiche cette aide",
                                     "show this help", "ouvre le panneau", "opens the panel"})
            QVERIFY2(answer.out.contains(QLatin1String(expected)), expected);
    }

    // An X display that cannot be reached makes any Qt GUI application abort
    // at start: these answers must come before one is built.
    void answersWithoutDisplay_data() {
        // Only exit codes are checked here. A program that built its application object would
        // abort, and run would report -1.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("help") << QStringList{"--help"} << 0;
        QTest::newRow("version") << QStringList{"--version"} << 0;
        QTest::newRow("mistake") << QStringList{"--oups"} << 2;
    }

    void answersWithoutDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // xcb is forced with an X display that cannot be reached. Removing WAYLAND_DISPLAY leaves
        // that display as the only one named.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":nowhere"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        QCOMPARE(run(arguments, environment).exitCode, exitCode);
    }
};

// The test runner itself needs no GUI. Only the child process is examined.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
