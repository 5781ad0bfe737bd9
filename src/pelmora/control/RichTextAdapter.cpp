/*
 * Rewrites a page's HTML with regular expressions so that a rich-text engine with limited CSS and
 * picture support shows it closely enough. adapt makes three passes, over style blocks, div tags
 * and img tags, each working on the result of the one before. Block padding turns into margins,
 * while the space around a picture travels in a fragment on its src, written by spaceFragment and
 * read back by parseSpaceFragment. contentPadding must be given the HTML from before adapt, which
 * strips the padding it reads.
 */
#include "pelmora/control/RichTextAdapter.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace pelmora {

namespace {

using RE = QRegularExpression;

// Replaces each match of re in text by what make returns for it.
template <typename Make> QString replaceEach(const QString& text, const RE& re, Make make) {
    QString out;
    // End of the previous match in the original text; replacements go to out only, so they are not
    // scanned again.
    qsizetype last = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += make(m);
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

// Only the property name changes: "padding-top:10px" becomes "margin-top:10px". For the shorthand
// the first group is empty, which gives plain "margin".
QString paddingToMargin(const QString& declarations) {
    static const RE padding(QStringLiteral(R"re(\bpadding(-top|-bottom|-left|-right)?(\s*:))re"),
                            RE::CaseInsensitiveOption);
    QString out = declarations;
    return out.replace(padding, QStringLiteral("margin\\1\\2"));
}

// Drops the whole declaration with its semicolon: "padding-top:10px; color:red" leaves
// "color:red".
QString withoutPadding(const QString& declarations) {
    static const RE padding(QStringLiteral(R"re(\bpadding(-top|-bottom|-left|-right)?\s*:[^;}]*;?\s*)re"),
                            RE::CaseInsensitiveOption);
    QString out = declarations;
    return out.remove(padding);
}

QString adaptStyleSheet(const QString& css) {
    // Table cells keep their padding (the engine draws it); other blocks get margins. The page's
    // outer block loses its padding here: the page widget draws it as the document's own margins,
    // so loose text and floating pictures in that block keep it too.
    static const RE rule(QStringLiteral(R"re(([^{}]+)\{([^{}]*)\})re"));
    return replaceEach(css, rule, [](const QRegularExpressionMatch& m) {
        const QString selector = m.captured(1);
        // Matches whole words, so "thead" is not a cell, while a list such as "p, td" keeps its
        // padding for both.
        static const RE cells(QStringLiteral(R"re(\b(td|th|table)\b)re"), RE::CaseInsensitiveOption);
        QString body;
        if (selector.trimmed().compare(QLatin1String("#content"), Qt::CaseInsensitive) == 0)
            body = withoutPadding(m.captured(2));
        else if (cells.match(selector).hasMatch())
            body = m.captured(2);
        else
            body = paddingToMargin(m.captured(2));
        return selector + QLatin1Char('{') + body + QLatin1Char('}');
    });
}

// Returns the raw value of the first such attribute, or an empty text. The white space required
// before the name keeps "data-src" from passing as "src".
QString attributeValue(const QString& tag, const QString& name) {
    const RE re(QStringLiteral(R"re(\s%1\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re").arg(name),
                RE::CaseInsensitiveOption);
    const auto m = re.match(tag);
    if (!m.hasMatch())
        return {};
    for (int i = 1; i <= 3; ++i)
        if (m.capturedStart(i) >= 0)
            return m.captured(i);
    return {};
}

QString removeAttribute(const QString& tag, const QString& name) {
    const RE re(QStringLiteral(R"re(\s%1\s*=\s*(?:"[^"]*"|'[^']*'|[^\s>]+))re").arg(name),
                RE::CaseInsensitiveOption);
    QString out = tag;
    return out.remove(re);
}

// Expects a tag ending in ">" or "/>"; extra brings its own leading space.
QString insertBeforeEnd(QString tag, const QString& extra) {
    const qsizetype end = tag.endsWith(QLatin1String("/>")) ? tag.size() - 2 : tag.size() - 1;
    tag.insert(end, extra);
    return tag;
}

// Settles the shown width first, then whether the picture may float, and last moves its space into
// the src. The later steps read the width the first one may have rewritten.
QString adaptImage(const QString& tag, int availableWidth, const RichTextAdapter::PictureSize& pictureSize) {
    QString out = tag;
    bool ok = false;
    int h = attributeValue(out, QStringLiteral("hspace")).toInt(&ok);
    // A missing or non-numeric value fails toInt and counts as no space, as does a negative one.
    h = ok ? std::max(0, h) : 0;
    int v = attributeValue(out, QStringLiteral("vspace")).toInt(&ok);
    v = ok ? std::max(0, v) : 0;
    const int textWidth = std::max(1, availableWidth);
    const int widest = std::max(1, textWidth - 2 * h);

    // The width the picture is shown at: a share of the text, the page's pixels, or its own.
    static const RE percent(QStringLiteral(R"re(^\s*(\d+(?:\.\d+)?)\s*%\s*$)re"));
    const QString widthValue = attributeValue(out, QStringLiteral("width"));
    const auto share = percent.match(widthValue);
    int shown = 0;
    if (share.hasMatch()) {
        // The share is taken of the full text width and cut to widest below. With a text of 400
        // and hspace 10, 94% gives 376 and stays, while 132% is held to 100%, gives 400 and is cut
        // to 380.
        shown = static_cast<int>(
            std::lround(std::clamp(share.captured(1).toDouble(), 0.0, 100.0) / 100.0 * textWidth));
    } else if (const int given = widthValue.toInt(&ok); ok && given > 0) {
        shown = given;
    } else if (pictureSize) {
        const QSize own = pictureSize(attributeValue(out, QStringLiteral("src")));
        // Zero means the width is unknown; the picture then keeps its attributes and its float.
        shown = own.isValid() ? own.width() : 0;
    }
    // A share of the width, and any picture wider than the text, is drawn in pixels within the text's
    // width, the space on both sides included; the height follows the width.
    if (share.hasMatch() || shown > widest) {
        shown = std::clamp(shown, 1, widest);
        out = removeAttribute(out, QStringLiteral("width"));
        out = removeAttribute(out, QStringLiteral("height"));
        out = insertBeforeEnd(out, QStringLiteral(" width=\"%1\"").arg(shown));
    }

    // A floating picture that leaves too narrow a column beside it would break the text beside it
    // into a few letters a line: it stands on a line of its own instead.
    bool ownLine = false;
    const QString align = attributeValue(out, QStringLiteral("align")).trimmed().toLower();
    if (shown > 0 && (align == QLatin1String("left") || align == QLatin1String("right"))) {
        // A picture of 376 with hspace 10 in a text of 400 leaves 4 pixels beside it.
        const int beside = textWidth - shown - 2 * h;
        const int needed =
            std::max(RichTextAdapter::minTextPixelsBesideFloat,
                     static_cast<int>(std::ceil(RichTextAdapter::minTextShareBesideFloat * textWidth)));
        if (beside < needed) {
            out = removeAttribute(out, QStringLiteral("align"));
            ownLine = true;
        }
    }
    // The div is added in adapt's last pass, so the div pass does not see it.
    auto placed = [ownLine](const QString& img) {
        return ownLine ? QStringLiteral("<div align=\"center\">") + img + QStringLiteral("</div>") : img;
    };

    out = removeAttribute(removeAttribute(out, QStringLiteral("hspace")), QStringLiteral("vspace"));
    const QString source = attributeValue(out, QStringLiteral("src"));
    // A src that already has a fragment cannot carry a second one, so such a picture loses its
    // space.
    if ((h == 0 && v == 0) || source.isEmpty() || source.contains(QLatin1Char('#')))
        return placed(out);
    // The engine ignores every margin of a picture, so the page widget draws the space into the
    // picture itself: the fragment names the space and the width the picture is shown at.
    const int shownWidth = attributeValue(out, QStringLiteral("width")).toInt(&ok);
    const int width = ok ? shownWidth : 0;
    const int shownHeight = attributeValue(out, QStringLiteral("height")).toInt(&ok);
    const int height = ok ? shownHeight : 0;
    out =
        removeAttribute(removeAttribute(removeAttribute(out, QStringLiteral("src")), QStringLiteral("width")),
                        QStringLiteral("height"));
    // For hspace and vspace 10, width 376 and no height, the fragment is "space=10,10,376,0" and
    // the new width 396, the space on both sides included.
    QString extra = QStringLiteral(" src=\"%1#%2\"")
                        .arg(source.toHtmlEscaped(), RichTextAdapter::spaceFragment(h, v, width, height));
    if (width > 0)
        extra += QStringLiteral(" width=\"%1\"").arg(width + 2 * h);
    if (height > 0)
        extra += QStringLiteral(" height=\"%1\"").arg(height + 2 * v);
    return placed(insertBeforeEnd(out, extra));
}

// Reads the first whole pixel value of the property; other units, fractions and the "padding"
// shorthand give 0.
int pixels(const QString& declarations, const QString& property) {
    const RE re(QStringLiteral(R"re(\b%1\s*:\s*(\d+)\s*px)re").arg(property), RE::CaseInsensitiveOption);
    const auto m = re.match(declarations);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

QString RichTextAdapter::spaceFragment(int h, int v, int width, int height) {
    return QStringLiteral("space=%1,%2,%3,%4").arg(h).arg(v).arg(width).arg(height);
}

// Accepts exactly the form spaceFragment writes for values of zero or more. On any other text it
// returns false and leaves the outputs untouched.
bool RichTextAdapter::parseSpaceFragment(const QString& fragment, int& h, int& v, int& width, int& height) {
    static const RE form(QStringLiteral("^space=(\\d+),(\\d+),(\\d+),(\\d+)$"));
    const auto m = form.match(fragment);
    if (!m.hasMatch())
        return false;
    h = m.captured(1).toInt();
    v = m.captured(2).toInt();
    width = m.captured(3).toInt();
    height = m.captured(4).toInt();
    return true;
}

QMargins RichTextAdapter::contentPadding(const QString& html) {
    static const RE rule(QStringLiteral(R"re(#content\s*\{([^{}]*)\})re"), RE::CaseInsensitiveOption);
    const auto m = rule.match(html);
    if (!m.hasMatch())
        return {};
    const QString body = m.captured(1);
    // QMargins takes left, top, right, bottom; the page RecipePageWriter builds gives 50, 10, 50,
    // 20.
    return QMargins(pixels(body, QStringLiteral("padding-left")), pixels(body, QStringLiteral("padding-top")),
                    pixels(body, QStringLiteral("padding-right")),
                    pixels(body, QStringLiteral("padding-bottom")));
}

QString RichTextAdapter::adapt(const QString& html, int textWidth, const PictureSize& pictureSize) {

    // The lazy middle group ends each block at its own closing tag, and the dot option lets it run
    // over line breaks.
    static const RE styleBlock(QStringLiteral(R"re((<style[^>]*>)(.*?)(</style>))re"),
                               RE::CaseInsensitiveOption | RE::DotMatchesEverythingOption);
    QString out = replaceEach(html, styleBlock, [](const QRegularExpressionMatch& m) {
        return m.captured(1) + adaptStyleSheet(m.captured(2)) + m.captured(3);
    });

    static const RE divTag(QStringLiteral(R"re(<div\b[^>]*>)re"), RE::CaseInsensitiveOption);
    out = replaceEach(out, divTag, [](const QRegularExpressionMatch& m) {
        const QString tag = m.captured(0);
        const QString style = attributeValue(tag, QStringLiteral("style"));
        if (style.isEmpty())
            return tag;
        const QString adapted = paddingToMargin(style);
        QString t = removeAttribute(tag, QStringLiteral("style"));
        // The value may have stood in single quotes and hold double ones, so it is escaped before
        // going into double quotes.
        t.insert(t.size() - 1, QStringLiteral(" style=\"%1\"").arg(adapted.toHtmlEscaped()));
        return t;
    });

    static const RE imgTag(QStringLiteral(R"re(<img\b[^>]*>)re"), RE::CaseInsensitiveOption);
    return replaceEach(out, imgTag, [textWidth, &pictureSize](const QRegularExpressionMatch& m) {
        return adaptImage(m.captured(0), textWidth, pictureSize);
    });
}

} // namespace pelmora
