#pragma once

#include "pelmora/views/calc/Info.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QStackedLayout;

namespace pelmora {

class Calc;
class CalcPanelHost;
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
// its state is entered. The base makes every panel and button, in the phone's or the tablet's form,
// and binds them; CalcPhoneSkin and CalcTabletSkin only place them.
class CalcSkin : public QWidget {
    Q_OBJECT
public:
    CalcSkin(CalcPanelHost* host, bool phone, QWidget* parent = nullptr);

    // Whether the panels are the phone's (CalcStep1Phone ...).
    bool phone() const { return phone_; }
    // Binds the buttons to the calculator and shows its state. Called once by the screen, right
    // after installing the layout.
    void bind(Calc* calc);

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
    // The input page's scroller and the result page's, each filling its page with an empty body
    // ("stepsScrollerBody", "resultScrollerBody") for the layout to lay out. The steps, the row of
    // the results and menu buttons, and the result's actions are made in these bodies already: a
    // finished panel moved under another parent would have its style worked out again.
    QScrollArea* stepsScroller() const { return stepsScroller_; }
    QScrollArea* resultScroller() const { return resultScroller_; }
    QWidget* stepButtons() const { return stepButtons_; }
    QWidget* resultActionsPanel() const { return resultActionsPanel_; }
    // Places a result panel (1, 2 or 3) made just now, on the first entry into its state, in the
    // result scroller's body.
    virtual void placeResult(int which, QWidget* panel) = 0;

private:
    void makeSteps();
    void makeResultActions();
    void focusStateStart(QWidget* panel);
    void showEnabled();

    CalcPanelHost* host_;
    bool phone_;
    Calc* calc_ = nullptr;
    QStackedLayout* pages_ = nullptr;
    QWidget* inputPage_ = nullptr;
    QWidget* resultPage_ = nullptr;
    QScrollArea* stepsScroller_ = nullptr;
    QScrollArea* resultScroller_ = nullptr;
    QWidget* stepButtons_ = nullptr;
    QWidget* resultActionsPanel_ = nullptr;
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
