// make-resources: writes the application bundle's pictures and user guide.
#include "Artwork.h"
#include "UserGuide.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <cstdio>

namespace {
// A contact sheet of every picture in `folder`, twice its size on a chequered
// ground, for reviewing the artwork.
int WriteSheet(const QString& folder, const QString& out) {
    // Cells are 80 pixels square, with a 2-pixel margin on each side that the picture never
    // covers.
    const int cell = 80;
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    // PDF files are left off the sheet, so the user guide written into the same folder takes no
    // cell.
    names.removeIf([](const QString& n) { return n.endsWith(".pdf"); });
    // The row count rounds up: 23 pictures in 10 columns give (23 + 9) / 10 = 3 rows, and an empty
    // folder gives 0 rows.
    int columns = 10, rows = (int(names.size()) + columns - 1) / columns;
    QImage sheet(columns * cell, rows * cell, QImage::Format_RGB32);
    QPainter p(&sheet);
    // Adjacent 8-pixel squares alternate between the two greys because x/8 + y/8 changes parity at
    // each step.
    for (int y = 0; y < sheet.height(); y += 8)
        for (int x = 0; x < sheet.width(); x += 8)
            p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(0xCC, 0xCC, 0xCC) : QColor(0xF4, 0xF4, 0xF4));
    for (int i = 0; i < names.size(); ++i) {
        QImageReader reader(QDir(folder).filePath(names[i]));
        // The format is read from the file's bytes, so a picture with a wrong or missing extension
        // still loads.
        reader.setDecideFormatFromContent(true);
        QImage img = reader.read();
        // An unreadable file leaves its cell empty but keeps its place, so the later pictures do
        // not shift.
        if (img.isNull()) continue;
        QSize s = img.size() * 2;
        // The doubled size is shrunk only when it overflows the 76-pixel limit, keeping
        // proportions: 50×30 doubles to 100×60 and scales to 76×45.
        if (s.width() > cell - 4 || s.height() > cell - 4) s.scale(cell - 4, cell - 4, Qt::KeepAspectRatio);
        // Each picture is centred in its cell, with column i % 10 and row i / 10.
        QRect r(QPoint((i % columns) * cell + (cell - s.width()) / 2,
                       (i / columns) * cell + (cell - s.height()) / 2),
                s);
        p.drawImage(r, img);
    }
    p.end();
    // The exit status is 0 when the sheet is written and 1 otherwise.
    return sheet.save(out) ? 0 : 1;
}
} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The sheet mode is tested before the usage check and needs exactly a picture folder and an
    // output file.
    if (argc == 4 && QByteArray(argv[1]) == "--sheet") return WriteSheet(argv[2], argv[3]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-resources <output-folder>\n");
        return 2;
    }
    QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make-resources: cannot create %s\n", argv[1]);
        return 1;
    }
    int pictures = WriteArtwork(folder);
    if (pictures < 0) return 1;
    // This file name must match the one that the application's Help command looks for in its
    // resource folder.
    if (!WriteUserGuide(QDir(folder).filePath("Brannic Rankvane User Guide.pdf"))) {
        std::fprintf(stderr, "make-resources: cannot write the user guide\n");
        return 1;
    }
    std::printf("make-resources: %d pictures and the user guide in %s\n", pictures, argv[1]);
    return 0;
}
