// Compares two screenshots of the same screen: fails when they differ in size, when more than the
// allowed share of pixels differs clearly, or when the first is a blank window (one colour).
// Usage: pelmora_screencompare ACTUAL.png EXPECTED.png [MAX_DIFFERING_PERCENT]
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
// Channel difference below which two pixels count as the same (antialiasing, font hinting).
constexpr int channelTolerance = 48;

int channelDistance(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}
} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication app(argc, argv);
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s ACTUAL.png EXPECTED.png [MAX_DIFFERING_PERCENT]\n", argv[0]);
        return 2;
    }
    const double maxPercent = argc == 4 ? std::atof(argv[3]) : 2.0;
    const QImage actual = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage expected = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (actual.isNull() || expected.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", actual.isNull() ? argv[1] : argv[2]);
        return 1;
    }
    if (actual.size() != expected.size()) {
        std::fprintf(stderr, "sizes differ: %dx%d against %dx%d\n", actual.width(), actual.height(),
                     expected.width(), expected.height());
        return 1;
    }
    qint64 differing = 0;
    QHash<QRgb, qint64> colours;
    for (int y = 0; y < actual.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            if (channelDistance(a[x], e[x]) > channelTolerance)
                ++differing;
            ++colours[a[x]];
        }
    }
    const double total = double(actual.width()) * actual.height();
    const double differingPercent = 100.0 * double(differing) / total;
    const double commonestPercent =
        100.0 * double(*std::max_element(colours.cbegin(), colours.cend())) / total;
    std::printf("%.2f%% of pixels differ (at most %.2f%%); the commonest colour covers %.1f%%\n",
                differingPercent, maxPercent, commonestPercent);
    if (commonestPercent > 98.0) {
        std::fprintf(stderr, "%s is a blank window\n", argv[1]);
        return 1;
    }
    return differingPercent <= maxPercent ? 0 : 1;
}
