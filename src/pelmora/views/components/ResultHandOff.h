#pragma once

#include "pelmora/model/MailContent.h"
#include "pelmora/model/SectionNames.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace pelmora {

class AppServices;

// A result screen's mail and clipboard: hands the mail to the composer one tap at a time and,
// when no composer takes it, offers the other ways out in an alert (copy it, save it as a message
// file, or close). The screen's logic owns one and hands it the services it was given; nothing
// of the screen's working state changes.
class ResultHandOff : public QObject {
    Q_OBJECT
public:
    using Section = pelmora::Section;

    static inline const QString TITLE = QStringLiteral("Aviso");
    static inline const QString NO_MAIL_PROGRAM =
        QStringLiteral("Nenhum programa de e-mail foi encontrado. Copie o resultado ou salve a mensagem "
                       "para enviá-la depois.");
    static inline const QString NOT_WRITTEN =
        QStringLiteral("Não foi possível preparar o e-mail: falta espaço ou permissão para gravar. "
                       "Copie o resultado ou salve a mensagem.");
    static inline const QString COPY = QStringLiteral("Copiar resultado");
    static inline const QString SAVE = QStringLiteral("Salvar mensagem");
    static inline const QString CLOSE = QStringLiteral("Fechar");
    static inline const QString COPIED = QStringLiteral("Resultado copiado.");

    ResultHandOff(Section section, const AppServices& services, QObject* parent = nullptr);

    // The alert's buttons, in order.
    static QStringList choices() { return {COPY, SAVE, CLOSE}; }

    // True from a send until a composer took the mail or the alert is up.
    bool mailUnderWay() const { return underWay_; }
    // Hands the mail over; does nothing while an earlier one is under way.
    void sendMail(const MailContent& mail);
    // Puts the result on the clipboard (plain lines and HTML) and says so with copied().
    void copy(const MailContent& mail);

Q_SIGNALS:
    void mailUnderWayChanged(bool underWay);
    void copied();

private:
    void setUnderWay(bool underWay);

    Section section_;
    const AppServices& services_;
    bool underWay_ = false;
};

} // namespace pelmora
