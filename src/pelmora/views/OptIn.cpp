/*
 * Shows the terms of use in a phone or tablet skin and, on next(), has the navigator replace this
 * screen with a FirstEntryScreen. The constructor and followFormFactor() both end in bindSkin(),
 * so a skin that comes in later gets the same background and binding as the first.
 */
#include "pelmora/views/OptIn.h"

#include "pelmora/views/firstEntry/FirstEntryScreen.h"
#include "pelmora/views/optin/OptInPhoneSkin.h"
#include "pelmora/views/optin/OptInTabletSkin.h"
#include "platform/ScreenNavigator.h"

namespace pelmora {

OptIn::OptIn(QWidget* parent)
    : SkinnedScreen(parent), skin_(installSkin<OptInSkin, OptInPhoneSkin, OptInTabletSkin>()) {
    setObjectName(QStringLiteral("OptIn"));
    setActionBarVisible(false);
    bindSkin();
}

void OptIn::bindSkin() {
    addBackground(skin_->background());
    skin_->bind(this);
}

void OptIn::followFormFactor() {
    // skin_ must hold the new skin before bindSkin() runs, since that works on skin_ alone; the
    // other way round, the new skin would stay unbound.
    skin_ = replaceSkin<OptInSkin, OptInPhoneSkin, OptInTabletSkin>();
    bindSkin();
}

QString OptIn::termsText() {
    return QStringLiteral(
        "Neste aplicativo a Corvanta Vezozi disponibiliza material para a informação e "
        "educação dos profissionais "
        "de saúde. Para ter acesso ao conteúdo deste aplicativo você deve aceitar as "
        "seguintes condições:<br><br>"
        "<ul>"
        "<li>Ser profissional de saúde.</li>"
        "<li>Utilizar o material do aplicativo para fins educacionais.</li>"
        "<li>Que o conteúdo do aplicativo não substitui a consulta ou recomendação de um "
        "profissional de saúde "
        "qualificado.</li>"
        "<li>O material fornecido deve ser utilizado apenas por profissionais da área de saúde e não "
        "deve ser usado para outra "
        "finalidade.</li>"
        "</ul><br><br>");
}

void OptIn::next() {
    // The test comes before the new, so without a navigator no screen is created.
    if (navigator())
        navigator()->replaceScreen(new FirstEntryScreen());
}

} // namespace pelmora
