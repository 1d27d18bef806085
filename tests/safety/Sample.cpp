/*
 * Builds a bank and a test file through TestBank and hands out their bytes, so that each caller
 * writes copies of its own. The contents follow from fixed values, and the item ids and node
 * numbers from the order of the calls, on which callers rely.
 */
#include "safety/Sample.h"

#include "objects/StoredObject.h"
#include "store/DisplayOptions.h"
#include "support/EveryForm.h"

namespace zeb::test {
namespace {

QString addDrawing(TestBank& sample)
{
    if (sample.bank().KoderFlag())
        return sample.addPicture();
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 90 60">)"
                           R"(<path d="M5 55 Q45 -30 85 55" stroke="red" stroke-width="2"/></svg>)";
    return QString::number(sample.bank().insert(
        "OLE", {{"NoTemp", false}, {"object", encodeObject({"image/svg+xml", {1350, 900}, svg})}}));
}

QByteArray makeSample(FileKind kind)
{
    TestBank sample(kind);
    addEveryForm(sample,
                 sample.addNode(sample.addNode(sample.addNode({}, "Механика"), "Кинематика"), "Путь"));
    const NodeId other = sample.addNode({}, "Оптика", "Свет и тень");
    const ItemId inlineBlank =
        sample.addItem({.node = other, .content = "Луч ### от зеркала", .answers = {"отра*"}});
    writeDisplayOptions(sample.bank(), inlineBlank, {.formBackColor = Qt::white});
    sample.addItem({.tipTZ = 2, .node = other, .content = addDrawing(sample), .fields = {{"timelimit", 2}}});
    // Spreads the values by id: item 6 gets mera2 = 0.25 * (1 + 2) = 0.75 and baseTZ = 0.
    sample.database().execute(
        "UPDATE TestZad SET mera2 = 0.25 * (1 + idTZ % 4), mera3 = 0.5, baseTZ = idTZ % 2");

    // The remainders vary the settings: test 3 gets time mode 4 and RezultAlg 1, and asks 3
    // instead of 12 of the sample node.
    for (int code = 1; code <= static_cast<int>(Algorithm::Attestation); ++code) {
        sample.addTest({.TestName = QString("Тест %1").arg(code),
                        .algorithm = Algorithm(code),
                        .timeMode = TimeMode(1 + code % 4),
                        .minutes = 30,
                        .rezultAlg = RezultAlg(1 + code % 3)},
                       {{kSampleNode, code == 3 ? 3 : 12, 1}, {other, 1, 2}});
    }
    // Closed first, so that the bytes are read from a file no connection still holds.
    sample.close();
    return fileBytes(sample.path());
}

} // namespace

const QByteArray& sampleFile(FileKind kind)
{
    // The first call makes both samples, whichever is asked for; later calls return the same
    // bytes.
    static const QByteArray bank = makeSample(FileKind::Bank);
    static const QByteArray testFile = makeSample(FileKind::TestFile);
    return kind == FileKind::Bank ? bank : testFile;
}

} // namespace zeb::test
