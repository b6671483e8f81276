#include "xy_plot.h"

#include "xy_plot_canvas.h"
#include "xy_plot_toolbar.h"

#include <QAction>
#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>

XYPlot::XYPlot(QWidget* parent)
    : QWidget(parent), toolBar_(new XYPlotToolBar(this)),
      canvas_(new XYPlotCanvas(scene_, renderer_, this)),
      mouse_(new XYPlotMouseHandler(*canvas_, navigator_, renderer_)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar_);
    layout->addWidget(canvas_, 1);

    QPalette dark = palette();
    dark.setColor(QPalette::Window, XYPlotPalette::background);
    setPalette(dark);
    setAutoFillBackground(true);

    scene_.xAxis().setTitle(QStringLiteral("X"));
    scene_.yAxis().setTitle(QStringLiteral("Y"));
    scene_.xAxis().setChangeHandler([this] { lookChanged(); });
    scene_.yAxis().setChangeHandler([this] { lookChanged(); });
    addChannel(QStringLiteral("Canal 1"));

    connectToolBar();
    connect(mouse_, &XYPlotMouseHandler::viewChangedByHand, this, &XYPlot::refreshActions);
    refreshActions();
}

XYPlot::~XYPlot() {
    for (int i = 0; i < scene_.channelCount(); ++i)
        scene_.channel(i).setObserver(nullptr);
}

void XYPlot::connectToolBar() {
    const XYPlotToolBar* bar = toolBar_;
    connect(bar->resume(), &QAction::triggered, this, &XYPlot::resume);
    connect(bar->pause(), &QAction::triggered, this, [this](bool on) { on ? pause() : resume(); });
    connect(bar->zoomIn(), &QAction::triggered, this, &XYPlot::zoomIn);
    connect(bar->zoomOut(), &QAction::triggered, this, &XYPlot::zoomOut);
    connect(bar->edit(), &QAction::triggered, this, &XYPlot::editWithDialog);
    connect(bar->copy(), &QAction::triggered, this, &XYPlot::copyToClipboard);
    connect(bar->save(), &QAction::triggered, this, &XYPlot::saveWithDialog);
    connect(bar->print(), &QAction::triggered, this, &XYPlot::printWithDialog);
    // Whatever set the check marks (a click, the group, setMouseMode), the
    // mode follows the buttons as they end up.
    const auto followButtons = [this, bar] {
        using Mode = XYPlotMouseHandler::Mode;
        const Mode mode = bar->axesMode()->isChecked()  ? Mode::Axes
                          : bar->zoomBox()->isChecked() ? Mode::ZoomBox
                          : bar->cursor()->isChecked()  ? Mode::Cursor
                                                        : Mode::None;
        if (mode != mouse_->mode()) mouse_->setMode(mode);
    };
    for (QAction* a : {bar->axesMode(), bar->zoomBox(), bar->cursor()})
        connect(a, &QAction::toggled, this, followButtons);
}

int XYPlot::addChannel(const QString& name, QColor colour) {
    XYPlotChannel& channel = scene_.addChannel(name, colour);
    channel.setObserver(this);
    lookChanged();
    return scene_.channelCount() - 1;
}

void XYPlot::setChannelName(int index, const QString& name) {
    scene_.channel(index).setName(name);
}

void XYPlot::setTitle(const QString& title) {
    scene_.setTitle(title);
    lookChanged();
}

void XYPlot::setTitleFont(const QFont& font) {
    XYPlotFonts fonts = scene_.fonts();
    fonts.title = font;
    scene_.setFonts(fonts);
    lookChanged();
}

void XYPlot::setAxisTitleFont(const QFont& font) {
    XYPlotFonts fonts = scene_.fonts();
    fonts.axisTitle = font;
    scene_.setFonts(fonts);
    lookChanged();
}

void XYPlot::setLabelFont(const QFont& font) {
    XYPlotFonts fonts = scene_.fonts();
    fonts.label = font;
    scene_.setFonts(fonts);
    lookChanged();
}

void XYPlot::pause() {
    if (isPaused()) return;
    scene_.freeze();
    navigator_.show(navigator_.current()); // hold the ranges where they are
    refreshActions();
    canvas_->update();
}

void XYPlot::resume() {
    scene_.unfreeze();
    navigator_.resume();
    refreshActions();
    canvas_->update();
}

void XYPlot::zoomIn() {
    navigator_.zoomIn();
    refreshActions();
}

void XYPlot::zoomOut() {
    navigator_.zoomOut();
    refreshActions();
}

void XYPlot::setMouseMode(XYPlotMouseHandler::Mode mode) {
    using Mode = XYPlotMouseHandler::Mode;
    toolBar_->axesMode()->setChecked(mode == Mode::Axes);
    toolBar_->zoomBox()->setChecked(mode == Mode::ZoomBox);
    toolBar_->cursor()->setChecked(mode == Mode::Cursor);
}

XYPlotSettings XYPlot::settings() const {
    return {scene_.title(), navigator_.current()};
}

bool XYPlot::applySettings(const XYPlotSettings& settings) {
    if (!navigator_.applyRanges(settings.ranges)) return false;
    setTitle(settings.title);
    refreshActions();
    return true;
}

QSize XYPlot::plotSize() const {
    if (!isVisible() && layout()) layout()->activate();
    return canvas_->size();
}

QImage XYPlot::toImage() {
    const QSize size = plotSize();
    const qreal ratio = devicePixelRatioF();
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    renderer_.paint(painter, size, ratio);
    return image;
}

void XYPlot::paintPlot(QPainter& painter) {
    renderer_.paintForExport(painter, plotSize());
}

QString XYPlot::accessibleText() const {
    const int n = scene_.channel(0).count();
    const QString points =
        n > 1 ? QStringLiteral("%1 points").arg(n) : QStringLiteral("%1 point").arg(n);
    return scene_.title().isEmpty() ? points : scene_.title() + QStringLiteral(" : ") + points;
}

double XYPlot::accessibleValue() const {
    return scene_.channel(0).count();
}

void XYPlot::channelPointAdded(double x, double y) {
    scene_.xAxis().track(x);
    scene_.yAxis().track(y);
    dataChanged();
}

void XYPlot::channelPointsAppended(std::span<const QPointF> points) {
    XYPlotAxis& x = scene_.xAxis();
    XYPlotAxis& y = scene_.yAxis();
    for (const QPointF& p : points) {
        x.track(p.x());
        y.track(p.y());
    }
    dataChanged();
}

void XYPlot::channelCleared() {
    dataChanged();
}

void XYPlot::channelAppearanceChanged() {
    scene_.touch();
    lookChanged();
}

void XYPlot::dataChanged() {
    if (!scene_.isFrozen()) canvas_->requestRepaint();
    if (!announcePending_) {
        announcePending_ = true;
        QMetaObject::invokeMethod(this, &XYPlot::announcePointCount, Qt::QueuedConnection);
    }
}

void XYPlot::announcePointCount() {
    announcePending_ = false;
    const int count = scene_.channel(0).count();
    emit pointCountChanged(count);
    notifyAccessibleValueChanged(this, count);
}

void XYPlot::lookChanged() {
    scene_.touch();
    canvas_->update();
}

void XYPlot::refreshActions() {
    const bool following = scene_.xAxis().isTracking() && scene_.yAxis().isTracking();
    toolBar_->resume()->setEnabled(isPaused() || !following);
    toolBar_->pause()->setChecked(isPaused());
}
