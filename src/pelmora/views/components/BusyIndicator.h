#pragma once

#include <QWidget>

namespace platform {
class BusySpinner;
}

namespace pelmora {

// A busy layer: covers its parent entirely and shows a spinner in the middle. The host shows it
// while a request runs and hides it afterwards; while shown it takes every touch meant for what
// lies under it.
class BusyIndicator : public QWidget {
    Q_OBJECT
public:
    explicit BusyIndicator(QWidget* parent);

    platform::BusySpinner* spinner() const { return spinner_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void cover();

    platform::BusySpinner* spinner_;
};

} // namespace pelmora
