/*
 * Decides whether the program presents itself as a phone or a tablet and passes that to its
 * clients as a style name. attachStage() follows one stage, whose first showing and later resizes
 * lead through measureStage() to measure(), where the sizes and form factor are recomputed and
 * announced. Clients that ask before the first measurement wait in pending_ and are named from
 * measure(). The static functions work on the single shared instance.
 */
#include "pelmora/util/MobileUtil.h"

#include "pelmora/util/StyleNameClient.h"
#include "platform/Stage.h"

#include <cmath>

namespace pelmora {

namespace {
QString sizeText(const QRect& r) {
    return QStringLiteral("%1x%2").arg(r.width()).arg(r.height());
}
} // namespace

MobileUtil::MobileUtil() : os_(osFromVersion(runtimeVersion())) {}

MobileUtil& MobileUtil::instance() {
    static MobileUtil* profile = new MobileUtil(); // lives for the process, like the application
    return *profile;
}

QString MobileUtil::runtimeVersion() {
    return platform::Stage::runtimeVersion();
}

// The first three characters in lower case, so "LNX 9,0" gives "lnx"; a shorter text is kept
// whole.
QString MobileUtil::osFromVersion(const QString& version) {
    return version.left(3).toLower();
}

int MobileUtil::densityClass(double dpi) {
    return platform::Stage::densityClassFor(dpi);
}

// Before the first measurement, or when the screen reports no density, 160 dpi is assumed.
int MobileUtil::applicationDPI() {
    return densityClass(instance().screenDpi_ > 0 ? instance().screenDpi_ : 160.0);
}

// Ten pixels at class 160, growing in proportion: class 320 gives 20.
double MobileUtil::padding() {
    return applicationDPI() / 160.0 * 10.0;
}

QString MobileUtil::classify(double diagonalInches, const QSize& stage) {
    QString factor = diagonalInches <= 7.0 ? PHONE : TABLET;
    // A stage with either side at 700 pixels or less is a phone whatever its diagonal: 1280x800 at
    // 160 dpi measures 9.4 inches and is a tablet, but a 1280x700 stage is not.
    if (stage.width() <= 700 || stage.height() <= 700)
        factor = PHONE;
    return factor;
}

void MobileUtil::initStyleName(StyleNameClient* client) {
    if (!client)
        return;
    MobileUtil& self = instance();
    if (!self.measured_) {
        // A client that asks twice is queued once.
        if (!self.pending_.contains(client))
            self.pending_.append(client);
        return;
    }
    client->setStyleName(self.os_ + QLatin1Char(' ') + self.formFactor_);
}

// pending_ holds plain pointers and measure() does not empty it, so a queued client has to be
// forgotten before it is destroyed, even after it got its name.
void MobileUtil::forgetClient(StyleNameClient* client) {
    instance().pending_.removeAll(client);
}

void MobileUtil::attachStage(platform::Stage* stage) {
    // Attaching the same stage again must not connect its signals twice, or each resize would be
    // measured twice.
    if (stage_ == stage)
        return;
    if (stage_)
        disconnect(stage_, nullptr, this, nullptr);
    stage_ = stage;
    if (!stage_)
        return;
    connect(stage_, &QObject::destroyed, this, [this] { stage_ = nullptr; });
    connect(stage_, &platform::Stage::resized, this, [this] { measureStage(); });
    // A stage already on screen is measured at once, as its first showing has passed.
    if (stage_->hasBeenShown())
        measureStage();
    else
        connect(stage_, &platform::Stage::firstShown, this, [this] { measureStage(); });
}

void MobileUtil::measureStage() {
    // A resize can arrive before the stage is shown; it is ignored until then.
    if (!stage_ || !stage_->hasBeenShown())
        return;
    measure({stage_->screenResolution(), stage_->dpi(), stage_->size(), stage_->fullScreenSize(),
             !stage_->isEmulatingScreen()});
}

void MobileUtil::measure(const Screen& screen) {
    // Stored first because applicationDPI(), used for the debug rows below, reads it back from the
    // shared instance.
    screenDpi_ = screen.dpi;
    const double w = screen.resolution.width();
    const double h = screen.resolution.height();
    // A screen that reports no density gives no usable inches; count it as the baseline class.
    const double dpi = screen.dpi > 0 ? screen.dpi : 160.0;
    // For example, 480x800 at 240 dpi has a diagonal of about 933 pixels, or 3.9 inches. The sides
    // below are cut to whole inches, here 2x3.
    diagonal_ = std::sqrt(w * w + h * h) / dpi;
    screenSize_ = QRect(0, 0, static_cast<int>(static_cast<unsigned>(w / dpi)),
                        static_cast<int>(static_cast<unsigned>(h / dpi)));
    formFactor_ = classify(diagonal_, screen.stage);
    // The diagonal belongs to the monitor, not the window, so a narrow desktop window is made a
    // phone here even on a large screen.
    if (screen.desktopWindow && screen.stage.width() < desktopTabletWidth)
        formFactor_ = PHONE;
    screenResolution_ = QRect(QPoint(0, 0), screen.resolution);
    stageResolution_ = QRect(QPoint(0, 0), screen.stage);
    stageFullScreenResolution_ = QRect(QPoint(0, 0), screen.fullScreen);

    const DebugRows old = debugData_;
    debugData_ = {
        {QStringLiteral("os"), os_},
        {QStringLiteral("screenDPI"), QString::number(screenDpi_)},
        {QStringLiteral("applicationDPI"), QString::number(applicationDPI())},
        {QStringLiteral("stageResolution"), sizeText(stageResolution_)},
        {QStringLiteral("stageFullScreenResolution"), sizeText(stageFullScreenResolution_)},
        {QStringLiteral("screenResolution"), sizeText(screenResolution_)},
        {QStringLiteral("screenSize"), sizeText(screenSize_)},
        {QStringLiteral("diagonal"), QString::number(std::round(diagonal_ * 10.0) / 10.0, 'f', 1)},
    };
    // Has to be set before the loop below, or initStyleName() would queue the clients again
    // instead of naming them.
    measured_ = true;
    Q_EMIT debugDataChanged(old, debugData_);
    // The loop runs over a copy, so a client may change pending_ from within setStyleName()
    // without upsetting the iteration.
    const auto clients = pending_;
    for (StyleNameClient* client : clients)
        initStyleName(client);
    Q_EMIT measured();
}

void MobileUtil::resetForTests() {
    // Detached first, so that no signal of the old stage can measure again after the reset. os_ is
    // kept, as it does not depend on a stage.
    attachStage(nullptr);
    measured_ = false;
    formFactor_.clear();
    diagonal_ = 0.0;
    screenDpi_ = 0.0;
    screenSize_ = screenResolution_ = stageResolution_ = stageFullScreenResolution_ = QRect();
    debugData_.clear();
    pending_.clear();
}

} // namespace pelmora
