#pragma once

#include <QMargins>
#include <QTextBrowser>
#include <QUrl>

namespace pelmora {

// The desktop's page widget: a rich-text browser that shows one local page, resolves its pictures
// next to the page file (ignoring any query suffix), and reports link taps instead of following them.
class RichTextPage : public QTextBrowser {
    Q_OBJECT
public:
    static constexpr int readingTextPx = 16;
    // Lines of running text hold about this many characters at most; wider pages centre a column.
    static constexpr int maxLineChars = 75;

    explicit RichTextPage(QWidget* parent = nullptr);

    // Shows the page text; relative pictures and links resolve against base. edges: the padding of
    // the page's outer block, drawn as the document's margins.
    void showPage(const QString& html, const QUrl& base, const QMargins& edges = {});
    QUrl base() const { return base_; }
    // The width that a page's text can use at the current size (within the reading column).
    int availableTextWidth() const;
    // The width of the text of a page whose outer block has the side padding of `edges`, within the
    // reading column: what pictures and floats of that page have to fit in.
    int textWidth(const QMargins& edges) const;
    int readingColumnWidth() const;

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    int availableTextWidth(bool inColumn) const;

    QUrl base_;
};

} // namespace pelmora
