#include "pelmora/views/SectionFactory.h"

#include "pelmora/util/MobileUtil.h"
#include "pelmora/views/SectionScreen.h"
#include "pelmora/views/calc/CalcScreen.h"
#include "pelmora/views/eat/EATScreen.h"
#include "pelmora/views/info/InfoView.h"
#include "pelmora/views/kvs/KVSScreen.h"
#include "pelmora/views/products/ProductsScreen.h"
#include "pelmora/views/recipes/RecipesScreen.h"

#include <map>

namespace pelmora {

namespace {
using Section = SectionFactory::Section;

// An empty screen with the section's title and the menu button, for a section whose maker is empty.
platform::Screen* emptyScreen(Section section) {
    auto* screen = new SectionScreen(SectionFactory::title(section));
    screen->setObjectName(SectionFactory::pictureName(section) + QStringLiteral("Screen"));
    return screen;
}

// The screen each section opens.
std::map<Section, SectionFactory::Maker>& makers() {
    static std::map<Section, SectionFactory::Maker> table = {
        {Section::Products, [] { return new ProductsScreen(); }},
        {Section::KVS, [] { return new KVSScreen(); }},
        {Section::EAT, [] { return new EATScreen(); }},
        {Section::Recipes, [] { return new RecipesScreen(); }},
        {Section::Calc, [] { return new CalcScreen(); }},
        {Section::Info, [] { return new InfoView(); }},
    };
    return table;
}

// Every name of a section in one place: its pictures' base name, its spoken name and its titles.
struct Names {
    const char* picture;
    const char* accessible;
    const char* phoneTitle;
    const char* tabletTitle;
};

const Names& names(Section section) {
    static const Names products{"Products", "Produtos", "Produtos", "Produtos"};
    static const Names kvs{"Kvs", "Questionário KVS", "KVS®", "KVS - Dorvel®"};
    static const Names eat{"Eat", "Questionário EAT-10", "EAT - 10",
                           "Instrumento de Avaliação de Alimentação (EAT-10)"};
    static const Names recipes{"Recipes", "Receitas", "Receitas", "Receitas"};
    static const Names calc{"Calc", "Calculadora TNE", "Calculadora TNE", "Calculadora TNE"};
    static const Names info{"Info", "Informações", "Informações", "Informações"};
    static const Names none{"", "", "", ""};
    switch (section) {
    case Section::Products:
        return products;
    case Section::KVS:
        return kvs;
    case Section::EAT:
        return eat;
    case Section::Recipes:
        return recipes;
    case Section::Calc:
        return calc;
    case Section::Info:
        return info;
    }
    return none;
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
    const Names& n = names(section);
    return QString::fromUtf8(MobileUtil::isPhone() ? n.phoneTitle : n.tabletTitle);
}

QString SectionFactory::pictureName(Section section) {
    return QString::fromUtf8(names(section).picture);
}

QString SectionFactory::buttonName(Section section) {
    return QStringLiteral("btn") + pictureName(section);
}

QString SectionFactory::accessibleName(Section section) {
    return QString::fromUtf8(names(section).accessible);
}

} // namespace pelmora
