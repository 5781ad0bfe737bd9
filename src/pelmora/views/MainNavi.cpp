/*
 * Runs the main menu panel, which covers the drawing area when open and is parked below it when
 * closed. The buttons are built once the device has been measured and rebuilt when the form factor
 * changes. hide and show set the open state first and then go through slideTo, which moves a
 * picture of the panel instead of its live widgets; their remaining work runs on arrival. place
 * relies on the same state flags to put the panel right after a resize, even in the middle of a
 * slide. A tapped button replaces the section screen and then calls the toggle.
 */
#include "pelmora/views/MainNavi.h"

#include "pelmora/AppServices.h"
#include "pelmora/Pelmora.h"
#include "pelmora/control/NoTransition.h"
#include "pelmora/control/WebView.h"
#include "pelmora/util/Images.h"
#include "pelmora/util/MobileUtil.h"
#include "pelmora/util/TimerUtil.h"
#include "pelmora/views/MainButton.h"
#include "pelmora/views/SectionFactory.h"
#include "pelmora/views/SectionScreen.h"
#include "pelmora/views/skins/Background.h"
#include "platform/AccessibleOverride.h"
#include "platform/ScreenNavigator.h"
#include "platform/Stage.h"
#include "platform/WidgetTweenTarget.h"
#include "trelix/tween/Tween.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <optional>

Q_LOGGING_CATEGORY(lcMenu, "pelmora.menu")

namespace pelmora {

// The running slide of the panel. A new slide stops the one in progress, so the panel always moves
// from where it stands towards the latest wish.
class MenuSlide {
public:
    ~MenuSlide() { stop(); }

