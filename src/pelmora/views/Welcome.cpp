/*
 * Chooses the phone or tablet layout, supplies its HTML text and hands over to the OptIn screen;
 * construction and a change of form factor both end in bindSkin, so either way a layout gets its
 * background and its binding.
 */
#include "pelmora/views/Welcome.h"

#include "pelmora/BuildConfig.h"
#include "pelmora/control/WebView.h"
#include "pelmora/views/OptIn.h"
#include "pelmora/views/welcome/WelcomePhoneSkin.h"
#include "pelmora/views/welcome/WelcomeTabletSkin.h"
#include "platform/ScreenNavigator.h"

namespace pelmora {

Welcome::Welcome(QWidget* parent)
    : SkinnedScreen(parent), skin_(installSkin<WelcomeSkin, WelcomePhoneSkin, WelcomeTabletSkin>()) {
    setObjectName(QStringLiteral("Welcome"));
    setActionBarVisible(false);
    bindSkin();
}

void Welcome::bindSkin() {
    addBackground(skin_->background());
    skin_->bind(this);
}

void Welcome::followFormFactor() {
    // The old layout is deleted inside replaceSkin, so skin_ must take the returned pointer before
    // bindSkin uses it.
    skin_ = replaceSkin<WelcomeSkin, WelcomePhoneSkin, WelcomeTabletSkin>();
    bindSkin();
}

QString Welcome::welcomeText() {
    const QString url = QString::fromUtf8(BuildConfig::makerUrl);
    return QStringLiteral(
               "<p style=\"text-align:center;color:#00acd9\">"
               "Aqui você encontrará o portfolio de produtos da <b>Corvanta</b> Vezozi e diversas receitas. "
               "Além disso, acessará algumas ferramentas muito importantes para o seu dia-a-dia, tais como: "
               "KVS–Dorvel®, Instrumento de Avaliação da Alimentação (EAT-10) e a Calculadora de velocidade "
               "para nutrição enteral.<br> <br>"
               "Para utilizar este aplicativo, clique em “Entrar”. "
               "Você precisa estar conectado à internet para se cadastrar.<br> <br>"
               "Se desejar conhecer melhor a Corvanta Vezozi acesse <a href=\"%1\">%1.</a></p>")
        .arg(url);
}

QString Welcome::displayText() {
    // The address is shown with non-breaking hyphens and word joiners after its slashes, so that
    // it never splits in two.
    const QString url = QString::fromUtf8(BuildConfig::makerUrl);
    QString shown = url;
    shown.replace(QLatin1Char('-'), QChar(0x2011));
    shown.replace(QLatin1Char('/'), QStringLiteral("/") + QChar(0x2060));
    // The match covers the bracket before the address and the end tag after it, so the link's
    // visible text changes while its target keeps the plain address. An address part a-b/c is
    // shown as a, U+2011, b, slash, U+2060, c.
    return welcomeText().replace(QStringLiteral(">%1.</a>").arg(url), QStringLiteral(">%1.</a>").arg(shown));
}

void Welcome::next() {
    WebView::unload();
    // Without a navigator no OptIn is made, and the call does no more than empty the web view.
    if (navigator())
        navigator()->replaceScreen(new OptIn());
}

} // namespace pelmora
