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

QString paddingToMargin(const QString& declarations) {
    static const RE padding(QStringLiteral(R"re(\bpadding(-top|-bottom|-left|-right)?(\s*:))re"),
                            RE::CaseInsensitiveOption);
    QString out = declarations;
    return out.replace(padding, QStringLiteral("margin\\1\\2"));
}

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

QString adaptImage(const QString& tag, int availableWidth) {
    QString out = tag;
    bool ok = false;
    int h = attributeValue(out, QStringLiteral("hspace")).toInt(&ok);
    h = ok ? std::max(0, h) : 0;
    int v = attributeValue(out, QStringLiteral("vspace")).toInt(&ok);
    v = ok ? std::max(0, v) : 0;
    static const RE percent(QStringLiteral(R"re(^\s*(\d+(?:\.\d+)?)\s*%\s*$)re"));
    const auto m = percent.match(attributeValue(out, QStringLiteral("width")));
    if (m.hasMatch()) {
        // A share of the width, with the space on both sides, never runs past the text's width.
        const double share = std::clamp(m.captured(1).toDouble(), 0.0, 100.0) / 100.0;
        const int width = std::max(1, availableWidth);
        const int pixels = std::max(1, std::min(static_cast<int>(std::lround(share * width)), width - 2 * h));
        out = removeAttribute(out, QStringLiteral("width"));
        out = removeAttribute(out, QStringLiteral("height"));
        const qsizetype end = out.endsWith(QLatin1String("/>")) ? out.size() - 2 : out.size() - 1;
        out.insert(end, QStringLiteral(" width=\"%1\"").arg(pixels));
    }
    out = removeAttribute(removeAttribute(out, QStringLiteral("hspace")), QStringLiteral("vspace"));
    const QString source = attributeValue(out, QStringLiteral("src"));
    if ((h == 0 && v == 0) || source.isEmpty() || source.contains(QLatin1Char('#')))
        return out;
    // The engine ignores every margin of a picture, so the page widget draws the space into the
    // picture itself: the fragment names the space and the width the picture is shown at.
    const int shownWidth = attributeValue(out, QStringLiteral("width")).toInt(&ok);
    const int width = ok ? shownWidth : 0;
    const int shownHeight = attributeValue(out, QStringLiteral("height")).toInt(&ok);
    const int height = ok ? shownHeight : 0;
    out =
        removeAttribute(removeAttribute(removeAttribute(out, QStringLiteral("src")), QStringLiteral("width")),
                        QStringLiteral("height"));
    QString extra = QStringLiteral(" src=\"%1#%2\"")
                        .arg(source.toHtmlEscaped(), RichTextAdapter::spaceFragment(h, v, width, height));
    if (width > 0)
        extra += QStringLiteral(" width=\"%1\"").arg(width + 2 * h);
    if (height > 0)
        extra += QStringLiteral(" height=\"%1\"").arg(height + 2 * v);
    const qsizetype end = out.endsWith(QLatin1String("/>")) ? out.size() - 2 : out.size() - 1;
    out.insert(end, extra);
    return out;
}

int pixels(const QString& declarations, const QString& property) {
    const RE re(QStringLiteral(R"re(\b%1\s*:\s*(\d+)\s*px)re").arg(property), RE::CaseInsensitiveOption);
    const auto m = re.match(declarations);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

QString RichTextAdapter::spaceFragment(int h, int v, int width, int height) {
    return QStringLiteral("space=%1,%2,%3,%4").arg(h).arg(v).arg(width).arg(height);
}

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

int RichTextAdapter::contentSidePadding(const QString& html) {
    const QMargins padding = contentPadding(html);
    return padding.left() + padding.right();
}

QMargins RichTextAdapter::contentPadding(const QString& html) {
    static const RE rule(QStringLiteral(R"re(#content\s*\{([^{}]*)\})re"), RE::CaseInsensitiveOption);
    const auto m = rule.match(html);
    if (!m.hasMatch())
        return {};
    const QString body = m.captured(1);
    return QMargins(pixels(body, QStringLiteral("padding-left")), pixels(body, QStringLiteral("padding-top")),
                    pixels(body, QStringLiteral("padding-right")),
                    pixels(body, QStringLiteral("padding-bottom")));
}

QString RichTextAdapter::adapt(const QString& html, int availableWidth) {
    const int textWidth = std::max(1, availableWidth - contentSidePadding(html));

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
        t.insert(t.size() - 1, QStringLiteral(" style=\"%1\"").arg(adapted.toHtmlEscaped()));
        return t;
    });

    static const RE imgTag(QStringLiteral(R"re(<img\b[^>]*>)re"), RE::CaseInsensitiveOption);
    return replaceEach(out, imgTag, [textWidth](const QRegularExpressionMatch& m) {
        return adaptImage(m.captured(0), textWidth);
    });
}

} // namespace pelmora
