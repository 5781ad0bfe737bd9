/*
 * Supplies the questionnaire texts and turns them into the document held in DATA. entries joins
 * each statement with the shared scale and its points, and QuestionsDocument::write makes the
 * document once, during static initialisation. The texts are static locals, so other files'
 * initialisers can call questions() at that stage too, but they cannot count on DATA being filled
 * yet.
 */
#include "pelmora/model/EATQuestions.h"

namespace pelmora {

const QStringList& EATQuestions::questions() {
    static const QStringList texts = {
        QStringLiteral("A dificuldade para engolir fez o paciente perder peso."),
        QStringLiteral("A dificuldade para engolir atrapalha as refeições fora de casa."),
        QStringLiteral("Engolir líquidos exige esforço."),
        QStringLiteral("Engolir alimentos sólidos exige esforço."),
        QStringLiteral("Engolir comprimidos exige esforço."),
        QStringLiteral("Engolir provoca dor."),
        QStringLiteral("A dificuldade para engolir tira o prazer de comer."),
        QStringLiteral("A comida parece ficar presa na garganta ao engolir."),
        QStringLiteral("O paciente tosse quando come."),
        QStringLiteral("Engolir deixa o paciente tenso ou ansioso."),
    };
    return texts;
}

const QStringList& EATQuestions::scale() {
    static const QStringList steps = {
        QStringLiteral("Nenhum problema"),   QStringLiteral("Problema leve"),
        QStringLiteral("Problema moderado"), QStringLiteral("Problema acentuado"),
        QStringLiteral("Problema grave"),
    };
    return steps;
}

QList<QuestionsDocument::Entry> EATQuestions::entries() {
    // The points match scale() by position, \"0\" for the first step and \"4\" for the last, so a
    // change to one list needs the same change in the other.
    static const QStringList points = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                       QStringLiteral("3"), QStringLiteral("4")};
    QList<QuestionsDocument::Entry> list;
    // Item names start at 1, so index 0 becomes \"1\".
    for (qsizetype i = 0; i < questions().size(); ++i)
        list << QuestionsDocument::Entry{QString::number(i + 1), questions()[i], scale(), points};
    return list;
}

const QString EATQuestions::DATA = QuestionsDocument::write(EATQuestions::entries());

} // namespace pelmora
