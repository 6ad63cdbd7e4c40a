// Reading back what a print wrote into a PDF file: its pages, whether it holds
// a bitmap, and its text (through poppler's pdftotext, which the test script
// installs; without it a test of the text is skipped, never passed).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

inline QByteArray PdfBytes(const std::string& pdf) {
    QFile file(QString::fromStdString(pdf));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The page objects of the file; -1 when there is no file.
inline int PdfPages(const std::string& pdf) {
    QFile file(QString::fromStdString(pdf));
    if (!file.exists())
        return -1;
    const QByteArray data = PdfBytes(pdf);
    int pages = 0;
    for (qsizetype at = data.indexOf("/Type /Page"); at >= 0;
         at = data.indexOf("/Type /Page", at + 1)) {
        const char next = at + 11 < data.size() ? data[at + 11] : ' ';
        pages += next != 's'; // not the /Pages tree
    }
    return pages;
}

// True when the file holds a bitmap image.
inline bool PdfHasImage(const std::string& pdf) {
    return PdfBytes(pdf).contains("/Subtype /Image");
}

// The text of the file through pdftotext into `text`. Without pdftotext the
// test is skipped, and a file it cannot read fails the test; in both cases
// `text` stays empty and the caller returns.
inline void ReadPdfText(const std::string& pdf, std::optional<std::string>& text) {
    text.reset();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext cannot read " << pdf << ": "
                      << process.readAllStandardError().toStdString();
        return;
    }
    text = process.readAllStandardOutput().toStdString();
}

// A word of a PDF page and its box, in points from the page's top left.
struct TPdfWord {
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    std::string Text;
};

// The words of the file's first page with their boxes, and the page's size,
// through pdftotext -bbox; skipped and failed as ReadPdfText.
inline void ReadPdfWords(const std::string& pdf, std::optional<std::vector<TPdfWord>>& words,
                         double& pageWidth, double& pageHeight) {
    words.reset();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"),
                   QString::fromStdString(pdf), QStringLiteral("-")});
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext cannot read " << pdf;
        return;
    }
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpressionMatch page =
        QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""))
            .match(html);
    if (!page.hasMatch()) {
        ADD_FAILURE() << "pdftotext found no page in " << pdf;
        return;
    }
    pageWidth = page.captured(1).toDouble();
    pageHeight = page.captured(2).toDouble();
    std::vector<TPdfWord> found;
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        found.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble(),
                         m.captured(5).toStdString()});
    }
    words = std::move(found);
}

inline int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// Runs of blanks as one blank: the text's columns as pdftotext lays them out
// need not be the printed line's.
inline std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    return out;
}
