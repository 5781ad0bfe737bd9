#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace pelmora {

// An unsent e-mail in Internet message form: no recipient, "X-Unsent: 1" so that desktop mail
// programs open it as a draft, the subject as encoded words, and an HTML body with a plain-text
// alternative. Lines end in CRLF and stay under 998 octets.
class MailDraft {
public:
    MailDraft(QString subject, QString html);

    QByteArray toBytes(const QDateTime& date = QDateTime::currentDateTime()) const;

    // "=?UTF-8?B?...?=" words folded onto continuation lines, no line of the Subject header over 76
    // characters.
    static QByteArray encodeSubject(const QString& subject);
    // The text a reader without HTML sees: tags dropped, line breaks kept, entities resolved.
    static QString plainText(const QString& html);
    // Base64 of the text's UTF-8, in lines of 76 characters ending in CRLF.
    static QByteArray base64Lines(const QString& text);

private:
    QString subject_;
    QString html_;
};

} // namespace pelmora
