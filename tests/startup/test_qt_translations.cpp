// Qt's own dialogs speak the locale's language, French when Qt has no
// catalogue for it, and the panel never turns right-to-left.

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "qt_translations.h"

namespace {

// Builds a fresh Cancel button, so its text reflects whatever translators are installed at the
// moment of the call.
QString cancelText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

// The non-native dialog uses Qt's own widgets, so its button box can be found. In save mode that
// box holds a Save button. The result is empty if no box is found.
QString saveButtonText() {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto* box = dialog.findChild<QDialogButtonBox*>();
    return box == nullptr ? QString() : box->button(QDialogButtonBox::Save)->text();
}

} // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and each data row. It deletes every translator that is a child
    // of the application object and resets the layout direction, so nothing installed by one row
    // carries into the next.
    void cleanup() {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QApplication::removeTranslator(translator);
            delete translator;
        }
        QApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    }

    // sw_KE, xx_YY and C have no catalogue of their own, so loading falls back to French.
    void loadsForLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("French") << "fr_FR"
                                << "Annuler";
        QTest::newRow("Belgian French") << "fr_BE"
                                        << "Annuler";
        QTest::newRow("German") << "de_DE"
                                << "Abbrechen";
        QTest::newRow("no catalogue, French instead") << "sw_KE"
                                                      << "Annuler";
        QTest::newRow("unknown") << "xx_YY"
                                 << "Annuler";
        QTest::newRow("C") << "C"
                           << "Annuler";
    }

    void loadsForLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, cancel);
        QTranslator translator;
        // Loading must report success for every row, fallbacks included.
        QVERIFY(loadQtTranslation(translator, QLocale(locale)));
        QCOMPARE(translator.translate("QPlatformTheme", "Cancel"), cancel);
    }

    // The locale the program starts with: LANG as set by the test's runner.
    void systemLocaleDialogs() {
        // The runner names the expected text. Without it the test fails rather than guessing the
        // system language.
        const QString expected = qEnvironmentVariable("COFDM_EXPECTED_CANCEL");
        QVERIFY2(!expected.isEmpty(), "COFDM_EXPECTED_CANCEL names the expected Cancel text");
        // Before any install, the untranslated source text "Cancel" shows.
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
        installQtTranslations();
        QCOMPARE(cancelText(), expected);
        // The Save check runs only for French. The ampersand marks the shortcut letter.
        if (expected == QLatin1String("Annuler"))
            QCOMPARE(saveButtonText(), QStringLiteral("&Enregistrer"));
    }

    void panelStaysLeftToRight() {
        QTranslator arabic;
        // The Egyptian Arabic catalogue is a real one that requests RTL, so this is a genuine test
        // of the panel ignoring that request.
        QVERIFY(loadQtTranslation(arabic, QLocale(QLocale::Arabic, QLocale::Egypt)));
        // The catalogue does ask for a mirrored layout...
        QCOMPARE(arabic.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), QStringLiteral("RTL"));
        installQtTranslations(QLocale(QLocale::Arabic, QLocale::Egypt));
        // ...which the panel does not follow.
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        // A widget built now takes the application's direction.
        QWidget panel;
        QCOMPARE(panel.layoutDirection(), Qt::LeftToRight);
    }
};

// Widgets and file dialogs need a full QApplication.
QTEST_MAIN(QtTranslationsTest)
#include "test_qt_translations.moc"
