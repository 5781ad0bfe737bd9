#include "pelmora/views/Welcome.h"

#include "pelmora/BuildConfig.h"
#include "pelmora/control/WebView.h"
#include "pelmora/util/MobileUtil.h"
#include "pelmora/views/OptIn.h"
#include "pelmora/views/components/TextArea.h"
#include "pelmora/views/skins/Background.h"
#include "pelmora/views/welcome/WelcomePhoneSkin.h"
#include "pelmora/views/welcome/WelcomeTabletSkin.h"
#include "platform/ScreenNavigator.h"

#include <QAbstractButton>

namespace pelmora {

Welcome::Welcome(QWidget* parent)
    : platform::Screen(parent),
      skin_(MobileUtil::isPhone() ? static_cast<WelcomeSkin*>(new WelcomePhoneSkin(this))
                                  : static_cast<WelcomeSkin*>(new WelcomeTabletSkin(this))) {
    setObjectName(QStringLiteral("Welcome"));
    setActionBarVisible(false);
    new Background(skin_->background());
    skin_->lbl()->setHtml(welcomeText());
    connect(skin_->button(), &QAbstractButton::clicked, this, &Welcome::next);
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

void Welcome::next() {
    WebView::unload();
    if (navigator())
        navigator()->replaceScreen(new OptIn());
}

void Welcome::resizeEvent(QResizeEvent* event) {
    platform::Screen::resizeEvent(event);
    skin_->setGeometry(rect());
}

} // namespace pelmora
