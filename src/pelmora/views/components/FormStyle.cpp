/*
 * Builds Qt style sheet strings from the shared colours; it keeps no state and touches no widget.
 * The results come in two shapes: full rules with a selector for buttons, text fields and panels,
 * and bare declarations without one for text and notices. The two shapes can't simply be joined in
 * one sheet. Button and field rules end with a focus rule from FocusRing for the same selector.
 */
#include "pelmora/views/components/FormStyle.h"

#include "pelmora/util/Color.h"
#include "platform/FocusRing.h"

namespace pelmora {

QString FormStyle::primaryButton(int fontPx, int sidePaddingPx) {
    // The multi-argument arg() fills all places in one pass, so %1 to %5 follow the order of the
    // arguments; primaryButton(18, 0) gives a font size of 18px and a padding of 0 0px.
    return QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 8px; "
                          "font-size: %3px; font-weight: bold; padding: 0 %4px; }"
                          "QPushButton:pressed { background: %5; }")
               .arg(Color::css(Color::DARK_BLUE), Color::css(Color::WHITE), QString::number(fontPx),
                    QString::number(sidePaddingPx), Color::css(Color::BLUE)) +
           platform::FocusRing::borderlessRule(QStringLiteral("QPushButton"));
}

QString FormStyle::lightButton(int fontPx, int sidePaddingPx) {
    return QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 8px; "
                          "font-size: %3px; font-weight: bold; padding: 0 %4px; }"
                          "QPushButton:pressed { background: #E6F7FD; }")
               .arg(Color::css(Color::WHITE), Color::css(Color::DARK_BLUE), QString::number(fontPx),
                    QString::number(sidePaddingPx)) +
           platform::FocusRing::borderlessRule(QStringLiteral("QPushButton"));
}

QString FormStyle::linkButton(unsigned rgb, int fontPx) {
    return QStringLiteral("QPushButton { background: transparent; color: %1; font-size: %2px; "
                          "text-decoration: underline; }")
               .arg(Color::css(rgb), QString::number(fontPx)) +
           platform::FocusRing::borderlessRule(QStringLiteral("QPushButton"));
}

QString FormStyle::textField(int fontPx) {
    return QStringLiteral(
               "QLineEdit { background: %1; border: 1px solid %2; padding: 0 12px; font-size: %3px; }")
               .arg(Color::css(Color::WHITE), Color::css(Color::STROKE_DARKER_GREY),
                    QString::number(fontPx)) +
           platform::FocusRing::rule(QStringLiteral("QLineEdit"));
}

QString FormStyle::title(int fontPx) {
    return text(Color::DARK_BLUE, fontPx, true);
}

QString FormStyle::text(unsigned rgb, int fontPx, bool bold) {
    // The space after the semicolon keeps the two declarations apart; size 16 in bold ends in
    // "font-size: 16px; font-weight: bold;".
    return QStringLiteral("color: %1; ").arg(Color::css(rgb)) + font(fontPx, bold);
}

QString FormStyle::secondaryText(int fontPx, bool bold) {
    return text(Color::SECONDARY_TEXT, fontPx, bold);
}

QString FormStyle::font(int fontPx, bool bold) {
    return QStringLiteral("font-size: %1px;").arg(fontPx) +
           (bold ? QStringLiteral(" font-weight: bold;") : QString());
}

QString FormStyle::attentionNotice(int fontPx) {
    // Without a selector, Qt applies the frame and padding to child widgets too, so this suits a
    // widget that has none.
    return QStringLiteral("background: %1; color: %2; border: 1px solid %3; border-radius: 6px; "
                          "padding: 10px; ")
               .arg(Color::css(Color::ATTENTION_FILL), Color::css(Color::ATTENTION_TEXT),
                    Color::css(Color::ATTENTION_BORDER)) +
           font(fontPx);
}

QString FormStyle::panel(const QString& objectName, unsigned rgb, int radiusPx) {
    // The #name selector limits the fill and rounding to the named widget, so children with other
    // names keep their look. The widget's objectName must equal the argument, or the rule matches
    // nothing.
    return QStringLiteral("#%1 { background: %2; border-radius: %3px; }")
        .arg(objectName, Color::css(rgb), QString::number(radiusPx));
}

} // namespace pelmora
