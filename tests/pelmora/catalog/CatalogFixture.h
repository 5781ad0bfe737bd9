#pragma once

#include "ContentDbRunner.h"
#include "pelmora/control/DatabaseHandle.h"
#include "pelmora/control/WebView.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/MobileUtil.h"
#include "pelmora/views/Products.h"
#include "pelmora/web/FakeNativeWebView.h"
#include "platform/ActionBar.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/ItemRenderer.h"
#include "platform/ListView.h"
#include "platform/Screen.h"
#include "platform/ScreenNavigator.h"
#include "platform/Stage.h"
#include "platform/Transition.h"
#include "support/ManualLoopScope.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace pelmora::test {

// An emulated device's stage showing one section screen on virtual time, its queries answered from
// the shipped content database when the test drains them, and the web view a recording fake (or
// the desktop view, for pictures). PELMORA_SCREENSHOT_DIR, when set, receives a PNG per shot().
struct CatalogFixture {
    CatalogFixture(QSize pixels, double dpi, bool realWebView = false) {
        EXPECT_TRUE(storage.isValid());
        AppPaths::setStorageDir(storage.path());
        AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR));
        Products::actualMainNode.clear();
        MobileUtil::instance().resetForTests();
        if (realWebView)
            WebView::resetForTests();
        else
            WebView::resetForTests([] { return std::make_unique<FakeNativeWebView>(); });
        DatabaseHandle::shared().resetForTests();
        DatabaseHandle::shared().attach(runner);
        // Slides end at once: the timers of the pages are what virtual time is for here.
        platform::Transition::setAnimationsEnabled(false);
        stage = std::make_unique<platform::Stage>();
        stage->setEmulatedScreen(pixels, dpi);
        stage->show();
        MobileUtil::instance().attachStage(stage.get());
        WebView::setStage(stage.get());
    }
    ~CatalogFixture() {
        stage.reset();
        platform::Transition::setAnimationsEnabled(true);
        WebView::resetForTests();
        DatabaseHandle::shared().resetForTests();
        MobileUtil::instance().resetForTests();
        AppPaths::setStorageDir({});
        AppPaths::setAppDir({});
    }

    // Opens the section's screen on the stage's navigator, as the main menu does.
    template <class S> S* open() {
        auto* screen = new S;
        auto* sections = new platform::ScreenNavigator;
        stage->setContent(sections);
        sections->pushScreen(screen);
        settle();
        return screen;
    }
    // Lets slides end and layouts settle, without letting delayed calls run.
    void settle() {
        scope.loop.stepFrames(40);
        QCoreApplication::processEvents();
    }
    // Answers the waiting queries, then settles.
    void answer() {
        runner->drain();
        settle();
    }
    void advance(int ms) {
        scope.loop.advance(ms);
        QCoreApplication::processEvents();
    }

    static QStringList labels(const platform::ListView* list) {
        QStringList out;
        for (const QVariant& item : list->data())
            out << platform::ItemRenderer::labelOf(item);
        return out;
    }
    static QStringList labels(const QVariantList& items) {
        QStringList out;
        for (const QVariant& item : items)
            out << platform::ItemRenderer::labelOf(item);
        return out;
    }
    // Taps the row with the label on the list (a failure when there is none).
    static void tap(platform::ListView* list, const QString& label) {
        const int index = static_cast<int>(labels(list).indexOf(label));
        ASSERT_GE(index, 0) << label.toStdString();
        list->scrollToIndex(index);
        QTest::mouseClick(list->rendererAt(index), Qt::LeftButton);
    }
    static platform::ListView* listOf(platform::ScreenNavigator* nav) {
        return nav->activeScreen() ? nav->activeScreen()->findChild<platform::ListView*>() : nullptr;
    }
    // Every control shown on the stage that a person can operate has a spoken name.
    void expectNamed(const char* where) const {
        int controls = 0;
        for (QWidget* w : stage->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus)
                continue;
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<platform::ListView*>(w) &&
                !qobject_cast<QLineEdit*>(w))
                continue;
            ++controls;
            const auto* button = qobject_cast<QAbstractButton*>(w);
            const QString name =
                w->accessibleName().isEmpty() && button ? button->text() : w->accessibleName();
            EXPECT_FALSE(name.trimmed().isEmpty())
                << where << ": " << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
        EXPECT_GE(controls, 2) << where << ": at least the menu button and a list or the back button";
    }
    FakeNativeWebView* view() const { return dynamic_cast<FakeNativeWebView*>(WebView::nativeView()); }
    QString storageFile(const QString& name) const { return QDir(storage.path()).filePath(name); }

    void shot(const QString& name) {
        const QByteArray dir = qgetenv("PELMORA_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        settle();
        stage->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
    }

    ManualLoopScope scope; // first: every timer and frame of the screens goes to it
    QTemporaryDir storage;
    std::shared_ptr<ContentDbRunner> runner = std::make_shared<ContentDbRunner>();
    platform::ApplicationLifecycle lifecycle;
    std::unique_ptr<platform::Stage> stage;
};

} // namespace pelmora::test
