#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <deque>
#include <functional>

class QWidget;

namespace trelix {
class RunLoop;
}

namespace platform {

// Parts of a panel that its first frame does not show, built after that frame: the pieces added
// run in order, one on each frame tick of the run loop from the first paint of the panel on, so
// that no frame carries more than one. finish() runs what is left at once, for a part needed now.
class DeferredParts : public QObject {
    Q_OBJECT
public:
    using Piece = std::function<void()>;

    // Belongs to `panel` and goes with it; nothing runs before the panel has been painted.
    explicit DeferredParts(QWidget* panel);
    ~DeferredParts() override;

    // Queues a piece after the ones already queued.
    void add(Piece piece);
    // Runs every piece still queued, in order (also those the pieces queue), before returning.
    void finish();
    bool isDone() const { return pieces_.empty(); }
    std::size_t pending() const { return pieces_.size(); }

Q_SIGNALS:
    // The last queued piece has run.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startTicks();
    void stopTicks();
    void runOne();

    QPointer<QWidget> panel_;
    std::deque<Piece> pieces_;
    bool painted_ = false;
    std::uint64_t tick_ = 0;
    // The loop the tick was taken from, which is the one to give it back to.
    trelix::RunLoop* tickLoop_ = nullptr;
};

} // namespace platform