    // Each slide gets its own arrival flag, shared with the completion callback. The callback
    // holds no pointer to this object, and a flag from an earlier slide cannot mark a newer one as
    // arrived.
    void start(QWidget* panel, int y, std::function<void()> onArrived) {
        stop();
        trelix::TweenRequest motion;
        motion.properties.set("y", trelix::Value(static_cast<double>(y)));
        auto arrived = std::make_shared<bool>(false);
        arrived_ = arrived;
        // The flag is set before onArrived runs, so code called from there already sees the slide
        // as finished; place, for one, then sets the final position instead of keeping the current
        // one.
        motion.onComplete = [arrived, onArrived = std::move(onArrived)] {
            *arrived = true;
            if (onArrived)
                onArrived();
        };
        tween_ = trelix::Tween::doTween(std::make_shared<platform::WidgetTweenTarget>(panel),
                                        std::move(motion), MainNavi::slideFrames);
    }
    void stop() {
        if (tween_ && tween_->isTweening())
            tween_->stopAllTransitions();
        tween_.reset();
        arrived_.reset();
    }
    bool isRunning() const { return tween_ && arrived_ && !*arrived_ && tween_->isTweening(); }

private:
    std::shared_ptr<trelix::Tween> tween_;
    std::shared_ptr<bool> arrived_;
};

// The web view, toggle and database steps are held as callables and are tested before each call,
// so an empty one is skipped. formFactor_ receives two callbacks: one reports which form the
// present buttons were built for, or nothing before the build, and the other rebuilds them.
MainNavi::MainNavi(platform::ScreenNavigator* navigator, const AppServices& services, QWidget* parent)
    : QWidget(parent), navigator_(navigator), services_(services), noTransition_(new NoTransition(this)),
      unloadWebView_([] { WebView::unload(); }), toggle_([] { Pelmora::toggleMainMenu(); }),
      beforeHide_([] { Pelmora::initDB(); }),
      formFactor_(
          this, [this] { return built_ ? std::optional<bool>(phoneButtons_) : std::nullopt; },
          [this] { followFormFactor(); }) {
    setObjectName(QStringLiteral("mainNavi"));
    background_ = new Background(this);
    menuGroup_ = new QWidget(this);
    menuGroup_->setObjectName(QStringLiteral("menuGroup"));
    cache_ = new QLabel(this);
    cache_->setObjectName(QStringLiteral("menuCache"));
    platform::AccessibleOverride::markDecorative(cache_);
    // Out of view while closed, though still shown: screen readers are told so.
    platform::AccessibleOverride::markMovable(this);
    cache_->hide();
    resize(drawingArea());

    // The first measurement builds the panel; after a later one ensureBuilt does nothing and
    // formFactor_ is left to decide about a rebuild.
    connect(&MobileUtil::instance(), &MobileUtil::measured, this, [this] {
        ensureBuilt();
        formFactor_.changed();
    });
    if (platform::Stage* stage = platform::Stage::instance()) {
        connect(stage, &platform::Stage::resized, this, [this] { place(); });
        connect(stage, &platform::Stage::orientationChanged, this, [this] { place(); });
    }
    // Builds at once if the measurement is already there; otherwise the connection above does it
    // later.
    ensureBuilt();
}

MainNavi::~MainNavi() = default;

// Falls back from the stage to the parent and then to the panel's own size, so a panel without a
// stage can still be laid out.
QSize MainNavi::drawingArea() const {
    if (platform::Stage* stage = platform::Stage::instance())
        return stage->size();
    return parentWidget() ? parentWidget()->size() : size();
}

// Uses the longer side so that the parked panel stays out of view after a rotation: 768 by 1024
// and 1024 by 768 both give 1124.
int MainNavi::hidePosition() const {
    const QSize area = drawingArea();
    return std::max(area.height(), area.width()) + 100;
}

// Gives null until the buttons are built, so callers have to test the result.
MainButton* MainNavi::button(Section section) const {
    const auto it = buttons_.find(section);
    return it == buttons_.end() ? nullptr : it->second;
}

void MainNavi::ensureBuilt() {
    if (built_ || !MobileUtil::instance().isMeasured())
        return;
    build();
}

void MainNavi::build() {
    built_ = true;
    buildButtons(MobileUtil::isPhone());

    // A first-run user starts with the panel out of view; the start-up then closes it properly.
    // Its buttons are hidden meanwhile, so none takes the focus or is announced.
    heldHidden_ = !Pelmora::HAS_FIRST_ENTRY;
    menuGroup_->setVisible(!heldHidden_ && !cached_);
    platform::AccessibleOverride::setOutOfView(this, heldHidden_);
    if (heldHidden_)
        move(x(), hidePosition());
    place();
}

// The focused button is about to be deleted, so its section is noted first and the focus is handed
// to the new button of that section at the end.
void MainNavi::followFormFactor() {
    QWidget* focused = QApplication::focusWidget();
    std::optional<Section> focusedSection;
    for (const auto& [section, b] : buttons_) {
        if (b == focused)
            focusedSection = section;
    }
    for (QWidget* child : menuGroup_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete child;
    // The map holds plain pointers to the widgets just deleted, so it is emptied before anything
    // can look them up.
    buttons_.clear();
    buildButtons(MobileUtil::isPhone());
    place();
    if (focusedSection)
        buttons_[*focusedSection]->setFocus(Qt::OtherFocusReason);
}

// Expects an empty menuGroup_: it adds a background and six buttons without removing earlier ones.
// The group takes the background's size, which place then uses to centre it.
void MainNavi::buildButtons(bool phone) {
    phoneButtons_ = phone;
    const QPoint first = phone ? QPoint(35, 35) : QPoint(25, 25);
    const int gap = phone ? 5 : 10;

    auto* menuBackground = new QLabel(menuGroup_);
    menuBackground->setObjectName(QStringLiteral("menuBackground"));
    platform::AccessibleOverride::markDecorative(menuBackground);
    const QPicture backgroundPicture = Images::naviBackground(phone);
    menuBackground->setPicture(backgroundPicture);
    menuBackground->resize(backgroundPicture.boundingRect().size());
    menuBackground->show(); // the group may already be on screen
    menuGroup_->resize(menuBackground->size());

    using S = Section;
    auto make = [&](S section) {
        const QString name = SectionNames::pictureName(section);
        // The down picture is only made on demand, long after this function has returned, so its
        // source captures the name and the form by value.
        auto* b = new MainButton(
            Images::up(name, phone), [name, phone] { return Images::down(name, phone); },
            [this, section] { openSection(section); });
        b->setObjectName(SectionNames::buttonName(section));
        b->setAccessibleName(SectionNames::accessibleName(section));
        b->installEventFilter(this);
        buttons_[section] = b;
        return b;
    };
    MainButton* products = make(S::Products);
    MainButton* kvs = make(S::KVS);
    MainButton* eat = make(S::EAT);
    MainButton* recipes = make(S::Recipes);
    MainButton* calc = make(S::Calc);
    MainButton* info = make(S::Info);

    // Two rows of three, each button placed from its neighbour's size. On a phone, with buttons
    // 100 wide, the first row starts at x 35, 140 and 245.
    products->move(first);
    kvs->move(products->x() + products->width() + gap, products->y());
    eat->move(kvs->x() + kvs->width() + gap, products->y());
    recipes->move(products->x(), products->y() + products->height() + gap);
    calc->move(recipes->x() + recipes->width() + gap, recipes->y());
    info->move(calc->x() + calc->width() + gap, recipes->y());

    // Added in this order, which is also the keyboard order.
    for (MainButton* b : {products, kvs, eat, calc, recipes, info}) {
        b->setParent(menuGroup_);
        // setParent leaves a widget hidden, and a rebuild can happen while the group is on screen,
        // so each button is shown explicitly.
        b->show();
    }
    // Tab runs row by row: products, kvs, eat, recipes, calc, info. The chain is set after the
    // buttons have their parent, because setTabOrder needs both widgets in the same window.
    setTabOrder(products, kvs);
    setTabOrder(kvs, eat);
    setTabOrder(eat, recipes);
    setTabOrder(recipes, calc);
    setTabOrder(calc, info);
}

void MainNavi::place() {
    const QSize area = drawingArea();
    resize(area);
    // The panel's own background (or its picture while it slides) covers all of it, so nothing
    // under an open panel is painted.
    setAttribute(Qt::WA_OpaquePaintEvent, background_->testAttribute(Qt::WA_OpaquePaintEvent));
    menuGroup_->move((area.width() - menuGroup_->width()) / 2, groupTop);
    // A resting panel is put at its open or closed position, and heldHidden_ overrides isOpen_.
    // During a slide only x is corrected, as y belongs to the tween.
    if (!isSliding())
        move(0, isOpen_ && !heldHidden_ ? showPosition() : hidePosition());
    else
        move(0, y());
    // setCached returns early when the state is unchanged, so it takes a switch off and on again
    // to get a new picture.
    if (cached_) {
        // The picture follows the new layout.
        setCached(false);
        setCached(true);
    }
}

// The new screen is in place before the toggle is called, so the section is already there when the
// panel starts to move. lastSection_ decides which button focusButtons picks next time.
void MainNavi::openSection(Section section) {
    lastSection_ = section;
    if (unloadWebView_)
        unloadWebView_();
    if (navigator_)
        navigator_->replaceScreen(SectionFactory::create(section, services_), noTransition_);
    if (toggle_)
        toggle_();
}

void MainNavi::hide() {
    heldHidden_ = false;
    isOpen_ = false;
    // Comes before the slide because taking the picture hides the buttons, and Qt would then move
    // the focus on by itself.
    releaseFocus();
    if (beforeHide_)
        beforeHide_();
    // After a real slide the panel stays cached while closed, and the next show slides that same
    // picture back in unless place has renewed it.
    slideTo(hidePosition(), [this] {
        platform::AccessibleOverride::setOutOfView(this, true);
        // Out of view, the buttons are out of reach too (a slid panel shows its picture instead).
        if (!cached_)
            menuGroup_->setVisible(false);
        Q_EMIT closed();
    });
}

void MainNavi::show() {
    if (unloadWebView_)
        unloadWebView_();
    heldHidden_ = false;
    isOpen_ = true;
    platform::AccessibleOverride::setOutOfView(this, false);
    if (!cached_)
        menuGroup_->setVisible(true);
    focusButtons();
    // The live widgets return and the screens are popped only on arrival, when the panel covers
    // them; until then they are still visible around the moving panel.
    slideTo(showPosition(), [this] {
        setCached(false);
        if (navigator_)
            navigator_->popAll(noTransition_);
        Q_EMIT opened();
    });
}

bool MainNavi::isSliding() const {
    return slide_ && slide_->isRunning();
}

void MainNavi::slideTo(int y, std::function<void()> onArrived) {
    if (!slide_)
        slide_ = std::make_unique<MenuSlide>();
    // On this path onArrived runs before slideTo returns, so opened or closed can be emitted while
    // show or hide is still executing. The slide is stopped first, or a running tween would move
    // the panel away again.
    if (!isVisible() || (!slide_->isRunning() && this->y() == y)) {
        // Nothing is drawn, or the panel already stands there (a first-run user's panel, built out
        // of view): it is placed, not slid, and no picture of it is taken.
        slide_->stop();
        move(x(), y);
        if (onArrived)
            onArrived();
        return;
    }
    // When a slide is reversed halfway the panel is already cached, so this changes nothing and
    // the same picture travels back from where it stands.
    setCached(true);
    slide_->start(this, y, std::move(onArrived));
}

void MainNavi::setCached(bool cached) {
    if (cached == cached_)
        return;
    cached_ = cached;
    if (cached) {
        // An old picture must be hidden before grab, or it would be drawn into the new one; the
        // live widgets are hidden only afterwards, or the picture would lack them.
        cache_->hide();
        cache_->setPixmap(grab(QRect(QPoint(0, 0), size())));
        cache_->setGeometry(rect());
        cache_->show();
        cache_->raise();
        background_->setVisible(false);
        menuGroup_->setVisible(false);
    } else {
        background_->setVisible(true);
        menuGroup_->setVisible(true);
        cache_->hide();
        cache_->clear();
    }
}

// Gives null when no button lies that way, as at the edge of the grid. On equal scores the button
// that comes first in the map is kept.
MainButton* MainNavi::neighbour(MainButton* from, Qt::Key direction) const {
    if (!from)
        return nullptr;
    const QPoint origin = from->geometry().center();
    MainButton* best = nullptr;
    long bestScore = 0;
    for (const auto& [section, b] : buttons_) {
        if (b == from)
            continue;
        const QPoint d = b->geometry().center() - origin;
        // Along: how far the way the key points; across: how far off that line.
        int along = 0;
        int across = 0;
        switch (direction) {
        case Qt::Key_Left:
            along = -d.x(), across = d.y();
            break;
        case Qt::Key_Right:
            along = d.x(), across = d.y();
            break;
        case Qt::Key_Up:
            along = -d.y(), across = d.x();
            break;
        case Qt::Key_Down:
            along = d.y(), across = d.x();
            break;
        default:
            return nullptr;
        }
        // Drops buttons behind the origin and those exactly beside it, such as the one straight
        // below when the key is Right.
        if (along <= 0)
            continue;
        // The nearest button in line wins over a nearer one off to the side.
        const long score = static_cast<long>(std::abs(across)) * 4 + along;
        // With centres 105 apart, Right from the top left button scores 105 for its neighbour, 210
        // for the far one in the row and 525 for the diagonal one (105 * 4 + 105).
        if (!best || score < bestScore)
            best = b, bestScore = score;
    }
    return best;
}

bool MainNavi::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* from = qobject_cast<MainButton*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool arrow =
            key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
        if (from && arrow) {
            if (MainButton* to = neighbour(from, static_cast<Qt::Key>(key)))
                to->setFocus(Qt::TabFocusReason);
            // Arrow keys are consumed even without a neighbour, because QAbstractButton would
            // otherwise move the focus by its own rules.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainNavi::focusButtons() {
    // Only when the window is in use and the focus is not already on the panel.
    QWidget* focused = QApplication::focusWidget();
    if (!built_ || (focused && isAncestorOf(focused)) || !window()->isActiveWindow())
        return;
    // The keyboard reason is passed on purpose, as the buttons draw a focus ring for keyboard
    // users.
    if (MainButton* b = button(lastSection_))
        b->setFocus(Qt::TabFocusReason);
}

void MainNavi::releaseFocus() {
    // A closed panel keeps no focus: the keys go to the section under it.
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused))
        return;
    // Without a navigator, a section screen or a menu button on it, the focus goes to the parent
    // widget instead.
    auto* section = navigator_ ? qobject_cast<SectionScreen*>(navigator_->activeScreen()) : nullptr;
    if (section && section->menuButton())
        section->menuButton()->setFocus(Qt::OtherFocusReason);
    else if (parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
}

void MainNavi::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // A paint before the buttons exist does not count as the menu's first frame, and the flag
    // limits the log to one line for each panel.
    if (!firstFrameLogged_ && built_) {
        firstFrameLogged_ = true;
        qCInfo(lcMenu).noquote() << TimerUtil::stopLine(QStringLiteral("first frame of the main menu:"),
                                                        TimerUtil::now());
    }
}

} // namespace pelmora
