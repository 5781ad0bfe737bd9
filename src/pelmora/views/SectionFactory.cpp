#include "pelmora/views/SectionFactory.h"

#include "pelmora/util/MobileUtil.h"
#include "pelmora/views/SectionScreen.h"
#include "pelmora/views/info/InfoView.h"

#include <map>

namespace pelmora {

namespace {
using Section = SectionFactory::Section;

// An empty screen with the section's title and the menu button, for sections not built yet.
platform::Screen* emptyScreen(Section section) {
    auto* screen = new SectionScreen(SectionFactory::title(section));
    screen->setObjectName(SectionFactory::pictureName(section) + QStringLiteral("Screen"));
    return screen;
}

// The screen each section opens. Each section's own code replaces its line here.
std::map<Section, SectionFactory::Maker>& makers() {
    static std::map<Section, SectionFactory::Maker> table = {
        {Section::Products, [] { return emptyScreen(Section::Products); }},
        {Section::KVS, [] { return emptyScreen(Section::KVS); }},
        {Section::EAT, [] { return emptyScreen(Section::EAT); }},
        {Section::Recipes, [] { return emptyScreen(Section::Recipes); }},
        {Section::Calc, [] { return emptyScreen(Section::Calc); }},
        {Section::Info, [] { return new InfoView(); }},
    };
    return table;
}
} // namespace

platform::Screen* SectionFactory::create(Section section) {
    const auto it = makers().find(section);
    platform::Screen* screen = (it != makers().end() && it->second) ? it->second() : nullptr;
    return screen ? screen : emptyScreen(section);
}

void SectionFactory::setMaker(Section section, Maker maker) {
    makers()[section] = std::move(maker);
}

QString SectionFactory::title(Section section) {
    const bool phone = MobileUtil::isPhone();
    switch (section) {
    case Section::Products:
        return QStringLiteral("Produtos");
    case Section::KVS:
        return phone ? QStringLiteral("KVS®") : QStringLiteral("KVS - Dorvel®");
    case Section::EAT:
        return phone ? QStringLiteral("EAT - 10")
                     : QStringLiteral("Instrumento de Avaliação de Alimenação (EAT-10)");
    case Section::Recipes:
        return QStringLiteral("Receitas");
    case Section::Calc:
        return QStringLiteral("Calculadora TNE");
    case Section::Info:
        return QStringLiteral("Informações");
    }
    return {};
}

QString SectionFactory::pictureName(Section section) {
    switch (section) {
    case Section::Products:
        return QStringLiteral("Products");
    case Section::KVS:
        return QStringLiteral("Kvs");
    case Section::EAT:
        return QStringLiteral("Eat");
    case Section::Recipes:
        return QStringLiteral("Recipes");
    case Section::Calc:
        return QStringLiteral("Calc");
    case Section::Info:
        return QStringLiteral("Info");
    }
    return {};
}

QString SectionFactory::buttonName(Section section) {
    return QStringLiteral("btn") + pictureName(section);
}

QString SectionFactory::accessibleName(Section section) {
    switch (section) {
    case Section::Products:
        return QStringLiteral("Produtos");
    case Section::KVS:
        return QStringLiteral("Questionário KVS");
    case Section::EAT:
        return QStringLiteral("Questionário EAT-10");
    case Section::Recipes:
        return QStringLiteral("Receitas");
    case Section::Calc:
        return QStringLiteral("Calculadora TNE");
    case Section::Info:
        return QStringLiteral("Informações");
    }
    return {};
}

} // namespace pelmora
