// One paint of the details strip's details view at 1,000 x 100 pixels with a
// 640 x 480 JPEG thumbnail (Base64 decode, JPEG decode, scale, shadow, six
// texts drawn twice), against raw Qt doing the same JPEG decode
// (QImage::fromData), a smooth scale to the same size and the drawing of the
// picture and the texts into an ARGB image.
#include "framework/db/SQLiteDatabase.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Window.h"
#include "siblings/CNVSiteloreDetails.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_siblings_strip";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

QByteArray Jpeg() {
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter p(&image);
    for (int y = 0; y < 480; y += 16)
        p.fillRect(0, y, 640, 16, QColor(40 + y / 4, 120, 200 - y / 4));
    p.fillRect(160, 120, 320, 240, QColor(240, 200, 40));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// A domain product's file with one domain, in a private data folder.
struct Fixture {
    QTemporaryDir dir;
    QByteArray jpeg = Jpeg();
    Fixture() {
        qputenv("XDG_DATA_HOME", dir.path().toUtf8());
        QDir().mkpath(dir.path() + "/Sitelore");
        fw::SQLiteDatabase db{fw::String((dir.path() + "/Sitelore/Sitelore Database").toStdString())};
        db.CreateDatabaseFile();
        db.SQLExecute(
            "CREATE TABLE options (key TEXT, keyvalue TEXT);"
            "CREATE TABLE domains (domainId INTEGER PRIMARY KEY, domainName TEXT, Created TEXT, "
            "currentPageRank TEXT, currentAlexaRank INTEGER, totalTags INTEGER, totalLinks INTEGER, "
            "diggStories INTEGER, blogRank INTEGER, thumbnail TEXT, pageDescription TEXT)");
        db.SQLExecute(
            "INSERT INTO domains VALUES (1, 'example.com', '2008-03-04', '6', 1234567, 433, 2353, 0, 0, ?, "
            "'A shop for blue and green widgets of every size')",
            fw::String(jpeg.toBase64().toStdString()));
        db.Commit();
        db.Close();
    }
};

class StripWindow : public fw::Window {
public:
    StripWindow() {
        Width(1000);
        Height(100);
        strip = new Strip(this);
        strip->SetBounds(0, 0, 1000, 100);
    }
    class Strip : public CNVSiteloreDetails {
    public:
        using CNVSiteloreDetails::CNVSiteloreDetails;
        using CNVSiteloreDetails::OnPaint;
    };
    Strip* strip;
};

void BM_StripDetailsPaint(benchmark::State& state) {
    App();
    Fixture fixture;
    auto* w = fw::Window::New<StripWindow>();
    w->strip->GetInfo("http://www.example.com/");
    auto target = fw::Picture::New(1000, 100, 32);
    fw::Graphics& g = *target->Graphics();
    for (auto _ : state) {
        w->strip->OnPaint(g);
        benchmark::ClobberMemory();
    }
    w->CloseNow();
}
BENCHMARK(BM_StripDetailsPaint)->Unit(benchmark::kMillisecond);

void BM_RawQtPaint(benchmark::State& state) {
    App();
    const QByteArray jpeg = Jpeg();
    QImage canvas(1000, 100, QImage::Format_ARGB32);
    const char* texts[] = {
        "Created: Mar 4, 2008", "Description: A shop for blue and green widgets of every size",
        "PageRank: 6",          "Alexa Rank: 1,234,567",
        "Total Links: 2,353",   "Delicious Tags: 433"};
    for (auto _ : state) {
        const QImage picture = QImage::fromData(jpeg);
        const QImage scaled = picture.scaled(106, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter p(&canvas);
        p.drawImage(5, 2, scaled);
        for (int pass = 0; pass < 2; ++pass) {
            p.setPen(pass == 0 ? Qt::black : Qt::white);
            for (int i = 0; i < 6; ++i)
                p.drawText(i < 2 ? 160 : 815, 21 + 20 * (i < 2 ? i : i - 2) - pass,
                           QString::fromUtf8(texts[i]));
        }
        p.end();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RawQtPaint)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
