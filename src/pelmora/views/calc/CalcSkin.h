#pragma once

#include "pelmora/views/calc/Info.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QPushButton;
class QStackedLayout;

class QScrollArea;

namespace pelmora {

class CalcScreen;
class CopiedNotice;
class CalcStep1;
class Info;
class CalcStep2;
class CalcStep3;
class ResultStep1;
class ResultStep2;
class ResultStep3;

// What both calculator layouts hold: the three input steps with the results and menu buttons
// ("calcState"), and the result panels with their actions ("resultState1", "resultState2"). The
// steps are made at once and live as long as the screen; a result panel is made the first time
// its state is entered. The base makes and binds; CalcPhoneSkin and CalcTabletSkin make their
// panels and place them.
class CalcSkin : public QWidget {
    Q_OBJECT
public:
    explicit CalcSkin(CalcScreen* host, QWidget* parent = nullptr);

    // Makes the steps and the buttons, places them and binds them. Called once by the screen.
    void build();

    CalcStep1* calcStep1() const { return calcStep1_; }
    CalcStep2* calcStep2() const { return calcStep2_; }
    CalcStep3* calcStep3() const { return calcStep3_; }
    ResultStep1* resultStep1() const { return resultStep1_; }
    ResultStep2* resultStep2() const { return resultStep2_; }
    ResultStep3* resultStep3() const { return resultStep3_; }

    QPushButton* btnResults() const { return btnResults_; }
    QPushButton* btnLayoutMenu() const { return btnLayoutMenu_; }
    QPushButton* btnInfusion() const { return btnInfusion_; }
    QPushButton* btnEmail() const { return btnEmail_; }
    // The result's mail body as a PDF in the documents folder, and on paper.
    QPushButton* btnPdf() const { return btnPdf_; }
    QPushButton* btnPrint() const { return btnPrint_; }
    // The result on the clipboard, and the line that confirms it.
    QPushButton* btnCopy() const { return btnCopy_; }
    CopiedNotice* copiedNotice() const { return copiedNotice_; }
    // The result states' row of actions: further buttons go beside the e-mail button.
    QHBoxLayout* resultActions() const { return resultActions_; }

    QString currentState() const { return state_; }
    void setState(const QString& name);

    // The information panel over the whole layout; closing removes it (once its click is done).
    void showInfo(Info* panel);
    void closeInfo();
    Info* info() const { return info_; }

protected:
    // The input page's body, where the steps and the buttons are then made in place: a finished
    // panel moved under another parent would have its style worked out again.
    virtual QWidget* stepsBody(QWidget* inputPage) = 0;
    virtual CalcStep1* makeStep1(QWidget* parent) = 0;
    virtual CalcStep2* makeStep2(QWidget* parent) = 0;
    virtual ResultStep1* makeResult1() = 0;
    virtual ResultStep2* makeResult2() = 0;
    virtual ResultStep3* makeResult3() = 0;
    // Places the steps and the row of the results and menu buttons in the body.
    virtual void placeSteps(QWidget* inputPage, QWidget* buttons) = 0;
    // Places a result panel (1, 2 or 3) made just now, and the actions row once, on the result page.
    virtual void placeResult(QWidget* resultPage, int which, QWidget* panel) = 0;
    virtual void placeActions(QWidget* resultPage, QWidget* actions) = 0;

    CalcScreen* host() const { return host_; }
    // A see-through scroller filling `page`, named `name`, with an empty body (named name + "Body")
    // for the layout to put its panels in.
    static QScrollArea* scrollerOn(QWidget* page, const QString& name);

private:
    void focusStateStart(QWidget* panel);
    void showEnabled();

    CalcScreen* host_;
    QStackedLayout* pages_ = nullptr;
    QWidget* inputPage_ = nullptr;
    QWidget* resultPage_ = nullptr;
    CalcStep1* calcStep1_ = nullptr;
    CalcStep2* calcStep2_ = nullptr;
    CalcStep3* calcStep3_ = nullptr;
    ResultStep1* resultStep1_ = nullptr;
    ResultStep2* resultStep2_ = nullptr;
    ResultStep3* resultStep3_ = nullptr;
    QPushButton* btnResults_ = nullptr;
    QPushButton* btnLayoutMenu_ = nullptr;
    QPushButton* btnInfusion_ = nullptr;
    QPushButton* btnEmail_ = nullptr;
    QPushButton* btnPdf_ = nullptr;
    QPushButton* btnPrint_ = nullptr;
    QPushButton* btnCopy_ = nullptr;
    CopiedNotice* copiedNotice_ = nullptr;
    QHBoxLayout* resultActions_ = nullptr;
    QString state_;
    QPointer<Info> info_;
};

} // namespace pelmora
