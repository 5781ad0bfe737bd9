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
    explicit RichTextPage(QWidget* parent = nullptr);

    // Shows the page text; relative pictures and links resolve against base. edges: the padding of
    // the page's outer block, drawn as the document's margins.
    void showPage(const QString& html, const QUrl& base, const QMargins& edges = {});
    QUrl base() const { return base_; }
    // The width that a page's text can use at the current size.
    int availableTextWidth() const;

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QUrl base_;
};

} // namespace pelmora
