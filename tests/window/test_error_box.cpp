// An exception escaping a handler is shown in a message box, and the panel
// keeps running once the box is closed.

#include <stdexcept>

#include <QApplication>
#include <QMessageBox>

#include "exception_box.h"
#include "window_access.h"
#include "window_test_main.h"

using namespace window_access;

namespace {

struct SeenBox {
    int count = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Polls for message boxes, notes what they show and closes them.
void closeBoxesAsTheyAppear(QObject* context, SeenBox& seen) {
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [&seen] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box == nullptr || !box->isVisible()) continue;
            ++seen.count;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            box->accept();
        }
    });
    poll->start(20);
}

} // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void escapingExceptionIsShownAndTheLoopGoesOn_data() {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("message");
        QTest::newRow("std::exception") << true << QStringLiteral("Panne simulée à l'étage 3");
        QTest::newRow("anything else") << false << QString();
    }

    void escapingExceptionIsShownAndTheLoopGoesOn() {
        QFETCH(bool, standard);
        QFETCH(QString, message);
        // Success until an error is shown; that lasts for the process, so only
        // the first row sees it clear.
        if (QTest::currentDataTag() == QLatin1String("std::exception"))
            QCOMPARE(exitStatusAfterErrors(), 0);
        bool thrown = false;
        SeenBox seen; // both outlive the window and the handlers that use them
        TForm2 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // One failing handler on the tick timer, next to the real tick.
        connect(tickTimer(form), &QTimer::timeout, &form, [&] {
            if (thrown) return;
            thrown = true;
            if (standard) throw std::runtime_error(message.toStdString());
            throw 42;
        });
        closeBoxesAsTheyAppear(&form, seen);

        QTRY_COMPARE_WITH_TIMEOUT(seen.count, 1, kTickDeadlineMs);
        QCOMPARE(seen.title, QStringLiteral("Erreur"));
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(exitStatusAfterErrors(), 1); // the program will not report success

        const int traceX = form.simulator().State().traceX;
        QVERIFY(tickTimer(form)->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(form.simulator().State().traceX != traceX, kTickDeadlineMs);
        QCOMPARE(seen.count, 1);
    }
};

WINDOW_TEST_MAIN(ErrorBoxTest)
#include "test_error_box.moc"
