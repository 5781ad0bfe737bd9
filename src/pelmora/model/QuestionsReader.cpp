/*
 * Turns a questionnaire document into items in one forward pass. parseQuestions looks for each
 * dict, collects its children as nodes and hands them to readItem, which pairs keys with values
 * and lets parseXMLArray join answer texts with points.
 */
#include "pelmora/model/QuestionsReader.h"

#include <QXmlStreamReader>
#include <vector>

namespace pelmora {

namespace {

// A child element of a dict: its name, its own text, and the texts of its children (arrays).
struct Node {
    QString name;
    QString text;
    QStringList children;
};

// Reads the element the reader stands on up to its end: its text, or its children's texts.
Node readNode(QXmlStreamReader& xml) {
    // The reader must stand on a start element and is left on its end, ready for the next sibling.
    // Reading a child's text also consumes the child's end, so an end seen in this loop is the
    // node's own.
    Node node{xml.name().toString(), {}, {}};
    while (xml.readNext() != QXmlStreamReader::Invalid) {
        if (xml.isEndElement())
            break;
        if (xml.isCharacters())
            node.text += xml.text();
        else if (xml.isStartElement())
            node.children << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return node;
}

QuizItem readItem(const std::vector<Node>& nodes) {
    QuizItem item;
    for (size_t i = 0; i + 1 < nodes.size(); i += 2) {
        const QString key = nodes[i].text.trimmed();
        const Node& value = nodes[i + 1];
        if (key == QLatin1String("arrayValue"))
            continue;
        if (key == QLatin1String("arrayAsk")) {
            // With the "arrayAsk" key at index 4, its texts are at 5 and the points at 7.
            const QStringList values = i + 3 < nodes.size() ? nodes[i + 3].children : QStringList{};
            // A new group for each item keeps its options linked to one another and apart from
            // other items.
            item.arrayAsk =
                QuestionsReader::parseXMLArray(value.children, values, std::make_shared<AnswerGroup>());
        } else if (key == QLatin1String("number")) {
            item.number = value.text;
        } else if (key == QLatin1String("question")) {
            item.question = value.text;
        }
    }
    return item;
}

} // namespace

QList<QuizItem> QuestionsReader::parseQuestions(const QString& document) {
    QList<QuizItem> items;
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("dict"))
            continue;
        std::vector<Node> nodes;
        while (xml.readNextStartElement())
            nodes.push_back(readNode(xml));
        // The child loop also stops on a fault, so this check drops a half-read dict.
        if (xml.hasError())
            break;
        items << readItem(nodes);
    }
    return items;
}

QList<QuizOption> QuestionsReader::parseXMLArray(const QStringList& asks, const QStringList& values,
                                                 const std::shared_ptr<AnswerGroup>& group) {
    QList<QuizOption> options;
    options.reserve(asks.size());
    for (qsizetype j = 0; j < asks.size(); ++j)
        options << QuizOption{asks[j], j < values.size() ? values[j] : QString(), group};
    return options;
}

} // namespace pelmora
