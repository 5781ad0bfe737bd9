#pragma once

#include "pelmora/control/NativeWebView.h"

#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

namespace pelmora {

// The one native web view that the whole program shares. Screens write a page with HTML, place the
// view with setBounds, then loadHTML; the main menu unloads it on every section change.
class WebView {
public:
    WebView() = delete;

    // The drawing surface that views are attached to, handed over at start-up.
    static void setStage(QWidget* surface);
    static QWidget* stage();

    // Recreates the native view over the rectangle (surface pixels) and reloads the kept address;
    // without an address the new view stays detached until its first load completes.
    static void setBounds(const QRect& bounds);
    // Remembers the address and loads it into the current view, if any.
    static void loadHTML(const QString& address);
    static bool hasContent();
    // A picture of the page as shown, or a null image when nothing is shown.
    static QImage getBitmapData();
    static void hide();
    static void show();
    // Forgets the address and disposes of the native view.
    static void unload();

    static QRect bounds();
    static QString address();
    // The current native view, or none (for layouts and tests that inspect it).
    static NativeWebView* nativeView();

    // Back to the state of a fresh process (no view, no address, no bounds, no surface); later
    // native views are made by `views` (tests hand in a fake), or are the desktop's when empty.
    static void resetForTests(NativeWebView::Factory views = {});
};

} // namespace pelmora
