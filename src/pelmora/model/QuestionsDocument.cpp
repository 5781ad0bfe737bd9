/*
 * Serializes questionnaire entries to XML text in memory, in the layout that QuestionsReader
 * parses. Each entry becomes alternating key and value elements, and the stream writer escapes
 * markup characters in the texts.
 */
#include "pelmora/model/QuestionsDocument.h"

#include <QXmlStreamWriter>

namespace pelmora {

namespace {
void writeArray(QXmlStreamWriter& xml, const QStringList& texts) {
    xml.writeStartElement(QStringLiteral("array"));
    for (const QString& text : texts)
        xml.writeTextElement(QStringLiteral("string"), text);
    xml.writeEndElement();
}
} // namespace

QString QuestionsDocument::write(const QList<Entry>& entries) {
    QString document;
    QXmlStreamWriter xml(&document);
    // The line breaks and indentation this adds fall between elements, where the reader ignores
    // them.
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("array"));
    for (const Entry& entry : entries) {
        xml.writeStartElement(QStringLiteral("dict"));
        xml.writeTextElement(QStringLiteral("key"), QStringLiteral("number"));
        xml.writeTextElement(QStringLiteral("string"), entry.number);
        xml.writeTextElement(QStringLiteral("key"), QStringLiteral("question"));
        xml.writeTextElement(QStringLiteral("string"), entry.question);
        // The "arrayValue" pair must directly follow this one: the reader finds the points by
        // their distance from "arrayAsk", not by their key.
        xml.writeTextElement(QStringLiteral("key"), QStringLiteral("arrayAsk"));
        writeArray(xml, entry.asks);
        xml.writeTextElement(QStringLiteral("key"), QStringLiteral("arrayValue"));
        writeArray(xml, entry.values);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return document;
}

} // namespace pelmora
