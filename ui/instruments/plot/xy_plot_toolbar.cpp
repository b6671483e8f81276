/*
 * Builds the plot's toolbar from eleven actions whose icons are painted in code rather than loaded
 * from image files. Each action is made by addButton, which tags it with its icon kind in a
 * dynamic property so that setScale can later repaint every icon at a new size. The constructor
 * then makes each button reachable by Tab, names it for screen readers, filters its keys so Enter
 * clicks it, and groups the three mode actions. resizeEvent reads the display scale and calls
 * setScale, which rebuilds the icon size, the style sheet and the icons only when the scale has
 * changed.
 */
#include "xy_plot_toolbar.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

#include "display_scale.h"

namespace {

// The icons, drawn with QPainter in a 16-unit square so they stay crisp at
// any size and match the dark instrument face.
enum class XYPlotIcon {
    Resume,
    Pause,
    AxesMode,
    ZoomIn,
    ZoomOut,
    ZoomBox,
    Cursor,
    Edit,
    Copy,
    Save,
    Print
};

// kInk strokes and fills most icons, kGo fills only the Resume triangle, and kAccent marks the
// inner box of ZoomBox and the tip line of Edit.
const QColor kInk(225, 228, 232);
const QColor kGo(110, 220, 110);
const QColor kAccent(255, 90, 80);

// Draws the lens circle and a thick round-capped handle, then restores a 1.4 pen so that the
// caller's plus or minus strokes match the default icon weight.
void magnifier(QPainter& p) {
    p.setPen(QPen(kInk, 1.6));
    p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
    p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
    p.setPen(QPen(kInk, 1.4));
}

// Fills a triangle whose point is at tip and whose base is centred on back, spread by plus and
// minus side. For example, tip (1,8), back (4,8) and side (0,2.2) give (1,8), (4,10.2) and
// (4,5.8), a head pointing left. The caller must set the brush first.
void arrowHead(QPainter& p, QPointF tip, QPointF back, QPointF side) {
    p.drawPolygon(QPolygonF{tip, back + side, back - side});
}

// Each icon starts from no fill and the 1.4 ink pen; a case changes the pen or brush only where
// its drawing needs to.
void paint(QPainter& p, XYPlotIcon icon) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.4));
    switch (icon) {
    case XYPlotIcon::Resume:
        p.setPen(Qt::NoPen);
        p.setBrush(kGo);
        p.drawPolygon(QPolygonF{{4, 2.5}, {13.5, 8}, {4, 13.5}});
        break;
    case XYPlotIcon::Pause:
        p.fillRect(QRectF(3.5, 2.5, 3.5, 11), kInk);
        p.fillRect(QRectF(9, 2.5, 3.5, 11), kInk);
        break;
    case XYPlotIcon::AxesMode:
        p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
        p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
        p.setBrush(kInk);
        arrowHead(p, {1, 8}, {4, 8}, {0, 2.2});
        arrowHead(p, {15, 8}, {12, 8}, {0, 2.2});
        arrowHead(p, {8, 1}, {8, 4}, {2.2, 0});
        arrowHead(p, {8, 15}, {8, 12}, {2.2, 0});
        break;
    case XYPlotIcon::ZoomIn:
        magnifier(p);
        p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
        p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
        break;
    case XYPlotIcon::ZoomOut:
        magnifier(p);
        p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
        break;
    case XYPlotIcon::ZoomBox:
        p.setPen(QPen(kInk, 1.2, Qt::DashLine));
        p.drawRect(QRectF(1.5, 2.5, 13, 10));
        p.setPen(QPen(kAccent, 1.6));
        p.drawRect(QRectF(5, 5.5, 6, 4));
        break;
    case XYPlotIcon::Cursor:
        p.drawEllipse(QPointF(8, 8), 4, 4);
        p.drawLine(QPointF(8, 1), QPointF(8, 6));
        p.drawLine(QPointF(8, 10), QPointF(8, 15));
        p.drawLine(QPointF(1, 8), QPointF(6, 8));
        p.drawLine(QPointF(10, 8), QPointF(15, 8));
        break;
    case XYPlotIcon::Edit: {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kInk);
        QPainterPath pencil;
        pencil.moveTo(11, 2);
        pencil.lineTo(14, 5);
        pencil.lineTo(5.5, 13.5);
        pencil.lineTo(2, 14);
        pencil.lineTo(2.5, 10.5);
        pencil.closeSubpath();
        p.drawPath(pencil);
        p.setPen(QPen(kAccent, 1.4));
        p.drawLine(QPointF(9.5, 3.5), QPointF(12.5, 6.5));
        break;
    }
    case XYPlotIcon::Copy:
        p.drawRect(QRectF(2, 2, 8, 9.5));
        // The front sheet is filled dark grey so that it hides the part of the back sheet it
        // overlaps.
        p.setBrush(QColor(60, 64, 68));
        p.drawRect(QRectF(6, 5, 8, 9.5));
        break;
    case XYPlotIcon::Save:
        p.drawRoundedRect(QRectF(2, 2, 12, 12), 1.5, 1.5);
        p.fillRect(QRectF(4.5, 2.5, 7, 4), kInk);
        p.drawRect(QRectF(4.5, 9, 7, 5));
        break;
    case XYPlotIcon::Print:
        p.drawRect(QRectF(4.5, 1.5, 7, 4.5));
        p.setBrush(kInk);
        p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1, 1);
        // The paper is filled so that it covers the printer body behind it.
        p.setBrush(QColor(60, 64, 68));
        p.drawRect(QRectF(4.5, 10, 7, 4.5));
        break;
    }
}

