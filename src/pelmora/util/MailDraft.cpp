/*
 * Builds a mail message as bytes from a subject and an HTML body. toBytes() writes the headers and
 * then the body twice, as plain text derived from the HTML and as the HTML itself, because
 * multipart/alternative puts the preferred form last. Both parts are base64 and the subject is
 * made of encoded words, so accented text travels as ASCII. No sender or recipient is written.
 */
#include "pelmora/util/MailDraft.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QUuid>
#include <cstdlib>

namespace pelmora {

namespace {
const QByteArray crlf = QByteArrayLiteral("\r\n");

// RFC 5322 date, always in English whatever the locale.
QByteArray rfcDate(const QDateTime& date) {
    return QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1();
}

QByteArray offsetText(const QDateTime& date) {
    // An offset of -12600 seconds gives -210 minutes, hence "-0330"; the sign is taken from the
    // total, the digits from absolute values.
    const int offset = date.offsetFromUtc() / 60;
    const int hours = std::abs(offset) / 60;
    const int minutes = std::abs(offset) % 60;
    return QString::asprintf("%c%02d%02d", offset < 0 ? '-' : '+', hours, minutes).toLatin1();
}
} // namespace

MailDraft::MailDraft(QString subject, QString html) : subject_(std::move(subject)), html_(std::move(html)) {}

QByteArray MailDraft::encodeSubject(const QString& subject) {
    // Whole characters per word, and every line of the header within 76 characters: a word on a
    // continuation line carries at most 45 octets of UTF-8 (72 characters after the blank), the
    // first, which follows "Subject: ", at most 39 (64 characters).
    QList<QByteArray> words;
    QByteArray chunk;
    for (int i = 0; i < subject.size(); ++i) {
        // A surrogate pair is taken as one character, since half of it has no valid UTF-8 form.
        int len = (subject.at(i).isHighSurrogate() && i + 1 < subject.size()) ? 2 : 1;
        const QByteArray ch = subject.mid(i, len).toUtf8();
        // The word is closed before the character that would overflow it: after 38 octets, a
        // two-octet "ã" opens the second word. 39 octets make 52 base64 characters, and the 12
        // around them give 64.
        if (chunk.size() + ch.size() > (words.isEmpty() ? 39 : 45)) {
            words.append(chunk);
            chunk.clear();
        }
        chunk += ch;
        i += len - 1;
    }
    // An empty subject still yields one word, with nothing encoded in it.
    if (!chunk.isEmpty() || words.isEmpty())
        words.append(chunk);
    QByteArray out;
    for (int i = 0; i < words.size(); ++i) {
        // A line break and a blank fold the header; decoders drop this gap between encoded words,
        // so the subject joins up again.
        if (i > 0)
            out += crlf + ' ';
        out += "=?UTF-8?B?" + words[i].toBase64() + "?=";
    }
    return out;
}

QString MailDraft::plainText(const QString& html) {
    QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    // Done first, because the pattern for trailing blanks matches only plain spaces and tabs.
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    // Collapse trailing blanks and runs of blank lines.
    text.replace(QRegularExpression(QStringLiteral("[ \\t]+\\n")), QStringLiteral("\n"));
    // Relies on the step above, which has turned lines of blanks into bare breaks.
    text.replace(QRegularExpression(QStringLiteral("\\n{3,}")), QStringLiteral("\n\n"));
    return text.trimmed().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QByteArray MailDraft::base64Lines(const QString& text) {
    const QByteArray encoded = text.toUtf8().toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        out += encoded.mid(i, 76) + crlf;
    return out;
}

QByteArray MailDraft::toBytes(const QDateTime& date) const {
    // Base64 has no underscore, so the boundary cannot occur inside either encoded part.
    const QByteArray boundary = "=_pelmora_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray out;
    out += "Date: " + rfcDate(date) + offsetText(date) + crlf;
    out += "Subject: " + encodeSubject(subject_) + crlf;
    out += "X-Unsent: 1" + crlf;
    out += "MIME-Version: 1.0" + crlf;
    out += "Content-Type: multipart/alternative; boundary=\"" + boundary + "\"" + crlf;
    out += crlf;
    out += "--" + boundary + crlf;
    out += "Content-Type: text/plain; charset=UTF-8" + crlf;
    out += "Content-Transfer-Encoding: base64" + crlf + crlf;
    out += base64Lines(plainText(html_));
    out += "--" + boundary + crlf;
    out += "Content-Type: text/html; charset=UTF-8" + crlf;
    out += "Content-Transfer-Encoding: base64" + crlf + crlf;
    out += base64Lines(html_);
    out += "--" + boundary + "--" + crlf;
    return out;
}

} // namespace pelmora
