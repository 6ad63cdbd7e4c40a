// Paints the space frame building of the calculate benchmark (20 x 20 bays,
// 24 storeys, a load on every joint and beam) as opened, into a back buffer
// like the main window's, and prints the seconds of a paint with and without
// the load symbols (the best of a few paints each), and a checksum of the
// picture, which a change meant only for speed must leave as it is.
// Usage: paint [width height]   (1200 x 800 without arguments)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "BenchStructures.h"
#include "drawing/grafisch.h"
#include "platform/QPainterCanvas.h"

namespace {

double BestPaintSeconds(TStructuur& structure, const TLibrary& library, QImage& buffer) {
    double best = 1e30;
    for (int run = 0; run < 5; ++run) {
        TDrawState state;
        buffer.fill(Qt::white);
        const auto t0 = std::chrono::steady_clock::now();
        {
            QPainter painter(&buffer);
            TQPainterCanvas canvas(painter);
            canvas.Brush.Color = 0xFFFFFF;
            DrawStructure(canvas, buffer.width(), buffer.height(), structure, library, state, 0, 0);
        }
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0)
                                  .count());
    }
    return best;
}

// FNV-1a over the pixels.
unsigned long long Checksum(const QImage& image) {
    unsigned long long h = 1469598103934665603ull;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (qsizetype i = 0; i < image.bytesPerLine(); ++i)
            h = (h ^ line[i]) * 1099511628211ull;
    }
    return h;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 1200;
    const int height = argc > 2 ? std::atoi(argv[2]) : 800;
    TStructuur structure = bench::Building(20, 24);
    TLibrary library = bench::SteelLibrary();
    // As a structure file gives it: member geometry known, not calculated.
    structure.Members.UpdateGeometry(structure.Joints, structure.Is3D, library.Sections);
    QImage buffer(width, height, QImage::Format_RGB32);
    std::printf("space frame building 20 x 20 bays, 24 storeys: %d joints, %d members, %d joint "
                "loads, %d member loads\n",
                structure.Joints.Count(), structure.Members.Count(), structure.JointLoads.Count(),
                structure.MemberLoads.Count());
    std::printf("back buffer %d x %d\n", width, height);
    structure.View.ShowForces = true;
    const double withLoads = BestPaintSeconds(structure, library, buffer);
    const unsigned long long picture = Checksum(buffer);
    structure.View.ShowForces = false;
    const double withoutLoads = BestPaintSeconds(structure, library, buffer);
    std::printf("paint seconds %.3f\n", withLoads);
    std::printf("paint without loads seconds %.3f\n", withoutLoads);
    std::printf("load symbols seconds %.3f\n", withLoads - withoutLoads);
    std::printf("picture checksum %016llx (without loads %016llx)\n", picture, Checksum(buffer));
    return 0;
}
