#include "pelmora/views/calc/CalcScreen.h"

#include "pelmora/Pelmora.h"
#include "pelmora/control/DatabaseHandle.h"
#include "pelmora/model/Collections.h"
#include "pelmora/model/Query.h"
#include "pelmora/util/Color.h"
#include "pelmora/util/Images.h"
#include "pelmora/util/MobileUtil.h"
#include "pelmora/views/Calc.h"
#include "pelmora/views/SectionFactory.h"
#include "pelmora/views/calc/CalcPhoneSkin.h"
#include "pelmora/views/calc/CalcTabletSkin.h"
#include "pelmora/views/calc/Info.h"
#include "pelmora/views/popups/PopCallout.h"
#include "pelmora/views/skins/ActionbarSkin.h"
#include "pelmora/views/skins/BackgroundSkin.h"
#include "platform/ActionBar.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/ScreenNavigator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace pelmora {

namespace {

QToolButton* barButton(const QString& name, const QString& spoken, const QString& picture) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setAccessibleName(spoken);
    button->setToolTip(spoken);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    const QPixmap icon = Images::get(picture);
    button->setIcon(QIcon(icon));
    button->setIconSize(icon.size());
    return button;
}

// Database rows as picker items: the row's label, and its place in the list it came from.
QVariantList itemsOf(const DatabaseRows& rows) {
    QVariantList items;
    for (std::size_t i = 0; i < rows.size(); ++i)
        items << QVariant(QVariantMap{
            {QStringLiteral("label"), QString::fromStdString(rows[i].get("label").toText())},
            {QStringLiteral("index"), QVariant(static_cast<int>(i))}});
    return items;
}

