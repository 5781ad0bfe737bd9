/*
 * Implements the top-level window: its content and overlay children, its orientation, an optional
 * emulated screen and a queue of work held back until the first frame. Screen queries answer from
 * the emulated values while emulation is on and otherwise from the real screen. Turning and
 * emulating end in a resize, and resizeEvent then fits the content and reports the new size and
 * any change of orientation. Deferred calls are released by the frame watch or a timeout,
 * whichever comes first.
 */
#include "platform/Stage.h"

#include "platform/FirstFrameWatch.h"
#include "platform/FocusRing.h"
#include "platform/QtRunLoop.h"
#include "platform/private/AccessibleButton.h"
#include "platform/private/AccessibleScrollArea.h"
#include "platform/private/ButtonKeys.h"
#include "trelix/util/RunLoop.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QSysInfo>
#include <QTimer>
#include <cmath>
#include <vector>

namespace platform {

namespace {
// Stages alive, oldest first.
std::vector<Stage*>& liveStages() {
    static std::vector<Stage*> stages;
    return stages;
}
} // namespace

Stage::Stage(QWidget* parent) : QWidget(parent) {
    liveStages().push_back(this);
    setObjectName(QStringLiteral("stage"));
    lastOrientation_ = orientation();
    ButtonKeys::install();
    AccessibleButton::install();
    FocusRing::watchInput();
    AccessibleScrollArea::install();
}

Stage::~Stage() {
    std::erase(liveStages(), this);
}

Stage* Stage::instance() {
    return liveStages().empty() ? nullptr : liveStages().front();
}

// An empty function is dropped. The time limit runs from the first queued request, not from the
// showing of the stage, and later requests share it.
void Stage::afterFirstFrame(std::function<void()> call) {
    if (!call)
        return;
    if (firstFrameWaitOver_) {
        call();
        return;
    }
    afterFirstFrame_.push_back(std::move(call));
    if (waitStarted_)
        return;
    waitStarted_ = true;
    watchFirstFrame();
    // The run loop's timer isn't tied to the stage's lifetime, so the callback checks that the
    // stage still exists. It isn't cancelled when the frame comes first; runAfterFirstFrame then
    // returns at once.
    QPointer<Stage> self(this);
    auto giveUp = [self] {
        if (self)
            self->runAfterFirstFrame();
    };
    if (trelix::RunLoop::hasCurrent())
        trelix::RunLoop::current().startTimer(firstFrameWaitMs, giveUp);
    else
        QTimer::singleShot(firstFrameWaitMs, this, giveUp);
}

// Reached from both showEvent and afterFirstFrame; the guard keeps it to one watch.
void Stage::watchFirstFrame() {
    if (firstFrameWatch_ || firstFrameWaitOver_)
        return;
    // One more turn of the event loop after the frame: what else waited for that frame (input, a
    // measurement) comes first.
    auto* watch = new FirstFrameWatch(
        this,
        [this](std::int64_t) {
            QMetaObject::invokeMethod(
                this, [this] { runAfterFirstFrame(); }, Qt::QueuedConnection);
        },
        this);
    watch->arm();
    firstFrameWatch_ = watch;
}

void Stage::runAfterFirstFrame() {
    if (firstFrameWaitOver_)
        return;
    // Set before the calls run, so a call that itself uses afterFirstFrame is served at once
    // instead of joining a queue that nothing would empty.
    firstFrameWaitOver_ = true;
    if (firstFrameWatch_) {
        firstFrameWatch_->deleteLater();
        firstFrameWatch_ = nullptr;
    }
    // Moved out first: a call may ask for another.
    auto calls = std::move(afterFirstFrame_);
    afterFirstFrame_.clear();
    for (auto& call : calls)
        call();
}

void Stage::setContent(QWidget* content) {
    if (content == content_)
        return;
    // Deleting the old content also clears the guarded pointer; if someone else deleted it
    // already, this does nothing.
    delete content_;
    content_ = content;
    if (!content_)
        return;
    content_->setParent(this);
    content_->setGeometry(rect());
    // Overlay widgets are children of the stage too, so the content must go beneath these
    // siblings.
    content_->lower();
    content_->show();
}

void Stage::addToOverlay(QWidget* widget) {
    if (!widget)
        return;
    if (widget->parentWidget() != this)
        widget->setParent(this);
    widget->raise();
    widget->show();
}

// True for the stage itself, false for null. The walk follows parents across window borders, so a
// dialog parented to something on the stage counts as well.
bool Stage::contains(const QWidget* widget) const {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == this)
            return true;
    }
    return false;
}

QRect Stage::rectOnStage(const QWidget* widget) const {
    // mapTo needs the stage to be an ancestor of the widget, or the widget itself.
    if (!widget || !contains(widget))
        return {};
    return QRect(widget->mapTo(this, QPoint(0, 0)), widget->size());
}

Stage::Orientation Stage::orientation() const {
    return height() >= width() ? Orientation::Portrait : Orientation::Landscape;
}

