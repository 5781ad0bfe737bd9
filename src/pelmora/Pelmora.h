#pragma once

#include "pelmora/AppServices.h"
#include "pelmora/util/StyleNameClient.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <functional>
#include <memory>

namespace platform {
class ApplicationLifecycle;
class ScreenNavigator;
class Stage;
} // namespace platform

namespace pelmora {

class BackgroundSkin;
class ContentProvisioner;
class DatabaseHandle;
class FontWarmer;
class QueryRunner;

// The application: the stage with its shell, and the start-up in three stages of the life cycle
// (pre-initialisation, initialisation, application complete).
class Pelmora : public QObject, public StyleNameClient {
    Q_OBJECT
public:
    using DatabaseOpener = std::function<std::shared_ptr<QueryRunner>(const QString& path)>;

    static inline Pelmora* instance = nullptr;
    static inline platform::ScreenNavigator* NAV = nullptr;
    static inline bool HAS_FIRST_ENTRY = false;

    // The smallest desktop window (no emulated device) at which every screen can be used.
    static inline const QSize minimumWindowSize{420, 520};

    // The stage is made here; call start() to run the start-up.
    Pelmora();
    ~Pelmora() override;

    // Runs the start-up: pre-initialisation and initialisation at once, then shows the stage;
    // application complete follows once it is on screen.
    void start();

    // Opens the working copy once. While its copy runs, the opening is left to the copy's completion.
    static void initDB();
    static void toggleMainMenu();
    // The program-wide database handle; queries issued before it opens wait for it.
    static DatabaseHandle& sqlite();

    // The database opener (the database layer by default); tests count openings with their own.
    static void setDatabaseOpener(DatabaseOpener opener);
    // The working copy's name in the storage directory, the marker's and the settings store's.
    static QString workingCopyPath();
    static QString markerPath();
    static QString settingsPath();
    static QString shippedDatabasePath();

    platform::Stage* stage() const { return stage_; }
    BackgroundSkin* skin() const { return skin_; }
    platform::ApplicationLifecycle* lifecycle() const { return lifecycle_; }
    ContentProvisioner* provisioner() const { return provisioner_.get(); }
    // Whether this start reads the font list ahead on a thread (a first-run user's start).
    bool warmsFonts() const { return fontWarmer_ != nullptr; }

    void setStyleName(const QString& styleName) override;

Q_SIGNALS:
    // After the application-complete stage has run.
    void started();

private:
    void preinitialize();
    void initialize();
    void applicationComplete();
    // Opens the working copy; `justChecked` when the provisioner has checked the file moments ago.
    static void openWorkingCopy(bool justChecked);

    // The platform's clock, documents folder and mail contexts, handed to the shell.
    AppServices services_;
    platform::Stage* stage_ = nullptr;
    BackgroundSkin* skin_ = nullptr;
    platform::ApplicationLifecycle* lifecycle_ = nullptr;
    std::unique_ptr<ContentProvisioner> provisioner_;
    std::unique_ptr<FontWarmer> fontWarmer_;
    // True while the application-complete stage closes a first-run user's menu.
    bool completing_ = false;
};

} // namespace pelmora
