/*
 * Holds the wording and points of the questionnaire and turns them into the document text once, at
 * program start. The table is the only source: entries() builds it on first use, and DATA is what
 * QuestionsDocument::write makes of it. Answer texts and points are two separate lists matched
 * only by position, so an option added, removed or moved in one needs the same change in the
 * other. QuestionsReader follows that pairing when it reads the document back, and gives an option
 * without a matching value an empty text.
 */
#include "pelmora/model/KVSQuestions.h"

namespace pelmora {

namespace {
// Builds the points list of one item. The points stay texts because the document stores them as
// strings, with a point as the decimal separator ("0.5"). The Latin-1 conversion takes each byte
// as one character, which suits digits and points; accented UTF-8 text passed here would come out
// garbled, so the wording uses QStringLiteral instead.
QStringList values(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts)
        list << QString::fromLatin1(t);
    return list;
}
} // namespace

// The table is a local static, built at the first call and kept until the program ends, so the
// returned reference stays valid. This also lets DATA call it during static initialization without
// depending on an order between two globals.
const QList<QuestionsDocument::Entry>& KVSQuestions::entries() {
    // Options run from the lowest points to the highest, so "Não" comes first in G and L but "Sim"
    // in D, H and I. D has no option worth 1. The best answers give 14 points for A to F
    // (2+3+2+2+2+3) and 16 for G to R, 30 in all. That sum leaves out the "33" entries of K: they
    // sit beside its three yes/no texts, and only the three options after them carry its score of
    // 0, 0.5 or 1.
    static const QList<QuestionsDocument::Entry> table = {
        // ---- Screening ----
        {QStringLiteral("A"),
         QStringLiteral("Nos últimos três meses, o paciente passou a comer menos por falta de apetite, "
                        "problemas digestivos ou dificuldade para mastigar ou engolir?"),
         {QStringLiteral("Passou a comer muito menos"), QStringLiteral("Passou a comer um pouco menos"),
          QStringLiteral("Continua comendo como antes")},
         values({"0", "1", "2"})},
        {QStringLiteral("B"),
         QStringLiteral("Houve perda de peso sem intenção nos últimos três meses?"),
         {QStringLiteral("Perdeu mais de 3 kg"), QStringLiteral("Não sabe informar"),
          QStringLiteral("Perdeu de 1 a 3 kg"), QStringLiteral("Não perdeu peso")},
         values({"0", "1", "2", "3"})},
        {QStringLiteral("C"),
         QStringLiteral("Como está a mobilidade do paciente?"),
         {QStringLiteral("Fica no leito ou na cadeira de rodas"),
          QStringLiteral("Levanta-se e anda pela casa, mas não sai"),
          QStringLiteral("Sai de casa sem restrição")},
         values({"0", "1", "2"})},
        {QStringLiteral("D"),
         QStringLiteral("Nos últimos três meses, teve alguma doença aguda ou passou por um período de "
                        "estresse emocional intenso?"),
         {QStringLiteral("Sim"), QStringLiteral("Não")},
         values({"0", "2"})},
        {QStringLiteral("E"),
         QStringLiteral("Há alterações de memória, de humor ou de comportamento?"),
         {QStringLiteral("Demência ou depressão graves"), QStringLiteral("Demência leve"),
          QStringLiteral("Nenhuma alteração")},
         values({"0", "1", "2"})},
        {QStringLiteral("F"),
         QStringLiteral(
             "Qual o índice de massa corporal (peso em kg dividido pelo quadrado da altura em m)?"),
         {QStringLiteral("Abaixo de 19"), QStringLiteral("De 19 a menos de 21"),
          QStringLiteral("De 21 a menos de 23"), QStringLiteral("23 ou mais")},
         values({"0", "1", "2", "3"})},
        // ---- Assessment ----
        {QStringLiteral("G"),
         QStringLiteral("O paciente mora na própria casa, sem depender de cuidador?"),
         {QStringLiteral("Não"), QStringLiteral("Sim")},
         values({"0", "1"})},
        {QStringLiteral("H"),
         QStringLiteral("Toma mais de três remédios receitados por dia?"),
         {QStringLiteral("Sim"), QStringLiteral("Não")},
         values({"0", "1"})},
        {QStringLiteral("I"),
         QStringLiteral("Tem feridas na pele ou lesões por pressão?"),
         {QStringLiteral("Sim"), QStringLiteral("Não")},
         values({"0", "1"})},
        {QStringLiteral("J"),
         QStringLiteral("Quantas refeições completas o paciente faz por dia?"),
         {QStringLiteral("Uma refeição"), QStringLiteral("Duas refeições"),
          QStringLiteral("Três refeições ou mais")},
         values({"0", "1", "2"})},
        {QStringLiteral("K"),
         QStringLiteral("Consumo de alimentos ricos em proteína (conte as respostas sim):"),
         {QStringLiteral("Leite, queijo ou iogurte ao menos uma vez por dia? (sim ou não)"),
          QStringLiteral(
              "Feijão, lentilha, grão-de-bico ou ovos duas vezes por semana ou mais? (sim ou não)"),
          QStringLiteral("Carne, peixe ou frango todos os dias? (sim ou não)"),
          QStringLiteral("Nenhuma ou uma resposta sim"), QStringLiteral("Duas respostas sim"),
          QStringLiteral("Três respostas sim")},
         values({"33", "33", "33", "0", "0.5", "1"})},
        {QStringLiteral("L"),
         QStringLiteral("Come frutas, legumes ou verduras duas vezes por dia ou mais?"),
         {QStringLiteral("Não"), QStringLiteral("Sim")},
         values({"0", "1"})},
        {QStringLiteral("M"),
         QStringLiteral("Quantos copos de líquido (água, suco, café, chá, leite) bebe por dia?"),
         {QStringLiteral("Menos de três copos"), QStringLiteral("De três a cinco copos"),
          QStringLiteral("Mais de cinco copos")},
         values({"0", "0.5", "1"})},
        {QStringLiteral("N"),
         QStringLiteral("Como o paciente se alimenta?"),
         {QStringLiteral("Precisa que alguém lhe dê a comida"),
          QStringLiteral("Come sozinho, com alguma dificuldade"),
          QStringLiteral("Come sozinho, sem dificuldade")},
         values({"0", "1", "2"})},
        {QStringLiteral("O"),
         QStringLiteral("Como o paciente avalia o próprio estado nutricional?"),
         {QStringLiteral("Acha que está desnutrido"), QStringLiteral("Não sabe dizer"),
          QStringLiteral("Acha que está bem nutrido")},
         values({"0", "1", "2"})},
        {QStringLiteral("P"),
         QStringLiteral("Comparando-se com pessoas da mesma idade, como o paciente vê a própria saúde?"),
         {QStringLiteral("Pior"), QStringLiteral("Não sabe dizer"), QStringLiteral("Igual"),
          QStringLiteral("Melhor")},
         values({"0", "0.5", "1", "2"})},
        {QStringLiteral("Q"),
         QStringLiteral("Qual a circunferência do braço, em cm?"),
         {QStringLiteral("Menos de 21 cm"), QStringLiteral("De 21 a 22 cm"), QStringLiteral("Mais de 22 cm")},
         values({"0", "0.5", "1"})},
        {QStringLiteral("R"),
         QStringLiteral("Qual a circunferência da panturrilha, em cm?"),
         {QStringLiteral("Menos de 31 cm"), QStringLiteral("31 cm ou mais")},
         values({"0", "1"})},
    };
    return table;
}

// Computed during static initialization, so a later change to the table's contents needs no second
// edit here. Static initializers in other source files must not read DATA, since C++ sets no order
// between source files and they could find it not yet constructed; entries() has no such limit.
const QString KVSQuestions::DATA = QuestionsDocument::write(KVSQuestions::entries());

} // namespace pelmora