// Unlocking only clears the flag; the stage keeps its present orientation until something turns
// it.
void Stage::setOrientationLock(bool portrait) {
    orientationLocked_ = portrait;
    if (portrait && emulated_ && !isPortrait()) {
        // A locked device shows the application upright whatever way it is held.
        orientationLocked_ = false;
        rotateTo(Orientation::Portrait);
        orientationLocked_ = true;
    }
}

bool Stage::rotateTo(Orientation target) {
    if (target == orientation())
        return false;
    if (orientationLocked_ && target == Orientation::Landscape)
        return false;
    // Swapped before the resize, so code reacting to it already reads the turned resolution:
    // 480x800 becomes 800x480 in both places.
    if (emulated_)
        emulatedPixels_.transpose();
    resize(size().transposed());
    return true;
}

void Stage::setEmulatedScreen(QSize pixels, double dpiValue) {
    // Unusable values leave the current screen, emulated or not, as it was.
    if (pixels.isEmpty() || !std::isfinite(dpiValue) || dpiValue <= 0.0)
        return;
    emulated_ = true;
    emulatedPixels_ = pixels;
    emulatedDpi_ = dpiValue;
    // The lock holds for a new device too: 1280x720 is taken as 720x1280.
    if (orientationLocked_ && pixels.width() > pixels.height())
        emulatedPixels_.transpose();
    resize(emulatedPixels_);
}

// The stage keeps its size; only the screen queries go back to the real screen.
void Stage::clearEmulatedScreen() {
    emulated_ = false;
    emulatedPixels_ = {};
    emulatedDpi_ = 0.0;
}

double Stage::dpi() const {
    if (emulated_)
        return emulatedDpi_;
    const QScreen* s = screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return 96.0;
    const double value = s->physicalDotsPerInch();
    // A physical value that is infinite, NaN or not positive gives way to the logical one.
    return std::isfinite(value) && value > 0.0 ? value : s->logicalDotsPerInch();
}

QSize Stage::screenResolution() const {
    if (emulated_)
        return emulatedPixels_;
    const QScreen* s = screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return size();
    // Qt gives the geometry in device-independent units, so 1280x720 at a ratio of 2 yields
    // 2560x1440. fullScreenSize leaves the ratio out because widgets are sized in those units.
    return s->geometry().size() * s->devicePixelRatio();
}

QSize Stage::fullScreenSize() const {
    if (emulated_)
        return emulatedPixels_;
    const QScreen* s = screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : size();
}

int Stage::densityClass() const {
    return densityClassFor(dpi());
}

// The limits are the midpoints between classes, and a value on a limit takes the higher class: 200
// gives 240. The negated comparison also sends NaN to 160.
int Stage::densityClassFor(double dpiValue) {
    // The nearest of the three classes: under 200 dpi is 160, under 280 is 240, above is 320.
    if (!(dpiValue >= 200.0))
        return 160;
    if (dpiValue < 280.0)
        return 240;
    return 320;
}

QString Stage::runtimeVersion() {
    // Mobile systems keep their own codes; a desktop uses the first three letters of its kernel.
    const QString product = QSysInfo::productType();
    QString code;
    if (product == QStringLiteral("android"))
        code = QStringLiteral("AND");
    else if (product == QStringLiteral("ios"))
        code = QStringLiteral("IOS");
    else if (product == QStringLiteral("qnx") || QSysInfo::kernelType() == QStringLiteral("qnx"))
        code = QStringLiteral("QNX");
    else if (product == QStringLiteral("windows"))
        code = QStringLiteral("WIN");
    else if (product == QStringLiteral("macos") || product == QStringLiteral("osx"))
        code = QStringLiteral("MAC");
    else
        code = QSysInfo::kernelType().left(3).toUpper().leftJustified(3, QLatin1Char('X'));
    // A Linux distribution reports its own product name, so it reaches the kernel branch, where
    // "linux" is cut to "LIN".
    if (code == QStringLiteral("LIN"))
        code = QStringLiteral("LNX");
    QString version = QString::fromLatin1(qVersion());
    version.replace(QLatin1Char('.'), QLatin1Char(','));
    return code + QLatin1Char(' ') + version;
}

void Stage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Fitted before the signals go out, so listeners find the content at its new size.
    if (content_)
        content_->setGeometry(rect());
    Q_EMIT resized(size());
    const Orientation now = orientation();
    if (now != lastOrientation_) {
        lastOrientation_ = now;
        Q_EMIT orientationChanged(now);
    }
}

void Stage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // Armed even when no call is queued, so that a request made after the frame runs at once.
    watchFirstFrame();
    // Renews the baseline for later resizes without emitting orientationChanged here.
    lastOrientation_ = orientation();
    // The frame tick follows the refresh rate of the screen the stage landed on.
    if (trelix::RunLoop::hasCurrent()) {
        // The rate can be set only on a QtRunLoop; with another loop, or a reported rate outside
        // 24 to 240 Hz, the tick stays as it is.
        if (auto* qtLoop = dynamic_cast<QtRunLoop*>(&trelix::RunLoop::current()); qtLoop && screen()) {
            const double hz = screen()->refreshRate();
            if (std::isfinite(hz) && hz >= 24.0 && hz <= 240.0)
                qtLoop->setFrameRate(hz);
        }
    }
    Q_EMIT firstShown();
}

} // namespace platform
