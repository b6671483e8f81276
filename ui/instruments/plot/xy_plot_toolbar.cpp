#include "xy_plot_toolbar.h"

#include "xy_plot_icons.h"

#include <QAction>
#include <QActionGroup>

namespace {

QAction* addButton(QToolBar* bar, XYPlotIcon icon, const char* objectName, const QString& tip,
                   bool checkable = false) {
    QAction* action = bar->addAction(xyPlotIcon(icon), tip);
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
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setStyleSheet(QStringLiteral(
        "QToolBar { background: #000000; border: none; spacing: 1px; padding: 1px 4px; }"
        "QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 1px; }"
        "QToolButton:hover { background: #34383c; border-color: #50565c; }"
        "QToolButton:pressed, QToolButton:checked { background: #0b3d0b; border-color: #2e8b2e; }"
        "QToolBar::separator { background: #3a3e42; width: 1px; margin: 3px 3px; }"));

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

    modes_ = new QActionGroup(this);
    modes_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* mode : {axesMode_, zoomBox_, cursor_})
        modes_->addAction(mode);
}
