#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QString>

namespace platform {
class Stage;
}

namespace pelmora {

class StyleNameClient;

// The device profile: the OS tag and the form factor ("phone" or "tablet"), measured when the
// application first appears on screen and after every resize, and the style name made of the two.
class MobileUtil : public QObject {
    Q_OBJECT
public:
    using DebugRows = QList<QPair<QString, QString>>;

    static inline const QString IOS = QStringLiteral("ios");
    static inline const QString AND = QStringLiteral("and");
    static inline const QString QNX = QStringLiteral("qnx");
    static inline const QString PHONE = QStringLiteral("phone");
    static inline const QString TABLET = QStringLiteral("tablet");

    // The figures one measurement reads.
    struct Screen {
        QSize resolution; // physical screen, pixels
        double dpi = 0.0; // the screen's dots per inch
        QSize stage;      // the drawing area, pixels
        QSize fullScreen; // the drawing area in full-screen mode
        // A window on a desktop rather than an emulated device's screen.
        bool desktopWindow = false;
    };

    // A desktop window is laid out as a tablet only from this width on: the narrowest at which the
    // tablet layouts' columns (the calculator's three steps, the catalogue's list beside its page)
    // fit. Narrower windows get the phone layouts.
    static constexpr int desktopTabletWidth = 900;

    static MobileUtil& instance();

    static QString os() { return instance().os_; }
    static double diagonal() { return instance().diagonal_; }
    static QString formFactor() { return instance().formFactor_; }
    static QRect screenSize() { return instance().screenSize_; }
    static QRect screenResolution() { return instance().screenResolution_; }
    static QRect stageResolution() { return instance().stageResolution_; }
    static QRect stageFullScreenResolution() { return instance().stageFullScreenResolution_; }
    static int applicationDPI();
    static double screenDPI() { return instance().screenDpi_; }
    static double padding();
    static DebugRows debugData() { return instance().debugData_; }
    static bool isPhone() { return formFactor() == PHONE; }

    // Sets the client's style name now if measured, else when the first measurement is made.
    static void initStyleName(StyleNameClient* client);
    // Removes a client that is going away from the pending clients.
    static void forgetClient(StyleNameClient* client);

    // The form-factor rules: a phone up to 7 inches, and whenever a side of the drawing area is at
    // most 700 pixels.
    static QString classify(double diagonalInches, const QSize& stage);
    // The density class the application lays out for (160, 240 or 320).
    static int densityClass(double dpi);
    // The OS tag from the runtime's version string ("lnx" on a Linux desktop).
    static QString osFromVersion(const QString& version);
    static QString runtimeVersion();

    // Measures the stage now and again at each of its resizes.
    void attachStage(platform::Stage* stage);
    // One measurement from the given figures; re-announces every pending client's style name.
    void measure(const Screen& screen);
    bool isMeasured() const { return measured_; }

    // Back to the unmeasured state with no clients (tests only).
    void resetForTests();

Q_SIGNALS:
    void debugDataChanged(const pelmora::MobileUtil::DebugRows& oldRows,
                          const pelmora::MobileUtil::DebugRows& newRows);
    void measured();

private:
    MobileUtil();
    void measureStage();

    QString os_;
    double diagonal_ = 0.0;
    QString formFactor_;
    QRect screenSize_;
    QRect screenResolution_;
    QRect stageResolution_;
    QRect stageFullScreenResolution_;
    double screenDpi_ = 0.0;
    DebugRows debugData_;
    bool measured_ = false;
    QList<StyleNameClient*> pending_;
    platform::Stage* stage_ = nullptr;
};

} // namespace pelmora
