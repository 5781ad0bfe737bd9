#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

class QWidget;

namespace platform {
class Screen;
}

namespace pelmora {

class PopCallout;

// A screen's one pop-up picker and the one way of opening it: close an open one, place, fill, set
// the call-back and open at the anchor. It closes without a pick when its screen is deactivated or
// the application leaves the foreground.
class ScreenPicker : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool modal = true;
        // "auto" lets the picker choose; "after" puts it to the anchor's right (tablet rows).
        QString horizontalPosition = QStringLiteral("auto");
    };
    // Called once with the picked item; never with an invalid or empty one.
    using Pick = std::function<void(const QVariant& item)>;

    // The picker belongs to `host` and dies with it.
    explicit ScreenPicker(platform::Screen* host);
    ~ScreenPicker() override;

    // Opens at `anchor` with `items` (texts, or records whose "label" is shown).
    void open(QWidget* anchor, const QVariantList& items, Pick onPick);
    void open(QWidget* anchor, const QVariantList& items, Pick onPick, const Options& options);
    // Closes without a pick; nothing when closed.
    void close();
    bool isOpen() const;

    PopCallout* callout() const { return callout_; }

private:
    QPointer<platform::Screen> host_;
    PopCallout* callout_;
};

} // namespace pelmora
