// "Réponse du canal" on a constructed set of gains: a carrier flagged as a
// notch is drawn as a notch (its own mark, the word "creux", no stem), not
// as a stem clamped at the foot of the scale, which stays for a carrier
// that is only weak.

#include <QImage>
#include <QLocale>

#include <array>

#include "channel_response_view.h"
#include "window_test_main.h"

namespace {

constexpr int kNotched = 4; // "Porteuse 5"
constexpr int kWeak = 5;    // "Porteuse 6", at -60 dB: below the scale, not a notch

bool isRed(QColor c) {
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}
bool isNotchMark(QColor c) {
    return c.red() > 200 && c.green() > 110 && c.green() < 230 && c.blue() < 80;
}

// Pixels of the kind along carrier k's column, ±2 px, between 0 dB and the foot.
int countAlong(const QImage& image, const ChannelResponseView& view, int carrier,
               bool (*kind)(QColor)) {
    const QPointF top = view.toPixel(carrier + 1, 0.0);
    const QPointF foot = view.toPixel(carrier + 1, ChannelResponseView::kFloorDb);
    int count = 0;
    for (int y = int(top.y()); y <= int(foot.y()); ++y) {
        for (int x = int(top.x()) - 2; x <= int(top.x()) + 2; ++x)
            count += kind(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

struct Drawn {
    ChannelResponseView view;
    QImage image;

    Drawn() {
        std::array<double, cofdm::kCarrierCount> magnitudes{};
        magnitudes.fill(1.0);
        magnitudes[kNotched] = 1e-17; // what is left of a gain in an exact notch
        magnitudes[kWeak] = 1e-3;
        ChannelResponseView::Notches notches{};
        notches[kNotched] = true;
        view.setLocale(QLocale(QLocale::French, QLocale::France)); // as in its window
        view.resize(318, 320);
        view.setMagnitudes(magnitudes, notches);
        image = view.grab().toImage();
    }
};

} // namespace

class TestChannelResponseView : public QObject {
    Q_OBJECT

private slots:
    void notchHasItsOwnMarkAndNoStem() {
        Drawn drawn;
        QVERIFY(drawn.view.isNotch(kNotched));
        QVERIFY(!drawn.view.isNotch(kWeak));
        QCOMPARE(countAlong(drawn.image, drawn.view, kNotched, isRed), 0);
        QVERIFY(countAlong(drawn.image, drawn.view, kNotched, isNotchMark) > 10);
        // The weak carrier is a stem down to the foot, in red, without the mark.
        QVERIFY(countAlong(drawn.image, drawn.view, kWeak, isRed) > 100);
        QCOMPARE(countAlong(drawn.image, drawn.view, kWeak, isNotchMark), 0);
        // A carrier at 0 dB has no stem to speak of, and no mark either.
        QCOMPARE(countAlong(drawn.image, drawn.view, 0, isNotchMark), 0);
    }

    void notchIsToldAsSuch() {
        Drawn drawn;
        QCOMPARE(drawn.view.accessibleItemText(kNotched), QStringLiteral("creux"));
        QCOMPARE(drawn.view.accessibleItemText(kWeak), QStringLiteral("-40,0 dB"));
        QCOMPARE(drawn.view.accessibleItemText(0), QStringLiteral("0,0 dB"));
        QCOMPARE(drawn.view.accessibleText(), QStringLiteral("creux : porteuse 5"));

        // Without the flag the same magnitudes read as a level again.
        std::array<double, cofdm::kCarrierCount> flat{};
        flat.fill(0.5);
        drawn.view.setMagnitudes(flat);
        QVERIFY(!drawn.view.isNotch(kNotched));
        QCOMPARE(drawn.view.accessibleText(), QStringLiteral("minimum -6,0 dB"));
    }
};

WINDOW_TEST_MAIN(TestChannelResponseView)
#include "test_channel_response_view.moc"
