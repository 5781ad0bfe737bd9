#include "pelmora/Pelmora.h"

#include "pelmora/control/ContentProvisioner.h"
#include "pelmora/control/DatabaseHandle.h"
#include "pelmora/control/NoTransition.h"
#include "pelmora/control/SQLiteQueryRunner.h"
#include "pelmora/control/WebView.h"
#include "pelmora/model/Collections.h"
#include "pelmora/model/Query.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/FontWarmer.h"
#include "pelmora/util/MobileUtil.h"
#include "pelmora/util/TimerUtil.h"
#include "pelmora/views/MainNavi.h"
#include "pelmora/views/Shell.h"
#include "pelmora/views/Welcome.h"
#include "pelmora/views/popups/Alert.h"
#include "pelmora/views/skins/BackgroundSkin.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/ScreenNavigator.h"
#include "platform/Stage.h"
#include "platform/StyleName.h"
#include "trelix/sqlite/SQLiteFileCheck.h"

#include <QFile>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStartup, "pelmora.startup")

namespace pelmora {

namespace {
Pelmora::DatabaseOpener& opener() {
    static Pelmora::DatabaseOpener open;
    return open;
}

// The application object that runs now; set at construction, unlike `instance`.
Pelmora*& running() {
    static Pelmora* app = nullptr;
    return app;
}

std::shared_ptr<QueryRunner> openWithLayer(const QString& path, bool justChecked) {
    // The layer reports a file it cannot open only in its diagnostic block and would make a missing
    // file anew, empty: the file is checked first, so that such a start says so. The provisioner's
    // check of the same file just before its readiness is not repeated.
    if (!justChecked) {
        const auto verdict =
            trelix::SQLiteFileCheck::check(QFile::encodeName(path).toStdString(), Query::contentTables());
        if (!verdict) {
            qCWarning(lcStartup) << "the content database could not be opened:" << verdict.problem.c_str();
            return nullptr;
        }
    }
    try {
        return std::make_shared<SQLiteQueryRunner>(path.toStdString());
    } catch (const std::exception& e) {
        qCWarning(lcStartup) << "the content database could not be opened:" << e.what();
        return nullptr;
    }
}
} // namespace

Pelmora::Pelmora() {
    running() = this;
    stage_ = new platform::Stage();
    stage_->setObjectName(QStringLiteral("stage"));
    stage_->setWindowTitle(QStringLiteral("Pelmora"));
    lifecycle_ = new platform::ApplicationLifecycle(this);
    connect(lifecycle_, &platform::ApplicationLifecycle::preinitialize, this, &Pelmora::preinitialize);
    connect(lifecycle_, &platform::ApplicationLifecycle::initialize, this, &Pelmora::initialize);
    connect(lifecycle_, &platform::ApplicationLifecycle::applicationComplete, this,
            &Pelmora::applicationComplete);
}

Pelmora::~Pelmora() {
    MobileUtil::forgetClient(this);
    if (instance == this) {
        instance = nullptr;
        NAV = nullptr;
    }
    if (running() == this)
        running() = nullptr;
    // The copy's thread is stopped before the stage goes.
    provisioner_.reset();
    fontWarmer_.reset();
    delete stage_;
}

QString Pelmora::workingCopyPath() {
    return AppPaths::storageFile(QStringLiteral("vrk.sqlite"));
}

QString Pelmora::markerPath() {
    return AppPaths::storageFile(QStringLiteral("firstEntry"));
}

QString Pelmora::settingsPath() {
    return AppPaths::storageFile(QStringLiteral("pelmora-vezozi"));
}

QString Pelmora::shippedDatabasePath() {
    return AppPaths::appFile(QStringLiteral("assets/vrk.sqlite"));
}

void Pelmora::start() {
    lifecycle_->start(stage_);
    stage_->show();
}

void Pelmora::preinitialize() {
    if (!Collections::isBuilt())
        Collections::build();

    provisioner_ = std::make_unique<ContentProvisioner>(
        ContentProvisioner::Files{shippedDatabasePath(), workingCopyPath(), settingsPath()});
    // A copy that completes before the first frame is on screen waits for it: the settings write
    // and the first opening need not hold that frame up.
    QPointer<platform::Stage> stage(stage_);
    provisioner_->setCompletionGate([stage](std::function<void()> completion) {
        if (stage)
            stage->afterFirstFrame(std::move(completion));
        else
            completion();
    });
    // Ready means the working copy has just passed the provisioner's check.
    provisioner_->start([] { openWorkingCopy(true); });

    HAS_FIRST_ENTRY = QFile::exists(markerPath());
    // The welcome page that follows draws text, the menu only pictures.
    if (!HAS_FIRST_ENTRY)
        fontWarmer_ = std::make_unique<FontWarmer>();
}

void Pelmora::initialize() {
    MobileUtil::instance().attachStage(stage_);
    MobileUtil::initStyleName(this);
    skin_ = new BackgroundSkin(services_);
    stage_->setContent(skin_);
}

void Pelmora::applicationComplete() {
    instance = this;
    NAV = skin_->navigator();
    skin_->mainNavi()->ensureBuilt();

    if (stage_->supportsOrientationChange() && MobileUtil::formFactor() == MobileUtil::PHONE)
        stage_->setOrientationLock(true);
    // The stage already draws top-left and unscaled (one unit is one pixel); the shared web view
    // places its native view on it.
    WebView::setStage(stage_);

    if (!HAS_FIRST_ENTRY) {
        NAV->replaceScreen(new Welcome(), new NoTransition(NAV));
        completing_ = true;
        toggleMainMenu();
        completing_ = false;
    }
    Q_EMIT started();
}

void Pelmora::setStyleName(const QString& styleName) {
    platform::StyleName::set(styleName);
}

void Pelmora::initDB() {
    openWorkingCopy(false);
}

void Pelmora::openWorkingCopy(bool justChecked) {
    DatabaseHandle& handle = DatabaseHandle::shared();
    if (handle.isOpen())
        return;
    // The working copy is opened only once its copy has completed; the completion calls initDB.
    Pelmora* app = running();
    if (app && app->provisioner_ && app->provisioner_->state() != ContentProvisioner::State::Ready) {
        // A copy that has completed but waits for the first frame is finished now that a section
        // wants the database; the start-up's own closing of the menu does not count. Its completion
        // calls initDB again.
        if (!app->completing_)
            app->provisioner_->finishPending();
        return;
    }
    TimerUtil::start(QStringLiteral("init db"));
    const QString path = workingCopyPath();
    std::shared_ptr<QueryRunner> runner = opener() ? opener()(path) : openWithLayer(path, justChecked);
    if (!runner) {
        Alert::show(ContentProvisioner::failureTitle(), ContentProvisioner::failureMessage());
        return;
    }
    handle.attach(std::move(runner));
    TimerUtil::stop(QStringLiteral("db initialized:"));
}

void Pelmora::toggleMainMenu() {
    if (Shell* shell = Shell::current())
        shell->toggleMainMenu();
}

DatabaseHandle& Pelmora::sqlite() {
    return DatabaseHandle::shared();
}

void Pelmora::setDatabaseOpener(DatabaseOpener open) {
    opener() = std::move(open);
}

} // namespace pelmora
