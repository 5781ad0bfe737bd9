/*
 * Adds the weight and height fields and the legend of score bands to the shared questionnaire
 * layout. The form fields exist from construction, while the legend is made in
 * addEvaluationParts() and shown or hidden in showEvaluationParts(). Edits go to the bound KVS,
 * which also decides whether the legend is visible.
 */
#include "pelmora/views/kvs/KVSSkin.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/KVS.h"
#include "pelmora/views/components/FormStyle.h"
#include "platform/TextInput.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pelmora {

namespace {

// One band of the legend: a colour chip and the band in words, so colour is never the only cue.
QWidget* band(unsigned colour, const QString& text) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* chip = new QLabel;
    chip->setFixedSize(16, 16);
    chip->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;").arg(Color::css(colour)));
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setStyleSheet(FormStyle::text(Color::TEXT, 15));
    layout->addWidget(chip, 0, Qt::AlignVCenter);
    layout->addWidget(label, 1);
    return row;
}

} // namespace

KVSSkin::KVSSkin(bool phone, QWidget* parent)
    : QuestionnaireSkin(phone, parent),
      kg_(numberField(QStringLiteral("kg"), QStringLiteral("kg"), QStringLiteral("Peso em quilos"), 6, true)),
      cm_(numberField(QStringLiteral("cm"), QStringLiteral("cm"), QStringLiteral("Altura em centímetros"), 3,
                      true)) {
    // The weight shows a decimal comma; the height keeps its separator, so "1,68" is refused as
    // metres instead of read as 16.
    kg_->setEditFilter(&KVS::onWeightInput);
    addFormField(QStringLiteral("Peso (kg)"), kg_);
    addFormField(QStringLiteral("Altura (cm)"), cm_);
    setQuizTexts(QStringLiteral("Marque uma resposta em cada pergunta. Com 11 pontos ou menos na triagem, "
                                "a avaliação continua com mais doze perguntas."),
                 QStringLiteral("Triagem e avaliação nutricional"));
}

void KVSSkin::addEvaluationParts() {
    legendGroup_ = new QWidget;
    legendGroup_->setObjectName(QStringLiteral("legendGroup"));
    legendGroup_->setAccessibleName(QStringLiteral("Faixas da avaliação total"));
    auto* legend = new QVBoxLayout(legendGroup_);
    legend->setContentsMargins(0, 4, 0, 4);
    legend->setSpacing(6);
    auto* title = new QLabel(QStringLiteral("Faixas da avaliação total"));
    title->setStyleSheet(FormStyle::secondaryText(14, true));
    legend->addWidget(title);
    // The bounds are display text only; no score is compared with them here. They join without
    // gaps for totals in half points: 24 is normal, 23,5 at risk, 16,5 malnourished.
    legend->addWidget(
        band(Color::BAND_NORMAL, QStringLiteral("De 24 a 30 pontos: estado nutricional normal")));
    legend->addWidget(
        band(Color::BAND_AT_RISK, QStringLiteral("De 17 a 23,5 pontos: sob risco de desnutrição")));
    legend->addWidget(band(Color::BAND_MALNOURISHED, QStringLiteral("Menos de 17 pontos: desnutrido")));
    // Hidden at first, so the legend does not appear before showEvaluationParts() has asked the
    // logic.
    legendGroup_->hide();
    addEvaluationPart(legendGroup_);
}

// Does nothing until both the logic is bound and the legend is built, so either may come first.
void KVSSkin::showEvaluationParts() {
    if (kvs_ && legendGroup_)
        legendGroup_->setVisible(kvs_->legendVisible());
}

void KVSSkin::bind(KVS* kvs) {
    // Stored before the base class binds, so that showEvaluationParts() finds the logic from then
    // on.
    kvs_ = kvs;
    connect(kg_, &platform::TextInput::edited, kvs, &KVS::setPatientWeight);
    connect(cm_, &platform::TextInput::edited, kvs, &KVS::setPatientHeight);
    QuestionnaireSkin::bind(kvs, Section::KVS);
}

} // namespace pelmora
