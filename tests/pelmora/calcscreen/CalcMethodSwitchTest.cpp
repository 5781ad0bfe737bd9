// The formula tab of step 2 switched after an energy was computed: the results, the mail and the
// PDF always name the method that made the energy they show, because a switch takes step 3 and the
// results away until the energy is computed on the tab now shown.
#include "CalcScreenFixture.h"
#include "support/ExportScope.h"

#include <algorithm>
#include <vector>

using namespace pelmora;
using pelmora::test::CalcScreenFixture;
using pelmora::test::Device;
using pelmora::test::ExportScope;

using pelmora::test::deviceName;

namespace {

// The quotation marks belong to the label as it is shown, in the results, the mail and the PDF
// alike.
const QString kPocket = QStringLiteral("\"Fórmula de Bolso\"");
const QString kHarris = QStringLiteral("Harris Benedict");

// Walks several paths over the two formula tabs within one test, on one fixture per device.
class CalcMethodSwitch : public ::testing::TestWithParam<Device> {
protected:
    CalcMethodSwitch() : f(GetParam()) {}

    // Expects the tab to be on show already and step 2 to be enabled; for tab 0 the calories per
    // kilogram must have been picked too. 64.5 x 25 = 1612.5 is shown as 1613.
    void computeOnTab(int tab) {
        if (tab == 0) {
            f.click(f.step2()->btnCalcNET()); // 64.5 kg x 25 kcal/kg
            return;
        }
        // With these picks the sum is 66 + 883.65 + 850 - 272 = 1527.65, and times 1.2 it is
        // 1833.18, shown as 1833. The two methods thus give figures that can be told apart.
        f.pickHarris(Collections::HarrisAge, QStringLiteral("40"));
        f.pickHarris(Collections::HarrisActivity, QStringLiteral("Acamado"));
        f.pickHarris(Collections::HarrisTemperature, QStringLiteral("37 C˚"));
        f.pickHarris(Collections::HarrisInjury, QStringLiteral("Paciente não complicado"));
        f.click(f.step2()->btnCalcHarris()); // (66 + 13.7 x 64.5 + 5 x 170 - 6.8 x 40) x 1.2
    }

    // Matches a whole line, so a longer line that merely contains the text does not count.
    static bool hasLine(const QStringList& lines, const QString& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    CalcScreenFixture f;
    ExportScope exports{f.services};
};

} // namespace

// Each case computes an energy, switches tabs, checks that the results are out of reach and, if it
// recomputes, follows the new method to the screen, the mail and the PDF.
TEST_P(CalcMethodSwitch, ResultsNameTheMethodOfTheirEnergyOnScreenInTheMailAndInThePdf) {
    const QString pocketNet = QStringLiteral("1613 kcal/dia");
    const QString harrisNet = QStringLiteral("1833 kcal/dia");
    const struct {
        const char* path;
        int computedOn;
        // Tabs clicked in order after the energy; it must hold at least one, as its last entry is
        // the tab then on show.
        std::vector<int> tabsAfter;
        bool recompute;
    } cases[] = {
        {"pocket, then the Harris tab", 0, {1}, false},
        {"pocket, then the Harris tab and Harris computed", 0, {1}, true},
        {"Harris, then the pocket tab", 1, {0}, false},
        {"Harris, then the pocket tab and pocket computed", 1, {0}, true},
        {"pocket, the Harris tab and back", 0, {1, 0}, false},
        {"pocket, the Harris tab and back, computed again", 0, {1, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        f.openCalculator();
        f.patient();
        // The weight comes first because step 2 takes no input before one is chosen.
        f.tapRow(f.step1()->listWeight(), QStringLiteral("Peso Ideal"));
        f.pick(f.step2()->btnEnergyBaseFormula(), QStringLiteral("25 kcal/kg"));
        f.click(f.step2()->formula()->tabButton(c.computedOn));
        computeOnTab(c.computedOn);
        const QString firstNet = c.computedOn == 0 ? pocketNet : harrisNet;
        ASSERT_EQ(f.labelText("NET_VALUE"), QStringLiteral("NET: ") + firstNet);
        f.productFromAll();
        ASSERT_TRUE(f.skin()->btnResults()->isEnabled());

        for (int tab : c.tabsAfter)
            f.click(f.step2()->formula()->tabButton(tab));
        // In the paths that go there and back this equals computedOn, yet the results must still
        // be closed: returning to the first tab does not revive the old energy.
        const int shown = c.tabsAfter.back();
        // The energy stays on show, as after a height edit, but nothing can be made of it.
        EXPECT_EQ(f.labelText("NET_VALUE"), QStringLiteral("NET: ") + firstNet);
        EXPECT_FALSE(f.step3()->isEnabled());
        EXPECT_FALSE(f.skin()->btnResults()->isEnabled());
        // Called directly as well, so the refusal is shown to lie in the calculator and not just
        // in the disabled button.
        EXPECT_FALSE(f.calc()->showResults());
        EXPECT_EQ(f.screen->currentState(), QStringLiteral("calcState"));
        if (!c.recompute) {
            f.backToMenu();
            continue;
        }

        computeOnTab(shown);
        const QString method = shown == 0 ? kPocket : kHarris;
        const QString net = shown == 0 ? pocketNet : harrisNet;
        ASSERT_TRUE(f.step3()->isEnabled());
        // The switch disables step 3 without clearing it, so recomputing is enough to reach the
        // results again.
        EXPECT_EQ(f.s().finalProduct.label(), QStringLiteral("Vezomax Plena")) << "the product stays picked";
        f.click(f.skin()->btnResults());
        ASSERT_EQ(f.screen->currentState(), QStringLiteral("resultState1"));
        EXPECT_EQ(f.labelText("USED_FORMULA"), QStringLiteral("Método de cálculo: ") + method);
        EXPECT_EQ(f.labelText("resultNetValue"), QStringLiteral("NET calculada: ") + net);

        f.click(f.skin()->btnEmail());
        const QStringList mail = f.mailLines();
        EXPECT_TRUE(hasLine(mail, QStringLiteral("Método de cálculo: ") + method));
        EXPECT_TRUE(hasLine(mail, QStringLiteral("– NET Calculado: ") + net));
        // The details are those of the same method.
        EXPECT_EQ(hasLine(mail, QStringLiteral("Temperatura: 37 C˚")), shown == 1);
        EXPECT_EQ(hasLine(mail, QStringLiteral("Calorias por kilograma: 25 kcal/kg")), shown == 0);

        // The new file is found by comparing the lists before and after, since files of earlier
        // cases remain and a repeated name is numbered, which makes its position no guide.
        const QStringList before = exports.saved();
        f.click(f.skin()->btnPdf());
        const QStringList after = exports.saved();
        ASSERT_EQ(after.size(), before.size() + 1);
        QString file;
        for (const QString& name : after) {
            if (!before.contains(name))
                file = name;
        }
        const QString text = exports.savedText(file);
        EXPECT_TRUE(text.contains(QStringLiteral("Método de cálculo: ") + method)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("– NET Calculado: ") + net)) << text.toStdString();
        // Skipped when the path ends on the method it began with: both energies are then 1613, and
        // the text rightly contains it.
        if (net != firstNet) {
            EXPECT_FALSE(text.contains(firstNet)) << "the energy of the other method";
        }
        // Mails and alerts are dropped before the next case, which opens the calculator anew on
        // the same fixture.
        f.notes.clear();
        f.backToMenu();
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, CalcMethodSwitch,
                         ::testing::Values(pelmora::test::kPhone, pelmora::test::kTablet), deviceName);