// The row a picker item stands for, among the rows the picker was opened with.
const trelix::Object* rowOf(const DatabaseRows& rows, const QVariant& item) {
    bool ok = false;
    const int index = item.toMap().value(QStringLiteral("index")).toInt(&ok);
    if (!ok || index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

} // namespace

CalcScreen::CalcScreen(QWidget* parent)
    : SectionScreen(SectionFactory::title(SectionFactory::Section::Calc), parent), calc_(new Calc(this)),
      popCallout_(new PopCallout(this)),
      skin_(MobileUtil::isPhone() ? static_cast<CalcSkin*>(new CalcPhoneSkin(this))
                                  : static_cast<CalcSkin*>(new CalcTabletSkin(this))) {
    setObjectName(QStringLiteral("CalcScreen"));
    addState(QStringLiteral("normal"));
    addState(QStringLiteral("disabled"));
    addState(QStringLiteral("calcState"));
    addState(QStringLiteral("resultState1"), {QStringLiteral("result")});
    addState(QStringLiteral("resultState2"), {QStringLiteral("result")});
    setCurrentState(QStringLiteral("calcState"));

    // The information button comes before the menu button; the back button leads the navigation
    // area on the results.
    auto* actions = new QWidget;
    actions->setObjectName(QStringLiteral("calcActions"));
    auto* actionRow = new QHBoxLayout(actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->setSpacing(6);
    btnInfo_ = barButton(QStringLiteral("btnInfo"), QStringLiteral("Informações e referências"),
                         QStringLiteral("InfoIcon"));
    actionRow->addWidget(btnInfo_);
    actionRow->addWidget(SectionScreen::createMenuButton());
    setActionContent(actions);
    auto* navigation = new QWidget;
    navigation->setObjectName(QStringLiteral("calcNavigation"));
    auto* navigationRow = new QHBoxLayout(navigation);
    navigationRow->setContentsMargins(0, 0, 0, 0);
    QToolButton* back =
        barButton(QStringLiteral("btnBack"), QStringLiteral("Voltar"), QStringLiteral("BackIcon"));
    navigationRow->addWidget(back);
    setNavigationContent(navigation);
    connect(btnInfo_, &QToolButton::clicked, this, &CalcScreen::showInfo);
    connect(back, &QToolButton::clicked, this, &CalcScreen::goBack);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(skin_, 0, 0);

    calc_->init();
    connect(calc_, &Calc::stateNameChanged, this, &CalcScreen::onStateName);
    skin_->build();
    onStateName(calc_->currentState());

    connect(this, &platform::Screen::viewActivate, this, &CalcScreen::applyActionBarLook);
    connect(this, &platform::Screen::viewDeactivate, this, &CalcScreen::onDeactivate);
    if (auto* lifecycle = platform::ApplicationLifecycle::instance())
        connect(lifecycle, &platform::ApplicationLifecycle::deactivate, this, &CalcScreen::onDeactivate);
}

CalcScreen::~CalcScreen() = default;

void CalcScreen::onStateName(const QString& name) {
    setCurrentState(name);
    skin_->setState(name);
    if (QWidget* back = navigationContent()
                            ? navigationContent()->findChild<QWidget*>(QStringLiteral("btnBack"))
                            : nullptr)
        back->setVisible(isInStateGroup(QStringLiteral("result")));
    applyActionBarLook();
}

void CalcScreen::applyActionBarLook() {
    // The bar's background follows the state; the title is light blue.
    if (Pelmora::instance && Pelmora::instance->skin() && Pelmora::instance->skin()->actionbarSkin())
        Pelmora::instance->skin()->actionbarSkin()->setBackground(calc_->actionBarBackground());
    if (Pelmora::NAV && Pelmora::NAV->actionBar() && Pelmora::NAV->actionBar()->titleLabel()) {
        QLabel* title = Pelmora::NAV->actionBar()->titleLabel();
        QPalette colours = title->palette();
        colours.setColor(QPalette::WindowText, Color::of(Color::LIGHT_BLUE));
        title->setPalette(colours);
    }
}

void CalcScreen::onDeactivate() {
    // Leaving the screen or the foreground closes an open picker without a pick.
    if (popCallout_->isOpen())
        popCallout_->close(false);
}

void CalcScreen::goBack() {
    calc_->setState(QStringLiteral("calcState"));
}

// ---- Pickers ----

void CalcScreen::openPicker(QWidget* anchor, const QVariantList& items, Pick pick, bool closeFirst,
                            const QString& position) {
    if (!anchor)
        return;
    if (closeFirst && popCallout_->isOpen())
        popCallout_->close(false);
    if (!position.isEmpty())
        popCallout_->setHorizontalPosition(position);
    popCallout_->setData(items);
    QPointer<CalcScreen> self(this);
    popCallout_->setCallBack([self, pick = std::move(pick)](const QVariant& item) {
        if (self && item.isValid())
            pick(item);
    });
    popCallout_->open(anchor, true);
}

void CalcScreen::showKCal(QWidget* anchor) {
    openPicker(
        anchor, toVariantList(Collections::VCT()),
        [this](const QVariant& item) { calc_->onSelectedKCal(OptionRow::fromMap(item.toMap())); }, true,
        QStringLiteral("auto"));
}

void CalcScreen::showHarrisValues(int row, QWidget* anchor, const QString& position) {
    const QList<HarrisRow>& rows = Collections::HARRIS_VALUES();
    if (row < 0 || row >= rows.size() || rows[row].isHeight())
        return;
    openPicker(
        anchor, toVariantList(rows[row].value),
        [this, row](const QVariant& item) {
            calc_->onSelectedHarrisValue(row, OptionRow::fromMap(item.toMap()));
        },
        true, position);
}

void CalcScreen::showClinicSituations(QWidget* anchor) {
    const DatabaseRows rows = Calc::shared().clinicSituations.value_or(DatabaseRows{});
    openPicker(
        anchor, itemsOf(rows),
        [this, rows](const QVariant& item) {
            if (const trelix::Object* row = rowOf(rows, item))
                onSelectedClinicSituationRow(*row);
        },
        true, QStringLiteral("auto"));
}

void CalcScreen::onSelectedClinicSituationRow(const trelix::Object& row) {
    calc_->onSelectedClinicSituation(row);
    situationPicked_ = true;
    const trelix::Value& id = row.get("id");
    if (!id.isNumber())
        return;
    QPointer<CalcScreen> self(this);
    DatabaseHandle::shared().setSuccessHandler([self](const trelix::Value& rows) {
        if (self)
            self->calc_->onLoadedClinicSituationProducts(rows);
    });
    DatabaseHandle::shared().runQuery(Query::getProductsCalculator(static_cast<std::int32_t>(id.toInt())));
}

void CalcScreen::showClinicSituationProducts(QWidget* anchor) {
    // Until a situation is picked in this visit there is nothing to offer under "Selecione...".
    const DatabaseRows rows =
        situationPicked_ ? Calc::shared().clinicSituationProducts.value_or(DatabaseRows{}) : DatabaseRows{};
    openPicker(
        anchor, itemsOf(rows),
        [this, rows](const QVariant& item) {
            if (const trelix::Object* row = rowOf(rows, item))
                calc_->onSelectedClinicSituationProduct(*row);
        },
        true, QStringLiteral("auto"));
}

void CalcScreen::showProducts(QWidget* anchor) {
    const DatabaseRows rows = Calc::shared().allProducts.value_or(DatabaseRows{});
    openPicker(
        anchor, itemsOf(rows),
        [this, rows](const QVariant& item) {
            if (const trelix::Object* row = rowOf(rows, item))
                calc_->onSelectedProduct(*row);
        },
        true, QStringLiteral("auto"));
}

void CalcScreen::showTimes(QWidget* anchor) {
    openPicker(anchor, toVariantList(Collections::TIME()),
               [this](const QVariant& item) { calc_->onSelectedTime(OptionRow::fromMap(item.toMap())); },
               false, {});
}

void CalcScreen::showInfusionTimes(QWidget* anchor) {
    openPicker(
        anchor, toVariantList(Collections::INFUSION_TIME()),
        [this](const QVariant& item) { calc_->onSelectedInfusionTime(OptionRow::fromMap(item.toMap())); },
        false, {});
}

void CalcScreen::showInfusionCounts(QWidget* anchor) {
    openPicker(
        anchor, toVariantList(Collections::INFUSION_COUNT()),
        [this](const QVariant& item) { calc_->onSelectedInfusionCount(OptionRow::fromMap(item.toMap())); },
        false, {});
}

void CalcScreen::showInfusionTimesEach(QWidget* anchor) {
    openPicker(anchor, toVariantList(Collections::INFUSION_TIME_EACH()),
               [this](const QVariant& item) { calc_->onSelectedTime2(OptionRow::fromMap(item.toMap())); },
               false, {});
}

// ---- Step 3 lists ----

void CalcScreen::loadStep3Lists() {
    if (!Calc::needsStep3Lists())
        return;
    // One after the other: the products are asked for from the situations' handler. A failed query
    // reaches no handler, so the lists stay missing and the next visit asks again.
    QPointer<CalcScreen> self(this);
    DatabaseHandle::shared().setSuccessHandler([self](const trelix::Value& rows) {
        if (!self)
            return;
        self->calc_->onLoadedClinicSituations(rows);
        DatabaseHandle::shared().setSuccessHandler([self](const trelix::Value& products) {
            if (self)
                self->calc_->onLoadedAllProducts(products);
        });
        DatabaseHandle::shared().runQuery(Query::getAllProductsCalculator());
    });
    DatabaseHandle::shared().runQuery(Query::getClinicSituationCalculator());
}

// ---- Information panel ----

void CalcScreen::showInfo() {
    if (info_)
        return;
    info_ = new Info(this);
    static_cast<QGridLayout*>(layout())->addWidget(info_, 0, 0);
    info_->raise();
    info_->show();
    connect(info_, &Info::closeRequested, this, &CalcScreen::closeInfo);
    info_->btnClose()->setFocus(Qt::OtherFocusReason);
}

void CalcScreen::closeInfo() {
    if (!info_)
        return;
    Info* panel = info_;
    info_ = nullptr;
    panel->hide();
    // Removed once the close button's click has finished.
    panel->deleteLater();
    btnInfo_->setFocus(Qt::OtherFocusReason);
}

} // namespace pelmora
