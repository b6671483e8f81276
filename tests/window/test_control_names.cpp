// Every control of the three windows has a name of its own: an objectName
// that is a stable identifier (ASCII, no spaces, not its display text) and
// that no other control of the same window shares. Captions and accessible
// names are for people and get translated; objectNames are not.

#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include "ber_curve_window.h"
#include "receiver_window.h"
#include "scaled_panel.h"
#include "window_access.h"
#include "window_test_main.h"

namespace {

// Where the builders put controls: the client area, plain frames, group
// boxes, the menu bar and its menus. An instrument's own insides (a plot's
// tool bar) are its business, and another window is checked on its own.
bool holdsControls(const QObject* node) {
    return qobject_cast<const ScaledPanel*>(node) != nullptr ||
           qobject_cast<const QGroupBox*>(node) != nullptr ||
           qobject_cast<const QMenuBar*>(node) != nullptr ||
           qobject_cast<const QMenu*>(node) != nullptr ||
           node->metaObject() == &QFrame::staticMetaObject;
}

bool isOtherWindow(const QObject* node) {
    const auto* widget = qobject_cast<const QWidget*>(node);
    return widget != nullptr && widget->isWindow() && qobject_cast<const QMenu*>(node) == nullptr;
}

// Qt names some of its own helpers (qt_spinbox_lineedit and the like).
void collectNames(const QObject* node, QStringList& names) {
    for (const QObject* child : node->children()) {
        if (isOtherWindow(child)) continue;
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) names << name;
        if (holdsControls(child)) collectNames(child, names);
    }
}

bool isIdentifier(const QString& name) {
    for (const QChar c : name) {
        if (c.unicode() > 127 || !(c.isLetterOrNumber() || c == QLatin1Char('_'))) return false;
    }
    return !name.isEmpty();
}

} // namespace

class TestControlNames : public QObject {
    Q_OBJECT

private slots:
    void eachWindowNamesItsControlsOnce_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("panel") << QStringLiteral("panel");
        QTest::newRow("Canal et récepteur") << QStringLiteral("receiver");
        QTest::newRow("Courbe TEB") << QStringLiteral("curve");
    }

    void eachWindowNamesItsControlsOnce() {
        QFETCH(QString, window);
        TForm2 form;
        window_access::tickTimer(form)->stop();
        form.show();
        form.openReceiverWindow();
        form.openBerCurveWindow();
        const QWidget* shown = &form;
        if (window == QLatin1String("receiver")) shown = form.receiverWindow();
        if (window == QLatin1String("curve")) shown = form.berCurveWindow();

        QStringList names;
        collectNames(shown, names);
        // The window has controls to check: a walk that found none would pass anything.
        QVERIFY2(names.size() >= 10, qPrintable(names.join(u' ')));
        QVERIFY2(isIdentifier(shown->objectName()), qPrintable(shown->objectName()));
        QHash<QString, int> seen;
        for (const QString& name : names) {
            QVERIFY2(isIdentifier(name),
                     qPrintable(QStringLiteral("« %1 » is no identifier").arg(name)));
            QVERIFY2(++seen[name] == 1, qPrintable(QStringLiteral("%1 named twice").arg(name)));
        }
    }
};

WINDOW_TEST_MAIN(TestControlNames)
#include "test_control_names.moc"
