// The flags and button pictures drawn in code.
#include <QImage>
#include <QTest>

#include "pictures.h"

// Renders the pictures at small sizes and judges them by single pixels, since exact images would
// depend on how edges are smoothed. Flags are probed at chosen points against expected colours,
// then all pictures are compared with each other, and the glyphs and the sheet are checked for
// colour, clear corners and size. Each test draws what it needs afresh, so the order of the tests
// does not matter.
class PicturesTest : public QObject {
    Q_OBJECT
  private slots:
    void flagsShowTheirColours();
    void picturesAreDistinct();
    void verdictGlyphsAndTestSheet();
};

namespace {

// Each channel may differ by up to 39: a red of 200 matches 239 but not 240. Alpha is not
// compared, so tests that care about transparency read alpha() themselves.
bool Near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

} // namespace

void PicturesTest::flagsShowTheirColours() {
    const QColor white(255, 255, 255), red(200, 30, 40), blue(0, 40, 150), black(0, 0, 0),
        gold(255, 206, 0), green(0, 130, 60), yellow(255, 222, 0), saffron(255, 153, 51);
    // One expected colour at one point of one flag. The points lie inside plain areas such as
    // stripes, and several rows per language check the order of the stripes as well as their
    // colours.
    struct Probe {
        int lang;
        QPoint at; // on the 30 by 20 picture
        QColor colour;
    } probes[] = {
        {1, {15, 10}, red},
        {1, {8, 1}, QColor(1, 33, 105)},
        {2, {15, 3}, red},
        {2, {15, 10}, white},
        {2, {15, 17}, blue},
        {3, {15, 3}, black},
        {3, {15, 10}, QColor(221, 0, 0)},
        {3, {15, 17}, gold},
        {4, {4, 10}, blue},
        {4, {15, 10}, white},
        {4, {26, 10}, red},
        {5, {3, 3}, green},
        {5, {26, 16}, red},
        {6, {15, 2}, red},
        {6, {15, 10}, QColor(45, 42, 74)},
        {7, {15, 2}, red},
        {7, {15, 10}, yellow},
        {8, {4, 10}, green},
        {8, {26, 10}, red},
        {9, {25, 15}, red},
        {9, {5, 5}, yellow},
        {10, {4, 3}, saffron},
        {10, {4, 16}, QColor(19, 136, 8)},
        {10, {15, 10}, QColor(0, 0, 128)},
        {11, {15, 3}, white},
        {11, {15, 10}, blue},
        {11, {15, 17}, red},
    };
    // The flag is drawn again for each probe, and a failure reports the language, the point and
    // the colour found there.
    for (const Probe& p : probes) {
        const QImage flag = lex::FlagPicture(p.lang, QSize(30, 20)).toImage();
        QVERIFY2(Near(flag.pixelColor(p.at), p.colour),
                 qPrintable(QStringLiteral("flag %1 at %2,%3: %4")
                                .arg(p.lang)
                                .arg(p.at.x())
                                .arg(p.at.y())
                                .arg(flag.pixelColor(p.at).name())));
    }
    // No language, no flag.
    QCOMPARE(lex::FlagPicture(0, QSize(30, 20)).toImage().pixelColor(15, 10).alpha(), 0);
    // 0 and 12 are the values just outside the valid languages 1 to 11; both must give a fully
    // transparent centre.
    QCOMPARE(lex::FlagPicture(12, QSize(30, 20)).toImage().pixelColor(15, 10).alpha(), 0);
}

void PicturesTest::picturesAreDistinct() {
    std::vector<QImage> images;
    for (int L = 1; L <= 11; ++L)
        images.push_back(lex::FlagPicture(L, QSize(30, 20)).toImage());
    // Scaled to the size of the flags, because images of different sizes compare as unequal
    // whatever they show.
    images.push_back(lex::SearchPicture(QSize(18, 18)).toImage().scaled(30, 20));
    images.push_back(lex::SwapPicture(QSize(36, 24)).toImage().scaled(30, 20));
    // Starting j at i + 1 compares each pair once and never an image with itself: 13 images give
    // 78 pairs.
    for (size_t i = 0; i < images.size(); ++i)
        for (size_t j = i + 1; j < images.size(); ++j)
            QVERIFY(images[i] != images[j]);
    // The button pictures are drawn, not blank.
    for (const QImage& img :
         {lex::SearchPicture(QSize(18, 18)).toImage(), lex::SwapPicture(QSize(36, 24)).toImage()}) {
        int opaque = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                opaque += img.pixelColor(x, y).alpha() > 200;
        // More than an eighth of the pixels must be nearly opaque. For 18 by 18 that is 324 / 8 =
        // 40, so at least 41 pixels; for 36 by 24 it is at least 109.
        QVERIFY(opaque > img.width() * img.height() / 8);
    }
}

void PicturesTest::verdictGlyphsAndTestSheet() {
    // The tick is green where its strokes meet, the cross red at its centre; both leave
    // their corners clear.
    const QImage ok = lex::OkGlyph(QSize(16, 16)).toImage();
    const QImage cancel = lex::CancelGlyph(QSize(16, 16)).toImage();
    QVERIFY(Near(ok.pixelColor(7, 11), QColor(46, 176, 60)));
    QVERIFY(Near(cancel.pixelColor(8, 8), QColor(224, 48, 48)));
    for (const QImage& glyph : {ok, cancel}) {
        QCOMPARE(glyph.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(glyph.pixelColor(15, 15).alpha(), 0);
    }
    // The sheet is light, its tick green, and the picture scales to the size asked for.
    const QImage sheet = lex::TestSheetPicture(QSize(32, 32)).toImage();
    QVERIFY(Near(sheet.pixelColor(7, 27), QColor(253, 253, 244)));
    QVERIFY(Near(sheet.pixelColor(8, 8), QColor(28, 142, 44)));
    QCOMPARE(lex::TestSheetPicture(QSize(64, 64)).size(), QSize(64, 64));
    QVERIFY(ok != cancel);
    // Both are drawn at 32 by 32, so the difference found is in the content and not in the size.
    QVERIFY(sheet != lex::FlagPicture(1, QSize(32, 32)).toImage());
    // Nothing to draw on an empty size.
    QVERIFY(lex::OkGlyph(QSize()).isNull());
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
