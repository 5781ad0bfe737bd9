#pragma once

#include <QLabel>

namespace platform {

// A title: a label that screen readers announce as a heading, so a screen can be read by them.
class HeadingLabel : public QLabel {
    Q_OBJECT
public:
    explicit HeadingLabel(const QString& text = QString(), QWidget* parent = nullptr);
};

} // namespace platform
