/*
 * Holds what both calculator layouts share: a stack of an input page, a result page and, while
 * open, an information page. The constructor makes the steps and buttons but leaves their
 * arrangement to the subclass's constructor; bind() then connects them to Calc and shows the
 * current state. setState() picks the page, makes the result panels when they are first needed and
 * hands them to the subclass through placeResult(). state_ is recorded even while the information
 * covers the other pages, so closeInfo() can return to the right one.
 */
#include "pelmora/views/calc/CalcSkin.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/Calc.h"
#include "pelmora/views/SectionScreen.h"
#include "pelmora/views/calc/CalcControls.h"
#include "pelmora/views/calc/CalcPanelHost.h"
#include "pelmora/views/calc/CalcStep1Phone.h"
#include "pelmora/views/calc/CalcStep2Phone.h"
#include "pelmora/views/calc/CalcStep3.h"
#include "pelmora/views/calc/ResultStep1Phone.h"
#include "pelmora/views/calc/ResultStep2Phone.h"
#include "pelmora/views/calc/ResultStep3Phone.h"
#include "pelmora/views/components/CopiedNotice.h"
#include "pelmora/views/components/FormStyle.h"
#include "pelmora/views/components/ResultExport.h"
#include "platform/FocusChain.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace pelmora {

namespace {
// A disabled step is drawn faded as well as inactive.
void showStepEnabled(QWidget* step, bool enabled) {
    step->setEnabled(enabled);
    if (enabled) {
        // The widget owns its effect, so setting none deletes the fade, and the next disabling
        // makes a new one.
        step->setGraphicsEffect(nullptr);
    } else if (!step->graphicsEffect()) {
        auto* fade = new QGraphicsOpacityEffect(step);
        fade->setOpacity(0.45);
        step->setGraphicsEffect(fade);
    }
}

// A see-through scroller filling `page`, named `name`, with an empty body (named name + "Body")
// for the layout to lay out.
QScrollArea* scrollerOn(QWidget* page, const QString& name) {
    // The page must not have a layout yet, as this one is installed on it.
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroller = new QScrollArea;
    scroller->setObjectName(name);
    // The body follows the size of the viewport, so the layouts fill the width without setting it
    // themselves.
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    // The page's controls take the focus, and the focus scrolls them into view; the nameless
    // frame around them is no Tab stop.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    auto* body = new QWidget;
    body->setObjectName(name + QStringLiteral("Body"));
    // The selector names the body, so the transparent background does not spread to the controls
    // inside it.
    body->setStyleSheet(QStringLiteral("#%1 { background: transparent; }").arg(body->objectName()));
    scroller->setWidget(body);
    outer->addWidget(scroller);
    return scroller;
}
} // namespace

