#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace platform {

// The bar above a navigator's screens: a navigation area at the start (a back button, say), the
// title, an action area at the end, and under all of them a background layer that a look decorates.
class ActionBar : public QWidget {
    Q_OBJECT
public:
    explicit ActionBar(QWidget* parent = nullptr);
    ~ActionBar() override;

    QString title() const;
    void setTitle(const QString& title);
    QLabel* titleLabel() const { return title_; }

    // Content widgets are lent by the active screen; the bar hands them back (hidden, to their
    // previous parent) when another replaces them. A widget that came without a parent is the
    // bar's and is deleted instead.
    void setNavigationContent(QWidget* content);
    QWidget* navigationContent() const { return navigationContent_; }
    void setActionContent(QWidget* content);
    QWidget* actionContent() const { return actionContent_; }
    // The containers of the two areas, for looks that place decorations relative to them.
    QWidget* navigationArea() const { return navigationArea_; }
    QWidget* actionArea() const { return actionArea_; }

    // The background layer, stretched over the whole bar under the title and the areas. The bar
    // owns it; setting another deletes the previous one; nullptr leaves a plain bar.
    void setBackground(QWidget* background);
    QWidget* background() const { return background_; }

    int barHeight() const { return barHeight_; }
    void setBarHeight(int height);

    QSize sizeHint() const override;

Q_SIGNALS:
    // After the bar or one of its areas changed size, so a look can place its decorations again.
    void layoutChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void swapContent(QWidget* area, QHBoxLayout* layout, QPointer<QWidget>& slot, QPointer<QWidget>& home,
                     QWidget* content);

    QLabel* title_ = nullptr;
    QWidget* navigationArea_ = nullptr;
    QWidget* actionArea_ = nullptr;
    QHBoxLayout* navigationLayout_ = nullptr;
    QHBoxLayout* actionLayout_ = nullptr;
    QPointer<QWidget> navigationContent_;
    QPointer<QWidget> actionContent_;
    QPointer<QWidget> navigationHome_;
    QPointer<QWidget> actionHome_;
    QPointer<QWidget> background_;
    int barHeight_ = 56;
};

} // namespace platform
