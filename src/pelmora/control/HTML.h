#pragma once

#include <QString>

namespace pelmora {

// Writes the program's HTML pages into the storage directory.
class HTML {
public:
    HTML() = delete;

    // Writes text as UTF-8 (no byte-order mark) to fileName in the storage directory, replacing
    // the file, and returns its full path. When the file cannot be written (storage full or
    // read-only) the page is kept in memory under that path instead, for the web view to show.
    static QString saveHTML(const QString& text, const QString& fileName);
    // The text of a page that saveHTML kept in memory under this full path, or a null text when
    // the page is on disk (or was never written).
    static QString pageInMemory(const QString& path);

    // Wraps an HTML fragment into the standard page, copies the page's first picture from the
    // application's "assets/images_site/<picturesFolder>/" next to the page, and saves it.
    static QString create(const QString& content, const QString& fileName, const QString& picturesFolder);

    // The standard page, with its "@" markers and the "@content" placeholder.
    static QString standardPage();

    // The value of the page's first src attribute in double or single quotes (the page's picture),
    // empty when there is none.
    static QString firstPictureName(const QString& text);
    // A question mark and a fresh random number from 0 up to 9999999, so that the view fetches a
    // picture again instead of a cached earlier one.
    static QString freshQuery();
    // A picture name taken from page content names a file, never a path.
    static bool isPlainFileName(const QString& name);
};

} // namespace pelmora
