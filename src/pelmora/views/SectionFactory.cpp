/*
 * Makes a section's screen by looking up its maker in one shared table and calling it with the
 * services. create() reads the table that setMaker() changes, so a newly installed maker counts
 * from the next create() on. A section that yields no screen gets an empty one with its title.
 */
#include "pelmora/views/SectionFactory.h"

#include "pelmora/AppServices.h"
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
// An empty screen with the section's title and the menu button, for a section whose maker is empty.
platform::Screen* emptyScreen(Section section) {
    auto* screen = new SectionScreen(SectionNames::title(section));
    screen->setObjectName(SectionNames::pictureName(section) + QStringLiteral("Screen"));
    return screen;
}

// The screen each section opens.
std::map<Section, SectionFactory::Maker>& makers() {
    // Filled on the first call and kept for the rest of the run, so a maker installed by
    // setMaker() stays until it is replaced.
    static std::map<Section, SectionFactory::Maker> table = {
        {Section::Products, [](const AppServices&) { return new ProductsScreen(); }},
        {Section::KVS, [](const AppServices& services) { return new KVSScreen(services); }},
        {Section::EAT, [](const AppServices& services) { return new EATScreen(services); }},
        {Section::Recipes, [](const AppServices&) { return new RecipesScreen(); }},
        {Section::Calc, [](const AppServices& services) { return new CalcScreen(services); }},
        {Section::Info, [](const AppServices&) { return new InfoView(); }},
    };
    return table;
}

} // namespace

platform::Screen* SectionFactory::create(Section section, const AppServices& services) {
    const auto it = makers().find(section);
    // Calling an empty std::function would throw, hence the test of it->second. A maker that
    // returns null also ends in the empty screen.
    platform::Screen* screen = (it != makers().end() && it->second) ? it->second(services) : nullptr;
    return screen ? screen : emptyScreen(section);
}

void SectionFactory::setMaker(Section section, Maker maker) {
    makers()[section] = std::move(maker);
}

} // namespace pelmora
