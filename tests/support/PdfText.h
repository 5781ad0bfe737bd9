#pragma once

#include <QString>

namespace pelmora::test {

// The text of a PDF file as pdftotext (poppler-utils) reads it, in its physical layout (a line of
// the page is a line of text), pages separated by form feeds, ligatures written out.
// Empty, with a test failure, when the program is missing or fails.
QString pdfText(const QString& path);

} // namespace pelmora::test