// The pixmap is side by side pixels and starts transparent. Scaling by side / 16 makes the 16-unit
// drawing fill it; for example, side 24 scales every coordinate by 1.5.
QPixmap render(XYPlotIcon icon, int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 16.0, side / 16.0);
    paint(p, icon);
    return pixmap;
}


// The icon drawn at the usual sizes and, when the panel is scaled, at the
// toolbar's own icon size, so it is never a stretched bitmap.
QIcon xyPlotIcon(XYPlotIcon icon, int scaledSide = 0) {
    // QIcon picks the pixmap closest to the size it is asked for, so the three usual sides cover
    // unscaled use.
    QIcon result;
    for (int side : {16, 24, 32})
        result.addPixmap(render(icon, side));
    // A scaled side is added only when it is not already one of the usual sides. Scale 1.5 gives
    // side 24, which is already present; scale 1.25 gives side 20, which is added.
    if (scaledSide > 0 && scaledSide != 16 && scaledSide != 24 && scaledSide != 32)
        result.addPixmap(render(icon, scaledSide));
    return result;
}

// The name of the property on each action that holds its XYPlotIcon as an int. setScale reads it
// back to repaint the icon, and actions without it, such as separators, are skipped.
constexpr const char* kIconProperty = "xyPlotIcon";

// The toolbar's look at a display scale; 1 is the designed look.
QString styleSheetAt(qreal scale) {
    // Scales a designed pixel size and never goes below least. For example, px(4, 1) at scale 1.5
    // gives 6, and px(3, 0) at scale 0.2 gives lround(0.6) = 1.
    const auto px = [scale](double designed, int least) {
        return std::max(least, int(std::lround(designed * scale)));
    };
    // The style keeps a few pixels of its own around each button's icon that
    // do not scale; the padding grows faster so the whole button keeps its proportion.
    const int buttonPadding = std::max(0, int(std::lround(1 + 2 * (scale - 1))));
    // %1 is the one-pixel border, spacing and separator width, %2 the toolbar's side padding, %3
    // the corner radius and separator margin, and %4 the button padding. The button padding is 1
    // at scale 1, 3 at scale 2 and 0 at scale 0.5.
    return QStringLiteral(
               "QToolBar { background: #000000; border: none; spacing: %1px; padding: %1px %2px; }"
               "QToolButton { border: %1px solid transparent; border-radius: %3px; padding: %4px; }"
               "QToolButton:hover { background: #34383c; border-color: #50565c; }"
               "QToolButton:pressed, QToolButton:checked { background: #0b3d0b; border-color: "
               "#2e8b2e; }"
               "QToolBar::separator { background: #3a3e42; width: %1px; margin: %3px %3px; }"
               "QToolButton:focus { border-color: #ffd24a; }")
        .arg(px(1, 1))
        .arg(px(4, 1))
        .arg(px(3, 0))
        .arg(buttonPadding);
}

// The action is created by the toolbar and starts with icons at the usual sizes only. Its object
// name later becomes the base of its button's name, and only pause and the three modes are
// checkable.
QAction* addButton(QToolBar* bar, XYPlotIcon icon, const char* objectName, const QString& tip,
                   bool checkable = false) {
    QAction* action = bar->addAction(xyPlotIcon(icon), tip);
    action->setProperty(kIconProperty, static_cast<int>(icon));
    action->setObjectName(QLatin1String(objectName));
    action->setToolTip(tip);
    action->setCheckable(checkable);
    return action;
}

} // namespace

