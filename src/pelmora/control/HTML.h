#pragma once

#include <QString>

namespace pelmora {

// Writes the program's HTML pages into the storage directory.
class HTML {
public:
    HTML() = delete;

    // Writes text as UTF-8 (no byte-order mark) to fileName in the storage directory, replacing
    // the file; returns its full path, or an empty text when the file could not be written.
    static QString saveHTML(const QString& text, const QString& fileName);

    // Wraps an HTML fragment into the standard page, copies the page's first picture from the
    // application's "assets/images_site/<picturesFolder>/" next to the page, and saves it.
    static QString create(const QString& content, const QString& fileName, const QString& picturesFolder);

    // The standard page, with its "@" markers and the "@content" placeholder.
    static QString standardPage();
};

} // namespace pelmora
