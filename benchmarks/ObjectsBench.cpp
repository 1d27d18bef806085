/*
 * Times the opening of the object library on a bank that has gained 5,000 heavy pictures before
 * the timer starts.
 */
#include "authoring/windows/YQ_VstavkaOLE.h"
#include "base/Random.h"
#include "benchmarks/Bench.h"
#include "objects/ObjectPicture.h"
#include "support/User.h"

namespace zeb::bench {
namespace {

/// About 50 KB of noise, so that reading the pictures would take several scans.
QByteArray heavyObject()
{
    Random random;
    QImage image(128, 128, QImage::Format_RGB32);
    // An RGB32 row has four bytes to a pixel and no padding, so the pixels can be filled as one
    // run. Three noisy bytes in each of 16,384 pixels make 49,152 that hardly compress.
    std::generate_n(reinterpret_cast<QRgb*>(image.bits()), image.width() * image.height(), random);
    const QSize twips(1920, 1920);
    return encodeObject({"image/png", twips, encodePng(image, twips)});
}

const Operation opening("object library: open with 5,000 pictures", 0.5, [](Run& run) {
    Bank bank(run.copyOfBank());
    const QByteArray object = heavyObject();
    db::Transaction transaction(bank.database());
    for (int i = 0; i < 5000; ++i)
        bank.insert("OLE", {{"NoTemp", false}, {"object", object}});
    transaction.commit();

    test::User user;
    user.expectWindow("YQ_VstavkaOLE", [](QWidget& window) { window.close(); });
    run.measure([&] { ShowOleLibrary(nullptr, bank, 5000); });
});

} // namespace
} // namespace zeb::bench