// The form factor comes in as an argument because a base constructor cannot call the subclass's
// overrides. The host must already return a usable Calc, since makeResultActions reads its result
// hand-off here.
CalcSkin::CalcSkin(CalcPanelHost* host, bool phone, QWidget* parent)
    : QWidget(parent), host_(host), phone_(phone) {
    setObjectName(QStringLiteral("calcSkin"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(FormStyle::panel(objectName(), Color::FILL_GREY, 0));

    pages_ = new QStackedLayout(this);
    inputPage_ = new QWidget;
    inputPage_->setObjectName(QStringLiteral("calcState"));
    resultPage_ = new QWidget;
    resultPage_->setObjectName(QStringLiteral("result"));
    // A stacked layout makes the first page added the current one, so the inputs are in front
    // until setState chooses.
    pages_->addWidget(inputPage_);
    pages_->addWidget(resultPage_);
    makeSteps();
    makeResultActions();
}

// The steps and the button row become children of the scroller's body here, so they are deleted
// with it, but they have no position until the subclass adds them to its layout. Step 3 uses the
// same class for both form factors.
void CalcSkin::makeSteps() {
    stepsScroller_ = scrollerOn(inputPage_, QStringLiteral("stepsScroller"));
    QWidget* body = stepsScroller_->widget();
    if (phone_) {
        calcStep1_ = new CalcStep1Phone(host_, body);
        calcStep2_ = new CalcStep2Phone(host_, body);
    } else {
        calcStep1_ = new CalcStep1(host_, body);
        calcStep2_ = new CalcStep2(host_, body);
    }
    calcStep3_ = new CalcStep3(host_, body);

    stepButtons_ = new QWidget(body);
    stepButtons_->setObjectName(QStringLiteral("calcButtons"));
    auto* row = new QHBoxLayout(stepButtons_);
    row->setContentsMargins(0, 0, 0, 0);
    btnResults_ = CalcControls::button(QStringLiteral("btnResults"), QStringLiteral("Ver resultados"));
    btnLayoutMenu_ = CalcControls::button(QStringLiteral("btnLayoutMenu"), QStringLiteral("Menu"),
                                          QStringLiteral("Menu principal"));
    // The stretch factors share the row about two to one: of 300 pixels, roughly 200 go to the
    // results button and 100 to the menu button.
    row->addWidget(btnResults_, 2);
    row->addWidget(btnLayoutMenu_, 1);
}

void CalcSkin::makeResultActions() {
    resultScroller_ = scrollerOn(resultPage_, QStringLiteral("resultScroller"));
    auto* actions = new QWidget(resultScroller_->widget());
    resultActionsPanel_ = actions;
    actions->setObjectName(QStringLiteral("resultActions"));
    auto* actionRows = new QVBoxLayout(actions);
    actionRows->setContentsMargins(0, 0, 0, 0);
    resultActions_ = new QHBoxLayout;
    // Nesting the row here makes actions its parentWidget(), through which setState finds these
    // buttons for the Tab order.
    actionRows->addLayout(resultActions_);
    btnInfusion_ =
        CalcControls::button(QStringLiteral("btnInfusion"), QStringLiteral("Velocidade de infusão"),
                             QStringLiteral("Calcular velocidade de infusão"));
    btnEmail_ = CalcControls::button(QStringLiteral("btnEmail"), QStringLiteral("Enviar por e-mail"),
                                     QStringLiteral("Enviar resultado por e-mail"));
    btnPdf_ = CalcControls::button(QStringLiteral("btnPdf"), QStringLiteral("Salvar PDF"),
                                   QStringLiteral("Salvar o resultado em PDF"));
    btnPrint_ = CalcControls::button(QStringLiteral("btnPrint"), QStringLiteral("Imprimir"),
                                     QStringLiteral("Imprimir o resultado"));
    btnCopy_ = CalcControls::button(QStringLiteral("btnCopy"), ResultHandOff::COPY,
                                    QStringLiteral("Copiar o resultado para a área de transferência"));
    resultActions_->addWidget(btnInfusion_);
    resultActions_->addWidget(btnEmail_);
    resultActions_->addStretch(1);
    // Saving and printing in a row of their own: a phone has no room for four buttons abreast.
    auto* exportActions = new QHBoxLayout;
    exportActions->addWidget(btnPdf_);
    exportActions->addWidget(btnPrint_);
    exportActions->addWidget(btnCopy_);
    exportActions->addStretch(1);
    actionRows->addLayout(exportActions);
    copiedNotice_ = new CopiedNotice(host_->calc()->resultHandOff(), actions);
    actionRows->addWidget(copiedNotice_);
}

// Runs once for each layout, after the subclass's constructor. A second call would double the
// connections, and setState can call placeResult, which needs the columns the subclass has made.
void CalcSkin::bind(Calc* calc) {
    calc_ = calc;
    connect(btnResults_, &QPushButton::clicked, calc, &Calc::showResults);
    connect(btnLayoutMenu_, &QPushButton::clicked, this, [] { SectionScreen::requestMainMenu(); });
    connect(btnInfusion_, &QPushButton::clicked, calc,
            [calc] { calc->setState(QStringLiteral("resultState2")); });
    connect(btnEmail_, &QPushButton::clicked, calc, &Calc::sendEmail);
    CopiedNotice::followMail(btnEmail_, calc->resultHandOff());
    connect(btnCopy_, &QPushButton::clicked, calc, &Calc::copyResult);
    // The same composition as the mail of this moment; nothing of the calculator changes.
    connect(btnPdf_, &QPushButton::clicked, calc,
            [calc] { ResultExport::savePdf(calc->services(), Section::Calc, calc->composeEmail()); });
    // The lambda uses this although calc is the receiver; the button is a descendant of the
    // layout, so the connection ends when the layout is deleted. The window is looked up at each
    // click.
    connect(btnPrint_, &QPushButton::clicked, calc, [this, calc] {
        ResultExport::print(calc->services(), Section::Calc, calc->composeEmail(), window());
    });
    connect(calc, &Calc::enabledChanged, this, &CalcSkin::showEnabled);
    // The signal reports later changes, so the present state of the steps is applied once by hand.
    showEnabled();
    setState(calc->currentState());
}

void CalcSkin::showEnabled() {
    // Step 1 is left out because nothing here disables it.
    showStepEnabled(calcStep2_, calc_->step2Enabled());
    showStepEnabled(calcStep3_, calc_->step3Enabled());
    // The results of an energy that is no longer valid (after a height edit, say) stay out of reach.
    btnResults_->setEnabled(calc_->step3Enabled());
}

// Going straight to "resultState2" makes panel 1 and then panels 2 and 3, while "resultState1"
// makes panel 1 alone. Panels once made are kept and reused, so returning to the inputs only
// switches the page.
void CalcSkin::setState(const QString& name) {
    const QString previous = state_;
    state_ = name;
    const bool results = name.startsWith(QStringLiteral("resultState"));
    if (results && !resultStep1_) {
        resultStep1_ = phone_ ? new ResultStep1Phone(host_) : new ResultStep1(host_);
        placeResult(1, resultStep1_);
    }
    const bool infusion = name == QStringLiteral("resultState2");
    // Panels 2 and 3 are made together, so resultStep2_ stands for both here and in the visibility
    // check below.
    if (infusion && !resultStep2_) {
        resultStep2_ = phone_ ? new ResultStep2Phone(host_) : new ResultStep2(host_);
        placeResult(2, resultStep2_);
        resultStep3_ = phone_ ? new ResultStep3Phone(host_) : new ResultStep3(host_);
        placeResult(3, resultStep3_);
        // Tab reads the infusion panels where they stand, above the result's buttons.
        QList<QWidget*> order = platform::FocusChain::stopsIn(resultStep2_);
        order << platform::FocusChain::stopsIn(resultStep3_)
              << platform::FocusChain::stopsIn(resultActions_->parentWidget());
        platform::FocusChain::chain(order);
    }
    if (resultStep2_) {
        resultStep2_->setVisible(infusion);
        resultStep3_->setVisible(infusion);
    }
    btnInfusion_->setVisible(name == QStringLiteral("resultState1"));
    // While the information is open its page stays in front; closeInfo calls setState again to
    // show the state recorded meanwhile.
    if (!info_)
        pages_->setCurrentWidget(results ? resultPage_ : inputPage_);
    // The first state of a new layout and a repeat of the same name leave the focus alone, so
    // neither opening the screen nor closing the information moves it here.
    if (!previous.isEmpty() && previous != name && !info_)
        focusStateStart(infusion ? resultStep2_ : pages_->currentWidget());
}

void CalcSkin::focusStateStart(QWidget* panel) {
    // The keyboard goes where the new work is: the first control of the page just shown, or of
    // the infusion panels that just appeared.
    QWidget* focused = QApplication::focusWidget();
    // A visible focused control inside the panel keeps the focus. The results button disappears
    // with the input page, so after a press the focus moves to the result page. The infusion panel
    // takes the focus whenever it is passed in.
    if (panel &&
        (!focused || !focused->isVisible() || !panel->isAncestorOf(focused) || panel == resultStep2_))
        platform::FocusChain::focusFirstIn(panel);
}

void CalcSkin::showInfo(Info* panel) {
    if (info_ || !panel)
        return;
    info_ = panel;
    // Adding the panel to the stack makes it a child of this widget, so it is deleted with the
    // layout if it is still open then.
    pages_->addWidget(panel);
    pages_->setCurrentWidget(panel);
}

void CalcSkin::closeInfo() {
    if (!info_)
        return;
    Info* panel = info_;
    // Cleared before the call to setState below, which does not switch pages while info_ is set.
    info_ = nullptr;
    pages_->removeWidget(panel);
    panel->hide();
    // removeWidget does not delete the panel. Deletion waits for the event loop because closing
    // can start from the panel's own closeRequested signal, which must finish first.
    panel->deleteLater();
    setState(state_);
}

} // namespace pelmora
