#include "pelmora/control/RichTextAdapter.h"

#include <QRegularExpression>
#include <QStringList>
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

QString adaptStyleSheet(const QString& css) {
    // Table cells keep their padding (the engine draws it); other blocks get margins.
    static const RE rule(QStringLiteral(R"re(([^{}]+)\{([^{}]*)\})re"));
    return replaceEach(css, rule, [](const QRegularExpressionMatch& m) {
        const QString selector = m.captured(1);
        static const RE cells(QStringLiteral(R"re(\b(td|th|table)\b)re"), RE::CaseInsensitiveOption);
        const QString body =
            cells.match(selector).hasMatch() ? m.captured(2) : paddingToMargin(m.captured(2));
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

// Adds declarations to the tag's style attribute, creating it when missing.
QString addStyle(const QString& tag, const QString& declarations) {
    const QString existing = attributeValue(tag, QStringLiteral("style"));
    QString out = removeAttribute(tag, QStringLiteral("style"));
    QString style = existing.trimmed();
    if (!style.isEmpty() && !style.endsWith(QLatin1Char(';')))
        style += QLatin1Char(';');
    style += declarations;
    const qsizetype end = out.endsWith(QLatin1String("/>")) ? out.size() - 2 : out.size() - 1;
    out.insert(end, QStringLiteral(" style=\"%1\"").arg(style.toHtmlEscaped()));
    return out;
}

QString adaptImage(const QString& tag, int availableWidth) {
    QString out = tag;
    static const RE percent(QStringLiteral(R"re(^\s*(\d+(?:\.\d+)?)\s*%\s*$)re"));
    const auto m = percent.match(attributeValue(out, QStringLiteral("width")));
    if (m.hasMatch()) {
        const double share = std::clamp(m.captured(1).toDouble(), 0.0, 100.0) / 100.0;
        const int pixels = std::max(1, static_cast<int>(std::lround(share * std::max(1, availableWidth))));
        out = removeAttribute(out, QStringLiteral("width"));
        out = removeAttribute(out, QStringLiteral("height"));
        const qsizetype end = out.endsWith(QLatin1String("/>")) ? out.size() - 2 : out.size() - 1;
        out.insert(end, QStringLiteral(" width=\"%1\"").arg(pixels));
    }
    QStringList margins;
    bool ok = false;
    const int h = attributeValue(out, QStringLiteral("hspace")).toInt(&ok);
    if (ok && h > 0)
        margins << QStringLiteral("margin-left:%1px;margin-right:%1px;").arg(h);
    const int v = attributeValue(out, QStringLiteral("vspace")).toInt(&ok);
    if (ok && v > 0)
        margins << QStringLiteral("margin-top:%1px;margin-bottom:%1px;").arg(v);
    out = removeAttribute(removeAttribute(out, QStringLiteral("hspace")), QStringLiteral("vspace"));
    if (!margins.isEmpty())
        out = addStyle(out, margins.join(QString()));
    return out;
}

int pixels(const QString& declarations, const QString& property) {
    const RE re(QStringLiteral(R"re(\b%1\s*:\s*(\d+)\s*px)re").arg(property), RE::CaseInsensitiveOption);
    const auto m = re.match(declarations);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

int RichTextAdapter::contentSidePadding(const QString& html) {
    static const RE rule(QStringLiteral(R"re(#content\s*\{([^{}]*)\})re"), RE::CaseInsensitiveOption);
    const auto m = rule.match(html);
    if (!m.hasMatch())
        return 0;
    return pixels(m.captured(1), QStringLiteral("padding-left")) +
           pixels(m.captured(1), QStringLiteral("padding-right"));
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
