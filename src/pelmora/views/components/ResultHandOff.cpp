/*
 * Passes a result's mail to the notification backend and, when the outcome is not Taken, raises an
 * alert whose choices lead to the clipboard or to a message file. underWay_ is the gate: sendMail
 * sets it, the outcome or an exception clears it, and listeners hear of each change. The outcome
 * and the user's choice may arrive after this object has gone.
 */
#include "pelmora/views/components/ResultHandOff.h"

#include "pelmora/AppServices.h"
#include "pelmora/NotificationInterface.h"
#include "pelmora/views/components/ResultExport.h"
#include "pelmora/views/popups/Alert.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcHandOff, "pelmora.handoff")

namespace pelmora {

ResultHandOff::ResultHandOff(Section section, const AppServices& services, QObject* parent)
    : QObject(parent), section_(section), services_(services) {}

void ResultHandOff::sendMail(const MailContent& mail) {
    if (underWay_)
        return;
    setUnderWay(true);
    // The callbacks work from copies and check self before touching the object; services is a bare
    // pointer, so what it points to must outlive the alert.
    const QPointer<ResultHandOff> self(this);
    const Section section = section_;
    const AppServices* services = &services_;
    // The alert still offers its ways when the screen has gone meanwhile.
    auto handedOver = [self, section, services, mail](NotificationBackend::MailOutcome outcome) {
        if (self)
            self->setUnderWay(false);
        if (outcome == NotificationBackend::MailOutcome::Taken)
            return;
        const bool notWritten = outcome == NotificationBackend::MailOutcome::NotWritten;
        qCInfo(lcHandOff) << (notWritten ? "the mail's draft could not be written"
                                         : "no mail composer took the mail");
        Alert::choose(TITLE, notWritten ? NOT_WRITTEN : NO_MAIL_PROGRAM, choices(),
                      [self, section, services, mail](int index) {
                          // An index outside the list gives an empty string, which, like CLOSE,
                          // matches neither branch and does nothing.
                          const QString choice = choices().value(index);
                          if (choice == COPY) {
                              if (self)
                                  self->copy(mail);
                              else
                                  ResultExport::copyToClipboard(mail);
                          } else if (choice == SAVE) {
                              ResultExport::saveMessage(*services, section, mail);
                          }
                      });
    };
    try {
        NotificationInterface(services_.backends()).sendMail(mail.subject, mail.body, handedOver);
    } catch (...) {
        // Without this a throw would leave the flag set, and later sends would return at once.
        setUnderWay(false);
        throw;
    }
}

void ResultHandOff::copy(const MailContent& mail) {
    ResultExport::copyToClipboard(mail);
    Q_EMIT copied();
}

void ResultHandOff::setUnderWay(bool underWay) {
    if (underWay_ == underWay)
        return;
    underWay_ = underWay;
    Q_EMIT mailUnderWayChanged(underWay);
}

} // namespace pelmora