XYPlotToolBar::XYPlotToolBar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("plotToolBar"));
    setMovable(false);
    setFloatable(false);
    // The designed size, matching the initial scale_ of 1; setScale changes it once the panel's
    // real scale is known.
    setIconSize(QSize(kDesignedIconSide, kDesignedIconSide));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Drawn at scale 1 to match scale_, so that a later setScale(1.0) can return early without
    // leaving a stale look.
    setStyleSheet(styleSheetAt(1.0));

    // The order of the addButton and addSeparator calls sets the buttons' order from left to
    // right.
    resume_ = addButton(this, XYPlotIcon::Resume, "resume", QStringLiteral("Reprendre"));
    pause_ = addButton(this, XYPlotIcon::Pause, "pause", QStringLiteral("Pause"), true);
    addSeparator();
    axesMode_ =
        addButton(this, XYPlotIcon::AxesMode, "axesMode",
                  QStringLiteral("Mode axes (glisser pour déplacer, molette pour zoomer)"), true);
    zoomIn_ = addButton(this, XYPlotIcon::ZoomIn, "zoomIn", QStringLiteral("Zoom avant"));
    zoomOut_ = addButton(this, XYPlotIcon::ZoomOut, "zoomOut", QStringLiteral("Zoom arrière"));
    zoomBox_ =
        addButton(this, XYPlotIcon::ZoomBox, "zoomBox", QStringLiteral("Zoom rectangle"), true);
    cursor_ = addButton(this, XYPlotIcon::Cursor, "cursor", QStringLiteral("Curseur"), true);
    addSeparator();
    edit_ = addButton(this, XYPlotIcon::Edit, "edit", QStringLiteral("Modifier…"));
    copy_ = addButton(this, XYPlotIcon::Copy, "copy", QStringLiteral("Copier l'image"));
    save_ = addButton(this, XYPlotIcon::Save, "save", QStringLiteral("Enregistrer…"));
    print_ = addButton(this, XYPlotIcon::Print, "print", QStringLiteral("Imprimer…"));

    // Every button reachable by Tab, named for screen readers by its tooltip,
    // and pressed by Space (as any button) or Enter.
    for (QAction* action : actions()) {
        // widgetForAction gives the tool button made for each action; separators are skipped.
        QWidget* button = widgetForAction(action);
        if (!button || action->isSeparator()) continue;
        // For example, the zoomIn action's button is named "zoomInButton".
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        // TabFocus lets the keyboard reach a button, while a mouse click does not take the focus.
        button->setFocusPolicy(Qt::TabFocus);
        button->setAccessibleName(action->toolTip());
        // Routes each button's key presses through eventFilter, where Enter and Return are turned
        // into clicks.
        button->installEventFilter(this);
    }

    modes_ = new QActionGroup(this);
    // ExclusiveOptional keeps at most one of axes mode, zoom box and cursor checked. Clicking the
    // checked one unchecks it, which leaves no mode on.
    modes_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* mode : {axesMode_, zoomBox_, cursor_})
        modes_->addAction(mode);
}

void XYPlotToolBar::resizeEvent(QResizeEvent* event) {
    // The base class handles the resize first; the scale is checked afterwards.
    QToolBar::resizeEvent(event);
    // The panel sets its scale before it places the plot, so a resize is
    // where a new scale shows.
    setScale(displayScale(this));
}

// Any change of scale rebuilds the icon size, the style sheet and every icon. The icon side never
// goes below 8: scale 1.5 gives 24, and scale 0.3 gives lround(4.8) = 5, which is raised to 8.
void XYPlotToolBar::setScale(qreal scale) {
    if (qFuzzyCompare(scale, scale_)) return;
    scale_ = scale;
    const int side = std::max(8, int(std::lround(kDesignedIconSide * scale)));
    setIconSize(QSize(side, side));
    setStyleSheet(styleSheetAt(scale));
    for (QAction* action : actions()) {
        const QVariant icon = action->property(kIconProperty);
        // The icon is redrawn at the usual sizes plus the new side, so the buttons show a pixmap
        // drawn for their exact size.
        if (icon.isValid()) action->setIcon(xyPlotIcon(static_cast<XYPlotIcon>(icon.toInt()), side));
    }
}

// Return or Enter on an enabled button clicks it and consumes the key. Disabled buttons and all
// other keys go on to the base class, where a button handles Space on its own.
bool XYPlotToolBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto* button = qobject_cast<QAbstractButton*>(watched); button && button->isEnabled()) {
                button->click();
                return true;
            }
        }
    }
    return QToolBar::eventFilter(watched, event);
}
